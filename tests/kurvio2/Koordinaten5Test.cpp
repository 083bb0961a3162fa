// The coordinate-system dialog of the word-problem window: the library dialog plus axis
// letters and unit texts, which only OK applies.
#include "Koordinaten5U.h"

#include "GlobalU.h"
#include "OKoordinatenU.h"
#include "Recorders.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(TKoordSysNamen, LettersAndUnitTextsAsTheConstructorKeepsThem)
{
    // The constructor's unit texts "h" and empty are overwritten by the loop below, so only the
    // setters and getters are checked here.
    TKoordSys k('L', 'P', 0, 600, 1, 1, 20, 20, u'x', u'y', QStringLiteral("h"), QString());
    k.SetNameX(u't');
    k.SetNameY(u's');
    EXPECT_EQ(k.GetNameX(), u't');
    EXPECT_EQ(k.GetNameY(), u's');
    // Each pair is the typed unit and what the getters must return: the text is wrapped in square
    // brackets, an empty text stays empty, and the stored result is held to ten characters. So
    // "abcdefgh" becomes "[abcdefgh]" (exactly ten), while "abcdefghijk" becomes "[abcdefghi",
    // because the closing bracket falls beyond the tenth character.
    const std::pair<QString, QString> faelle[] = {
        {"km", "[km]"}, {"", ""}, {"km/h", "[km/h]"}, {"abcdefgh", "[abcdefgh]"}, {"abcdefghijk", "[abcdefghi"},
    };
    // X and Y get the same text so that both setters are held to the same rule.
    for (const auto& [text, gespeichert] : faelle) {
        k.SetMassX(text);
        k.SetMassY(text);
        EXPECT_EQ(k.GetMassX(), gespeichert) << text.toStdString();
        EXPECT_EQ(k.GetMassY(), gespeichert) << text.toStdString();
    }
}

namespace {

class Koordinaten5 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own coordinate system in the global KoordSys, which the dialog reads
        // and writes. ErsteEingabe is set so that the first showing starts from the default
        // letters; the first test relies on this when its preset "q" is replaced by "x".
        KoordSys = new TKoordSys('L', 'P', 0, 600, 1, 1, 20, 20, u'x', u'y', QString(), QString());
        ErsteEingabe = true;
        dlg = new TfrmKoordinaten5;
    }
    void TearDown() override
    {
        // The dialog is closed before it is deleted. KoordSys is then reset to null so that no
        // later test sees a freed object.
        dlg->close();
        delete dlg;
        delete KoordSys;
        KoordSys = nullptr;
    }

    void Oeffnen()
    {
        // The dialog is shown without exec, so the test keeps control and drives it with clicks. A
        // failed ASSERT here leaves only this helper, not the calling test.
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    }
    // Replaces the field's text by typing, one key per character.
    static void Tippen(QLineEdit* e, const QString& text)
    {
        // Select-all followed by Backspace clears the field through the key path, so the field's
        // input filter sees every step, just as it would for a learner.
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        for (const QChar c : text) {
            // Qt key codes for letters match the upper-case ASCII code, so the character is
            // upper-cased to get the key. Non-ASCII characters such as "€" or "ö" are sent as
            // Key_unknown, and the real character always travels in the event's text.
            const char16_t u = c.toUpper().unicode();
            const Qt::Key key = u < 0x80 ? Qt::Key(u) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, e, key, QString(c), Qt::NoModifier);
        }
    }

    TfrmKoordinaten5* dlg = nullptr;
};

}  // namespace

