// The function input dialogs, driven with keys and clicks as a learner does.
#include "Eingabe1U.h"
#include "Eingabe2U.h"
#include "Eingabe3U.h"

#include "GlobalU.h"
#include "Help.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "PaintBox.h"
#include "Recorders.h"
#include "Text.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The en dash that a typed minus becomes in the edits.
const QString Dash = QString(QChar(EnDash));

// Replaces "-" by the en dash, so that the tables read like the shown texts.
QString D(const char* text)
{
    // Lets the tables below write a plain "-" where the edit shows the en dash.
    return QString::fromUtf8(text).replace(u'-', QChar(EnDash));
}

enum class Art { E1, E2, E3 };

// The model of an open plot window: a coordinate system and eight inactive functions.
class EingabeTest : public ::testing::Test {
protected:
    // Sets up a plot window's model: a system centred on (300, 300) at 20 pixels per unit and
    // eight inactive functions in the standard colours. EingabeBeendet starts false so each test
    // can see a dialog set it.
    void SetUp() override
    {
        GlobalInit();
        EingabeBeendet = false;
        KoordSys = new TKoordSys('M', 'P', 300, 300, 1, 1, 20, 20, 'x', 'y', QString(), QString());
        for (int i = 1; i <= MaxFkt; ++i)
            Fkt[i] = new TFkt(Farben[i], false, false);
        // The colour dialog is replaced by a hook that counts calls. It returns GewaehlteFarbe
        // unless FarbeWaehlen is false, and then reports a cancel. The previous hook is kept so it
        // can be put back.
        altHook_ = SetFarbDialogHook([this](TColor& f) {
            ++FarbDialoge;
            if (!FarbeWaehlen)
                return false;
            f = GewaehlteFarbe;
            return true;
        });
    }

    void TearDown() override
    {
        // The dialog goes first, while the functions and the coordinate system still exist.
        dlg.reset();
        SetFarbDialogHook(altHook_);
        for (int i = 1; i <= MaxFkt; ++i) {
            delete Fkt[i];
            Fkt[i] = nullptr;
        }
        delete KoordSys;
        KoordSys = nullptr;
    }

    // Destroys any earlier dialog, so only one exists at a time. The pointer it returns stays
    // owned by dlg.
    TfrmEingabeBasis* Erzeugen(Art a)
    {
        dlg.reset();
        switch (a) {
        case Art::E1: dlg = std::make_unique<TfrmEingabe1>(); break;
        case Art::E2: dlg = std::make_unique<TfrmEingabe2>(); break;
        case Art::E3: dlg = std::make_unique<TfrmEingabe3>(); break;
        }
        return dlg.get();
    }

    // Shows the dialog as the plot window does and waits until it has the focus.
    void Oeffnen()
    {
        // Shows and activates the dialog, then waits until it is active, so that clicks and keys
        // reach the focused edit.
        dlg->show();
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }

    // s picks the edit within a row. The Eingabe3 tests use 0 for the slope and 1 for the
    // intercept.
    QLineEdit* E(int n, int s = 0) const { return dlg->Zeile[n].edt[s]; }
    QCheckBox* Chk(int n) const { return dlg->Zeile[n].chk; }

