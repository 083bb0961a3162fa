// The parameter dialogs of the four function types, driven with keys and clicks as a
// learner does: the terms and coefficients OK stores, every refusal, and what OK and
// Abbrechen leave behind.
#include "Eingabe1U.h"
#include "Eingabe2U.h"
#include "Eingabe3U.h"
#include "Eingabe4U.h"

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

// Replaces "-" by the en dash, so that the tables read like the shown texts.
QString D(const char* text)
{
    // Every ASCII hyphen is replaced, not only a leading one, so a table entry such as "(3/2·x-1)"
    // gets an en dash inside the term as well; the expected texts below are written with plain '-'
    // and pass through here.
    return QString::fromUtf8(text).replace(u'-', QChar(EnDash));
}

// The model of an open explorer window: a coordinate system and five inactive functions.
class Eingabe : public ::testing::Test {
protected:
    // Each test starts from fresh globals: the dialogs read and write Fkt, KoordSys, AktFkt and
    // EingabeBeendet, and the tests check those globals after OK or Abbrechen.
    void SetUp() override
    {
        GlobalInit();
        // The tests expect this flag to turn true only when OK stores at least one function, or on
        // Abbrechen, so it must start false.
        EingabeBeendet = false;
        // KoordSys is heap-allocated here and deleted in TearDown.
        KoordSys = new TKoordSys('M', 'P', 300, 300, 1, 1, 20, 20, 'x', 'y', QString(), QString());
        // Fkt is used with indices 1..MaxFkt. Each function gets the colour of the same index from
        // Farben and starts inactive.
        for (int i = 1; i <= MaxFkt; ++i)
            Fkt[i] = new TFkt(Farben[i], false, false);
        // The colour dialog is replaced by a lambda that reports GewaehlteFarbe and accepts.
        // Clicking a colour panel then stores that colour without a modal window. The previous
        // hook is kept for TearDown.
        altHook_ = SetFarbDialogHook([this](TColor& f) {
            f = GewaehlteFarbe;
            return true;
        });
    }
    void TearDown() override
    {
        // The dialog is destroyed first, while the globals it was built on still exist.
        dlg.reset();
        SetFarbDialogHook(altHook_);
        // Each pointer is nulled after deletion so the next SetUp, or any code between tests,
        // never sees a deleted function.
        for (int i = 1; i <= MaxFkt; ++i) {
            delete Fkt[i];
            Fkt[i] = nullptr;
        }
        delete KoordSys;
        KoordSys = nullptr;
    }

    // Types 1 to 3 select their dialog, and any other value selects type 4. The old dialog is
    // destroyed before the new one is made, so only one exists at a time.
    void Oeffnen(int typ)
    {
        dlg.reset();
        switch (typ) {
        case 1: dlg = std::make_unique<TfrmEingabe1>(); break;
        case 2: dlg = std::make_unique<TfrmEingabe2>(); break;
        case 3: dlg = std::make_unique<TfrmEingabe3>(); break;
        default: dlg = std::make_unique<TfrmEingabe4>(); break;
        }
        Wieder();
    }
    // Shows the dialog again as the explorer window does and waits until it has the focus.
    void Wieder()
    {
        // Activation is needed because key clicks and the focusWidget checks go to the active
        // window.
        dlg->show();
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }

    // Row n starts at 1. Column s is 0 for a, 1 for b and 2 for c. Types 2 and 3 have only column
    // 0.
    QLineEdit* E(int n, int s = 0) const { return dlg->Zeile[n].edt[s]; }
    QCheckBox* Chk(int n) const { return dlg->Zeile[n].chk; }

    static void Tippen(QLineEdit* e, const QString& text)
    {
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClicks(e, text);
    }
    static void Leeren(QLineEdit* e)
    {
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
    }
    // Leaves the focused control with Tab and lets the leave check run.
    static void Tab()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Processing events lets the leave check run and record its message before the test
        // inspects the recorder.
        QCoreApplication::processEvents();
    }
    // Fills row n with a, b, c (types 1 and 4) or a, leaving each edit with Tab.
    void Zeile(int n, std::initializer_list<const char*> texte)
    {
        int s = 0;
        for (const char* t : texte) {
            // An empty text only clicks the edit. The column still advances, so {"2", "", "1"}
            // leaves b empty and fills c.
            if (*t)
                Tippen(E(n, s), QString::fromUtf8(t));
            else
                QTest::mouseClick(E(n, s), Qt::LeftButton);
            Tab();
            ++s;
        }
    }
    void Ok() { QTest::mouseClick(dlg->btnOk, Qt::LeftButton); }

    // The base type lets one fixture drive all four dialog types.
    std::unique_ptr<TfrmEingabeBasis> dlg;
    // An unusual colour, so that finding it in Fkt[n]->Farbe shows the hook was used.
    TColor GewaehlteFarbe = RGB(10, 20, 30);