TEST_F(Koordinaten5, LayoutAndFieldsOfTheFirstShowing)
{
    // Text put in the fields before the first showing must be discarded when the dialog opens with
    // ErsteEingabe set.
    dlg->edt1Var->setText("q");
    dlg->edt2Bez->setText("m");
    Oeffnen();
    EXPECT_EQ(dlg->windowTitle(), "Koordinatensystem");
    EXPECT_EQ(dlg->size(), QSize(548, 439));
    EXPECT_EQ(dlg->HelpContext, 120);
    EXPECT_EQ(dlg->grp1Achse->title(), " 1. Achse ");
    EXPECT_EQ(dlg->grp2Achse->title(), " 2. Achse ");
    EXPECT_EQ(dlg->edt1Var->text(), "x");
    EXPECT_EQ(dlg->edt2Var->text(), "y");
    EXPECT_TRUE(dlg->edt1Bez->text().isEmpty());
    EXPECT_TRUE(dlg->edt2Bez->text().isEmpty());
    // The first showing consumes ErsteEingabe, so a later showing keeps whatever the learner
    // typed.
    EXPECT_FALSE(ErsteEingabe);
    EXPECT_EQ(dlg->grpAchsen->ItemIndex(), 1);  // "Links-Unten"
    // The grab is saved as a picture to look at; the loop below is the actual check that no direct
    // child sticks out of the dialog.
    SaveGrab(dlg->grab().toImage(), "Koordinaten5-Dialog");
    // Every component lies inside the dialog.
    for (QWidget* w : dlg->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(dlg->rect().contains(w->geometry())) << w->objectName().toStdString();
}

TEST_F(Koordinaten5, UnitFieldsAndLetterFieldsSwallowOtherCharacters)
{
    Oeffnen();
    // Each case gives the field, the typed keys and the text that must remain. The cases show the
    // rules: unit fields keep at most five characters ("abcdefg" becomes "abcde"), and letter
    // fields keep one letter only ("sv" becomes "s", "!^#|3_t" becomes "t").
    const struct {
        QLineEdit* feld;
        const char* getippt;
        const char* bleibt;
    } faelle[] = {
        {dlg->edt1Bez, "km/h", "km/h"},
        {dlg->edt1Bez, "m^2", "m^2"},
        {dlg->edt1Bez, "1/s", "1/s"},
        {dlg->edt1Bez, "10 s!", "1s"},
        {dlg->edt2Bez, "€/kg", "€/kg"},
        {dlg->edt2Bez, "abcdefg", "abcde"},
        {dlg->edt2Bez, "m.(ö)", "m"},
        {dlg->edt1Var, "t", "t"},
        {dlg->edt1Var, "!^#|3_t", "t"},
        {dlg->edt2Var, "sv", "s"},
    };
    // The fields are not cleared between cases: Tippen replaces each field's text itself.
    for (const auto& f : faelle) {
        // A failure is labelled with the typed text, because several cases share the same field.
        SCOPED_TRACE(f.getippt);
        Tippen(f.feld, QString::fromUtf8(f.getippt));
        EXPECT_EQ(f.feld->text(), QString::fromUtf8(f.bleibt));
    }
    // Pasted text is held to the same characters.
    dlg->edt1Var->clear();
    dlg->edt1Var->setFocus();
    // insert() bypasses key events, just as pasting does, so this checks that the filter sits on
    // the field's text and not only on key presses.
    dlg->edt1Var->insert("!");
    EXPECT_TRUE(dlg->edt1Var->text().isEmpty());
}

TEST_F(Koordinaten5, OkNamesTheAxesAndCancelLeavesEverything)
{
    // Abbrechen: the unit step goes back, the names stay, the typed fields are kept.
    Oeffnen();
    // Button 1 of grpArg changes KoordSys->EinheitX at once, while the dialog is still open (1
    // becomes 5). That is why Abbrechen must restore it.
    QTest::mouseClick(dlg->grpArg->Button(1), Qt::LeftButton);
    EXPECT_EQ(KoordSys->EinheitX, 5);
    Tippen(dlg->edt1Var, "t");
    Tippen(dlg->edt1Bez, "h");
    // Abbrechen restores the unit step but never applies the typed letter or unit.
    QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    EXPECT_FALSE(KoordOk);
    EXPECT_EQ(KoordSys->EinheitX, 1);
    EXPECT_EQ(KoordSys->NameX, u'x');
    EXPECT_TRUE(KoordSys->MassX.isEmpty());

    // ErsteEingabe is already false, so the second showing keeps the text typed before Abbrechen.
    Oeffnen();
    EXPECT_EQ(dlg->edt1Var->text(), "t");
    EXPECT_EQ(dlg->edt1Bez->text(), "h");
    Tippen(dlg->edt2Var, "s");
    Tippen(dlg->edt2Bez, "km");
    // Button 3 of grpFkt gives a step of 50; with 30 steps that makes a YMax of 1500, which OK
    // applies along with the typed letter and unit.
    QTest::mouseClick(dlg->grpFkt->Button(3), Qt::LeftButton);
    QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
    EXPECT_TRUE(KoordOk);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(KoordSys->NameX, u't');
    EXPECT_EQ(KoordSys->NameY, u's');
    // Units are stored in brackets, as the first test showed.
    EXPECT_EQ(KoordSys->MassX, "[h]");
    EXPECT_EQ(KoordSys->MassY, "[km]");
    EXPECT_EQ(KoordSys->EinheitY, 50);
    EXPECT_EQ(KoordSys->YMax, 1500);

    // An empty letter field keeps the letter; an empty unit field empties the unit.
    Oeffnen();
    // With both fields empty, OK keeps the old letter 't' but empties the unit.
    Tippen(dlg->edt1Var, "");
    Tippen(dlg->edt1Bez, "");
    // Return in the unit field reaches the default button, so the dialog closes with KoordOk set.
    QTest::keyClick(dlg->edt1Bez, Qt::Key_Return);  // Enter presses OK
    EXPECT_TRUE(KoordOk);
    EXPECT_EQ(KoordSys->NameX, u't');
    EXPECT_TRUE(KoordSys->MassX.isEmpty());
    Oeffnen();
    // The emptied letter field stays empty on the next showing, even though the stored letter is
    // still 't'.
    EXPECT_TRUE(dlg->edt1Var->text().isEmpty());

    // Closing by the title bar is Abbrechen.
    Tippen(dlg->edt2Var, "v");
    // reject() is what a close through the title bar ends in, so the typed "v" must not reach
    // NameY.
    dlg->reject();
    EXPECT_FALSE(KoordOk);
    EXPECT_EQ(KoordSys->NameY, u's');

    // A new visit of the window starts from x and y again.
    ErsteEingabe = true;
    Oeffnen();
    EXPECT_EQ(dlg->edt1Var->text(), "x");
    EXPECT_EQ(dlg->edt2Var->text(), "y");
    EXPECT_TRUE(dlg->edt2Bez->text().isEmpty());
}