    // Clicks into the edit and types, as the learner does.
    static void Tippen(QLineEdit* e, const QString& text)
    {
        // Clicking first gives the edit the focus, so the key filter sees each typed key.
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClicks(e, text);
    }
    static void Leeren(QLineEdit* e)
    {
        QTest::mouseClick(e, Qt::LeftButton);
        // Selects all and presses Backspace, so the text is removed by a key as the learner would
        // do it.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
    }
    // Leaves the focused control with Tab and lets the leave check run.
    static void Tab()
    {
        // processEvents lets the leave check that Tab triggers run before the test looks at the
        // result.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    void Ok() { QTest::mouseClick(dlg->btnOk, Qt::LeftButton); }

    std::unique_ptr<TfrmEingabeBasis> dlg;
    int FarbDialoge = 0;
    bool FarbeWaehlen = true;
    TColor GewaehlteFarbe = RGB(10, 20, 30);

private:
    FarbDialogHook altHook_;
};

// ---- Keys ----

struct TastenFall {
    // One key case: which dialog, the keys typed, the text expected in the edit, and how many
    // beeps refused keys give.
    Art A;
    const char* Tasten;
    const char* Text;  // '-' stands for the en dash
    int Beeps;
};

class TastenTest : public EingabeTest, public ::testing::WithParamInterface<TastenFall> {};

// The filter drops refused characters. Some of them beep, and no key opens a message.
TEST_P(TastenTest, FilterLaesstNurZahlzeichenDurch)
{
    const TastenFall& f = GetParam();
    Erzeugen(f.A);
    Oeffnen();
    MessageRecorder rec;
    Tippen(E(1), QString::fromUtf8(f.Tasten));
    EXPECT_EQ(E(1)->text(), D(f.Text));
    EXPECT_EQ(rec.Beeps, f.Beeps);
    EXPECT_TRUE(rec.Messages.empty());
}

// Eingabe1 takes digits only, so comma and minus each beep. Eingabe2 and Eingabe3 also take commas
// and a minus at the start. A late or second minus is dropped without a beep, while '.', 'x' and
// 'e' beep. "1,2,3" passes the filter and is only refused on leaving.
INSTANTIATE_TEST_SUITE_P(Eingabe, TastenTest,
                         ::testing::Values(TastenFall{Art::E1, "12a3", "123", 1},
                                           TastenFall{Art::E1, "1,5", "15", 1},
                                           TastenFall{Art::E1, "-5", "5", 1},
                                           TastenFall{Art::E2, "2,5", "2,5", 0},
                                           TastenFall{Art::E2, "-2,5", "-2,5", 0},
                                           // a minus after the start or a second one: silently refused
                                           TastenFall{Art::E2, "5-", "5", 0},
                                           TastenFall{Art::E2, "--5", "-5", 0},
                                           TastenFall{Art::E2, "1.5x", "15", 2},
                                           TastenFall{Art::E2, "1,2,3", "1,2,3", 0},
                                           TastenFall{Art::E3, "-,5", "-,5", 0},
                                           TastenFall{Art::E3, "e2", "2", 1}));

TEST_F(EingabeTest, MinusVorDerZahlWirdGedankenstrich)
{
    Erzeugen(Art::E2);
    Oeffnen();
    Tippen(E(1), QStringLiteral("25"));
    // A minus typed at Home is accepted in front of existing digits and becomes the en dash.
    QTest::keyClick(E(1), Qt::Key_Home);
    QTest::keyClick(E(1), Qt::Key_Minus);
    EXPECT_EQ(E(1)->text(), D("-25"));
    // The whole text selected: the minus replaces it.
    E(1)->selectAll();
    // With all text selected, the minus counts as typed at the start and replaces the whole text.
    QTest::keyClick(E(1), Qt::Key_Minus);
    EXPECT_EQ(E(1)->text(), Dash);
}

TEST_F(EingabeTest, CapsLockAusBeiJederTasteNurInEingabe1)
{
    for (Art a : {Art::E1, Art::E2}) {
        Erzeugen(a);
        // Counts the calls that switch Caps Lock off. Opening makes one call. For "1a" Eingabe1
        // adds one per key plus one more for the refused 'a': 1 + 2 + 1 = 4. Eingabe2 adds one for
        // the refused 'a' only: 1 + 1 = 2.
        CapsLockRecorder caps;
        Oeffnen();
        EXPECT_EQ(caps.Calls, 1) << "beim Öffnen";
        Tippen(E(1), QStringLiteral("1a"));
        // Eingabe1: every key, and the refused one once more; the others: refused keys only.
        EXPECT_EQ(caps.Calls, a == Art::E1 ? 4 : 2);
    }
}

// ---- Leaving an edit ----

struct NormFall {
    Art A;
    const char* Getippt;
    const char* Gezeigt;
};

class NormierenTest : public EingabeTest, public ::testing::WithParamInterface<NormFall> {};

// On leaving, the text is rewritten in normal form with no message, and the row stays checked.
TEST_P(NormierenTest, TextWirdBeimVerlassenNormiert)
{
    const NormFall& f = GetParam();
    Erzeugen(f.A);
    Oeffnen();
    MessageRecorder rec;
    Tippen(E(1), QString::fromUtf8(f.Getippt));
    Tab();
    EXPECT_EQ(E(1)->text(), D(f.Gezeigt));
    EXPECT_TRUE(rec.Messages.empty());
    EXPECT_TRUE(Chk(1)->isChecked());
}

// Leading zeros go ("007" becomes "7") and so do trailing decimal zeros ("0,50" becomes "0,5").
// "2,0" keeps its comma as "2,". "-0" and "0,000" become "0", and ",5" gains a leading zero.
INSTANTIATE_TEST_SUITE_P(Eingabe, NormierenTest,
                         ::testing::Values(NormFall{Art::E1, "007", "7"}, NormFall{Art::E1, "000", "0"},
                                           NormFall{Art::E1, "350", "350"}, NormFall{Art::E2, "0,50", "0,5"},
                                           NormFall{Art::E2, "007", "7"}, NormFall{Art::E2, "2,0", "2,"},
                                           NormFall{Art::E2, "-0", "0"}, NormFall{Art::E2, "0,000", "0"},
                                           NormFall{Art::E2, ",5", "0,5"}, NormFall{Art::E2, "-2,500", "-2,5"},
                                           NormFall{Art::E2, "-100", "-100"}, NormFall{Art::E3, "00,25", "0,25"}));

// A lone minus checks the row while it is typed, but on leaving it is cleared and the row
// unchecked.
TEST_F(EingabeTest, EinzelnesMinusWirdGeleertUndAbgehakt)
{
    Erzeugen(Art::E2);
    Oeffnen();
    Tippen(E(1), QStringLiteral("-"));
    EXPECT_TRUE(Chk(1)->isChecked());
    Tab();
    EXPECT_EQ(E(1)->text(), QString());
    EXPECT_FALSE(Chk(1)->isChecked());
}

struct AblehnFall {
    Art A;
    const char* Text;
    const char* Meldung;
    MsgKind Kind;
};

class AblehnenTest : public EingabeTest, public ::testing::WithParamInterface<AblehnFall> {};

// A refused number gives exactly one message. The typed text stays unchanged and the focus goes
// back into the edit.
TEST_P(AblehnenTest, FalscheZahlBleibtStehenUndBehaeltDenFokus)
{
    const AblehnFall& f = GetParam();
    Erzeugen(f.A);
    Oeffnen();
    MessageRecorder rec;
    Tippen(E(1), QString::fromUtf8(f.Text));
    const QString getippt = E(1)->text();
    Tab();
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Text, QString::fromUtf8(f.Meldung));
    EXPECT_EQ(rec.Messages[0].Kind, f.Kind);
    EXPECT_EQ(E(1)->text(), getippt);
    EXPECT_EQ(QApplication::focusWidget(), E(1));
}