private:
    FarbDialogHook altHook_;
};

}  // namespace

TEST_F(Eingabe, CaptionsSizesHeadingsAndHelpOfTheFourTypes)
{
    struct {
        int typ;
        const char16_t* titel;
        int breite, kontext, edits;
        const char16_t* kopf;
    } const faelle[] = {
        {1, u"y = a\u00B7x\u00B2 + b\u00B7x + c", 712, 101, 3, u"Ganze Zahlen \u2013 Ganzzahlige Brüche"},
        {2, u"y = a/x", 442, 201, 1, u"Ganze Zahlen \u2013 Ganzzahlige Brüche"},
        {3, u"y = a/x\u00B2", 442, 301, 1, u"Ganze Zahlen \u2013 Ganzzahlige Brüche"},
        {4, u"y = a/(b\u00B7x + c)", 712, 401, 3, u"Ganze Zahlen"},
    };
    std::vector<std::pair<QString, int>> hilfe;
    const HelpHook alt = SetHelpHook([&](const QString& f, int c) { hilfe.emplace_back(f, c); });
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.typ);
        Oeffnen(f.typ);
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf16(f.titel));
        // Every type has height 371. Types with three coefficients are 712 wide and the others are
        // 442 wide.
        EXPECT_EQ(dlg->size(), QSize(f.breite, 371));
        EXPECT_EQ(dlg->pnlUeberschrift->text(), QString::fromUtf16(f.kopf));
        // Checks that the last coefficient column exists: column 2 for types 1 and 4, column 0
        // otherwise.
        EXPECT_EQ(E(1, f.edits - 1) != nullptr, true);
        EXPECT_EQ(QApplication::focusWidget(), E(1));
        // The allowed values stand in black in their box.
        const QImage bereich = dlg->pnt->Surface();
        // Counts pure black pixels on the panel that shows the allowed values. The threshold grows
        // with the number of edits, for example 90 for types 1 and 4 and 30 for types 2 and 3.
        int schwarz = 0;
        for (int y = 0; y < bereich.height(); ++y)
            for (int x = 0; x < bereich.width(); ++x)
                schwarz += FromQColor(bereich.pixelColor(x, y)) == clBlack;
        EXPECT_GT(schwarz, 30 * f.edits);
        // Cleared before each click so the assertion sees exactly the one request of this dialog.
        hilfe.clear();
        QTest::mouseClick(dlg->btnHlp, Qt::LeftButton);
        ASSERT_EQ(hilfe.size(), 1u);
        EXPECT_EQ(hilfe[0].second, f.kontext);
        // Row 1 is filled before the grab, so each saved image shows typed values.
        Zeile(1, f.edits == 3 ? std::initializer_list<const char*>{"-1/2", "3", "5/4"}
                              : std::initializer_list<const char*>{"-1/2"});
        SaveGrab(dlg->grab().toImage(), QStringLiteral("K3Eingabe%1").arg(f.typ));
        dlg->hide();
    }
    SetHelpHook(alt);
    // dlg is still the type 4 dialog from the last loop pass here.
    EXPECT_EQ(E(1, 0)->objectName(), QStringLiteral("edtF1A"));
}

TEST_F(Eingabe, KeysDigitsSlashAndOneDashInFront)
{
    MessageRecorder rec;
    Oeffnen(1);
    // For type 1, "-1-2,/3" becomes "-12/3": the second minus is dropped silently, the comma beeps
    // and the slash is accepted.
    Tippen(E(1), QStringLiteral("-1-2,/3"));
    EXPECT_EQ(E(1)->text(), D("-12/3"));
    EXPECT_EQ(rec.Beeps, 1);  // the comma; the second minus is dropped silently
    // The recorder keeps counting across dialogs. One beep from type 1 plus two from type 4 gives
    // 3.
    Oeffnen(4);
    Tippen(E(1), QStringLiteral("-3/4a"));
    EXPECT_EQ(E(1)->text(), D("-34"));
    EXPECT_EQ(rec.Beeps, 3);  // '/' and the letter
}

