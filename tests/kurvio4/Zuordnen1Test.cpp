// "Term – Graph": task sets, sampling, and the window driven as a learner drives it
// (menu clicks, keys, mouse), with the type dialog and the result and evaluation dialogs.
#include "Zuordnen1U.h"

#include "Auswertung1U.h"
#include "Bildschirm.h"
#include "Ergebnis1U.h"
#include "Flaeche.h"
#include "Global1U.h"
#include "Help.h"
#include "MaximiertOeffnen.h"
#include "NachDenBalken.h"
#include "OEingabe1U.h"
#include "PaintBox.h"
#include "Pause.h"
#include "Random.h"
#include "Recorders.h"
#include "Typeingabe1U.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include "Pictures.h"
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <set>

using OEingabe1U::Fkt;
using OEingabe1U::TFkt;
using Global1U::AufgabeGestellt;
using Global1U::XWerte;

namespace {

const QString CR = QString(QChar(13));

// ---------------------------------------------------------------------------------------
// Term texts and coefficients

TEST(Zuordnen1Terme, TermTexteJeTyp)
{
    struct Fall {
        int typ, a, b, c;
        const char16_t* term;
    };
    const Fall faelle[] = {
        {1, 0, 0, 0, u"0"},           {1, 0, -2, 0, u"-2"},          {1, 1, 1, 0, u"x+1"},
        {1, -1, 3, 0, u"-x+3"},       {1, 2, -1, 0, u"2·x-1"},       {1, -3, 0, 0, u"-3·x"},
        {2, -1, 1, 0, u"-x^2+x"},     {2, 1, 3, -2, u"x^2+3·x-2"},  {2, -1, 3, -2, u"-x^2+3·x-2"},
        {2, 2, 0, 1, u"2·x^2+1"},     {3, 4, 0, 0, u"(4/x)"},       {3, -1, 0, 0, u"-(1/x)"},
        {4, -4, 0, 0, u"-(4/x^2)"},   {4, 1, 0, 0, u"(1/x^2)"},     {5, 1, 1, -1, u"(1/x-1)"},
        {5, 2, -3, 1, u"(2/-3·x+1)"}, {5, -1, -1, -1, u"(-1/-x-1)"}, {6, 1, 2, -1, u"(x/2·x-1)"},
        {6, -2, 1, 3, u"(-2·x/x+3)"}, {7, 3, 4, 0, u"3·x^4"},       {7, -1, 2, 0, u"-x^2"},
        {8, 2, 0, 0, u"2·sqrt(x)"},   {8, -2, -3, 0, u"-2·sqrt(x-3)"}, {8, 1, 3, 0, u"sqrt(x+3)"},
        {9, 1, -1, 0, u"e^(-x)"},     {9, 1, -2, 0, u"e^(-2·x)"},   {9, -3, 2, 0, u"-3·e^(2·x)"},
        {10, -1, 0, 0, u"-ln(x)"},    {10, -1, 2, 0, u"-ln(x+2)"},  {10, 3, -1, 0, u"3·ln(x-1)"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TermBilden(f.typ, f.a, f.b, f.c), QString::fromUtf16(f.term))
            << f.typ << " " << f.a << " " << f.b << " " << f.c;
}

TEST(Zuordnen1Terme, ZufallsKoeffizientBereichUndNull)
{
    RandSeed(7);
    std::set<int> mitNull, ohneNull;
    for (int i = 0; i < 2000; ++i) {
        mitNull.insert(ZufallsKoeffizient(3, true));
        ohneNull.insert(ZufallsKoeffizient(2, false));
    }
    EXPECT_EQ(mitNull, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
    EXPECT_EQ(ohneNull, (std::set<int>{-2, -1, 1, 2}));
}

// ---------------------------------------------------------------------------------------
// The window

class Zuordnen1 : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        frmTypeingabe1 = new TfrmTypeingabe1;
        frmErgebnis1 = new TfrmErgebnis1;
        frmAuswertung1 = new TfrmAuswertung1;
    }
    static void TearDownTestSuite()
    {
        delete frmAuswertung1;
        delete frmErgebnis1;
        delete frmTypeingabe1;
        frmAuswertung1 = nullptr;
        frmErgebnis1 = nullptr;
        frmTypeingabe1 = nullptr;
    }

    void SetUp() override
    {
        Maximiert = false;
        SchriftFaktor = 1;
        frm = new TfrmZuordnen1;
        frmZuordnen1 = frm;
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }

    void TearDown() override
    {
        frm->close();
        delete frm;
        frmZuordnen1 = nullptr;
    }

    void Menue(QAction* a)
    {
        ASSERT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        QTest::mouseClick(frm->MainMenu, Qt::LeftButton, {}, frm->MainMenu->actionGeometry(a).center());
    }

    // The type dialog: ticks the types by clicking their formulas, picks the level, OK.
    void TypenWaehlen(std::initializer_list<int> typen, int stufe = 0)
    {
        ImDialog([typen, stufe](QWidget* d) {
            auto* dlg = static_cast<TfrmTypeingabe1*>(d);
            for (int t : typen)
                QTest::mouseClick(dlg->pntT[t], Qt::LeftButton);
            QTest::mouseClick(dlg->grpSchwierigkeit->Button(stufe), Qt::LeftButton);
            QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
        });
        Menue(frm->Typwahl);
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }

    void Taste(Qt::Key k) { QTest::keyClick(frm, k); }

    // Selects graph g and term box r with the arrow keys.
    void Waehlen(int g, int r)
    {
        while (AktGrafik != g)
            Taste(Qt::Key_Right);
        while (AktTerm != r)
            Taste(Qt::Key_Down);
    }
    static int RichtigerTerm(int g)
    {
        for (int r = 1; r <= 8; ++r)
            if (Zuordnung[r] == g)
                return r;
        return 0;
    }
    static int FalscherTerm(int g) { return RichtigerTerm(g) == 1 ? 2 : 1; }

    static std::vector<bool> Sichtbar(int g)
    {
        std::vector<bool> v;
        for (QLabel* m : GrafikStatus[g].Marken)
            v.push_back(m->isVisible());
        return v;
    }

    TfrmZuordnen1* frm = nullptr;
};

TEST_F(Zuordnen1, NachDemOeffnenTutTastenUndMausNichts)
{
    MessageRecorder meldungen;
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Term – Graph"));
    EXPECT_TRUE(frm->Typwahl->isEnabled());
    EXPECT_FALSE(frm->Zuordnen->isEnabled());
    EXPECT_FALSE(frm->Auswertung->isEnabled());
    Taste(Qt::Key_Return);
    Taste(Qt::Key_Right);
    QTest::mouseClick(frm->pntF[3], Qt::LeftButton);
    QTest::mouseClick(frm->pntF[3], Qt::RightButton);
    QTest::mouseClick(frm->pntBez[2], Qt::LeftButton);
    EXPECT_EQ(AktGrafik, 1);
    EXPECT_TRUE(meldungen.Messages.empty());
}

// Sets of either level: the size, a permutation of the terms, types from the choice, one
// colour, and six or eight different functions (no multiples of a fraction either).
TEST_F(Zuordnen1, AufgabenSaetze)
{
    TypenWaehlen({5, 6}, 1);
    ASSERT_EQ(AnzTerme, 8);
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        RandSeed(seed);
        AnzTerme = seed % 2 ? 8 : 6;
        TypMenge.reset();
        TypMenge.set(seed % 3 ? 5 : 6);
        TypMenge.set(1 + seed % 10);
        frm->ZuordnenClick();
        const int n = AnzTerme;
        std::set<int> belegt;
        for (int r = 1; r <= 8; ++r) {
            if (r <= n)
                belegt.insert(Zuordnung[r]);
            else
                EXPECT_EQ(Zuordnung[r], 0);
        }
        EXPECT_EQ(belegt.size(), std::size_t(n));
        EXPECT_EQ(*belegt.begin(), 1);
        EXPECT_EQ(*belegt.rbegin(), n);
        for (int i = 1; i <= n; ++i) {
            const TFkt& f = *Fkt[i];
            EXPECT_TRUE(TypMenge.test(f.Typ));
            EXPECT_EQ(f.Typ, Typen[i]);
            EXPECT_TRUE(f.Aktiv);
            EXPECT_EQ(f.Farbe, Fkt[1]->Farbe);
            EXPECT_EQ(f.Term, TermBilden(f.Typ, int(f.K), int(f.D), int(f.C)));
            if (f.Typ == 5 || f.Typ == 6)
                EXPECT_EQ(f.Pol, float(-double(f.C) / f.D));
            else
                EXPECT_EQ(f.Pol, -100.0f);
            for (int k = 1; k < i; ++k) {
                const TFkt& g = *Fkt[k];
                EXPECT_NE(f.Term, g.Term);
                if (f.Typ == g.Typ && (f.Typ == 5 || f.Typ == 6)) {
                    EXPECT_FALSE(f.K * g.D == g.K * f.D && f.K * g.C == g.K * f.C && f.D * g.C == g.D * f.C)
                        << f.Term.toStdString() << " " << g.Term.toStdString();
                }
            }
        }
        for (int i = n + 1; i <= 8; ++i)
            EXPECT_TRUE(Fkt[i]->Term.isEmpty());
    }
}