// 351 lies above Eingabe1's range, and 100,5 and -100,01 lie outside Eingabe2's. Out of range
// gives an error. A malformed number such as "1,2,3", "," or "-," gives an information message.
INSTANTIATE_TEST_SUITE_P(
    Eingabe, AblehnenTest,
    ::testing::Values(AblehnFall{Art::E1, "351", "Die Zahl liegt nicht im Bereich!", MsgKind::Error},
                      AblehnFall{Art::E2, "100,5", "Die Zahl liegt nicht im Bereich!", MsgKind::Error},
                      AblehnFall{Art::E2, "-100,01", "Die Zahl liegt nicht im Bereich!", MsgKind::Error},
                      AblehnFall{Art::E3, "99999999999999999999", "Die Zahl liegt nicht im Bereich!", MsgKind::Error},
                      AblehnFall{Art::E2, "1,2,3", "Die eingegebene Zahl ist ungültig!", MsgKind::Information},
                      AblehnFall{Art::E2, ",", "Die eingegebene Zahl ist ungültig!", MsgKind::Information},
                      AblehnFall{Art::E3, "-,", "Die eingegebene Zahl ist ungültig!", MsgKind::Information}));

TEST_F(EingabeTest, EingefuegterTextWirdAbgelehnt)
{
    Erzeugen(Art::E1);
    Oeffnen();
    MessageRecorder rec;
    QTest::mouseClick(E(2), Qt::LeftButton);
    E(2)->insert(QStringLiteral("2,5"));  // as pasting does, past the key filter
    Tab();
    // The pasted comma is caught by the leave check, since Eingabe1 takes digits only.
    ASSERT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Die eingegebene Zahl ist ungültig!")});
    EXPECT_EQ(E(2)->text(), QStringLiteral("2,5"));
    EXPECT_EQ(QApplication::focusWidget(), E(2));
}

TEST_F(EingabeTest, GleicherTextInZweiZeilenBeimVerlassen)
{
    Erzeugen(Art::E2);
    Oeffnen();
    MessageRecorder rec;
    Tippen(E(2), QStringLiteral("3"));
    Tab();
    Tippen(E(5), QStringLiteral("03"));
    Tab();
    EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Diese Funktion existiert schon!")});
    // "03" becomes "3", the same as row 2, so the duplicate is reported. The text is left in its
    // normal form and the focus stays in row 5.
    EXPECT_EQ(E(5)->text(), QStringLiteral("3"));
    EXPECT_EQ(QApplication::focusWidget(), E(5));
}

TEST_F(EingabeTest, EnterGehtZumNaechstenFeld)
{
    Erzeugen(Art::E3);
    Oeffnen();
    MessageRecorder rec;
    Tippen(E(1, 0), QStringLiteral("02"));
    // Return normalises "02" to "2" and moves to the row's second edit. It does not close the
    // dialog.
    QTest::keyClick(E(1, 0), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), E(1, 1));
    EXPECT_EQ(E(1, 0)->text(), QStringLiteral("2"));
    EXPECT_TRUE(dlg->isVisible());
}

// ---- Check boxes ----

TEST_F(EingabeTest, TippenHaktDieZeileAnUndMachtSieAktuell)
{
    Erzeugen(Art::E2);
    Oeffnen();
    // The first row typed into is checked and becomes the current function. Typing in a later row
    // does not move AktFkt, and emptying a row unchecks it.
    Tippen(E(3), QStringLiteral("5"));
    EXPECT_TRUE(Chk(3)->isChecked());
    EXPECT_EQ(AktFkt, 3);
    Tippen(E(6), QStringLiteral("1"));
    EXPECT_EQ(AktFkt, 3);
    Leeren(E(3));
    EXPECT_FALSE(Chk(3)->isChecked());
}