// Each dialog's help page offers fractions exactly where the dialog takes the '/', and
// says on which side the colour and line groups lie.
TEST_F(Eingabe, HelpPageSaysWhatTheEditsTakeAndWhereTheGroupsLie)
{
    const QList<HelpPage> seiten = ReadHelpFile(QStringLiteral("Kurvio3.HLP"));
    MessageRecorder rec;
    for (int typ = 1; typ <= 4; ++typ) {
        SCOPED_TRACE(typ);
        Oeffnen(typ);
        // If several pages have the same context, the last one wins. An empty result means no page
        // matched.
        QString seite;
        for (const HelpPage& s : seiten)
            if (s.Context == dlg->HelpContext)
                seite = s.Text;
        ASSERT_FALSE(seite.isEmpty());

        Tippen(E(1), QStringLiteral("3/4"));
        // Whether the typed '/' survives shows if the dialog takes fractions. Only type 4 refuses
        // it.
        const bool brueche = E(1)->text().contains(u'/');
        EXPECT_EQ(brueche, typ != 4);
        EXPECT_EQ(seite.contains(QStringLiteral("Bruch")) || seite.contains(QStringLiteral("Brüche")), brueche);

        // The colour group counts as lying to the right when it starts past the right edge of row
        // 1's panel, and as lying below otherwise.
        const bool rechts = dlg->grpFarben->x() > dlg->Zeile[1].pnl->geometry().right();
        EXPECT_TRUE(seite.contains(rechts ? QStringLiteral("wählst du rechts") : QStringLiteral("wählst du unten")));
        dlg->hide();
    }
}

