// The term-entry dialog, driven with keys and clicks as a learner does.
#include "EingabeU.h"

#include "GlobalU.h"
#include "Help.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "Recorders.h"
#include "Text.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The dialog shows a typed minus as this EnDash character, so the first key case expects "x^2",
// Dash, "1" on screen after typing "x^2-1".
const QString Dash = QString(QChar(EnDash));

// The model of a freshly opened term explorer: a coordinate system and five inactive functions.
class EingabeTest : public ::testing::Test {
protected:
    // GlobalInit resets the shared globals, such as AktFkt to 0 and LinienStaerke to 1. The
    // coordinate system and the function slots 1..MaxFkt are then built before the dialog is
    // constructed, so the dialog has functions to show. The slots are 1-based, like the dialog's
    // row arrays.
    void SetUp() override
    {
        GlobalInit();
        EingabeBeendet = false;
        KoordSys = new TKoordSys('M', 'P', 300, 300, 40, 40, 1, 1, 'x', 'y', QString(), QString());
        for (int i = 1; i <= MaxFkt; ++i)
            Fkt[i] = new TFkt(Farben[i], 1, false, false);
        dlg = std::make_unique<TfrmEingabe>();
        // Replaces the colour dialog with a hook that counts each call and answers the fixed
        // colour RGB(10, 20, 30). It returns true, so no modal window opens. The previous hook is
        // kept in altHook_ and put back in TearDown.
        altHook_ = SetFarbDialogHook([this](TColor& f) {
            ++FarbDialoge;
            f = RGB(10, 20, 30);
            return true;
        });
    }

    void TearDown() override
    {
        // The dialog is destroyed before the functions and the coordinate system it shows are
        // deleted. The pointers are set back to nullptr, and the previous colour hook is restored
        // for the tests that follow.
        dlg.reset();
        SetFarbDialogHook(altHook_);
        for (int i = 1; i <= MaxFkt; ++i) {
            delete Fkt[i];
            Fkt[i] = nullptr;
        }
        delete KoordSys;
        KoordSys = nullptr;
    }

    // Shows the dialog as the explorer does and waits until it has the focus.
    void Oeffnen()
    {
        dlg->show();
        dlg->activateWindow();
        // ASSERT_TRUE inside a void helper only leaves Oeffnen. A test that calls it goes on even
        // when the window never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }
    void Schliessen() { dlg->hide(); }

    // Row n indexes the dialog's arrays directly, so valid values are 1 to 5.
    QLineEdit* E(int n) const { return dlg->edtF[n]; }
    QCheckBox* Chk(int n) const { return dlg->chkF[n]; }
    QString Status() const { return dlg->pnlSyntax->text(); }

    static void Tippen(QLineEdit* e, const QString& text)
    {
        // The click gives the field the keyboard focus first, so the following keys reach this row
        // and not the field focused before.
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClicks(e, text);
    }
    void Ok() { QTest::mouseClick(dlg->btnOk, Qt::LeftButton); }
    void Abbrechen() { QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton); }

    std::unique_ptr<TfrmEingabe> dlg;
    int FarbDialoge = 0;

private:
    FarbDialogHook altHook_;
};

TEST_F(EingabeTest, Aufbau)
{
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Formeleditor"));
    EXPECT_EQ(dlg->HelpContext, 101);
    QStringList knoepfe;
    for (int i = 1; i <= 8; ++i)
        knoepfe << dlg->btn[i]->text();
    EXPECT_EQ(knoepfe, (QStringList{"SIN", "COS", "TAN", "SQRT", "EXP", "LN", "LG", "ABS"}));
    EXPECT_EQ(dlg->btnPI->text(), QStringLiteral("PI"));
    for (int n = 1; n <= 5; ++n) {
        // Rows are 48 pixels apart from y = 56: row 3 sits at 56 + 2·48 = 152. Each density label
        // starts as "  1", right-aligned in three characters.
        EXPECT_EQ(dlg->pnl[n]->geometry(), QRect(8, 56 + (n - 1) * 48, 449, 42)) << n;
        EXPECT_EQ(E(n)->size(), QSize(280, 27));
        EXPECT_EQ(dlg->pnlG[n]->text(), QStringLiteral("  1"));
    }
    EXPECT_EQ(dlg->pnlSyntax->geometry(), QRect(8, 14, 449, 35));
}