TEST_F(EingabeTest, HakenInLeererZeileWirdAbgelehnt)
{
    Erzeugen(Art::E3);
    Oeffnen();
    MessageRecorder rec;
    // Checking an empty row gives a warning and undoes the check. The focus goes to the row's
    // first edit, and no function becomes current.
    QTest::mouseClick(Chk(4), Qt::LeftButton);
    ASSERT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Es muss eine Zahl eingegeben werden")});
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Warning);
    EXPECT_FALSE(Chk(4)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), E(4, 0));
    EXPECT_EQ(AktFkt, 0);
    // Either edit of a row checks it.
    Tippen(E(4, 1), QStringLiteral("4"));
    EXPECT_TRUE(Chk(4)->isChecked());
    EXPECT_EQ(AktFkt, 4);
}

// ---- OK ----

TEST_F(EingabeTest, OkUebernimmtGeschwindigkeiten)
{
    delete KoordSys;
    // A system with axes t and s and units h and km. Eingabe1 writes the term with the x letter,
    // so 50 becomes "50·t".
    KoordSys = new TKoordSys('L', 'P', 0, 600, 1, 50, 40, 40, 't', 's', QStringLiteral("h"), QStringLiteral("km"));
    Erzeugen(Art::E1);
    Oeffnen();
    MessageRecorder rec;
    Tippen(E(2), QStringLiteral("050"));
    Tippen(E(4), QStringLiteral("0"));
    Ok();
    EXPECT_TRUE(rec.Messages.empty());
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->ModalResult(), mrOk);
    // Only rows 2 and 4 become active and changed. The first row typed into, row 2, is the current
    // function.
    EXPECT_TRUE(Fkt[2]->Aktiv);
    EXPECT_FLOAT_EQ(Fkt[2]->K, 50);
    EXPECT_EQ(Fkt[2]->Term, QStringLiteral("50·t"));
    EXPECT_TRUE(Fkt[4]->Aktiv);
    EXPECT_EQ(Fkt[4]->Term, QStringLiteral("0"));
    EXPECT_FALSE(Fkt[1]->Aktiv);
    EXPECT_TRUE(Fkt[2]->Geaendert);
    EXPECT_FALSE(Fkt[1]->Geaendert);
    EXPECT_EQ(AktFkt, 2);
    EXPECT_TRUE(AktFktAktiv);
    EXPECT_TRUE(EingabeBeendet);
}

// Slope text, intercept text, the expected term (with '-' for the dash) and the expected values.
struct TermFall {
    const char* K;
    const char* D;
    const char* Term;
    float Kw, Dw;
};

class TermTest : public EingabeTest, public ::testing::WithParamInterface<TermFall> {};

TEST_P(TermTest, Eingabe3BautDenTerm)
{
    const TermFall& f = GetParam();
    Erzeugen(Art::E3);
    Oeffnen();
    MessageRecorder rec;
    if (*f.K)
        Tippen(E(1, 0), QString::fromUtf8(f.K));
    if (*f.D)
        Tippen(E(1, 1), QString::fromUtf8(f.D));
    Ok();
    ASSERT_TRUE(rec.Messages.empty()) << rec.Messages.front().Text.toStdString();
    EXPECT_EQ(Fkt[1]->Term, D(f.Term));
    EXPECT_FLOAT_EQ(Fkt[1]->K, f.Kw);
    EXPECT_FLOAT_EQ(Fkt[1]->D, f.Dw);
    EXPECT_TRUE(Fkt[1]->Aktiv);
}

// A slope of 0 leaves "+3", and an empty slope leaves only the intercept. An empty intercept
// leaves only "k·x", and 0 with 0 gives "0". "-2,50" is normalised first, while "1," keeps its
// comma in the term.
INSTANTIATE_TEST_SUITE_P(Eingabe, TermTest,
                         ::testing::Values(TermFall{"2", "-3", "2·x-3", 2, -3}, TermFall{"2", "3", "2·x+3", 2, 3},
                                           TermFall{"", "4", "4", 0, 4}, TermFall{"", "-4", "-4", 0, -4},
                                           TermFall{"0", "3", "+3", 0, 3}, TermFall{"-2,50", "", "-2,5·x", -2.5f, 0},
                                           TermFall{"0", "0", "0", 0, 0}, TermFall{"1,", "0,5", "1,·x+0,5", 1, 0.5f}));