TEST_F(Eingabe, OkBuildsTheTermsAndCoefficientsOfEachType)
{
    struct Fall {
        int typ;
        std::initializer_list<const char*> texte;
        const char* term;
        // K, D and C take a, b and c. For type 4 the expected Pol equals -c/b: (3, 2, -1) gives
        // 0.5, (3, 1, 2) gives -2 and (3, -1, 2) gives 2.
        float k, d, c, pol;
    };
    const Fall faelle[] = {
        {1, {"1/2", "-3", "5/4"}, "(1/2)·x^2-3·x+(5/4)", 0.5f, -3, 1.25f, 0},
        {1, {"-2", "0", "1"}, "-2·x^2+1", -2, 0, 1, 0},
        {1, {"-1/3", "2/5", ""}, "-(1/3)·x^2+(2/5)·x", -1.0f / 3, 0.4f, 0, 0},
        {1, {"1", "", "-7/2"}, "1·x^2-(7/2)", 1, 0, -3.5f, 0},
        {2, {"-3"}, "-(3/x)", -3, 0, 0, 0},
        {2, {"-3/2"}, "(-3/2·x)", -1.5f, 0, 0, 0},
        {3, {"3/2"}, "(3/2·x²)", 1.5f, 0, 0, 0},
        {3, {"5"}, "(5/x²)", 5, 0, 0, 0},
        {4, {"3", "2", "-1"}, "(3/2·x-1)", 3, 2, -1, 0.5f},
        {4, {"3", "1", "2"}, "(3/x+2)", 3, 1, 2, -2},
        {4, {"3", "-1", "2"}, "(3/-x+2)", 3, -1, 2, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        // Globals are reset for each case so AktFkt and EingabeBeendet from the previous case do
        // not carry over.
        GlobalInit();
        EingabeBeendet = false;
        Oeffnen(f.typ);
        MessageRecorder rec;
        // Row 2 is used, so the expected AktFkt is 2 and row 1's function must stay inactive.
        Zeile(2, f.texte);
        Ok();
        // On failure, the first recorded message text is printed.
        EXPECT_TRUE(rec.Messages.empty()) << (rec.Messages.empty() ? "" : rec.Texts()[0].toStdString());
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(Fkt[2]->Term, D(f.term));
        EXPECT_TRUE(Fkt[2]->Aktiv);
        EXPECT_TRUE(Fkt[2]->Geaendert);
        EXPECT_FLOAT_EQ(Fkt[2]->K, f.k);
        EXPECT_FLOAT_EQ(Fkt[2]->D, f.d);
        EXPECT_FLOAT_EQ(Fkt[2]->C, f.c);
        EXPECT_FLOAT_EQ(Fkt[2]->Pol, f.pol);
        EXPECT_FALSE(Fkt[1]->Aktiv);
        EXPECT_EQ(AktFkt, 2);
        EXPECT_TRUE(AktFktAktiv);
        EXPECT_TRUE(EingabeBeendet);
        // A fresh inactive Fkt[2] lets the next case check Aktiv and Geaendert from a clean start.
        delete Fkt[2];
        Fkt[2] = new TFkt(Farben[2], false, false);
    }
}

TEST_F(Eingabe, LeavingAnEditRefusesWithItsMessageAndKeepsTheFocus)
{
    struct Fall {
        int typ;
        int spalte;
        const char* text;
        const char* meldung;
        MsgKind art;
        const char* gezeigt;  // the edit's text afterwards
    };
    const Fall faelle[] = {
        {2, 0, "3/0", "Die eingegebene Zahl ist ungültig!", MsgKind::Information, "3/0"},
        {1, 0, "0/0", "Die eingegebene Zahl ist ungültig!", MsgKind::Information, "0/0"},
        {3, 0, "/4", "Die eingegebene Zahl ist ungültig!", MsgKind::Information, "/4"},
        {1, 0, "1/2/3", "Die eingegebene Zahl ist ungültig!", MsgKind::Information, "1/2/3"},
        {2, 0, "0", "Die Zahl muss ungleich Null sein!", MsgKind::Error, "0"},
        {2, 0, "-0/5", "Die Zahl muss ungleich Null sein!", MsgKind::Error, "0"},
        {1, 0, "000", "Die Zahl muss ungleich Null sein!", MsgKind::Error, "0"},
        {4, 1, "0", "Die Zahl muss ungleich Null sein!", MsgKind::Error, "0"},
        {4, 2, "00", "Die Zahl muss ungleich Null sein!", MsgKind::Error, "0"},
        {3, 0, "1000", "Die Zahl liegt nicht im Bereich!", MsgKind::Error, "1000"},
        {2, 0, "-1001/2", "Die Zahl liegt nicht im Bereich!", MsgKind::Error, "-1001/2"},
        {4, 0, "-501", "Die Zahl liegt nicht im Bereich!", MsgKind::Error, "-501"},
        {1, 1, "99999999999999999999", "Die Zahl liegt nicht im Bereich!", MsgKind::Error, "99999999999999999999"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Oeffnen(f.typ);
        // Columns b and c are tested inside a complete row, because a row with an empty a would
        // raise its own message.
        if (f.spalte > 0)
            Zeile(1, {"1", "1", "1"});  // a complete row, so that only the edit under test speaks
        MessageRecorder rec;
        // Emptied first because row 1 may already hold "1" from the line above.
        Leeren(E(1, f.spalte));
        Tippen(E(1, f.spalte), QString::fromUtf8(f.text));
        Tab();
        // Exactly one message is expected, so no second check may fire on the same Tab.
        ASSERT_EQ(rec.Texts(), std::vector<QString>{QString::fromUtf8(f.meldung)});
        EXPECT_EQ(rec.Messages[0].Kind, f.art);
        EXPECT_EQ(E(1, f.spalte)->text(), D(f.gezeigt));
        EXPECT_EQ(QApplication::focusWidget(), E(1, f.spalte));
    }
}

TEST_F(Eingabe, AcceptedTextsAreShownNormalised)
{
    struct {
        int typ;
        const char* text;
        const char* gezeigt;
        float k;
    } const faelle[] = {
        {2, "007", "7", 7}, {2, "-03", "-03", -3}, {1, "007/0014", "7/0014", 0.5f}, {3, "-1000/2", "-1000/2", -500},
        {1, "500", "500", 500}, {2, "2/4", "2/4", 0.5f},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        Oeffnen(f.typ);
        MessageRecorder rec;
        Tippen(E(1), QString::fromUtf8(f.text));
        Tab();
        EXPECT_TRUE(rec.Messages.empty());
        EXPECT_EQ(E(1)->text(), D(f.gezeigt));
        Ok();
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_FLOAT_EQ(Fkt[1]->K, f.k);
    }
}

TEST_F(Eingabe, TypeOneRowWithoutASendsTheFocusToA)
{
    Oeffnen(1);
    MessageRecorder rec;
    QTest::mouseClick(E(1, 2), Qt::LeftButton);
    // Typing into c alone already checks the row.
    QTest::keyClicks(E(1, 2), QStringLiteral("4"));
    EXPECT_TRUE(Chk(1)->isChecked());
    Tab();
    EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Es muss für a eine Zahl eingegeben werden!")});
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Error);
    // The refusal moves the focus to a, not back to c.
    EXPECT_EQ(QApplication::focusWidget(), E(1, 0));
    // Emptying the row again unchecks it without a word.
    rec.Clear();
    Leeren(E(1, 2));
    EXPECT_FALSE(Chk(1)->isChecked());
    Tab();
    EXPECT_TRUE(rec.Messages.empty());
}

TEST_F(Eingabe, TypeFourEmptyEditUnchecksTheRow)
{
    Oeffnen(4);
    Zeile(1, {"3", "2", "1"});
    ASSERT_TRUE(Chk(1)->isChecked());
    Leeren(E(1, 1));
    Tab();
    EXPECT_FALSE(Chk(1)->isChecked());
    Ok();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(Fkt[1]->Aktiv);
}

// Type 2 and 3 rows are compared by their normalised text when an edit is left. Type 1 and 4 rows
// are compared by their built term when OK is pressed.
TEST_F(Eingabe, DuplicatesByTextOnLeavingAndByTermOnOk)
{
    MessageRecorder rec;
    // Types 2 and 3: the same text after normalising; 2/4 and 1/2 differ.
    Oeffnen(2);
    Zeile(1, {"3"});
    // "03" normalises to "3", which matches row 1. The edit shows the normalised text and keeps
    // the focus.
    Tippen(E(2), QStringLiteral("03"));
    Tab();
    EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Diese Funktion existiert schon!")});
    EXPECT_EQ(E(2)->text(), QStringLiteral("3"));
    EXPECT_EQ(QApplication::focusWidget(), E(2));
    rec.Clear();
    Leeren(E(1));
    Tippen(E(1), QStringLiteral("2/4"));
    Leeren(E(2));
    Tippen(E(2), QStringLiteral("1/2"));
    // 2/4 and 1/2 have the same value but different texts, so no duplicate is reported.
    Tab();
    EXPECT_TRUE(rec.Messages.empty());

    // Types 1 and 4: equal terms in rows 1 and 3 are refused on OK, the focus in row 3.
    Oeffnen(1);
    // Rows 1 and 3 give the same term after normalising, since a is 2 and b is 0 in both. Row 2
    // differs.
    Zeile(1, {"2", "", "1"});
    Zeile(2, {"1", "1", ""});
    Zeile(3, {"02", "0", "01"});
    Ok();
    EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Diese Funktion existiert schon!")});
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), E(3, 0));
    for (int n = 1; n <= MaxFkt; ++n) {
        EXPECT_FALSE(Fkt[n]->Aktiv);
        EXPECT_TRUE(Fkt[n]->Term.isEmpty());
    }
    EXPECT_FALSE(EingabeBeendet);
}

