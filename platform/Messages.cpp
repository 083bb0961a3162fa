/*
 * ShowMessage and AskYesNo wrap their arguments in a MessageEvent for deliver, which passes it to
 * a test handler when one is set and otherwise to showBox, a modal QuestionBox owned by
 * DialogOwner(). Beep follows the same pattern with its own handler. Each setter swaps in a new
 * handler and returns the old one.
 */
#include "Messages.h"

#include "Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

MessageHandler messageHandler;
BeepHandler beepHandler;

// This title is used only when the event carries no title of its own.
QString title(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Information: return QStringLiteral("Information");
    case MsgKind::Warning: return QStringLiteral("Warnung");
    case MsgKind::Error: return QStringLiteral("Fehler");
    case MsgKind::Confirmation: return QStringLiteral("Bestätigung");
    case MsgKind::Plain: return QApplication::applicationDisplayName();
    }
    return {};
}

QMessageBox::Icon icon(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Information: return QMessageBox::Information;
    case MsgKind::Warning: return QMessageBox::Warning;
    case MsgKind::Error: return QMessageBox::Critical;
    case MsgKind::Confirmation: return QMessageBox::Question;
    case MsgKind::Plain: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// A question box that answers to J and N, with Alt (where the buttons' accelerators
// have not taken the key already) or without.
class QuestionBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    QPushButton* Yes = nullptr;
    QPushButton* No = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // This applies only to yes/no boxes, where Yes and No are set; Ctrl and Meta combinations
        // pass on to the base class, while J or N alone or with Alt click the button.
        if (Yes && No && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
            if (event->key() == Qt::Key_J) {
                Yes->click();
                return;
            }
            if (event->key() == Qt::Key_N) {
                No->click();
                return;
            }
        }
        QMessageBox::keyPressEvent(event);
    }
};

bool showBox(const MessageEvent& e)
{
    // Texts join their lines with a carriage return alone.
    QString text = e.Text;
    // "\r\n" is replaced first so that it becomes one line break, not two: "a\r\nb" gives "a\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // The box belongs to the window it blocks and stands over it.
    QWidget* owner = DialogOwner();
    QuestionBox box(icon(e.Kind), e.Title.isEmpty() ? title(e.Kind) : e.Title, text, QMessageBox::NoButton, owner);
    BelongTo(&box, owner);
    // Plain text shows any markup in a message literally.
    box.setTextFormat(Qt::PlainText);
    if (!e.YesNo) {
        box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        box.exec();
        // A box with only OK always answers false.
        return false;
    }
    // J and N answer, with or without Alt.
    QPushButton* yes = box.Yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.No = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    // No is both the default and the escape button, so Enter, Esc or the close box all answer
    // false.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

bool deliver(const MessageEvent& e)
{
    MessageHandler handler = messageHandler;  // a handler may replace itself
    return handler ? handler(e) : showBox(e);
}

}  // namespace

void ShowMessage(MsgKind kind, const QString& text)
{
    deliver(MessageEvent{kind, text, false});
}

bool AskYesNo(const QString& text, MsgKind kind, const QString& title)
{
    return deliver(MessageEvent{kind, text, true, title});
}

void Beep()
{
    // The handler is copied so that it stays alive if it replaces itself while it runs.
    BeepHandler handler = beepHandler;
    if (handler)
        handler();
    else
        QApplication::beep();
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    MessageHandler previous = std::move(messageHandler);
    messageHandler = std::move(handler);
    return previous;
}

BeepHandler SetBeepHandler(BeepHandler handler)
{
    BeepHandler previous = std::move(beepHandler);
    beepHandler = std::move(handler);
    return previous;
}