TEST_F(EingabeTest, OkUebernimmtNichtsBevorAllePruefungenBestandenSind)
{
    Erzeugen(Art::E3);
    Oeffnen();
    MessageRecorder rec;
    Tippen(E(1, 0), QStringLiteral("2"));
    Tippen(E(1, 1), QStringLiteral("1"));
    // "02" with 1 matches row 1's 2 with 1 once it is normalised.
    Tippen(E(3, 0), QStringLiteral("02"));  // the same term only after normalising
    Tippen(E(3, 1), QStringLiteral("1"));
    Ok();
    EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Diese Funktion existiert schon!")});
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), E(3, 0));
    // OK is all or nothing: while any check fails, no function receives anything, and
    // EingabeBeendet stays false.
    for (int n = 1; n <= MaxFkt; ++n) {
        EXPECT_FALSE(Fkt[n]->Aktiv) << n;
        EXPECT_TRUE(Fkt[n]->Term.isEmpty()) << n;
        EXPECT_FLOAT_EQ(Fkt[n]->K, 0) << n;
    }
    EXPECT_FALSE(EingabeBeendet);

    // Told apart, OK goes through.
    rec.Clear();
    // The row is emptied first, because Tippen only adds to the text.
    Leeren(E(3, 1));
    Tippen(E(3, 1), QStringLiteral("-1"));
    Ok();
    EXPECT_TRUE(rec.Messages.empty());
    EXPECT_EQ(Fkt[3]->Term, D("2·x-1"));
    EXPECT_FALSE(dlg->isVisible());
}

struct OkFokusFall {
    const char* Text;
    const char* Meldung;  // "" = accepted
};

class OkFokusTest : public EingabeTest, public ::testing::WithParamInterface<OkFokusFall> {};

// Alt+O while still typing: the leave checks of that edit run first.
TEST_P(OkFokusTest, AltOPrueftDasFeldMitDemFokus)
{
    const OkFokusFall& f = GetParam();
    Erzeugen(Art::E2);
    Oeffnen();
    MessageRecorder rec;
    Tippen(E(1), QStringLiteral("7"));
    Tab();
    Tippen(E(2), QString::fromUtf8(f.Text));
    QTest::keyClick(E(2), Qt::Key_O, Qt::AltModifier);
    // Alt+O may finish through queued events, so the test waits until the dialog closes or a
    // message arrives.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isVisible() || !rec.Messages.empty(); }));
    if (!*f.Meldung) {
        EXPECT_TRUE(rec.Messages.empty());
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(E(2)->text(), QStringLiteral("0,5"));
        EXPECT_EQ(Fkt[2]->Term, QStringLiteral("0,5·x"));
        return;
    }
    EXPECT_EQ(rec.Texts(), std::vector<QString>{QString::fromUtf8(f.Meldung)});
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), E(2));
    // Row 1's valid 7 is not taken over either, because OK stopped at row 2. AktFkt stays 1 from
    // the typing.
    EXPECT_FALSE(Fkt[1]->Aktiv);
    EXPECT_FALSE(Fkt[2]->Aktiv);
    EXPECT_EQ(AktFkt, 1);
}

// "0,50" is accepted and normalised. "500" is out of range, "07" repeats row 1's 7, and "1,2,3" is
// malformed.
INSTANTIATE_TEST_SUITE_P(Eingabe, OkFokusTest,
                         ::testing::Values(OkFokusFall{"0,50", ""},
                                           OkFokusFall{"500", "Die Zahl liegt nicht im Bereich!"},
                                           OkFokusFall{"07", "Diese Funktion existiert schon!"},
                                           OkFokusFall{"1,2,3", "Die eingegebene Zahl ist ungültig!"}));

// A focus lost without a leave (a message box closed and the focus went nowhere) leaves a
// typed text unchecked: OK checks every edit of every checked row itself.
TEST_F(EingabeTest, OkPrueftAuchEinFeldOhneVerlassen)
{
    const struct {
        Art A;
        int Spalte;
        const char* Text;
        const char* Meldung;
    } faelle[] = {
        {Art::E2, 0, "1,2,3", "Die eingegebene Zahl ist ungültig!"},
        {Art::E2, 0, "99999999999", "Die Zahl liegt nicht im Bereich!"},
        {Art::E3, 1, "1,2,3", "Die eingegebene Zahl ist ungültig!"},
        {Art::E3, 0, "99999999999", "Die Zahl liegt nicht im Bereich!"},
        {Art::E1, 0, "99999999999", "Die Zahl liegt nicht im Bereich!"},
    };
    for (const auto& f : faelle) {
        Erzeugen(f.A);
        Oeffnen();
        Tippen(E(2, f.Spalte), QString::fromUtf8(f.Text));
        // The window loses the focus as to a message box; no leave check is due.
        QApplication::setActiveWindow(nullptr);
        QCoreApplication::processEvents();
        MessageRecorder rec;
        // click() presses OK without moving the focus, so only OK's own check of every row can
        // catch the text.
        dlg->btnOk->click();
        EXPECT_EQ(rec.Texts(), std::vector<QString>{QString::fromUtf8(f.Meldung)}) << f.Text;
        EXPECT_TRUE(dlg->isVisible()) << f.Text;
        EXPECT_FALSE(Fkt[2]->Aktiv) << f.Text;
        EXPECT_EQ(E(2, f.Spalte)->text(), QString::fromUtf8(f.Text));
        // Hiding, and setting ErsteEingabe again, make the next case open with empty rows.
        dlg->hide();
        ErsteEingabe = true;
    }
}

