// The table-insert dialog driven by keys and clicks: accepted and refused row numbers,
// its messages, and EinfZeile however the dialog is closed.
#include "EinfuegenU.h"
#include "GlobalU.h"
#include "Recorders.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test shares one dialog. A MessageRecorder collects errors and beeps, and a CapsLockRecorder
// counts Caps Lock switch-offs.
class Einfuegen : public ::testing::Test {
protected:
    TfrmEinfuegen Dialog;
    MessageRecorder Meldungen;
    CapsLockRecorder CapsLock;

    // Opens the dialog as the plot window does, with `zeilen` rows in the table.
    void Oeffnen(int zeilen)
    {
        // AnzTab is a byte, so the row count is cast. EinfZeile is preset to 77 so the tests can
        // see that opening resets it to 0, and processEvents lets the show finish.
        AnzTab = std::uint8_t(zeilen);
        EinfZeile = 77;
        Dialog.open();
        QApplication::processEvents();
        ASSERT_TRUE(Dialog.isVisible());
    }
    void Tippen(const char* text) { QTest::keyClicks(Dialog.edtZeile, QString::fromLatin1(text)); }
    void TearDown() override { Dialog.hide(); }
};

}  // namespace

// Both 0 and 1 rows give the heading "1" without a range. Typing "3" and hiding must not leave
// text for the next opening. Four openings mean at least four Caps Lock switch-offs.
TEST_F(Einfuegen, HeadingNamesTheRowsAndTheEditStartsEmptyWithFocus)
{
    struct {
        int zeilen;
        const char* kopf;
    } const faelle[] = {{0, " Zeilennummer: 1 "}, {1, " Zeilennummer: 1 "}, {5, " Zeilennummer: 1 bis 5 "},
                        {16, " Zeilennummer: 1 bis 16 "}};
    for (const auto& f : faelle) {
        Oeffnen(f.zeilen);
        EXPECT_EQ(Dialog.grpZeilennummer->title(), QString::fromLatin1(f.kopf));
        EXPECT_EQ(Dialog.edtZeile->text(), QString());
        EXPECT_EQ(EinfZeile, 0);
        EXPECT_EQ(Dialog.focusWidget(), Dialog.edtZeile);
        Tippen("3");
        Dialog.hide();
    }
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Tabellenwerte einfügen"));
    EXPECT_EQ(Dialog.size(), QSize(427, 137));
    EXPECT_GE(CapsLock.Calls, 4);  // switched off at every opening
}

// With 5 rows, anything up to 6 (rows + 1) is accepted, including 0. "006" is read as 6.
TEST_F(Einfuegen, RowNumbersUpToOneAfterTheLastAreAcceptedWithEnter)
{
    struct {
        const char* getippt;
        int zeile;
    } const faelle[] = {{"6", 6}, {"1", 1}, {"0", 0}, {"006", 6}, {"3", 3}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        Oeffnen(5);
        Tippen(f.getippt);
        QTest::keyClick(Dialog.edtZeile, Qt::Key_Return);
        EXPECT_FALSE(Dialog.isVisible());
        EXPECT_EQ(Dialog.ModalResult(), mrOk);
        EXPECT_EQ(EinfZeile, f.zeile);
    }
    EXPECT_TRUE(Meldungen.Messages.empty());
}

// Every entry here exceeds 6: "7", "99", a number beyond int range and a zero-padded 17. Each gets
// the same single error. EinfZeile stays 0, and focus returns to the edit.
TEST_F(Einfuegen, TooBigANumberIsRefusedWithAnErrorAndTheDialogStaysOpen)
{
    for (const char* getippt : {"7", "99", "99999999999", "00000000000000000000017"}) {
        SCOPED_TRACE(getippt);
        Meldungen.Clear();
        Oeffnen(5);
        Tippen(getippt);
        QTest::mouseClick(Dialog.btnOk, Qt::LeftButton);
        ASSERT_EQ(Meldungen.Messages.size(), 1u);
        EXPECT_EQ(Meldungen.Messages[0].Kind, MsgKind::Error);
        EXPECT_EQ(Meldungen.Messages[0].Text, QStringLiteral("Die Zahl ist zu groß"));
        EXPECT_TRUE(Dialog.isVisible());
        EXPECT_EQ(EinfZeile, 0);
        EXPECT_EQ(Dialog.focusWidget(), Dialog.edtZeile);
        Dialog.hide();
    }
    // Corrected, the number goes through.
    Oeffnen(5);
    Tippen("7");
    QTest::keyClick(Dialog.edtZeile, Qt::Key_Return);
    // Return refuses "7" just as the OK button does, so the dialog stays open. Backspace then
    // removes the 7 so that "2" can be entered.
    EXPECT_TRUE(Dialog.isVisible());
    QTest::keyClick(Dialog.edtZeile, Qt::Key_Backspace);
    Tippen("2");
    QTest::keyClick(Dialog.edtZeile, Qt::Key_Return);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(EinfZeile, 2);
}