// ---- Keys ----

struct TastenFall {
    // The keys as UTF-8, sent one by one.
    const char* getippt;
    // What the field must show afterwards.
    QString gezeigt;
    // How many keys the filter rejects with a beep.
    int beeps;
};

class TastenTest : public EingabeTest, public ::testing::WithParamInterface<TastenFall> {};

TEST_P(TastenTest, Filter)
{
    Oeffnen();
    MessageRecorder rec;
    CapsLockRecorder caps;
    Tippen(E(1), QString::fromUtf8(GetParam().getippt));
    EXPECT_EQ(E(1)->text(), GetParam().gezeigt);
    EXPECT_EQ(rec.Beeps, GetParam().beeps);
    // The caps-lock state is queried at least once for each rejected key.
    EXPECT_GE(caps.Calls, GetParam().beeps);
}

// "X.y;SIN d" has nine characters and all of them are rejected, giving nine beeps and an empty
// field. In "2.5" only the point is refused, leaving "25", because the comma is the decimal sign
// the field accepts.
INSTANTIATE_TEST_SUITE_P(
    Eingabe, TastenTest,
    ::testing::Values(TastenFall{"x^2-1", QStringLiteral("x^2") + Dash + "1", 0},
                      TastenFall{"sin(x)*cos(x)/tan(x)", "sin(x)*cos(x)/tan(x)", 0},
                      TastenFall{"sqrt(abs(x))+exp(x)+ln(x)+lg(pi)", "sqrt(abs(x))+exp(x)+ln(x)+lg(pi)", 0},
                      TastenFall{"2,5e3", "2,5e3", 0},
                      // Capitals, the point, other letters and signs are swallowed.
                      TastenFall{"X.y;SIN d", "", 9},
                      TastenFall{"2.5", "25", 1}));

// ---- Status line and OK ----