// Rows 2, 5 and 7 are filled, and row 2, the first one typed, is current.
TEST_F(EingabeTest, AktuelleFunktionAbgehaktGehtZurNaechsten)
{
    Erzeugen(Art::E2);
    Oeffnen();
    Tippen(E(2), QStringLiteral("1"));
    Tippen(E(5), QStringLiteral("2"));
    Tippen(E(7), QStringLiteral("3"));
    Ok();
    ASSERT_EQ(AktFkt, 2);

    Oeffnen();
    QTest::mouseClick(Chk(2), Qt::LeftButton);
    QTest::mouseClick(Chk(5), Qt::LeftButton);
    Ok();
    // With 2 and 5 unchecked, the current function moves to the next checked row, 7. AktFktAktiv
    // is false, and row 2 keeps its text, so it counts as unchanged.
    EXPECT_EQ(AktFkt, 7);
    EXPECT_FALSE(AktFktAktiv);
    EXPECT_FALSE(Fkt[2]->Aktiv);
    EXPECT_FALSE(Fkt[2]->Geaendert);  // the text stayed
    EXPECT_TRUE(Fkt[7]->Aktiv);

    Oeffnen();
    QTest::mouseClick(Chk(7), Qt::LeftButton);
    Ok();
    // With no row checked, AktFkt is 0 and the input counts as finished.
    EXPECT_EQ(AktFkt, 0);
    EXPECT_TRUE(EingabeBeendet);
}

TEST_F(EingabeTest, OkOhneFunktionSchliesstNur)
{
    Erzeugen(Art::E2);
    Oeffnen();
    // OK with no row filled closes with mrOk but leaves AktFkt 0 and EingabeBeendet false.
    Ok();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->ModalResult(), mrOk);
    EXPECT_EQ(AktFkt, 0);
    EXPECT_FALSE(EingabeBeendet);
}

// ---- Opening, Abbrechen and closing ----

TEST_F(EingabeTest, ErsteOeffnungLeertZweiteBehaelt)
{
    Erzeugen(Art::E2);
    Oeffnen();
    Tippen(E(4), QStringLiteral("4"));
    Ok();
    // A second opening keeps texts and checks and puts the focus in row 1's edit.
    Oeffnen();
    EXPECT_EQ(E(4)->text(), QStringLiteral("4"));
    EXPECT_TRUE(Chk(4)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), E(1));
    dlg->close();

    // The plot window opened anew.
    ErsteEingabe = true;
    AktFkt = 0;
    Oeffnen();
    EXPECT_EQ(E(4)->text(), QString());
    EXPECT_FALSE(Chk(4)->isChecked());
    EXPECT_FALSE(ErsteEingabe);
}

enum class Weg { Abbrechen, Esc, Titelleiste };

class AbbrechenTest : public EingabeTest, public ::testing::WithParamInterface<Weg> {};

TEST_P(AbbrechenTest, StelltDieOeffnungStillWiederHer)
{
    Erzeugen(Art::E2);
    Oeffnen();
    // Row 1 "5" is checked and row 2 "6" is unchecked, so row 1 becomes current.
    Tippen(E(1), QStringLiteral("5"));
    Tippen(E(2), QStringLiteral("6"));
    QTest::mouseClick(Chk(2), Qt::LeftButton);  // a row with text, unchecked
    Ok();
    ASSERT_EQ(AktFkt, 1);
    const TColor farbe = Fkt[1]->Farbe;

    Oeffnen();
    MessageRecorder rec;
    Leeren(E(1));
    Tippen(E(2), QStringLiteral("1"));
    Tippen(E(3), QStringLiteral("500"));  // out of range, still being typed
    QCoreApplication::processEvents();
    ASSERT_TRUE(rec.Messages.empty());
    // Each way out puts every row back exactly as it was on opening, and shows no message, even
    // for the unchecked "500".
    switch (GetParam()) {
    case Weg::Abbrechen: QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton); break;
    case Weg::Esc: QTest::keyClick(E(3), Qt::Key_Escape); break;
    case Weg::Titelleiste: dlg->close(); break;
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->ModalResult(), mrCancel);
    EXPECT_TRUE(rec.Messages.empty());
    EXPECT_EQ(E(1)->text(), QStringLiteral("5"));
    EXPECT_TRUE(Chk(1)->isChecked());
    EXPECT_EQ(E(2)->text(), QStringLiteral("6"));
    EXPECT_FALSE(Chk(2)->isChecked());
    EXPECT_EQ(E(3)->text(), QString());
    EXPECT_FALSE(Chk(3)->isChecked());
    EXPECT_EQ(AktFkt, 1);
    EXPECT_TRUE(EingabeBeendet);
    EXPECT_TRUE(Fkt[1]->Aktiv);
    EXPECT_FLOAT_EQ(Fkt[1]->K, 5);
    EXPECT_FALSE(Fkt[3]->Aktiv);
    EXPECT_EQ(Fkt[1]->Farbe, farbe);
}

