#pragma once
// Dialogs and exercise windows with the classic window library's behaviour:
// - FormActivate runs once each time the form is shown (not again when it becomes active
//   after a message box), once the window system has been asked to show it, so that the
//   dialogs it opens stand over it; FormDeactivate runs once when that showing ends,
//   however it ended;
// - a form belongs to the window it blocks (see DialogOwner): the window manager keeps
//   it above that window and minimises them together;
// - a modal result: SetModalResult(mrOk) closes the form with mrOk; the title bar's close
//   box and Esc close it with mrCancel;
// - Enter presses the default button (the OK kind);
// - F1 and a button of the help kind show the form's HelpContext in the program's help
//   file and run no handler of their own;
// - a fixed client size, centred on the main form when shown.
// Also the radio group of the library: a group box of radio buttons in columns with an
// ItemIndex; presetting it from code runs no click handler.
#include <QDialog>
#include <QGroupBox>
#include <QPointer>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QMenuBar;
class QButtonGroup;
class QPushButton;
class QRadioButton;

enum TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

enum class TButtonKind { Ok, Cancel, Abort, Help };

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // Help context shown by F1 and the help button; 0 = none.
    int HelpContext = 0;
    // Centre on the main form (or the screen when there is none) each time it is shown.
    bool CenterOnMainForm = true;

    // How the current showing ended; mrNone while it is open.
    int ModalResult() const { return modalResult_; }
    // Any result but mrNone closes the form with that result.
    void SetModalResult(int result);

    // Fixed client area, not sizeable; a maximised form fills the screen's work area.
    void SetClientSize(int width, int height);
    // The widget below the menu bar that holds the layout: it fills the form at any size,
    // so what sits at its bottom edge (the status bar) stays at the window's bottom edge;
    // the menu bar spans the form's width.
    void SetClientWidget(QWidget* client, QWidget* menu);

    // A button of one of the library's kinds at (x, y) with the given size: caption and
    // glyph of its kind unless a caption is given; Ok is the default button, Help shows
    // the help context. Closing is left to the button's handler; see SetButtonResult.
    QPushButton* CreateButton(TButtonKind kind, const QString& name, int x, int y, int width, int height,
                              const QString& caption = {});
    // A click on the button closes the form with `result` (for buttons without a handler).
    void SetButtonResult(QAbstractButton* button, int result);

    // Shows the form's help context (F1, help button).
    void ShowHelp();

    // Enter moves the focus to the next control (on a button it presses the button), as
    // the input dialogs want; off by default.
    bool EnterToNextControl = false;

    void done(int result) override;
    void reject() override;
    void setVisible(bool visible) override;

protected:
    // Runs each time before the form appears on the screen: whatever decides where and how
    // it appears (placed, maximised) belongs here, so that it appears so at once.
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormDeactivate() {}

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSize clientSize_;
    QWidget* client_ = nullptr;
    QWidget* menu_ = nullptr;
    QPointer<QWidget> owner_;  // the window the current showing blocks
    int modalResult_ = mrNone;
    bool showing_ = false;
    bool activatePending_ = false;
};

// An edit's key-press handler as the classic library runs it: the handler sees the typed
// character (Backspace as 8, Enter as 13) and may change it or set it to 0 to swallow
// it. Returns true when the key event was taken (swallowed or replaced); keys that type
// nothing (arrows, Tab, Esc, Delete, Alt combinations) do not reach the handler.
bool EditKeyPress(QLineEdit* edit, QKeyEvent* event, const std::function<void(QChar& Key)>& handler);

// A window of fixed size `size` keeps it in every state but the maximised one, where the
// window manager gives it the screen's work area; call on every window-state change.
void FixedSizeUnlessMaximized(QWidget* window, QSize size);

// A menu-bar item that runs a command at once (a dialog, say) leaves the bar drawn
// normally while the command runs, whether it was chosen by mouse or by its Alt key.
void ReleaseOnTrigger(QMenuBar* bar);

// The program's main form, the start window: dialogs centre on it.
void SetMainForm(QWidget* form);
QWidget* MainForm();

// The window that a modal dialog or message box opened now blocks, and so belongs to: the
// innermost modal window shown (an exercise window or a dialog) other than `dialog`, else
// the start window while it is shown; nullptr when there is none.
QWidget* DialogOwner(const QWidget* dialog = nullptr);

// Makes the top-level `dialog` belong to `owner` for the window manager (its
// WM_TRANSIENT_FOR), without making it a child widget; then waits until `owner` is on the
// screen, so that a dialog opened while its window is being shown stands over it.
void BelongTo(QWidget* dialog, QWidget* owner);

// The frame the window manager puts around `window`'s window: as shown, or, before the
// window is first shown, as the window manager says it will be; none where it cannot say.
QMargins FrameMargins(QWidget* window);

// `window`'s frame rectangle on the screen as the window system has it now.
QRect FrameRect(QWidget* window);

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns,
                QWidget* parent);

    int Count() const;
    int ItemIndex() const;
    // From code: checks the item (-1 none) and runs no OnClick.
    void SetItemIndex(int index);
    QRadioButton* Button(int index) const;

    // The learner chose another item (mouse or arrow keys).
    std::function<void()> OnClick;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void arrange();

    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
    int columns_;
    bool updating_ = false;
};