TEST_F(EingabeTest, StatuszeileFolgtDerZuletztGeaendertenZeile)
{
    // "sin(" leaves an open bracket. The status turns red, OK is disabled, and typing into the
    // empty row checks it and makes it the current function.
    Oeffnen();
    Tippen(E(1), "sin(");
    EXPECT_EQ(Status(), QStringLiteral("Funktion ist noch nicht Ok!"));
    EXPECT_EQ(dlg->pnlSyntax->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(dlg->btnOk->isEnabled());
    EXPECT_TRUE(Chk(1)->isChecked());
    EXPECT_EQ(AktFkt, 1);

    // Stores a picture of the dialog in its invalid state under this name.
    SaveGrab(dlg->grab().toImage(), QStringLiteral("k5-formeleditor-ungueltig"));
    QTest::keyClicks(E(1), "x)");
    EXPECT_EQ(Status(), QStringLiteral("Funktion ist Ok!"));
    EXPECT_EQ(dlg->pnlSyntax->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    // The bracket is closed, so the status is green and OK is enabled again.
    EXPECT_TRUE(dlg->btnOk->isEnabled());

    // A number beyond the double range is no term.
    Tippen(E(2), "1e999*x");
    // The parser rejects a literal beyond the double range, such as 1E400. 1e999 is treated the
    // same way.
    EXPECT_EQ(Status(), QStringLiteral("Funktion ist noch nicht Ok!"));
    EXPECT_FALSE(dlg->btnOk->isEnabled());

    // Emptying the row unchecks it and clears the line.
    E(2)->selectAll();
    QTest::keyClick(E(2), Qt::Key_Backspace);
    EXPECT_FALSE(Chk(2)->isChecked());
    EXPECT_EQ(Status(), QString());
    // Row 1 is still valid, so OK is enabled again once the faulty row 2 is empty.
    EXPECT_TRUE(dlg->btnOk->isEnabled());
}

// Each row stores two forms. Rechenterm is the form for the parser: the comma becomes a point.
// Term is the display form: * becomes a middle dot, exp becomes e^, pi becomes #p, abs becomes
// bars, and sqrt becomes the root prefix built below. After OK the edit field shows Rechenterm.
TEST_F(EingabeTest, OkSpeichertBeideFormen)
{
    Oeffnen();
    Tippen(E(1), "x^2-1");
    Tippen(E(2), "2,5*x");
    Tippen(E(3), "exp(2*x)+pi");
    Tippen(E(4), "abs(abs(x)-1)");
    Tippen(E(5), "sqrt(x)^0,5");
    EXPECT_EQ(Status(), QStringLiteral("Funktion ist Ok!"));
    Ok();
    EXPECT_EQ(dlg->ModalResult(), mrOk);
    EXPECT_TRUE(EingabeBeendet);

    const QString wurzel = QStringLiteral("#") + QChar(0xD6);
    const QString punkt = QString(QChar(MiddleDot));
    const std::pair<QString, QString> erwartet[] = {
        {"x^2-1", "x^2-1"},
        {"2.5*x", "2,5" + punkt + "x"},
        {"exp(2*x)+pi", "e^(2" + punkt + "x)+#p"},
        {"abs(abs(x)-1)", "||x|-1|"},
        {"sqrt(x)^0.5", wurzel + "(x)^0,5"},
    };
    for (int n = 1; n <= 5; ++n) {
        EXPECT_TRUE(Fkt[n]->Aktiv) << n;
        EXPECT_TRUE(Fkt[n]->Geaendert) << n;
        EXPECT_EQ(Fkt[n]->Rechenterm, erwartet[n - 1].first) << n;
        EXPECT_EQ(Fkt[n]->Term, erwartet[n - 1].second) << n;
        EXPECT_EQ(E(n)->text(), erwartet[n - 1].first) << n;
    }
    EXPECT_EQ(AktFkt, 1);
    EXPECT_TRUE(AktFktAktiv);

    // Reopened and confirmed unchanged: nothing is changed, the minus sign included.
    Oeffnen();
    EXPECT_EQ(E(1)->text(), QStringLiteral("x^2-1"));
    EXPECT_TRUE(Chk(1)->isChecked());
    Ok();
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(Fkt[n]->Geaendert) << n;
        EXPECT_TRUE(Fkt[n]->Aktiv) << n;
    }
}

TEST_F(EingabeTest, UngueltigeZeileWirdBeimOkGeloescht)
{
    Oeffnen();
    MessageRecorder rec;
    Tippen(E(2), "sin(");
    Tippen(E(3), "x");
    // OK stays enabled with an invalid row 2, because the status and OK follow the last edited row
    // 3. Typing into row 3 did not move AktFkt from 2.
    EXPECT_TRUE(dlg->btnOk->isEnabled());
    EXPECT_EQ(AktFkt, 2);
    // On OK the invalid row is reported once as an error and emptied. AktFkt moves on to the
    // remaining active function, 3.
    Ok();
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Text, QStringLiteral("Der Funktionsterm Nr.2 ist ungültig und wurde daher gelöscht!"));
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Error);
    EXPECT_EQ(E(2)->text(), QString());
    EXPECT_FALSE(Chk(2)->isChecked());
    EXPECT_FALSE(Fkt[2]->Aktiv);
    EXPECT_EQ(Fkt[2]->Rechenterm, QString());
    EXPECT_TRUE(Fkt[3]->Aktiv);
    EXPECT_EQ(Fkt[3]->Term, QStringLiteral("x"));
    EXPECT_EQ(AktFkt, 3);
    // The function current before was not kept: the explorer puts the cursor on the origin.
    EXPECT_FALSE(AktFktAktiv);
}

TEST_F(EingabeTest, AbbrechenLaesstAllesWieEsWar)
{
    Oeffnen();
    Tippen(E(1), "x+1");
    EXPECT_EQ(AktFkt, 1);
    // Cancelling drops the typed term. It also resets AktFkt to 0, although typing had made it 1.
    Abbrechen();
    EXPECT_EQ(dlg->ModalResult(), mrCancel);
    EXPECT_TRUE(EingabeBeendet);
    EXPECT_EQ(AktFkt, 0);
    EXPECT_FALSE(AktFktAktiv);
    EXPECT_FALSE(Fkt[1]->Aktiv);
    EXPECT_EQ(Fkt[1]->Rechenterm, QString());

    // Reopened, the row shows the function as it is.
    Oeffnen();
    EXPECT_EQ(E(1)->text(), QString());
    EXPECT_FALSE(Chk(1)->isChecked());
    Schliessen();
}