TEST_F(Eingabe, OkChecksEveryCheckedRowBeforeAnythingIsStored)
{
    struct Fall {
        int typ;
        const char* text;  // typed into row 2's a edit (type 4: its b edit), then Alt+O
        const char* meldung;
    };
    const Fall faelle[] = {
        {2, "3/0", "Die eingegebene Zahl ist ungültig!"},
        {1, "-1001/2", "Die Zahl liegt nicht im Bereich!"},
        {3, "-0/5", "Die Zahl muss ungleich Null sein!"},
        {4, "0", "Die Zahl muss ungleich Null sein!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Oeffnen(f.typ);
        // Row 1 holds valid values, so only row 2 can cause the refusal.
        if (f.typ == 1 || f.typ == 4)
            Zeile(1, {"7", "1", "1"});
        else
            Zeile(1, {"7"});
        MessageRecorder rec;
        QLineEdit* e = f.typ == 4 ? E(2, 1) : E(2);
        // In type 4, a and c of row 2 are filled so that b is the only faulty edit.
        if (f.typ == 4) {
            Tippen(E(2, 0), QStringLiteral("1"));
            Tippen(E(2, 2), QStringLiteral("1"));
        }
        // The text is not left with Tab, so no leave check runs. The refusal must come from OK's
        // own check.
        Tippen(e, QString::fromUtf8(f.text));
        QTest::keyClick(e, Qt::Key_O, Qt::AltModifier);
        // Waits until the dialog either closes or reports a message, whichever happens first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isVisible() || !rec.Messages.empty(); }));
        EXPECT_EQ(rec.Texts(), std::vector<QString>{QString::fromUtf8(f.meldung)});
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), e);
        for (int n = 1; n <= MaxFkt; ++n) {
            EXPECT_FALSE(Fkt[n]->Aktiv);
            EXPECT_TRUE(Fkt[n]->Term.isEmpty());
            // Pol also stays 0, so not even row 1's values were stored before the refusal.
            EXPECT_EQ(Fkt[n]->Pol, 0.0f);
        }
        EXPECT_FALSE(EingabeBeendet);
    }
}

