/*
 * Tests the message services, the application look and error handling, the Caps Lock hook and the
 * random numbers. MessageRecorder takes over messages, questions and beeps for its lifetime and
 * restores the handler it replaced when destroyed, nested recorders included. The RealMessageBox
 * fixture removes the handler so real QMessageBox dialogs open. It answers each dialog from a
 * zero-delay timer that fires inside the dialog's own modal loop. Exception tests check that
 * errors thrown in event handlers, painting or RunHandler become error messages while the program
 * keeps running.
 */
#include "Application.h"
#include "Keyboard.h"
#include "Messages.h"
#include "Numbers.h"
#include "Random.h"
#include "Recorders.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {

// Answers are used in order, and once they run out a question gets No. A beep is counted in Beeps
// and is not a message.
TEST(Messages, RecorderSeesKindTextAndAnswersQuestions)
{
    MessageRecorder rec;
    rec.Answers = {true};
    ShowMessage(MsgKind::Warning, QStringLiteral("Die Zahl liegt nicht im Bereich!"));
    EXPECT_TRUE(AskYesNo(QStringLiteral("Wirklich löschen?")));
    EXPECT_FALSE(AskYesNo(QStringLiteral("Noch einmal?"), MsgKind::Warning)) << "no answer left: Nein";
    Beep();
    // There are three messages in order. AskYesNo without a kind is recorded as Confirmation, and
    // with one it keeps the given kind.
    ASSERT_EQ(rec.Messages.size(), 3u);
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Warning);
    EXPECT_FALSE(rec.Messages[0].YesNo);
    EXPECT_EQ(rec.Messages[1].Kind, MsgKind::Confirmation);
    EXPECT_TRUE(rec.Messages[1].YesNo);
    EXPECT_EQ(rec.Messages[2].Kind, MsgKind::Warning);
    EXPECT_EQ(rec.Beeps, 1);
}

// Messages go only to the innermost recorder. When it is destroyed, the outer one receives
// messages again.
TEST(Messages, NestedRecordersRestoreTheOuterOne)
{
    MessageRecorder outer;
    {
        MessageRecorder inner;
        ShowMessage(MsgKind::Information, QStringLiteral("innen"));
        EXPECT_EQ(inner.Messages.size(), 1u);
    }
    ShowMessage(MsgKind::Information, QStringLiteral("außen"));
    ASSERT_EQ(outer.Messages.size(), 1u);
    EXPECT_EQ(outer.Messages[0].Text, QStringLiteral("außen"));
}

// The real boxes, answered by pressing their buttons once they are open.
class RealMessageBox : public ::testing::Test {
protected:
    // SetMessageHandler returns the handler it replaced, which the destructor puts back.
    RealMessageBox() { previous = SetMessageHandler(nullptr); }
    ~RealMessageBox() override { SetMessageHandler(previous); }

    // Runs `press` on the box as soon as it is open; records its buttons and text.
    void whenOpen(std::function<void(QMessageBox*)> press)
    {
        // A zero-delay shot runs once an event loop turns, which is inside the box's modal loop,
        // so the active modal widget is the box. A failed ASSERT here only leaves the lambda.
        QTimer::singleShot(0, [this, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                buttons.push_back(shown(b));
            text = box->text();
            // Without a default button, an empty string is stored.
            defaultButton = box->defaultButton() ? shown(box->defaultButton()) : QString();
            press(box);
        });
    }

    // The caption as shown, without its accelerator mark.
    static QString shown(const QAbstractButton* b) { return QString(b->text()).remove(u'&'); }
    // Clicks every button whose shown caption equals caption.
    static void click(QMessageBox* box, const QString& caption)
    {
        for (QAbstractButton* b : box->buttons())
            if (shown(b) == caption)
                b->click();
    }

    MessageHandler previous;
    QStringList buttons;
    QString text;
    QString defaultButton;
};