TEST_F(Zuordnen1, EinTypFuelltAchtVerschiedeneTerme)
{
    TypGewaehlt.fill(true);
    for (int typ = 1; typ <= 10; ++typ) {
        TypMenge.reset();
        TypMenge.set(typ);
        AnzTerme = 8;
        RandSeed(100 + typ);
        frm->ZuordnenClick();
        std::set<QString> terme;
        for (int i = 1; i <= 8; ++i) {
            EXPECT_EQ(Fkt[i]->Typ, typ);
            terme.insert(Fkt[i]->Term);
        }
        EXPECT_EQ(terme.size(), 8u) << typ;
        if (typ == 6 || typ == 8 || typ == 10)
            SaveGrab(frm->grab().toImage(), QStringLiteral("Zuordnen1Typ%1").arg(typ));
        if (typ == 7) {
            for (int i = 1; i <= 8; ++i)
                EXPECT_TRUE(Fkt[i]->D >= 2 && Fkt[i]->D <= 5);
        }
    }
}

// A function set up by hand in slot 1.
void Funktion(int typ, float a, float b, float c = 0)
{
    TFkt& f = *Fkt[1];
    f.Typ = std::uint8_t(typ);
    f.K = a;
    f.D = b;
    f.C = c;
    f.Pol = typ == 5 || typ == 6 ? float(-double(c) / b) : -100;
    f.Aktiv = true;
    f.Farbe = clBlack;
}