// Every way except accepting a number leaves EinfZeile at 0. This includes OK with an empty edit,
// which closes without any message.
TEST_F(Einfuegen, EveryOtherWayOfClosingLeavesNothingToInsert)
{
    struct Weg {
        const char* name;
        const char* getippt;
        std::function<void(TfrmEinfuegen&)> schliessen;
    };
    const Weg wege[] = {
        {"OK with an empty edit", "", [](TfrmEinfuegen& d) { QTest::mouseClick(d.btnOk, Qt::LeftButton); }},
        {"Abbrechen", "3", [](TfrmEinfuegen& d) { QTest::mouseClick(d.btnAbbruch, Qt::LeftButton); }},
        {"Esc", "3", [](TfrmEinfuegen& d) { QTest::keyClick(d.edtZeile, Qt::Key_Escape); }},
        {"title bar", "3", [](TfrmEinfuegen& d) { d.close(); }},
    };
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.name);
        // A row confirmed in the showing before does not carry over.
        Oeffnen(5);
        Tippen("4");
        QTest::keyClick(Dialog.edtZeile, Qt::Key_Return);
        ASSERT_EQ(EinfZeile, 4);
        // The dialog is reopened directly, after EinfZeile was confirmed as 4.
        Dialog.open();
        QApplication::processEvents();
        Tippen(w.getippt);
        w.schliessen(Dialog);
        EXPECT_FALSE(Dialog.isVisible());
        EXPECT_EQ(EinfZeile, 0);
    }
    EXPECT_TRUE(Meldungen.Messages.empty());
}

// Each of the seven non-digits in "1a-,. x+", the space included, is refused with a beep and a
// Caps Lock switch-off. Refused non-ASCII text such as "ä" and an en dash raises the count to 9.
TEST_F(Einfuegen, OnlyDigitsCanBeTypedAndEachRefusedKeyBeeps)
{
    Oeffnen(9);
    const int capsVorher = CapsLock.Calls;
    Tippen("1a-,. x+");
    EXPECT_EQ(Dialog.edtZeile->text(), QStringLiteral("1"));
    EXPECT_EQ(Meldungen.Beeps, 7);
    EXPECT_EQ(CapsLock.Calls - capsVorher, 7);
    for (const QString& zeichen : {QStringLiteral("ä"), QStringLiteral("\u2013")}) {
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zeichen);
        QApplication::sendEvent(Dialog.edtZeile, &taste);
    }
    EXPECT_EQ(Meldungen.Beeps, 9);
    // Typing "0" gives "10". Left moves before the 0, and Backspace deletes the "1", leaving "0"
    // with no new beep.
    Tippen("0");
    QTest::keyClick(Dialog.edtZeile, Qt::Key_Left);
    QTest::keyClick(Dialog.edtZeile, Qt::Key_Backspace);
    EXPECT_EQ(Dialog.edtZeile->text(), QStringLiteral("0"));
    EXPECT_EQ(Meldungen.Beeps, 9);
}

// Home places the cursor before "1", so Delete removes it and leaves "2".
TEST_F(Einfuegen, DeleteRemovesADigitWithoutABeep)
{
    Oeffnen(9);
    Tippen("12");
    QTest::keyClick(Dialog.edtZeile, Qt::Key_Home);
    // As a keyboard sends it: the Delete key carries the character 127.
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
    QApplication::sendEvent(Dialog.edtZeile, &taste);
    EXPECT_EQ(Dialog.edtZeile->text(), QStringLiteral("2"));
    EXPECT_EQ(Meldungen.Beeps, 0);
}

// A paste containing any non-digit, such as "2a" or "-5", is dropped whole, and this also holds
// for paste() called directly. Dropped pastes do not beep. "10" passes and is accepted, since 10 ≤
// 9 + 1.
TEST_F(Einfuegen, PastedTextIsHeldToDigits)
{
    Oeffnen(9);
    QApplication::clipboard()->setText(QStringLiteral("2a"));
    QTest::keyClick(Dialog.edtZeile, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Dialog.edtZeile->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("-5"));
    Dialog.edtZeile->paste();
    EXPECT_EQ(Dialog.edtZeile->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("10"));
    QTest::keyClick(Dialog.edtZeile, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Dialog.edtZeile->text(), QStringLiteral("10"));
    EXPECT_EQ(Meldungen.Beeps, 0);
    QTest::keyClick(Dialog.edtZeile, Qt::Key_Return);
    EXPECT_EQ(EinfZeile, 10);
}

// With 12 rows, "13" is the largest valid entry. SaveGrab stores the dialog's image under the name
// "EinfuegenU".
TEST_F(Einfuegen, LooksTidy)
{
    Oeffnen(12);
    Tippen("13");
    SaveGrab(Dialog.grab().toImage(), QStringLiteral("EinfuegenU"));
    EXPECT_TRUE(Dialog.btnOk->isDefault());
    EXPECT_EQ(Dialog.HelpContext, 0);
}