TEST_F(EingabeTest, LeereZeileAnkreuzenWarnt)
{
    Oeffnen();
    MessageRecorder rec;
    // Checking a row with no term raises one warning. The box stays unchecked, the focus moves to
    // that row's field, and AktFkt stays 0.
    QTest::mouseClick(Chk(4), Qt::LeftButton);
    ASSERT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Es muss ein Funktionsterm eingegeben werden")});
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Warning);
    EXPECT_FALSE(Chk(4)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), E(4));
    EXPECT_EQ(AktFkt, 0);
}

// ---- Function buttons ----

TEST_F(EingabeTest, FunktionsknoepfeSetzenDieEinfuegemarkeZwischenDieKlammern)
{
    Oeffnen();
    // The buttons follow the order checked in Aufbau, so btn[4] is SQRT. The cursor lands at 5,
    // right after "sqrt(", between the brackets.
    QTest::mouseClick(dlg->btn[4], Qt::LeftButton);  // SQRT into the empty row 1
    EXPECT_EQ(E(1)->text(), QStringLiteral("sqrt()"));
    EXPECT_EQ(E(1)->cursorPosition(), 5);
    EXPECT_TRUE(Chk(1)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), E(1));
    QTest::keyClick(E(1), 'x');
    // PI inserts "pi" at the cursor. "sqrt(x" puts the cursor at 6, so the insertion moves it to
    // 8.
    QTest::mouseClick(dlg->btnPI, Qt::LeftButton);
    EXPECT_EQ(E(1)->text(), QStringLiteral("sqrt(xpi)"));
    EXPECT_EQ(E(1)->cursorPosition(), 8);

    // In row 3 the selection "x+1" is replaced by sin().
    Tippen(E(3), "2*x+1");
    // setSelection(2, 3) selects "x+1" in "2*x+1". The button replaces it, and the cursor lands
    // after "2*sin(" at position 6.
    E(3)->setSelection(2, 3);
    QTest::mouseClick(dlg->btn[1], Qt::LeftButton);
    EXPECT_EQ(E(3)->text(), QStringLiteral("2*sin()"));
    EXPECT_EQ(E(3)->cursorPosition(), 6);
    QTest::keyClick(E(3), 'x');
    EXPECT_EQ(E(3)->text(), QStringLiteral("2*sin(x)"));
    EXPECT_EQ(Status(), QStringLiteral("Funktion ist Ok!"));
}

// ---- Density, colours, lines ----

TEST_F(EingabeTest, DichteJeZeile)
{
    // Density 20 is level 5 in the table of levels.
    Fkt[2]->SetDichte(20);
    Oeffnen();
    // Each up-down shows its row's density when the dialog opens.
    EXPECT_EQ(dlg->UpDownG[2]->Position(), 5);
    EXPECT_EQ(dlg->pnlG[2]->text(), QStringLiteral("  5"));
    EXPECT_EQ(dlg->pnlG[1]->text(), QStringLiteral("  1"));

    // Three clicks to the right from level 5 stop at the last level, 6, which is density 50. That
    // gives 600·50 + 1 = 30001 points, and the function counts as changed.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(dlg->UpDownG[2]->Rechts, Qt::LeftButton);
    EXPECT_EQ(dlg->UpDownG[2]->Position(), 6);  // no wrap-around
    EXPECT_EQ(dlg->pnlG[2]->text(), QStringLiteral("  6"));
    EXPECT_EQ(Fkt[2]->Dichte, 50);
    EXPECT_EQ(Fkt[2]->Punkte.size(), 30001u);
    EXPECT_TRUE(Fkt[2]->Geaendert);
    // A left click on level 1 stays at 1, and the function does not count as changed.
    QTest::mouseClick(dlg->UpDownG[3]->Links, Qt::LeftButton);
    EXPECT_EQ(dlg->UpDownG[3]->Position(), 1);
    EXPECT_FALSE(Fkt[3]->Geaendert);

    const std::uint8_t stufen[] = {1, 2, 5, 10, 20, 50};
    // Each level p is reached by a click from a neighbour: from 2 downwards for p = 1, otherwise
    // from p - 1 upwards. This checks every density against stufen.
    for (int p = 1; p <= 6; ++p) {
        dlg->UpDownG[4]->SetPosition(p == 1 ? 2 : p - 1);
        dlg->UpDownG[4]->Klick(p == 1 ? -1 : +1);
        EXPECT_EQ(Fkt[4]->Dichte, stufen[p - 1]) << p;
    }
    // The change stays after Abbrechen.
    Abbrechen();
    EXPECT_EQ(Fkt[2]->Dichte, 50);
    EXPECT_TRUE(Fkt[2]->Geaendert);
}