std::string Lagen(int von, int bis)
{
    std::string s;
    for (int j = von; j <= bis; ++j)
        s += Fkt[1]->Punkte[j].Lage;
    return s;
}

TEST_F(Zuordnen1, AbtastungUndUndefinierteStellen)
{
    // x = (j - 105) / 21; row = 105 - 21·y, halves to even.
    Funktion(1, 1, 1);
    FktWerteBerechnen(1);
    EXPECT_EQ(Fkt[1]->Punkte[105].PixelY, 84);
    EXPECT_EQ(Fkt[1]->Punkte[126].PixelY, 63);
    EXPECT_EQ(Fkt[1]->Punkte[0].Lage, 'N');    // y = -4
    EXPECT_EQ(Fkt[1]->Punkte[210].Lage, 'O');  // y = 6

    struct Fall {
        int typ;
        float a, b, c;
        int von, bis;
        const char* lagen;
    };
    const Fall faelle[] = {
        {3, 2, 0, 0, 104, 106, "UFO"},        // 2/x: undefined at 0 only
        {4, -1, 0, 0, 104, 106, "UFU"},       // -1/x²
        {8, 1, 3, 0, 40, 43, "FFNN"},         // sqrt(x+3) from x = -3 (column 42) on
        {8, 1, 3, 0, 0, 41, "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
        {10, 1, 0, 0, 104, 106, "FFN"},       // ln x: undefined for x <= 0
        {10, 1, 2, 0, 62, 64, "FFN"},         // ln(x+2): x = -2 at column 63
        {5, 1, 1, -1, 125, 127, "UFO"},       // 1/(x-1): pole on column 126
        {7, 1, 3, 0, 0, 2, "UUU"},            // x³ with negative x
        {9, 1, 1, 0, 210, 210, "O"},          // e^5
    };
    for (const Fall& f : faelle) {
        Funktion(f.typ, f.a, f.b, f.c);
        FktWerteBerechnen(1);
        EXPECT_EQ(Lagen(f.von, f.bis), std::string(f.lagen)) << f.typ << " " << f.von;
    }

    // An undefined sample keeps the value it had.
    Funktion(1, 0, 2);
    FktWerteBerechnen(1);
    Funktion(3, 1, 0);
    FktWerteBerechnen(1);
    EXPECT_EQ(Fkt[1]->Punkte[105].Y, 2.0f);
    EXPECT_EQ(Fkt[1]->Punkte[105].PixelY, 63);
}

// Rows right beside a pole are far outside 32 bits of the box; they are clamped and the
// graph still leaves the box at the right edge.
TEST_F(Zuordnen1, PolAufEinerSpalte)
{
    // y = x/(3·x + 1): pole -1/3 on column 98.
    Funktion(6, 1, 3, 1);
    FktWerteBerechnen(1);
    EXPECT_EQ(XWerte[98], Fkt[1]->Pol);
    EXPECT_EQ(Lagen(97, 99), "NON");
    EXPECT_LT(Fkt[1]->Punkte[98].PixelY, -1000);

    Flaeche f(250, 250);
    FktZeichnen(&f.C, 1);
    const QStringList z = f.Log.filter(QStringLiteral("(118,"));
    ASSERT_GE(z.size(), 3);
    EXPECT_TRUE(z[0].startsWith(QStringLiteral("LineTo(118,0) from 117,")));
    EXPECT_EQ(z[1], QStringLiteral("MoveTo(118,250)"));
    EXPECT_TRUE(z[2].startsWith(QStringLiteral("LineTo(118,%1)").arg(Fkt[1]->Punkte[98].PixelY + 20)));

    // A pole between two columns leaves a gap: the neighbours lie below and above.
    Funktion(5, 1, 2, -1);  // 1/(2·x - 1), pole 0.5 between columns 115 and 116
    FktWerteBerechnen(1);
    EXPECT_EQ(Lagen(115, 116), "UO");
    Flaeche f2(250, 250);
    FktZeichnen(&f2.C, 1);
    EXPECT_TRUE(f2.Log.contains(QStringLiteral("MoveTo(136,%1)").arg(Fkt[1]->Punkte[116].PixelY + 20)));

    // The largest rows of every fraction type stay clamped, never wrapped.
    for (float a : {-3.0f, 3.0f})
        for (float b : {-3.0f, -1.0f, 1.0f, 3.0f})
            for (float c : {-3.0f, -1.0f, 1.0f, 3.0f}) {
                Funktion(5, a, b, c);
                FktWerteBerechnen(1);
                for (int j = 0; j <= 210; ++j) {
                    const TFktPunkt& p = Fkt[1]->Punkte[j];
                    if (p.Lage == 'O') {
                        ASSERT_LT(p.PixelY, 0);
                    }
                    if (p.Lage == 'U') {
                        ASSERT_GT(p.PixelY, 210);
                    }
                }
            }
}

// A whole set played with the keys: three wrong answers on one graph, right answers on
// the others, the messages, marks and counters, then the result dialog; a second set
// opens the evaluation.
TEST_F(Zuordnen1, SatzMitTastenSpielen)
{
    MessageRecorder meldungen;
    RandSeed(42);
    TypenWaehlen({1, 2});
    EXPECT_EQ(AnzTerme, 6);
    EXPECT_FALSE(frm->Typwahl->isEnabled());
    EXPECT_FALSE(frm->Zuordnen->isEnabled());
    EXPECT_TRUE(AufgabeGestellt);
    EXPECT_TRUE(DurchgangAktiv);

    // Graph 3, three wrong answers.
    Waehlen(3, FalscherTerm(3));
    const QString falsch = QStringLiteral("Falsch zugeordnet !") + CR;
    Taste(Qt::Key_Return);
    EXPECT_EQ(meldungen.Texts().back(), falsch + QStringLiteral("Überlege genau !!!"));
    EXPECT_EQ(Sichtbar(3), (std::vector<bool>{false, true, false, false}));
    Taste(Qt::Key_Return);
    EXPECT_EQ(meldungen.Texts().back(), falsch + QStringLiteral("Konzentriere dich auf den nächsten Versuch !!!"));
    QTest::mouseClick(frm->pntF[3], Qt::RightButton);
    EXPECT_EQ(meldungen.Texts().back(), falsch + QStringLiteral("Ich zeige dir nun die richtige Lösung !!!"));
    EXPECT_EQ(meldungen.Messages.back().Kind, MsgKind::Information);
    EXPECT_EQ(Sichtbar(3), (std::vector<bool>{false, true, true, true}));
    EXPECT_TRUE(GrafikStatus[3].Geloest);
    EXPECT_TRUE(GrafikStatus[3].Angezeigt);
    EXPECT_EQ(Global1U::Falsch, 3);
    EXPECT_EQ(Global1U::Versuche, 3);
    EXPECT_EQ(AnzGeloest, 1);

    // A fourth check, even with the right term, only repeats that it is solved.
    Waehlen(3, RichtigerTerm(3));
    Taste(Qt::Key_Return);
    EXPECT_EQ(meldungen.Texts().back(),
              QStringLiteral("Die Lösung wird bereits angezeigt !") + CR +
                  QStringLiteral("Ein weiteres Zuordnen ist nicht möglich !!!"));
    EXPECT_EQ(Global1U::Versuche, 3);
    // So does the right button on a mark.
    meldungen.Clear();
    QTest::mouseClick(frm->Client, Qt::RightButton, {}, frm->imgNotF[3][2]->geometry().center());
    ASSERT_EQ(meldungen.Messages.size(), 1u);
    EXPECT_TRUE(meldungen.Texts().back().startsWith(QStringLiteral("Die Lösung wird bereits angezeigt !")));

    // The solution stands above graph 3 in the set's colour.
    const QImage& loesung = frm->pntFormelF[3]->Surface();
    int farbig = 0;
    for (int y = 0; y < loesung.height(); ++y)
        for (int x = 0; x < loesung.width(); ++x)
            farbig += FromQColor(loesung.pixelColor(x, y)) == Fkt[1]->Farbe;
    EXPECT_GT(farbig, 30);

    SaveGrab(frm->grab().toImage(), QStringLiteral("Zuordnen1MitteDesSatzes"));

    // The others right at once; the last one opens the result.
    QString ergebnis;
    for (int g : {1, 2, 4, 5, 6}) {
        Waehlen(g, RichtigerTerm(g));
        if (g == 6)
            ImDialog([&ergebnis](QWidget* d) {
                auto* e = static_cast<TfrmErgebnis1*>(d);
                ergebnis = e->pnlVersuche->text() + u' ' + e->pnlAnzRichtig->text() + u' ' +
                           e->pnlAnzFalsch->text() + u' ' + e->pnlProzentRichtig->text() + u' ' +
                           e->pnlProzentFalsch->text() + u' ' + e->pnlMeldung->text();
                QTest::mouseClick(e->btnOk, Qt::LeftButton);
            });
        Taste(Qt::Key_Return);
        EXPECT_EQ(meldungen.Texts().back(), QStringLiteral("Richtig zugeordnet !") + CR + QStringLiteral("Bravo !!!"));
        EXPECT_EQ(Sichtbar(g), (std::vector<bool>{true, false, false, false}));
    }
    EXPECT_EQ(ergebnis, QStringLiteral("8 5 3 62,50 37,50 Könnte noch besser sein !"));
    EXPECT_EQ(AnzGeloest, 0);
    EXPECT_TRUE(frm->Typwahl->isEnabled());
    EXPECT_TRUE(frm->Zuordnen->isEnabled());
    EXPECT_FALSE(frm->Auswertung->isEnabled());

    // Second set, all right at once: six checks.
    frm->activateWindow();
    Menue(frm->Zuordnen);
    EXPECT_EQ(Global1U::Durchgaenge, 2);
    for (int g = 1; g <= 6; ++g) {
        Waehlen(g, RichtigerTerm(g));
        if (g == 6)
            ImDialog([&ergebnis](QWidget* d) {
                auto* e = static_cast<TfrmErgebnis1*>(d);
                ergebnis = e->pnlVersuche->text() + u' ' + e->pnlProzentRichtig->text() + u' ' + e->pnlMeldung->text();
                QTest::mouseClick(e->btnOk, Qt::LeftButton);
            });
        Taste(Qt::Key_Return);
    }
    EXPECT_EQ(ergebnis, QStringLiteral("6 100,00 Einfach super !"));
    EXPECT_TRUE(frm->Auswertung->isEnabled());
    EXPECT_EQ(Global1U::GesamtRichtig, 11);
    EXPECT_EQ(Global1U::GesamtVersuche, 14);

    // The evaluation: 11 of 14 = 78,6 % -> 79.
    QString auswertung;
    ResetPauseStats();
    ImDialog([&auswertung](QWidget* d) {
        auto* a = static_cast<TfrmAuswertung1*>(d);
        NachDenBalken(a, [&auswertung, a] {
            auswertung = a->pnlAnzahl->text() + u'|' + a->pnlRichtig->text() + u'|' + a->pnlFalsch->text() + u'|' +
                         QString::number(a->gauRichtig->Progress()) + u'|' + QString::number(a->gauFalsch->Progress());
            QTest::mouseClick(a->btnOk, Qt::LeftButton);
        });
    });
    frm->activateWindow();
    Menue(frm->Auswertung);
    EXPECT_EQ(auswertung, QStringLiteral("Es wurden insgesamt 2 Durchgänge durchgeführt|11 / 14|3 / 14|79|21"));
    EXPECT_EQ(GetPauseStats().Count, 80);

    // A new set disables the evaluation again.
    Menue(frm->Zuordnen);
    EXPECT_FALSE(frm->Auswertung->isEnabled());
}

// Selecting with the mouse and the arrow keys, with the wrap at the ends; at level 2 the
// term boxes 7 and 8 take part.
TEST_F(Zuordnen1, AuswahlMitMausUndPfeilen)
{
    TypenWaehlen({3}, 1);
    EXPECT_EQ(AnzTerme, 8);
    QTest::mouseClick(frm->pntF[5], Qt::LeftButton);
    QTest::mouseClick(frm->pntBez[8], Qt::LeftButton);
    EXPECT_EQ(AktGrafik, 5);
    EXPECT_EQ(AktTerm, 8);
    Taste(Qt::Key_Down);
    EXPECT_EQ(AktTerm, 1);
    Taste(Qt::Key_Up);
    Taste(Qt::Key_Up);
    EXPECT_EQ(AktTerm, 7);
    Taste(Qt::Key_Right);
    Taste(Qt::Key_Right);
    EXPECT_EQ(AktGrafik, 1);
    Taste(Qt::Key_Left);
    EXPECT_EQ(AktGrafik, 6);

    // The red frame follows the selection.
    const auto rot = [](PaintBox* p) { return FromQColor(p->Surface().pixelColor(2, 20)) == RGB(255, 0, 0); };
    EXPECT_TRUE(rot(frm->pntF[6]));
    EXPECT_FALSE(rot(frm->pntF[1]));
    EXPECT_TRUE(rot(frm->pntBez[7]));
    EXPECT_FALSE(rot(frm->pntBez[1]));

    // The terms of functions 7 and 8 are never right.
    MessageRecorder meldungen;
    for (int r = 1; r <= 8; ++r)
        if (Zuordnung[r] >= 7) {
            Waehlen(1, r);
            QTest::mouseClick(frm->pntBez[r], Qt::RightButton);
            EXPECT_TRUE(meldungen.Texts().back().startsWith(QStringLiteral("Falsch")));
        }
}

TEST_F(Zuordnen1, TypdialogLeerAbbrechenUndStufe)
{
    MessageRecorder meldungen;
    // OK without a tick: warning, the dialog stays; the level is taken all the same.
    ImDialog([&meldungen](QWidget* d) {
        auto* dlg = static_cast<TfrmTypeingabe1*>(d);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Typauswahl"));
        QTest::mouseClick(dlg->grpSchwierigkeit->Button(1), Qt::LeftButton);
        QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
        EXPECT_TRUE(dlg->isVisible());
        ASSERT_EQ(meldungen.Messages.size(), 1u);
        EXPECT_EQ(meldungen.Messages[0].Kind, MsgKind::Warning);
        EXPECT_EQ(meldungen.Messages[0].Text, QStringLiteral("Es muss ein Funktionstyp ausgewählt werden!"));
        EXPECT_EQ(AnzTerme, 8);
        // A formula clicked twice leaves its box as it was.
        QTest::mouseClick(dlg->pntT[4], Qt::LeftButton);
        QTest::mouseClick(dlg->pntT[4], Qt::LeftButton);
        EXPECT_FALSE(dlg->chkF[4]->isChecked());
        SaveGrab(dlg->grab().toImage(), QStringLiteral("Typeingabe1"));
        QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    });
    Menue(frm->Typwahl);
    EXPECT_FALSE(frm->Zuordnen->isEnabled());
    EXPECT_FALSE(AufgabeGestellt);
    Taste(Qt::Key_Return);
    EXPECT_EQ(meldungen.Messages.size(), 1u);

    // A choice, then ticks and Cancel: the set runs with the earlier choice.
    TypenWaehlen({9, 10}, 0);
    EXPECT_TRUE(TypMenge.test(9) && TypMenge.test(10) && TypMenge.count() == 2);
    frm->activateWindow();
    // Finish nothing; the menu is locked while the set runs, so cancel after it ends.
    for (int g = 1; g <= 6; ++g) {
        Waehlen(g, RichtigerTerm(g));
        if (g == 6)
            ImDialog([](QWidget* d) { static_cast<TForm*>(d)->SetModalResult(mrOk); });
        Taste(Qt::Key_Return);
    }
    ImDialog([](QWidget* d) {
        auto* dlg = static_cast<TfrmTypeingabe1*>(d);
        EXPECT_TRUE(dlg->chkF[9]->isChecked());
        QTest::mouseClick(dlg->pntT[1], Qt::LeftButton);
        QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    });
    Menue(frm->Typwahl);
    EXPECT_EQ(TypMenge.count(), 2u);
    EXPECT_TRUE(AufgabeGestellt);
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(Fkt[i]->Typ == 9 || Fkt[i]->Typ == 10);
    // The general formulas of the chosen types stand in the bottom row.
    const QImage& f9 = frm->pntFrmF[9]->Surface();
    const QImage& f1 = frm->pntFrmF[1]->Surface();
    int schwarz9 = 0, schwarz1 = 0;
    for (int y = 0; y < f9.height(); ++y) {
        for (int x = 0; x < f9.width(); ++x)
            schwarz9 += f9.pixelColor(x, y) == Qt::black;
        for (int x = 0; x < f1.width(); ++x)
            schwarz1 += f1.pixelColor(x, y) == Qt::black;
    }
    EXPECT_GT(schwarz9, 50);
    EXPECT_EQ(schwarz1, 0);
}

// The picture commands take the whole window; printing leaves the running flag as it was
// and puts the selection frame back.
TEST_F(Zuordnen1, BildZwischenablageUndDruck)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("druck.pdf"));
    PrintDialogHook vorherDruck = SetPrintDialogHook([&](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    SavePictureDialogHook vorherBild =
        SetSavePictureDialogHook([&](QWidget*, const QString&, const QString&) {
            return dir.filePath(QStringLiteral("bild.test.bmp"));
        });
    const QString altesVerzeichnis = QDir::currentPath();
    QDir::setCurrent(dir.path());

    // Before any set the flag stays off.
    frm->DruckenClick();
    EXPECT_FALSE(DurchgangAktiv);
    EXPECT_TRUE(QFile::exists(pdf));

    TypenWaehlen({4});
    QTest::mouseClick(frm->pntF[2], Qt::LeftButton);
    QFile::remove(pdf);
    frm->DruckenClick();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(DurchgangAktiv);
    EXPECT_EQ(FromQColor(frm->pntF[2]->Surface().pixelColor(2, 20)), RGB(255, 0, 0));

    QApplication::clipboard()->clear();
    frm->ZwischenablageClick();
    const QImage ablage = QApplication::clipboard()->image();
    EXPECT_GE(ablage.width(), 1016);
    EXPECT_GE(ablage.height(), 714);

    frm->BitmapClick();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("bild.jpg"))));

    QDir::setCurrent(altesVerzeichnis);
    SetSavePictureDialogHook(vorherBild);
    SetPrintDialogHook(vorherDruck);
}

