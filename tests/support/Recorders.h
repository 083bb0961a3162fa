#pragma once
// Test helpers: a recorder for messages and beeps with scripted answers, and a
// recorder for Caps Lock requests.
#include "Messages.h"

#include <QImage>
#include <QWidget>

class QAbstractButton;
class QLineEdit;
#include <functional>
#include <QString>
#include <deque>
#include <vector>

// Installed by the test main: an unexpected message fails nothing but is answered
// "Nein", a beep is ignored, Caps Lock is never touched.
void InstallTestDefaults();

// While alive, records every message and beep; questions are answered from Answers
// (front first), "Nein" when it is empty.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<MessageEvent> Messages;
    std::deque<bool> Answers;
    int Beeps = 0;

    // The texts of all messages, in order.
    std::vector<QString> Texts() const;
    void Clear() { Messages.clear(); Beeps = 0; }

private:
    MessageHandler previousMessage_;
    BeepHandler previousBeep_;
};

// Counts CapsLockOff calls while alive.
class CapsLockRecorder {
public:
    CapsLockRecorder();
    ~CapsLockRecorder();
    int Calls = 0;
};

// Saves an image under $KURVIO_GRAB_DIR (when set) for looking at it; returns the path or "".
QString SaveGrab(const QImage& image, const QString& name);

// Runs `f` on the next modal dialog as soon as it is shown (call before the command
// that opens it).
void ImDialog(std::function<void(QWidget*)> f);
// The same for a command that may open no dialog: then `f` does not run (process the
// events after the command, so that nothing is left waiting).
void ImDialogFallsOffen(std::function<void(QWidget*)> f);

// The names of the widgets that Tab reaches in `window`, in focus-chain order from the
// first one after the window; radio buttons are named after their group, once.
QStringList TabFolge(QWidget* window);

// The ways of closing a dialog without OK: a click on its "btnAbbrechen", Esc on its
// "btnOk", the title bar's close box.
struct Schliessweg {
    const char* Name;
    std::function<void(QWidget& Dialog)> Schliessen;
};
std::vector<Schliessweg> AndereSchliesswege();

// Alt with each letter that is no accelerator of the edit's window, pressed in `edit`, leaves
// its text as it was; Alt with the accelerator of `hilfe` (the window's help button) still
// presses that button.
void AltTastenTippenNichts(QLineEdit* edit, QAbstractButton* hilfe);