TEST_F(Eingabe, PastedTextIsCheckedAsAWhole)
{
    struct {
        int typ;
        const char* text;
    } const faelle[] = {{1, "2,5"}, {2, "1e2"}, {3, "1//2"}, {4, "3/4"}, {2, "--1"}, {1, "1/-2"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        Oeffnen(f.typ);
        MessageRecorder rec;
        QTest::mouseClick(E(1), Qt::LeftButton);
        E(1)->insert(QString::fromUtf8(f.text));  // as pasting does, past the key filter
        Tab();
        EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Die eingegebene Zahl ist ungültig!")});
        EXPECT_EQ(QApplication::focusWidget(), E(1));
        // OK refuses it as well and stores nothing.
        rec.Clear();
        Ok();
        EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Die eingegebene Zahl ist ungültig!")});
        EXPECT_FALSE(Fkt[1]->Aktiv);
    }
}

TEST_F(Eingabe, CheckingRowsAndTheCurrentFunction)
{
    MessageRecorder rec;
    Oeffnen(2);
    // Checking an empty row is refused.
    QTest::mouseClick(Chk(4), Qt::LeftButton);
    EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Es muss eine Zahl eingegeben werden")});
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Warning);
    EXPECT_FALSE(Chk(4)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), E(4));
    EXPECT_EQ(AktFkt, 0);
    // The first row typed into becomes the current function.
    Zeile(3, {"2"});
    Zeile(5, {"4"});
    EXPECT_EQ(AktFkt, 3);
    // Unchecking the current row: OK goes on to the next active function.
    QTest::mouseClick(Chk(3), Qt::LeftButton);
    EXPECT_FALSE(Chk(3)->isChecked());
    // With row 3 unchecked, OK moves the current function to the next active one, row 5, and
    // AktFktAktiv is false.
    Ok();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(Fkt[3]->Aktiv);
    EXPECT_TRUE(Fkt[5]->Aktiv);
    EXPECT_EQ(AktFkt, 5);
    EXPECT_FALSE(AktFktAktiv);
    EXPECT_TRUE(EingabeBeendet);

    // The next showing keeps the rows; OK with nothing changed marks nothing changed.
    Wieder();
    EXPECT_EQ(E(5)->text(), QStringLiteral("4"));
    EXPECT_TRUE(Chk(5)->isChecked());
    // Nothing was edited since the last OK, so row 5 is stored without Geaendert.
    Ok();
    EXPECT_FALSE(Fkt[5]->Geaendert);
    EXPECT_EQ(Fkt[5]->Term, QStringLiteral("(4/x)"));
}

TEST_F(Eingabe, OkWithoutAnyFunctionOnlyCloses)
{
    Oeffnen(3);
    Ok();
    EXPECT_FALSE(dlg->isVisible());
    // Without any checked row, OK still ends with mrOk but leaves EingabeBeendet and AktFkt
    // untouched.
    EXPECT_EQ(dlg->ModalResult(), mrOk);
    EXPECT_FALSE(EingabeBeendet);
    EXPECT_EQ(AktFkt, 0);
}