// Help context 100 from the menu and F1, 110 from the type dialog's help button.
TEST_F(Zuordnen1, Hilfe)
{
    std::vector<int> kontexte;
    HelpHook vorher = SetHelpHook([&](const QString& datei, int k) {
        EXPECT_EQ(datei, HelpFile());
        kontexte.push_back(k);
    });
    Menue(frm->Hilfe);
    Taste(Qt::Key_F1);
    ImDialog([](QWidget* d) {
        auto* dlg = static_cast<TfrmTypeingabe1*>(d);
        QTest::mouseClick(dlg->btnHlp, Qt::LeftButton);
        QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    });
    Menue(frm->Typwahl);
    EXPECT_EQ(kontexte, (std::vector<int>{100, 100, 110}));
    SetHelpHook(vorher);
}

// Reopening the window clears the ticks but keeps the level.
TEST_F(Zuordnen1, WiederOeffnenLeertDieHaken)
{
    TypenWaehlen({2}, 1);
    frm->close();
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    EXPECT_FALSE(frm->Zuordnen->isEnabled());
    EXPECT_EQ(Global1U::Durchgaenge, 0);
    ImDialog([](QWidget* d) {
        auto* dlg = static_cast<TfrmTypeingabe1*>(d);
        EXPECT_FALSE(dlg->chkF[2]->isChecked());
        EXPECT_EQ(dlg->grpSchwierigkeit->ItemIndex(), 1);
        QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    });
    Menue(frm->Typwahl);
}