INSTANTIATE_TEST_SUITE_P(Eingabe, AbbrechenTest, ::testing::Values(Weg::Abbrechen, Weg::Esc, Weg::Titelleiste));

TEST_F(EingabeTest, AbbrechenBeimErstenOeffnenLeertBeimNaechstenWieder)
{
    Erzeugen(Art::E3);
    Oeffnen();
    Tippen(E(1, 0), QStringLiteral("2"));
    QTest::keyClick(E(1, 0), Qt::Key_Escape);
    // Cancelling the first opening keeps ErsteEingabe, so the next opening starts empty again.
    EXPECT_TRUE(ErsteEingabe);
    EXPECT_EQ(AktFkt, 0);
    EXPECT_FALSE(Fkt[1]->Aktiv);
}

TEST_F(EingabeTest, EingabeBeendetJeDialog)
{
    // Eingabe1 leaves the flag alone on opening and Abbrechen.
    Erzeugen(Art::E1);
    // Eingabe1 leaves EingabeBeendet as it finds it, whether false or true. Eingabe2 clears it on
    // opening and sets it again on closing.
    EingabeBeendet = false;
    Oeffnen();
    dlg->close();
    EXPECT_FALSE(EingabeBeendet);
    EingabeBeendet = true;
    Oeffnen();
    EXPECT_TRUE(EingabeBeendet);
    dlg->close();

    Erzeugen(Art::E2);
    Oeffnen();
    EXPECT_FALSE(EingabeBeendet);
    dlg->close();
    EXPECT_TRUE(EingabeBeendet);
}

// ---- Colours, lines, help ----

// Rows of the line sample's middle column in the given colour.
int LinienDicke(const QLabel* bild, TColor farbe)
{
    // Counts the rows whose pixel in the middle column has the given colour, which is the width of
    // a line drawn in that colour.
    const QImage img = bild->pixmap().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        n += FromQColor(img.pixelColor(img.width() / 2, y)) == farbe;
    return n;
}

TColor PanelFarbe(const QLabel* panel)
{
    return FromQColor(panel->palette().color(QPalette::Window));
}

TEST_F(EingabeTest, FarbenUndLinienWirkenSofortUndBleibenNachAbbrechen)
{
    // Colour button 1 and line button 2 take effect on all eight rows at once. Abbrechen keeps
    // both, and on the next opening the groups still show the same choice.
    Erzeugen(Art::E1);
    Oeffnen();
    EXPECT_EQ(PanelFarbe(dlg->Zeile[3].pnlF), Farben[3]);
    EXPECT_EQ(LinienDicke(dlg->Zeile[3].imgF, Farben[3]), 1);

    QTest::mouseClick(dlg->grpFarben->Button(1), Qt::LeftButton);  // "Alle schwarz"
    QTest::mouseClick(dlg->grpLinien->Button(2), Qt::LeftButton);  // "Dick"
    EXPECT_EQ(LinienStaerke, 3);
    for (int n = 1; n <= MaxFkt; ++n) {
        EXPECT_EQ(Fkt[n]->Farbe, clBlack) << n;
        EXPECT_EQ(PanelFarbe(dlg->Zeile[n].pnlF), clBlack) << n;
        EXPECT_EQ(LinienDicke(dlg->Zeile[n].imgF, clBlack), 3) << n;
    }
    SaveGrab(dlg->grab().toImage(), QStringLiteral("Eingabe1-schwarz"));
    QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    EXPECT_EQ(Fkt[5]->Farbe, clBlack);
    EXPECT_EQ(LinienStaerke, 3);

    // The groups keep their choice; the samples follow the functions.
    Oeffnen();
    EXPECT_EQ(dlg->grpFarben->ItemIndex(), 1);
    EXPECT_EQ(dlg->grpLinien->ItemIndex(), 2);
    QTest::mouseClick(dlg->grpFarben->Button(0), Qt::LeftButton);  // "Standard"
    // Going back to the standard colours leaves the line width at 3 until the line group changes
    // it to 2.
    EXPECT_EQ(Fkt[5]->Farbe, Farben[5]);
    EXPECT_EQ(LinienDicke(dlg->Zeile[5].imgF, Farben[5]), 3);
    QTest::mouseClick(dlg->grpLinien->Button(1), Qt::LeftButton);  // "Mittel"
    EXPECT_EQ(LinienStaerke, 2);
    EXPECT_EQ(LinienDicke(dlg->Zeile[5].imgF, Farben[5]), 2);
}