TEST_F(Eingabe, AbbrechenRestoresTheRowsSilentlyAndKeepsColoursAndLines)
{
    Oeffnen(4);
    Zeile(1, {"3", "2", "-1"});
    // Row 1 is stored first so Abbrechen has a state to return to.
    Ok();
    ASSERT_EQ(Fkt[1]->Term, D("(3/2·x-1)"));

    Wieder();
    MessageRecorder rec;
    Leeren(E(1, 0));
    Tab();
    Zeile(2, {"5", "1", "1"});
    // Button 1 sets every function to black, and button 2 sets LinienStaerke to 3. Both act before
    // Abbrechen and are not undone.
    QTest::mouseClick(dlg->grpFarben->Button(1), Qt::LeftButton);  // all black
    QTest::mouseClick(dlg->grpLinien->Button(2), Qt::LeftButton);  // thick
    QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    EXPECT_TRUE(rec.Messages.empty());
    EXPECT_FALSE(dlg->isVisible());
    // Abbrechen brings back the texts and checkboxes of the last OK and discards row 2 without any
    // message.
    EXPECT_EQ(E(1, 0)->text(), QStringLiteral("3"));
    EXPECT_TRUE(Chk(1)->isChecked());
    EXPECT_TRUE(E(2, 0)->text().isEmpty());
    EXPECT_FALSE(Chk(2)->isChecked());
    EXPECT_EQ(AktFkt, 1);
    EXPECT_TRUE(EingabeBeendet);
    EXPECT_FALSE(Fkt[2]->Aktiv);
    EXPECT_EQ(Fkt[1]->Term, D("(3/2·x-1)"));
    // Colours and line width act at once and stay.
    for (int n = 1; n <= MaxFkt; ++n)
        EXPECT_EQ(Fkt[n]->Farbe, clBlack);
    EXPECT_EQ(LinienStaerke, 3);

    // The chosen colour of a panel, with "Wählbar".
    Wieder();
    // Button 2 switches to "Wählbar". Clicking row 3's colour panel then goes through the hook
    // installed in SetUp.
    QTest::mouseClick(dlg->grpFarben->Button(2), Qt::LeftButton);
    QTest::mouseClick(dlg->Zeile[3].pnlF, Qt::LeftButton);
    EXPECT_EQ(Fkt[3]->Farbe, GewaehlteFarbe);
}

TEST_F(Eingabe, FirstShowingAfterTheWindowOpenedStartsEmpty)
{
    Oeffnen(2);
    Zeile(1, {"6"});
    Ok();
    ASSERT_TRUE(Fkt[1]->Aktiv);
    // With ErsteEingabe set, the next showing clears all rows without asking.
    ErsteEingabe = true;  // the explorer window opened anew
    MessageRecorder rec;
    Wieder();
    EXPECT_TRUE(rec.Messages.empty());
    EXPECT_TRUE(E(1)->text().isEmpty());
    EXPECT_FALSE(Chk(1)->isChecked());
    // Abbrechen of that showing: the next one starts empty again.
    QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    // Abbrechen restores the rows of before this showing and leaves ErsteEingabe set, so the
    // showing after it starts empty again.
    EXPECT_TRUE(ErsteEingabe);
    EXPECT_EQ(E(1)->text(), QStringLiteral("6"));
}

// Alt with a letter that no button takes types nothing into a coefficient.
TEST_F(Eingabe, AltTastenTippenNichts)
{
    for (int typ = 1; typ <= 4; ++typ) {
        SCOPED_TRACE(typ);
        Oeffnen(typ);
        QLineEdit* e = dlg->Zeile[1].edt[0];
        QTest::mouseClick(e, Qt::LeftButton);
        // The edit holds a digit before the Alt keys are tried, so it is not empty when they
        // arrive.
        QTest::keyClicks(e, QStringLiteral("3"));
        // The edit and the help button are handed to the shared helper, which does the Alt-key
        // checks.
        AltTastenTippenNichts(e, dlg->btnHlp);
        dlg->hide();
    }
}