// Reopened, the window has forgotten the types of the last visit: the formula row is empty,
// and a type dialog left without OK, in any way, starts no task set.
TEST_F(Zuordnen1, WiederOeffnenVergisstDieTypen)
{
    const auto formel = [this](int t) {
        const QImage& f = frm->pntFrmF[t]->Surface();
        int schwarz = 0;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                schwarz += f.pixelColor(x, y) == Qt::black;
        return schwarz;
    };
    for (const Schliessweg& w : AndereSchliesswege()) {
        SCOPED_TRACE(w.Name);
        TypenWaehlen({3, 8});
        ASSERT_GT(formel(3), 0);
        frm->close();
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
        EXPECT_EQ(formel(3) + formel(8), 0);

        ImDialog([&w](QWidget* d) {
            EXPECT_FALSE(static_cast<TfrmTypeingabe1*>(d)->chkF[3]->isChecked());
            w.Schliessen(*d);
        });
        Menue(frm->Typwahl);
        EXPECT_TRUE(TypMenge.none());
        EXPECT_FALSE(AufgabeGestellt);
        EXPECT_FALSE(frm->Zuordnen->isEnabled());
        EXPECT_EQ(Global1U::Durchgaenge, 0);
        for (int i = 1; i <= 8; ++i)
            EXPECT_FALSE(Fkt[i]->Aktiv) << i;
        EXPECT_EQ(formel(3) + formel(8), 0);
    }
}