TEST_F(RealMessageBox, QuestionHasJaAndNeinWithNeinAsDefault)
{
    whenOpen([](QMessageBox* box) { click(box, QStringLiteral("Ja")); });
    // The "\r" in the question is expected as "\n" in the box text. The button list is sorted, so
    // the check does not depend on button order.
    EXPECT_TRUE(AskYesNo(QStringLiteral("Es gehen alle Tabelleneinträge verloren! \rWirklich löschen?")));
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({QStringLiteral("Ja"), QStringLiteral("Nein")}));
    EXPECT_EQ(defaultButton, QStringLiteral("Nein"));
    EXPECT_EQ(text, QStringLiteral("Es gehen alle Tabelleneinträge verloren! \nWirklich löschen?"));

    // Esc answers No. Return takes the default button Nein and also gives false.
    whenOpen([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_FALSE(AskYesNo(QStringLiteral("Wirklich löschen?")));
    whenOpen([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_FALSE(AskYesNo(QStringLiteral("Wirklich löschen?"))) << "Enter takes the default";
}

// J answers Yes and N answers No, with or without Alt, as German users expect.
TEST_F(RealMessageBox, JAndNAnswerTheQuestion)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool answer;
    } faelle[] = {
        {Qt::Key_J, Qt::NoModifier, true},
        {Qt::Key_J, Qt::AltModifier, true},
        {Qt::Key_N, Qt::NoModifier, false},
        {Qt::Key_N, Qt::AltModifier, false},
    };
    // Each case opens a new question and answers it with one key press.
    for (const auto& f : faelle) {
        // A key that does nothing leaves the box open: a late Esc ends it, and the case
        // fails instead of hanging.
        bool offen = false;
        whenOpen([f, &offen](QMessageBox* box) {
            QTest::keyClick(box, f.key, f.modifiers);
            // The 5-second timer is parented to the box, so it is dropped if the box closes first.
            // If it fires, it marks the case as left open and closes the box with Esc.
            QTimer::singleShot(5000, box, [box, &offen] {
                offen = true;
                QTest::keyClick(box, Qt::Key_Escape);
            });
        });
        // The readable key name, such as "Alt+J", labels failures.
        const QString taste = QKeySequence(f.key | f.modifiers).toString();
        EXPECT_EQ(AskYesNo(QStringLiteral("Wirklich löschen?")), f.answer) << taste.toStdString();
        EXPECT_FALSE(offen) << taste.toStdString();
    }
}

// The text is compared literally: markup and '<' must reach the box unchanged.
TEST_F(RealMessageBox, PlainMessageHasOneOkButtonAndShowsItsTextAsIs)
{
    whenOpen([](QMessageBox* box) { click(box, QStringLiteral("OK")); });
    ShowMessage(MsgKind::Error, QStringLiteral("<b>x</b> < 5"));
    EXPECT_EQ(buttons, QStringList({QStringLiteral("OK")}));
    EXPECT_EQ(text, QStringLiteral("<b>x</b> < 5"));
}

// One look: every window and dialog takes the button face of the layouts, and a menu bar
// given the desktop font keeps it whole inside a window with a bold form font.
TEST(Application, OnePaletteAndTheDesktopFontForMenuBars)
{
    // The application palette and a freshly made message box share the same window colour.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(212, 208, 200));
    QMessageBox box;
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(212, 208, 200));

    QWidget fenster;
    QFont fett(QStringLiteral("Arial"));
    fett.setPixelSize(16);
    fett.setBold(true);
    fenster.setFont(fett);
    // The bar inside a bold 16-pixel window takes the application font and must not become bold.
    auto* leiste = new QMenuBar(&fenster);
    leiste->setFont(QApplication::font());
    EXPECT_FALSE(leiste->font().bold());
    EXPECT_EQ(leiste->font(), QApplication::font());
}

// A line edit whose key handler fails, as an input dialog's conversion would.
class FailingEdit : public QLineEdit {
protected:
    // On Return, StrToFloat is called with text that is not a valid number, and it throws before
    // the base handler runs.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return)
            StrToFloat(QStringLiteral("1,2,3"));
        QLineEdit::keyPressEvent(e);
    }
};

// The exception from the key handler must become exactly one error box with the conversion text.
// Typing "7" afterwards proves that the edit and the event loop still work.
TEST(Application, ExceptionInAnEventHandlerBecomesAnErrorBoxAndTheProgramGoesOn)
{
    MessageRecorder rec;
    FailingEdit edit;
    edit.show();
    QTest::keyClick(&edit, Qt::Key_Return);
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Error);
    EXPECT_EQ(rec.Messages[0].Text, QStringLiteral("'1,2,3' ist keine gültige Zahl."));
    QTest::keyClicks(&edit, QStringLiteral("7"));
    EXPECT_EQ(edit.text(), QStringLiteral("7"));
}

class FailingPaint : public QWidget {
protected:
    // Every paint of this widget throws.
    void paintEvent(QPaintEvent*) override { throw std::runtime_error("Malen fehlgeschlagen"); }
};

// The widget may be painted more than once, so only the first message is checked. processEvents
// after the widget is gone lets a report queued after the paint arrive.
TEST(Application, ExceptionWhilePaintingIsReportedAfterThePaint)
{
    MessageRecorder rec;
    {
        FailingPaint w;
        w.resize(50, 50);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.repaint();
        QApplication::processEvents();
    }
    QApplication::processEvents();
    ASSERT_FALSE(rec.Messages.empty());
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Error);
    EXPECT_EQ(rec.Messages[0].Text, QStringLiteral("Malen fehlgeschlagen"));
}

// RunHandler turns the escaping exception into one message with its what() text. The handler that
// does not throw adds nothing.
TEST(Application, RunHandlerReportsAnEscapingException)
{
    MessageRecorder rec;
    RunHandler([] { throw std::runtime_error("kaputt"); });
    RunHandler([] {});
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Text, QStringLiteral("kaputt"));
}

TEST(Application, ClosingTheLastWindowDoesNotQuit)
{
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

// SetCapsLockHook returns the hook it replaced. Passing nullptr selects the built-in behaviour, so
// calls stays 1. The recorder's hook is put back before the recorder ends.
TEST(Keyboard, CapsLockOffGoesThroughTheReplaceableHook)
{
    CapsLockRecorder rec;
    CapsLockOff();
    CapsLockOff();
    EXPECT_EQ(rec.Calls, 2);

    int calls = 0;
    std::function<void()> before = SetCapsLockHook([&] { ++calls; });
    CapsLockOff();
    EXPECT_EQ(calls, 1);
    SetCapsLockHook(nullptr);
    CapsLockOff();  // the real one: nothing to do without X11
    EXPECT_EQ(calls, 1);
    SetCapsLockHook(before);
}

// With 2000 draws from Random(7), every value 0 to 6 must appear. Reseeding with 42 must repeat
// the first 20 draws. Random gives 0 for 1, for 0 and for negative bounds. Randomize leaves the
// generator off the fixed seed for later tests.
TEST(RandomTest, StaysInRangeReachesEveryValueAndRepeatsForASeed)
{
    RandSeed(42);
    std::vector<int> first;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int r = Random(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
        seen.insert(r);
        if (i < 20)
            first.push_back(r);
    }
    EXPECT_EQ(seen.size(), 7u);
    RandSeed(42);
    for (int v : first)
        EXPECT_EQ(Random(7), v);
    EXPECT_EQ(Random(1), 0);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-3), 0);
    Randomize();
}

}  // namespace