TEST_F(EingabeTest, FarbenUndLinien)
{
    Oeffnen();
    // Reads one pixel in row 12 of row n's colour preview.
    auto pixel = [&](int n, int x) { return dlg->imgF[n]->pixmap().toImage().pixelColor(x, 12); };
    EXPECT_EQ(pixel(3, 40), ToQColor(Farben[3]));

    // Button 1 of the colour group makes every function black. Clicking a colour panel then opens
    // no dialog.
    dlg->grpFarben->Button(1)->click();  // Alle schwarz
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(Fkt[n]->Farbe, clBlack);
    EXPECT_EQ(pixel(3, 40), QColor(0, 0, 0));
    QTest::mouseClick(dlg->pnlF[2], Qt::LeftButton);
    EXPECT_EQ(FarbDialoge, 0);  // only with "Wählbar"

    // Button 2 lets a panel click ask the hook for a colour. The answer is stored in the function
    // and painted on the panel.
    dlg->grpFarben->Button(2)->click();
    QTest::mouseClick(dlg->pnlF[2], Qt::LeftButton);
    EXPECT_EQ(FarbDialoge, 1);
    EXPECT_EQ(Fkt[2]->Farbe, RGB(10, 20, 30));
    EXPECT_EQ(dlg->pnlF[2]->palette().color(QPalette::Window), QColor(10, 20, 30));

    // Button 0 puts back the default colour of each function.
    dlg->grpFarben->Button(0)->click();
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(Fkt[n]->Farbe, Farben[n]);

    // Line button 2 sets the line width to 3.
    dlg->grpLinien->Button(2)->click();
    EXPECT_EQ(LinienStaerke, 3);
    // A thick line covers the middle row and one more.
    EXPECT_EQ(pixel(1, 40), ToQColor(Farben[1]));
    EXPECT_EQ(dlg->imgF[1]->pixmap().toImage().pixelColor(40, 13), ToQColor(Farben[1]));
    SaveGrab(dlg->grab().toImage(), QStringLiteral("k5-formeleditor"));
    Abbrechen();
}