// ---------------------------------------------------------------------------------------
// Result and evaluation

TEST(Ergebnis, ProzenteUndUrteile)
{
    struct Fall {
        int richtig, falsch;
        const char16_t* pR;
        const char16_t* pF;
        const char16_t* urteil;
    };
    const Fall faelle[] = {
        {6, 0, u"100,00", u"0,00", u"Einfach super !"},
        {6, 6, u"50,00", u"50,00", u"Du musst noch üben !"},
        {7, 3, u"70,00", u"30,00", u"Könnte noch besser sein !"},
        {5, 1, u"83,33", u"16,67", u"Schon recht gut !"},
        {17, 3, u"85,00", u"15,00", u"Schon recht gut !"},
        {6, 1, u"85,71", u"14,29", u"Noch nicht perfekt !"},
        {19, 1, u"95,00", u"5,00", u"Noch nicht perfekt !"},
        {6, 7, u"46,15", u"53,85", u"Du musst noch üben !"},
        {0, 0, u"0,00", u"0,00", u"Du musst noch üben !"},  // never shown so; no division by zero
    };
    TfrmErgebnis1 e;
    for (const Fall& f : faelle) {
        Global1U::Richtig = std::uint16_t(f.richtig);
        Global1U::Falsch = std::uint16_t(f.falsch);
        Global1U::Versuche = std::uint16_t(f.richtig + f.falsch);
        e.show();
        EXPECT_EQ(e.pnlVersuche->text(), QString::number(f.richtig + f.falsch));
        EXPECT_EQ(e.pnlProzentRichtig->text(), QString::fromUtf16(f.pR)) << f.richtig << "/" << f.falsch;
        EXPECT_EQ(e.pnlProzentFalsch->text(), QString::fromUtf16(f.pF));
        EXPECT_EQ(e.pnlMeldung->text(), QString::fromUtf16(f.urteil));
        if (f.richtig == 5)
            SaveGrab(e.grab().toImage(), QStringLiteral("Ergebnis1"));
        e.hide();
    }
    EXPECT_EQ(e.btnFormel, nullptr);
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Ergebnis"));
}