TEST_F(EingabeTest, WaehlbareFarbeUeberDasFarbfeld)
{
    Erzeugen(Art::E3);
    Oeffnen();
    // A colour panel opens the colour dialog only after "Wählbar" is chosen. Choosing it keeps the
    // current colours.
    QTest::mouseClick(dlg->Zeile[3].pnlF, Qt::LeftButton);
    EXPECT_EQ(FarbDialoge, 0) << "only with \"Wählbar\"";

    QTest::mouseClick(dlg->grpFarben->Button(2), Qt::LeftButton);
    EXPECT_EQ(Fkt[3]->Farbe, Farben[3]);
    QTest::mouseClick(dlg->Zeile[3].pnlF, Qt::LeftButton);
    EXPECT_EQ(FarbDialoge, 1);
    // Only row 3 takes the picked colour, in its function, its panel and its sample. Row 2 keeps
    // its standard colour.
    EXPECT_EQ(Fkt[3]->Farbe, GewaehlteFarbe);
    EXPECT_EQ(PanelFarbe(dlg->Zeile[3].pnlF), GewaehlteFarbe);
    EXPECT_EQ(LinienDicke(dlg->Zeile[3].imgF, GewaehlteFarbe), 1);
    EXPECT_EQ(Fkt[2]->Farbe, Farben[2]);

    FarbeWaehlen = false;  // the colour dialog cancelled
    // The dialog was asked again, but after a cancel the colour stays as it was.
    QTest::mouseClick(dlg->Zeile[3].pnlF, Qt::LeftButton);
    EXPECT_EQ(FarbDialoge, 2);
    EXPECT_EQ(Fkt[3]->Farbe, GewaehlteFarbe);
}

TEST_F(EingabeTest, HilfeZeigtDenKontextDesDialogs)
{
    std::vector<int> kontexte;
    // The hook collects the help contexts asked for. The previous hook is put back after the loop.
    HelpHook alt = SetHelpHook([&](const QString&, int k) { kontexte.push_back(k); });
    for (Art a : {Art::E1, Art::E2, Art::E3}) {
        Erzeugen(a);
        Oeffnen();
        QTest::mouseClick(dlg->btnHlp, Qt::LeftButton);
        QTest::keyClick(E(1), Qt::Key_F1);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), E(1));
    }
    SetHelpHook(alt);
    // Each dialog asks for its own context, once for the button and once for F1: 130, 230 and 330.
    // The focus is back in the first edit afterwards.
    EXPECT_EQ(kontexte, (std::vector<int>{130, 130, 230, 230, 330, 330}));
}

TEST_F(EingabeTest, Ansicht)
{
    for (Art a : {Art::E1, Art::E2, Art::E3}) {
        Erzeugen(a);
        Oeffnen();
        if (a == Art::E3) {
            Tippen(E(1, 0), QStringLiteral("2"));
            Tippen(E(1, 1), QStringLiteral("-3"));
            Tippen(E(2, 1), QStringLiteral("1,5"));
        } else {
            Tippen(E(1), a == Art::E1 ? QStringLiteral("80") : QStringLiteral("-2,5"));
            Tippen(E(2), QStringLiteral("12"));
        }
        Tab();
        const QImage bild = dlg->grab().toImage();
        // The grab is as wide as the dialog's client width and 458 high for each of the three
        // dialogs.
        EXPECT_EQ(bild.width(), dlg->Art().ClientWidth);
        EXPECT_EQ(bild.height(), 458);
        // The range text stands in black in its box.
        const QImage bereich = dlg->pnt->Surface();
        int schwarz = 0;
        for (int y = 0; y < bereich.height(); ++y)
            for (int x = 0; x < bereich.width(); ++x)
                schwarz += FromQColor(bereich.pixelColor(x, y)) == clBlack;
        // More than 30 black pixels in the range box show that its text was drawn.
        EXPECT_GT(schwarz, 30);
        SaveGrab(bild, QStringLiteral("Eingabe%1").arg(int(a) + 1));
        dlg->close();
    }
}

}  // namespace

// Alt with a letter that no button takes types nothing into a number field.
TEST_F(EingabeTest, AltTastenTippenNichts)
{
    for (Art a : {Art::E1, Art::E2, Art::E3}) {
        SCOPED_TRACE(int(a));
        Erzeugen(a);
        Oeffnen();
        // Each dialog gets a digit first and is then handed, with its first edit and its help
        // button, to the shared AltTastenTippenNichts check.
        Tippen(E(1), QStringLiteral("2"));
        AltTastenTippenNichts(E(1), dlg->btnHlp);
        dlg->hide();
    }
}