// The help page names the density group and its levels as the dialog shows them, and every
// function it lists can be typed as the page writes it.
TEST_F(EingabeTest, HilfeseiteNenntWasDerDialogZeigtUndNimmt)
{
    QString seite;
    // Takes the help page whose context is the dialog's HelpContext, 101 as Aufbau checks. If
    // several pages match, the last one wins.
    for (const HelpPage& s : ReadHelpFile(QStringLiteral("Kurvio5.HLP")))
        if (s.Context == dlg->HelpContext)
            seite = s.Text;
    ASSERT_FALSE(seite.isEmpty());
    Oeffnen();

    TUpDown* stufe = dlg->UpDownG[1];
    // Positions out of range are clamped, so -100 and 100 read back as the first and last level.
    stufe->SetPosition(-100);
    const int erste = stufe->Position();
    stufe->SetPosition(100);
    const int letzte = stufe->Position();
    const QString gruppe = dlg->grpRahmen->title().trimmed();
    EXPECT_TRUE(seite.contains(QStringLiteral("%1: Stufe %2 bis %3").arg(gruppe).arg(erste).arg(letzte)));
    // The samples per pixel of the levels, "(1, 2, … oder 50)".
    QString dichten;
    // Joins the densities of all levels: "(" before the first, " oder " before the last, ", "
    // between the others. With levels 1 to 6 this gives "(1, 2, 5, 10, 20 oder 50" before the
    // closing bracket.
    for (int p = erste; p <= letzte; ++p)
        dichten += (p == erste ? QStringLiteral("(") : p == letzte ? QStringLiteral(" oder ") : QStringLiteral(", ")) +
                   QString::number(Dichten[std::size_t(p)]);
    EXPECT_TRUE(seite.contains(dichten + QStringLiteral(")")));

    MessageRecorder rec;
    for (int i = 1; i <= 8; ++i) {
        const QString name = dlg->btn[i]->text().toLower();
        SCOPED_TRACE(name.toStdString());
        // \b makes "ln" match only as a whole word, not inside another one.
        EXPECT_TRUE(seite.contains(QRegularExpression(QStringLiteral("\\b") + name + QStringLiteral("\\b"))));
        // Each name is typed lower case into an emptied row 1. It must be accepted without a beep
        // and parse as a valid term.
        E(1)->clear();
        Tippen(E(1), name + QStringLiteral("(x)"));
        EXPECT_EQ(E(1)->text(), name + QStringLiteral("(x)"));
        EXPECT_EQ(Status(), QStringLiteral("Funktion ist Ok!"));
    }
    EXPECT_EQ(rec.Beeps, 0);
    Schliessen();
}

TEST_F(EingabeTest, NaechsteAktiveFunktion)
{
    // The cases show that Nr itself is never returned. With only 3 active, asking from 5 gives 3.
    // With 1 and 3 active, asking from 3 or from 0 gives 1.
    EXPECT_EQ(NaechsteAktiveFkt(3), 0);
    Fkt[3]->Aktiv = true;
    EXPECT_EQ(NaechsteAktiveFkt(3), 0);  // Nr itself is not tested
    EXPECT_EQ(NaechsteAktiveFkt(5), 3);
    Fkt[1]->Aktiv = true;
    EXPECT_EQ(NaechsteAktiveFkt(3), 1);
    EXPECT_EQ(NaechsteAktiveFkt(0), 1);
}

TEST(Anzeigeform, Betragsstriche)
{
    // Nested calls become nested bars: abs(x-abs(x+1)) gives |x-|x+1||.
    EXPECT_EQ(AbsInBetragsstriche(QStringLiteral("2*abs(x-abs(x+1))")), QStringLiteral("2*|x-|x+1||"));
    EXPECT_EQ(AbsInBetragsstriche(QStringLiteral("abs(x)*abs(x)")), QStringLiteral("|x|*|x|"));
    // A word without its bracket is left as it stands and ends the loop.
    EXPECT_EQ(AbsInBetragsstriche(QStringLiteral("abs")), QStringLiteral("abs"));
    EXPECT_EQ(AbsInBetragsstriche(QStringLiteral("abs(x")), QStringLiteral("abs(x"));
    // Anzeigeform applies the root prefix and the bars together.
    EXPECT_EQ(Anzeigeform(QStringLiteral("sqrt(abs(x))")), QStringLiteral("#") + QChar(0xD6) + QStringLiteral("(|x|)"));
}

}  // namespace

// Alt with a letter that no button takes types nothing into a term, not even over the
// selected term the dialog opens with.
TEST_F(EingabeTest, AltTastenTippenNichts)
{
    // Row 1 starts active with "x^2" and ErsteEingabe is false. After Alt with unused letters, OK
    // is still enabled, so the selected valid term was not overwritten.
    Fkt[1]->Rechenterm = QStringLiteral("x^2");
    Fkt[1]->SetAktiv(true);
    ErsteEingabe = false;
    Oeffnen();
    E(1)->setFocus();
    E(1)->selectAll();
    ASSERT_FALSE(E(1)->text().isEmpty());
    AltTastenTippenNichts(E(1), dlg->btnHelp);
    EXPECT_TRUE(dlg->btnOk->isEnabled());
}