TEST(Auswertung, BalkenEndenBeimAnteil)
{
    struct Fall {
        int richtig, versuche, p;
    };
    for (const Fall& f : {Fall{12, 13, 92}, Fall{12, 16, 75}, Fall{4, 32, 12}, Fall{0, 0, 0}}) {
        Global1U::GesamtRichtig = std::uint16_t(f.richtig);
        Global1U::GesamtFalsch = std::uint16_t(f.versuche - f.richtig);
        Global1U::GesamtVersuche = std::uint16_t(f.versuche);
        Global1U::Durchgaenge = 3;
        TfrmAuswertung1 a;
        ResetPauseStats();
        a.show();
        QApplication::processEvents();
        EXPECT_EQ(a.gauRichtig->Progress(), f.p) << f.richtig << "/" << f.versuche;
        EXPECT_EQ(a.gauFalsch->Progress(), 100 - f.p);
        EXPECT_EQ(GetPauseStats().Count, f.p + 1);
        EXPECT_EQ(GetPauseStats().TotalMs, (f.p + 1) * 100);
        if (f.p == 92)
            SaveGrab(a.grab().toImage(), QStringLiteral("Auswertung1"));
        a.hide();
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// On a real display (tests/desktop/xsitzung.sh)

namespace {

int Anzahl(const QImage& bild, const QRect& r, const std::function<bool(QRgb)>& passt)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += passt(bild.pixel(x, y)) ? 1 : 0;
    return n;
}

// The evaluation opens over a green window: partway through its bars, the screen shows
// its texts and the bars at the step reached, never the window beneath.
TEST(DesktopAuswertung, TexteUndJederBalkenschrittAufDemSchirm)
{
    if (!AufEchtemBildschirm())
        GTEST_SKIP() << "nur auf einem X-Server (tests/desktop/xsitzung.sh)";
    QWidget darunter;
    QPalette pal = darunter.palette();
    pal.setColor(QPalette::Window, QColor(0, 200, 0));
    darunter.setPalette(pal);
    darunter.setAutoFillBackground(true);
    darunter.setGeometry(0, 0, 1024, 768);
    darunter.show();
    ASSERT_TRUE(WarteAufFenster(&darunter));

    Global1U::GesamtRichtig = 5;
    Global1U::GesamtFalsch = 5;
    Global1U::GesamtVersuche = 10;
    Global1U::Durchgaenge = 2;
    TfrmAuswertung1 a;
    std::map<int, QImage> fotos;  // progress of the bar -> screen
    int schritt = 0;
    SetPauseScale(0.2);
    SetPauseHook([&] {
        if (schritt == 5 || schritt == 25)
            fotos[schritt] = BildschirmFoto();
        ++schritt;
    });
    a.show();
    for (int i = 0; i < 500 && schritt < 51; ++i)
        QTest::qWait(10);
    SetPauseHook({});
    SetPauseScale(0);
    ASSERT_EQ(schritt, 51);
    ASSERT_EQ(fotos.size(), 2u);

    const QRect dialog = AufDemSchirm(&a);
    const QRect balken = AufDemSchirm(a.gauRichtig);
    const QRect text = AufDemSchirm(a.pnlAnzahl);
    const auto gruen = [](QRgb p) { return p == qRgb(0, 200, 0); };
    const auto dunkel = [](QRgb p) { return qGray(p) < 80; };
    const auto fuellung = [](QRgb p) { return p == qRgb(102, 0, 255); };
    for (const auto& [p, foto] : fotos) {
        SaveGrab(foto, QStringLiteral("DesktopAuswertung%1").arg(p));
        EXPECT_EQ(Anzahl(foto, dialog, gruen), 0) << "Schritt " << p;
        EXPECT_GT(Anzahl(foto, text, dunkel), 100) << "Schritt " << p;
        // One column of the bar beside the percentage: filled up to the step reached.
        const QRect spalte(balken.left() + 3, balken.top(), 1, balken.height());
        EXPECT_EQ(Anzahl(foto, spalte, fuellung), (balken.height() - 2) * p / 100) << "Schritt " << p;
    }
}

// Return pressed on the keyboard while the bars run, and nothing after it: the dialog stays
// open to the bars' end and closes right then, not at some later event.
TEST(DesktopAuswertung, ReturnWaehrendDerBalkenSchliesstAnIhremEnde)
{
    if (!AufEchtemBildschirm())
        GTEST_SKIP() << "nur auf einem X-Server (tests/desktop/xsitzung.sh)";
    Global1U::GesamtRichtig = 5;
    Global1U::GesamtFalsch = 5;
    Global1U::GesamtVersuche = 10;
    Global1U::Durchgaenge = 2;
    TfrmAuswertung1 a;
    QElapsedTimer uhr;
    qint64 ende = -1;
    int schritt = 0;
    bool offenAmEnde = false;
    SetPauseScale(0.2);
    SetPauseHook([&] {
        ++schritt;
        if (schritt == 12)
            EchteTaste(Qt::Key_Return);
        if (schritt == 51) {
            offenAmEnde = a.isVisible();
            ende = uhr.elapsed();
        }
    });
    // Should the key never arrive.
    QTimer::singleShot(6000, &a, [&a] { a.done(mrCancel); });
    uhr.start();
    const int ergebnis = a.exec();
    const qint64 zu = uhr.elapsed();
    SetPauseHook({});
    SetPauseScale(0);
    ASSERT_EQ(schritt, 51);
    EXPECT_TRUE(offenAmEnde);
    EXPECT_EQ(ergebnis, mrOk);
    // The last step's wait is 20 ms.
    EXPECT_LT(zu - ende, 500) << "geschlossen " << zu - ende << " ms nach dem letzten Schritt";
}

class DesktopZuordnen1 : public Zuordnen1 {};

// The tick and cross marks sit on the window's face, not on white squares.
TEST_F(DesktopZuordnen1, MarkenAufDerFensterflaeche)
{
    if (!AufEchtemBildschirm())
        GTEST_SKIP() << "nur auf einem X-Server (tests/desktop/xsitzung.sh)";
    MessageRecorder meldungen;
    RandSeed(42);
    TypenWaehlen({1, 2});
    Waehlen(3, FalscherTerm(3));
    Taste(Qt::Key_Return);
    Waehlen(4, RichtigerTerm(4));
    Taste(Qt::Key_Return);
    ASSERT_TRUE(WarteAufFenster(frm));
    QTest::qWait(100);
    const QImage foto = BildschirmFoto();
    SaveGrab(foto, QStringLiteral("DesktopMarken"));
    const QRgb flaeche = ToQColor(clBtnFace).rgb();
    int gesehen = 0;
    for (int g : {3, 4})
        for (QLabel* m : GrafikStatus[g].Marken) {
            if (!m->isVisible())
                continue;
            ++gesehen;
            const QRect r = AufDemSchirm(m);
            for (const QPoint& ecke : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                EXPECT_EQ(foto.pixel(ecke), flaeche) << m->objectName().toStdString();
            // The mark itself is drawn.
            EXPECT_GT(Anzahl(foto, r, [flaeche](QRgb p) { return p != flaeche; }), 20);
        }
    EXPECT_EQ(gesehen, 2);
}

// Opened again maximised, as the start window opens it on a 1024 x 768 screen. The window has
// no status bar: its client area, with the formula boxes at its foot, fills the window.
TEST_F(DesktopZuordnen1, MaximiertFuelltDieKlientflaeche)
{
    if (!AufEchtemBildschirm())
        GTEST_SKIP() << "nur auf einem X-Server (tests/desktop/xsitzung.sh)";
    MaximiertWiederOeffnen(frm, Maximiert, frm->Client);
}

}  // namespace
