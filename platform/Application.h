#pragma once
// The program's application object: registers the fonts the layouts name, never quits
// when the last exercise window closes (only closing the start window ends a program),
// lets a character key with Alt that no accelerator took type nothing into a text field,
// and catches an exception that escapes an event handler: it shows an error box and
// ends that handler only.
#include <QApplication>
#include <functional>

class KurvioApplication : public QApplication {
public:
    KurvioApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Registers Tahoma (outside fontconfig's folders) with Qt; safe to call more than once.
void RegisterFonts();
// Runs f and turns an escaping exception into an error box; the event-handler boundary
// for code that is not reached through notify (direct calls from tests, callbacks).
void RunHandler(const std::function<void()>& f);
