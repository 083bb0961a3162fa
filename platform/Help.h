#pragma once
// The programs' help: a help file holds one short page per context number and is shown
// in a small help window that stays open beside the program's windows.
//
// A help file is a compiled-in resource ":/hilfe/<file>" (or a file of that name beside
// the program), UTF-8 text:
//
//   ; a comment line
//   [120] Koordinatensystem
//   A paragraph runs until the next blank line.
//
//   - a list item
//
// Each "[number] title" line starts the page of that context.
#include <QList>
#include <QString>
#include <functional>

struct HelpPage {
    int Context = 0;
    QString Title;
    QString Text;  // the page's lines as written, without its heading
};

// The pages of a help file in file order; empty when there is no such file.
QList<HelpPage> ReadHelpFile(const QString& file);
// The page as the help window shows it (HTML).
QString HelpPageHtml(const HelpPage& page);

// Shows the page `context` of `file` in the help window; context 0 shows the first page.
// A missing file or page is reported with an error message.
void Help(const QString& file, int context);

// The program's help file, given by the program body as a bare name ("Kurvio2.HLP").
void SetHelpFile(const QString& file);
QString HelpFile();
// Help(HelpFile(), context).
void ApplicationHelp(int context);

// Tests replace what Help does (every request is handed to the hook, no window opens);
// nullptr restores the help window. Returns the previous hook.
using HelpHook = std::function<void(const QString& file, int context)>;
HelpHook SetHelpHook(HelpHook hook);
