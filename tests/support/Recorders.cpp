/*
 * Test doubles for the program's message, beep, Caps Lock and help hooks, plus helpers that drive
 * dialogs and keys. Each recorder swaps its hook in on construction and out on destruction, so its
 * lifetime scopes the capture. ImDialog and ImDialogFallsOffen queue a callback that looks for the
 * modal widget once events are processed again, which lets a test act inside a dialog opened by a
 * blocking command.
 */
#include "Recorders.h"

#include "Help.h"
#include "Keyboard.h"
#include "Pause.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

void InstallTestDefaults()
{
    // A handler that returns false answers every question with no, so no message box ever blocks a
    // test.
    SetMessageHandler([](const MessageEvent&) { return false; });
    SetBeepHandler([] {});
    SetCapsLockHook([] {});
}

MessageRecorder::MessageRecorder()
{
    // The destructor restores the previous handlers, so nested recorders unwind in reverse order;
    // scripted answers are used up only by yes/no messages.
    previousMessage_ = SetMessageHandler([this](const MessageEvent& e) {
        Messages.push_back(e);
        if (!e.YesNo || Answers.empty())
            return false;
        bool a = Answers.front();
        Answers.pop_front();
        return a;
    });
    previousBeep_ = SetBeepHandler([this] { ++Beeps; });
}

MessageRecorder::~MessageRecorder()
{
    SetMessageHandler(previousMessage_);
    SetBeepHandler(previousBeep_);
}

std::vector<QString> MessageRecorder::Texts() const
{
    std::vector<QString> t;
    for (const auto& m : Messages)
        t.push_back(m.Text);
    return t;
}

static CapsLockRecorder* activeCapsRecorder = nullptr;

CapsLockRecorder::CapsLockRecorder()
{
    // The hook lambda captures nothing, so it reaches the active recorder through a static
    // pointer; the destructor installs an empty hook rather than the one it replaced.
    activeCapsRecorder = this;
    SetCapsLockHook([] {
        if (activeCapsRecorder)
            ++activeCapsRecorder->Calls;
    });
}

CapsLockRecorder::~CapsLockRecorder()
{
    activeCapsRecorder = nullptr;
    SetCapsLockHook([] {});
}

QString SaveGrab(const QImage& image, const QString& name)
{
    QByteArray dir = qgetenv("KURVIO_GRAB_DIR");
    if (dir.isEmpty())
        return {};
    QDir().mkpath(QString::fromLocal8Bit(dir));
    QString path = QString::fromLocal8Bit(dir) + "/" + name + ".png";
    image.save(path, "PNG");
    return path;
}

namespace {

void NaechsterDialog(std::function<void(QWidget*)> f, bool MussOffen)
{
    // A zero-delay timer fires the next time events are processed, which for a modal command is
    // inside its dialog's loop; while the program waits for the window system, it retries every 10
    // ms.
    QTimer::singleShot(0, [f, MussOffen] {
        // While the program waits for the window system it takes no input: the dialog is
        // not up yet.
        if (InWindowWait()) {
            QTimer::singleShot(10, [f, MussOffen] { NaechsterDialog(f, MussOffen); });
            return;
        }
        QWidget* d = QApplication::activeModalWidget();
        if (!MussOffen && !d)
            return;
        // A failed ASSERT here leaves only this lambda, not the test.
        ASSERT_NE(d, nullptr);
        f(d);
    });
}

}  // namespace

void ImDialog(std::function<void(QWidget*)> f)
{
    NaechsterDialog(std::move(f), true);
}

void ImDialogFallsOffen(std::function<void(QWidget*)> f)
{
    NaechsterDialog(std::move(f), false);
}

QStringList TabFolge(QWidget* window)
{
    QStringList namen;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        const bool knopf = qobject_cast<QRadioButton*>(w) && w->parentWidget();
        const QString name = knopf ? w->parentWidget()->objectName() : w->objectName();
        // Only a repeat of the previous name is dropped: radio buttons rb1 and rb2 in group grpA
        // give grpA once, but a group that is reached again later appears twice.
        if (namen.isEmpty() || namen.back() != name)
            namen << name;
    }
    return namen;
}

std::vector<Schliessweg> AndereSchliesswege()
{
    auto knopf = [](QWidget& d, const char* name) { return d.findChild<QPushButton*>(QString::fromLatin1(name)); };
    return {
        {"Abbrechen", [knopf](QWidget& d) { QTest::mouseClick(knopf(d, "btnAbbrechen"), Qt::LeftButton); }},
        {"Esc", [knopf](QWidget& d) { QTest::keyClick(knopf(d, "btnOk"), Qt::Key_Escape); }},
        {"title bar", [](QWidget& d) { d.close(); }},
    };
}

namespace {
// The letter after a single '&' in a caption, or 0.
QChar Kuerzel(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // A doubled ampersand is a literal one and is skipped: "Sa&ve" gives v, while "A&&B" gives
        // 0, as does a trailing ampersand.
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}
}  // namespace

void AltTastenTippenNichts(QLineEdit* edit, QAbstractButton* hilfe)
{
    QWidget* fenster = edit->window();
    QString belegt;
    for (const QAbstractButton* b : fenster->findChildren<QAbstractButton*>())
        belegt += Kuerzel(b->text());
    for (const QLabel* l : fenster->findChildren<QLabel*>())
        belegt += Kuerzel(l->text());
    for (const QGroupBox* g : fenster->findChildren<QGroupBox*>())
        belegt += Kuerzel(g->title());
    const QString vorher = edit->text();
    int geprueft = 0;
    for (char c = 'a'; c <= 'z'; ++c) {
        if (belegt.contains(QLatin1Char(c)))
            continue;
        ++geprueft;
        QTest::keyClick(edit, Qt::Key(Qt::Key_A + (c - 'a')), Qt::AltModifier);
        EXPECT_EQ(edit->text(), vorher) << "Alt+" << c;
    }
    // More than ten free letters must have been tried for the check to mean anything.
    EXPECT_GT(geprueft, 10);
    // The help button's own accelerator (it acts in the active window).
    const QChar h = Kuerzel(hilfe->text());
    ASSERT_FALSE(h.isNull());
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    // The help hook is replaced so that the click opens no help, and it is restored afterwards;
    // the click may arrive through the event loop, hence the wait of up to 1 s.
    const HelpHook alt = SetHelpHook([](const QString&, int) {});
    QSignalSpy geklickt(hilfe, &QAbstractButton::clicked);
    QTest::keyClick(edit, Qt::Key(Qt::Key_A + (h.unicode() - u'a')), Qt::AltModifier);
    EXPECT_TRUE(geklickt.count() == 1 || geklickt.wait(1000));
    SetHelpHook(alt);
    EXPECT_EQ(edit->text(), vorher);
}
