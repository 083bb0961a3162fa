// "Ergänzen" in an exercise window of Kurvio3's units: Ctrl+F5 and the status panel, the
// messages, the list's rows, its place and its guide lines; the scan and the bisection
// with the other programs' settings.
#include <ErgaenzungU.h>

#include <GlobalU.h>
#include <OCursorU.h>
#include <OEingabeU.h>
#include <OKoordinatenU.h>
#include <UebungU.h>

#include "PaintBox.h"
#include "Recorders.h"
#include "StatusBar.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The explorer's bar: five function squares, then "Cursor", the step, "Punkt", "fix",
// "Ordner", "ein"/"aus", the reading direction and "Ergänzen".
constexpr int PRichtung = 11;
TStatusKarte Karte()
{
    TStatusKarte k;
    k.ErsteFkt = 0;
    int panel = 5;
    for (int* p : {&k.Cursor, &k.Schritt, &k.Punkt, &k.Fix, &k.Ordner, &k.OrdnerAn, &k.Richtung, &k.Ergaenzen})
        *p = panel++;
    k.Breiten = {25, 25, 25, 25, 25, 80, 50, 80, 50, 80, 50, 100, 100, 50};
    k.Felder = {{207, 253, k.Schritt}, {337, 383, k.Fix}, {467, 513, k.OrdnerAn}, {517, 613, k.Richtung},
                {617, 713, k.Ergaenzen}};
    return k;
}

using TFunktionsterm = std::function<long double(long double)>;

// A window with one function f (not defined where f is NaN) in a system with origin
// 'M', 20 pixels per grid step and the given units.
class TfrmProbe : public TfrmUebung {
public:
    TfrmProbe() : TfrmUebung(Karte()) {}

    TFunktionsterm f;
    int EinheitX = 1, EinheitYWert = 1;

    void Ordner3Click() override
    {
        const TFunktionsterm g = f;
        Ergaenzen(this, [g](long double X, long double& Y) {
            Y = g(X);
            return !std::isnan(double(Y));
        });
    }

protected:
    void ModusEinrichten() override
    {
        KoordSys = new TKoordSys('M', 'P', 300, 300, EinheitX, EinheitYWert, 20, 20, u'x', u'y', QString(), QString());
        setWindowTitle(QStringLiteral("Probe"));
    }
    bool Abtasten(std::uint8_t, int Spalte, float& Y) const override
    {
        const long double y = f(XWerte[std::size_t(Spalte)]);
        if (std::isnan(double(y)))
            return false;
        Y = float(y);
        return true;
    }
    void FunktionenAnlegen() override
    {
        for (int i = 1; i <= MaxFkt; ++i)
            Fkt[i] = new TFkt(Farben[i], false, false);
    }
    void EingabeDialogZeigen() override
    {
        AktFktAktiv = AktFkt != 0 && Fkt[AktFkt]->Aktiv;
        Fkt[1]->Aktiv = true;
        Fkt[1]->Geaendert = true;
        AktFkt = 1;
        EingabeBeendet = true;
    }
    void GleichungZeichnen(Canvas*, int, TColor, const QString&) override {}
    void ZusatzZeichnen(Canvas* C) override { ErgaenzungZeichnen(C); }
};

TFunktionsterm Typ1(long double a, long double b, long double c)
{
    return [=](long double x) { return a * x * x + b * x + c; };
}

class Ergaenzung : public ::testing::Test {
protected:
    void SetUp() override
    {
        SchriftFaktor = 1;
        Maximiert = false;
        Teil = 1;
        ErgVariante = TErgVariante();
        frm = new TfrmProbe;
    }
    void TearDown() override
    {
        frm->close();
        delete frm;
        delete frmErgaenzung;
        frmErgaenzung = nullptr;
        ErgVariante = TErgVariante();
    }
    // Opens the window with function f at the given units.
    void Oeffnen(TFunktionsterm f, int ex = 1, int ey = 1)
    {
        frm->f = std::move(f);
        frm->EinheitX = ex;
        frm->EinheitYWert = ey;
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
        frm->Eingabe->trigger();
        Fkt[1]->Geaendert = false;
    }
    void Taste(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(frm, key, m); }
    void Spalte(int c)
    {
        while (CursorX < c)
            Taste(Qt::Key_Right);
        while (CursorX > c)
            Taste(Qt::Key_Left);
    }
    int SpalteVon(float x) const { return int(std::lround(x / frm->EinheitX * 20 + 300)); }

    struct TListe {
        bool Gezeigt = false;
        std::vector<std::pair<QString, QString>> Zeilen;  // non-empty data rows
        int Anzeige = 0;            // ErgAnzahl while the list is open
        bool ErgAnzeigeOffen = false;
        char Richtung = 0;          // OrdnerRichtung while the list is open
        bool Oben = false;          // stays on top
        QRect Geometrie;
        QImage Plot;                // the plot box beside the list
        QString Kopf0, Kopf1;
        TColor Schrift = 0;
    };
    // Ctrl+F5 with the list answered by a click on OK; what the list showed.
    TListe ErgaenzenMitListe(const QString& grab = {})
    {
        TListe L;
        ImDialog([&](QWidget* d) {
            auto* liste = qobject_cast<TfrmErgaenzung*>(d);
            ASSERT_NE(liste, nullptr);
            L.Gezeigt = true;
            for (int i = 1; i <= liste->DatenZeilen(); ++i) {
                if (!liste->Zelle(i, 0).isEmpty() || !liste->Zelle(i, 1).isEmpty())
                    L.Zeilen.emplace_back(liste->Zelle(i, 0), liste->Zelle(i, 1));
            }
            L.Anzeige = ErgAnzahl;
            L.ErgAnzeigeOffen = ErgAnzeige;
            L.Richtung = OrdnerRichtung;
            L.Oben = liste->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            L.Geometrie = liste->frameGeometry();
            L.Kopf0 = liste->grdWerte->horizontalHeaderItem(0)->text();
            L.Kopf1 = liste->grdWerte->horizontalHeaderItem(1)->text();
            if (liste->grdWerte->item(0, 0))
                L.Schrift = FromQColor(liste->grdWerte->item(0, 0)->foreground().color());
            frm->pntFkt->Repaint();
            L.Plot = frm->pntFkt->Surface();
            if (!grab.isEmpty()) {
                SaveGrab(liste->grab().toImage(), grab + QStringLiteral("_liste"));
                SaveGrab(L.Plot, grab + QStringLiteral("_plot"));
            }
            QTest::mouseClick(liste->btnOk, Qt::LeftButton);
        });
        Taste(Qt::Key_F5, Qt::ControlModifier);
        return L;
    }
    TColor Pixel(const QImage& im, int x, int y) const { return FromQColor(QColor(im.pixel(x, y))); }

    TfrmProbe* frm = nullptr;
};

using Zeilen = std::vector<std::pair<QString, QString>>;

TEST_F(Ergaenzung, ListsTheOtherArgumentWithItsGuideLines)
{
    // y = x² − x, cursor at x = 2 (value 2): x = −1 is an exact hit of a column.
    Oeffnen(Typ1(1, -1, 0));
    Spalte(SpalteVon(2));
    MessageRecorder rec;
    const TListe L = ErgaenzenMitListe(QStringLiteral("ergaenzung_typ1"));
    ASSERT_TRUE(L.Gezeigt);
    EXPECT_TRUE(rec.Messages.empty());
    EXPECT_EQ(L.Zeilen, (Zeilen{{"-1,000", "2,000"}, {"2,000", "2,000"}}));
    EXPECT_EQ(L.Kopf0, QStringLiteral("Argumente"));
    EXPECT_EQ(L.Kopf1, QStringLiteral("Funktionswerte"));
    EXPECT_EQ(L.Schrift, Fkt[1]->Farbe);
    EXPECT_TRUE(L.Oben);
    EXPECT_TRUE(L.ErgAnzeigeOffen);
    EXPECT_EQ(L.Richtung, 'W');  // "Fkt => Arg" while it runs
    ASSERT_EQ(ErgAnzahl, 2);
    EXPECT_EQ(ErgPunkte[1].Spalte, 280);
    EXPECT_EQ(ErgPunkte[2].Spalte, 340);
    EXPECT_EQ(ErgPunkte[1].Zeile, CursorY);

    // The list sits in the window's top right corner, 5 pixels in, but on the screen.
    const QRect w = frm->frameGeometry();
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(L.Geometrie.right(), std::min(w.right() - 5, schirm.right()));
    EXPECT_EQ(L.Geometrie.top(), std::max(w.top() + 5, schirm.top()));
    EXPECT_TRUE(schirm.contains(L.Geometrie));

    // While it is open, black guide lines run from the y axis to both points (row of
    // value 2: 260) and from there down to the x axis; the y axis is black anyway, so
    // look between the axes and the points.
    // The grid's points and the ticks are black too: count the black pixels, here and
    // after the list has closed.
    const int zeile = 300 - 40 + 20;
    const auto waagrecht = [&](const QImage& im) {
        int n = 0;
        for (int x = 301 + 20; x < 340 + 20; ++x)
            n += Pixel(im, x, zeile) == 0;
        return n;
    };
    const auto senkrecht = [&](const QImage& im) {
        int n = 0;
        for (int y = zeile + 1; y < 320; ++y)
            n += Pixel(im, 280 + 20, y) == 0;
        return n;
    };

    // Afterwards: direction, panels, no guide lines on the next repaint, rows empty.
    EXPECT_EQ(OrdnerRichtung, 'S');
    EXPECT_EQ(frm->SBar->PanelText(PRichtung), QStringLiteral("Arg => Fkt"));
    EXPECT_FALSE(ErgAnzeige);
    frm->pntFkt->Repaint();
    const QImage danach = frm->pntFkt->Surface();
    EXPECT_GE(waagrecht(L.Plot), waagrecht(danach) + 5);
    EXPECT_GE(senkrecht(L.Plot), senkrecht(danach) + 5);
    ASSERT_NE(frmErgaenzung, nullptr);
    EXPECT_EQ(frmErgaenzung->DatenZeilen(), 5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(frmErgaenzung->Zelle(i, 0).isEmpty()) << i;
        EXPECT_TRUE(frmErgaenzung->Zelle(i, 1).isEmpty()) << i;
    }
}

TEST_F(Ergaenzung, TheStatusPanelRunsItTooAndTheCursorsGuideLinesComeBack)
{
    Oeffnen(Typ1(1, -1, 0));
    Spalte(SpalteVon(2));
    Taste(Qt::Key_F3);  // fix
    Taste(Qt::Key_F5);  // its guide lines
    TFktPunkt& p = Fkt[1]->Punkte[std::size_t(CursorX)];
    ASSERT_TRUE(p.Ordnerpunkt);
    Taste(Qt::Key_F5, Qt::ShiftModifier);  // "Fkt => Arg" before
    ASSERT_EQ(OrdnerRichtung, 'W');

    bool ordnerWaehrend = true;
    ImDialog([&](QWidget* d) {
        ordnerWaehrend = p.Ordnerpunkt;
        QTest::mouseClick(static_cast<TfrmErgaenzung*>(d)->btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(frm->SBar, Qt::LeftButton, {}, QPoint(650, 10));
    EXPECT_FALSE(ordnerWaehrend);
    EXPECT_TRUE(p.Ordnerpunkt);
    EXPECT_EQ(OrdnerRichtung, 'W');
    EXPECT_EQ(frm->SBar->PanelText(PRichtung), QStringLiteral("Fkt => Arg"));
}

TEST_F(Ergaenzung, BisectionEndsForLargeArguments)
{
    // Units 100: x = −800 has value 906,667; the other argument 1133,333 lies between
    // two columns, where a Single loop would never get its ends 0,0001 apart.
    Oeffnen(Typ1(1.0L / 1000, -1.0L / 3, 0), 100, 100);
    Spalte(SpalteVon(-800));
    ASSERT_FLOAT_EQ(XWerte[std::size_t(CursorX)], -800.0f);
    const TListe L = ErgaenzenMitListe();
    EXPECT_EQ(L.Zeilen, (Zeilen{{"-800,000", "906,667"}, {"1133,333", "906,667"}}));
}

TEST_F(Ergaenzung, MessagesInsteadOfAList)
{
    struct Fall {
        const char* Name;
        TFunktionsterm f;
        float CursorAn;
        const char* Text;
    };
    const std::vector<Fall> faelle = {
        // The vertex: only the cursor's own argument.
        {"Scheitel", Typ1(1, 0, 0), 0, "Es existieren keine weiteren Argumente zum gegebenen Funktionswert!"},
        // A pole under the cursor: no value to search for.
        {"Pol", [](long double x) { return x == 0 ? std::nanl("") : 1 / x; }, 0, "Der Punkt existiert nicht!"},
        // Above the range with no other argument anywhere.
        {"Oberhalb", Typ1(1, 0, 0), 5, "Es existieren keine weiteren Argumente zum gegebenen Funktionswert!"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TearDown();
        SetUp();
        Oeffnen(fall.f);
        Spalte(SpalteVon(fall.CursorAn));
        MessageRecorder rec;
        Taste(Qt::Key_F5, Qt::ControlModifier);
        ASSERT_EQ(rec.Messages.size(), 1u);
        EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Information);
        EXPECT_EQ(rec.Messages[0].Text, QString::fromUtf8(fall.Text));
        EXPECT_EQ(OrdnerRichtung, 'S');
        EXPECT_FALSE(ErgAnzeige);
    }
}

TEST_F(Ergaenzung, ACursorAboveTheRangeListsASingleArgument)
{
    // Value 20 at the cursor (above the range up to 15); the steep piece left of the
    // y axis crosses 20 at x = −5,02, between a sample above and one inside the range.
    Oeffnen([](long double x) { return x < 0 ? 20 - 300 * (x + 5.02L) : 20.0L; });
    Spalte(SpalteVon(2));
    ASSERT_EQ(Fkt[1]->Punkte[std::size_t(CursorX)].Lage, 'O');
    MessageRecorder rec;
    const TListe L = ErgaenzenMitListe();
    EXPECT_TRUE(rec.Messages.empty());
    EXPECT_EQ(L.Zeilen, (Zeilen{{"-5,020", "20,000"}}));
}

TEST_F(Ergaenzung, MoreThanFiveArgumentsWarnAndListTheFirstFive)
{
    // 10·sin x at the cursor x = 0: the zeros k·π for k = −4..4.
    Oeffnen([](long double x) { return 10 * std::sin(x); });
    MessageRecorder rec;
    const TListe L = ErgaenzenMitListe(QStringLiteral("ergaenzung_sinus"));
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Warning);
    EXPECT_EQ(rec.Messages[0].Text, QStringLiteral("Es können nicht mehr als 5 Argumente ausgegeben werden"));
    EXPECT_EQ(L.Zeilen, (Zeilen{{"-12,566", "0,000"},
                                {"-9,425", "0,000"},
                                {"-6,283", "0,000"},
                                {"-3,142", "0,000"},
                                {"0,000", "0,000"}}));

    // A shorter list afterwards shows none of the old rows.
    TearDown();
    SetUp();
    Oeffnen(Typ1(1, -1, 0));
    Spalte(SpalteVon(2));
    const TListe K = ErgaenzenMitListe();
    EXPECT_EQ(K.Zeilen.size(), 2u);
}

TEST_F(Ergaenzung, ThirtyRowsScrollAndTheListComesBackWithFive)
{
    // The settings of the programs with up to 30 rows and the list 10 pixels lower.
    ErgVariante.MaxZeilen = 30;
    ErgVariante.Oben = 10;
    ErgVariante.Richtung = TErgRichtung::NachLage;
    Oeffnen([](long double x) { return 10 * std::sin(x); });
    int zeilen = 0, breite = 0;
    bool rollbar = false;
    QRect lage;
    ImDialog([&](QWidget* d) {
        auto* liste = static_cast<TfrmErgaenzung*>(d);
        zeilen = liste->DatenZeilen();
        breite = liste->grdWerte->columnWidth(0);
        rollbar = liste->grdWerte->verticalScrollBar()->isVisible();
        lage = liste->frameGeometry();
        SaveGrab(liste->grab().toImage(), QStringLiteral("ergaenzung_30_liste"));
        QTest::mouseClick(liste->btnOk, Qt::LeftButton);
    });
    MessageRecorder rec;
    Taste(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(rec.Messages.empty());
    EXPECT_EQ(ErgAnzahl, 9);
    EXPECT_EQ(zeilen, 9);
    EXPECT_EQ(breite, 130);
    EXPECT_TRUE(rollbar);
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(lage.top(), std::max(frm->frameGeometry().top() + 10, schirm.top()));
    ASSERT_NE(frmErgaenzung, nullptr);
    EXPECT_EQ(frmErgaenzung->DatenZeilen(), 5);
    EXPECT_EQ(frmErgaenzung->grdWerte->columnWidth(0), 137);
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(frmErgaenzung->Zelle(i, 0).isEmpty()) << i;
}

TEST_F(Ergaenzung, ClosingByEscEmptiesTheRowsToo)
{
    Oeffnen(Typ1(1, -1, 0));
    Spalte(SpalteVon(2));
    ImDialog([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    Taste(Qt::Key_F5, Qt::ControlModifier);
    ASSERT_NE(frmErgaenzung, nullptr);
    EXPECT_TRUE(frmErgaenzung->Zelle(1, 0).isEmpty());
    EXPECT_EQ(OrdnerRichtung, 'S');
}

TEST_F(Ergaenzung, WithoutACurrentFunctionNothingHappens)
{
    frm->f = Typ1(1, 0, 0);
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    ASSERT_EQ(AktFkt, 0);
    MessageRecorder rec;
    Taste(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(rec.Messages.empty());
    EXPECT_EQ(frmErgaenzung, nullptr);
}

// The scan and the bisection alone, with samples made up for the other programs' settings.
struct TProben {
    int Dichte = 1;
    std::vector<float> X, Y;
    std::vector<char> L;
    TFunktionsterm f;
    TErgFunktion Funktion() const
    {
        TErgFunktion F;
        F.Letzte = int(X.size()) - 1;
        F.Dichte = Dichte;
        F.Lage = [this](int j) { return L[std::size_t(j)]; };
        F.Y = [this](int j) { return Y[std::size_t(j)]; };
        F.X = [this](int j) { return X[std::size_t(j)]; };
        F.Wert = [this](long double x, long double& y) {
            y = f(x);
            return !std::isnan(double(y));
        };
        return F;
    }
};

TProben Abtasten(TFunktionsterm f, int Dichte, float Schritt, float Links)
{
    TProben P;
    P.Dichte = Dichte;
    P.f = f;
    for (int j = 0; j <= 600 * Dichte; ++j) {
        const float x = Links + Schritt * float(j) / float(Dichte);
        const long double y = f(x);
        P.X.push_back(x);
        P.Y.push_back(float(y));
        P.L.push_back(std::isnan(double(y)) ? 'F' : std::fabs(double(y)) <= 15 ? 'N' : 'O');
    }
    return P;
}

TEST(ErgaenzungSuche, ThirtyRowsAtDensityTen)
{
    // sin x at density 10 from −15 to 15 with 30 rows allowed: the nine zeros, each once,
    // at the column of their sample.
    TErgVariante v;
    v.MaxZeilen = 30;
    v.TextGleich = true;
    v.EndeNachProben = true;
    const TProben P = Abtasten([](long double x) { return std::sin(x); }, 10, 0.05f, -15);
    const TErgSuche S = ArgumenteSuchen(P.Funktion(), 3000, v);
    EXPECT_FALSE(S.Zuviele);
    ASSERT_EQ(S.Treffer.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        const double erwartet = (i - 4) * M_PI;
        // A sample within half a thousandth of a zero counts as a hit itself.
        EXPECT_NEAR(S.Treffer[std::size_t(i)].X, erwartet, 0.0005) << i;
        EXPECT_NEAR(S.Treffer[std::size_t(i)].Spalte, (erwartet + 15) / 0.05, 1) << i;
    }

    // A constant: every sample is a hit; the 31st ends the scan.
    const TProben K = Abtasten([](long double) { return 1.0L; }, 1, 0.05f, -15);
    const TErgSuche S2 = ArgumenteSuchen(K.Funktion(), 300, v);
    EXPECT_TRUE(S2.Zuviele);
    EXPECT_EQ(S2.Treffer.size(), 30u);
}

TEST(ErgaenzungSuche, ThePoleColumnIsNotSearched)
{
    // 1/x² from −15 to 15: the value at x = 2 is also taken at x = −2 (exact hit); the
    // pair at the pole column is not searched.
    const TProben P = Abtasten([](long double x) { return x == 0 ? std::nanl("") : 4 / (x * x); }, 1, 0.05f, -15);
    ASSERT_EQ(P.L[300], 'F');
    const TErgSuche S = ArgumenteSuchen(P.Funktion(), 340, TErgVariante());
    ASSERT_EQ(S.Treffer.size(), 2u);
    EXPECT_FLOAT_EQ(S.Treffer[0].X, -2.0f);
    EXPECT_FLOAT_EQ(S.Treffer[1].X, 2.0f);
}

// A sign change between two neighbouring samples is an argument only where the function
// is continuous: a pole or a jump inside the pair gives none, whatever the size of the
// value; a crossing of any steepness gives the point of the crossing, to the last digit
// the function's precision allows, also where the function is undefined on a stretch
// inside the pair; in both variants of the end choice.
TEST(ErgaenzungSuche, APoleOrAJumpBetweenTwoSamplesIsNoArgument)
{
    const long double drittel = 1.0L / 3;
    const auto vorzeichenWurzel = [drittel](long double x) {
        return (x - drittel) / std::sqrt(std::fabs(x - drittel));
    };
    // Evaluated in singles, as Kurvio1's models are: its values near the top lie a few
    // units of the last place apart.
    const auto flachEinfach = [](long double x) {
        const float xf = float(x);
        return (long double)(10.0f - 0.001f * xf * xf);
    };
    // A throw's height in singles: from 1,5 at x = 0 back to 1,5 at x = 72,73, where the
    // arguments' singles lie far apart.
    const auto wurfEinfach = [](long double x) {
        const float xf = float(x);
        return (long double)float(-0.011L * xf * xf + 0.8L * xf + 1.5L);
    };
    // (x+1)·sign(x²−2)·|2(x²−2)|^(1/5) in doubles: its values shrink slowly towards the
    // crossing at √2.
    const auto fuenfteWurzel = [](long double x) {
        const double t = double(x) * double(x) - 2;
        return (long double)((double(x) + 1) * (std::pow(std::fabs(t) + t, 0.2) - std::pow(std::fabs(t) - t, 0.2)));
    };
    // Not defined between 0,6 and 0,65, the first midpoint of the pair 0 .. 1,25.
    const auto luecke = [](long double x) { return (x + 2) * std::sqrt((x - 0.6L) * (x - 0.65L)); };
    // Not defined between 0,31 and 0,33, below -1 to the left and above 1 to the right.
    const auto lueckeSprung = [](long double x) {
        return x < 0.31L ? -1 - std::sqrt(0.31L - x) : x > 0.33L ? 1 + std::sqrt(x - 0.33L) : std::nanl("");
    };
    const auto sprung = [drittel](long double x, long double steigung) {
        return 1000 + steigung * x - 0.025L * (x - drittel) / std::fabs(x - drittel);
    };
    struct Fall {
        const char* Name;
        TFunktionsterm f;
        long double Wert;
        double Stelle;   // the pole, jump or crossing between the two samples
        bool Argument;   // the pair gives an argument (at Stelle)
        double Genau = 1e-9;
        float Links = -15, Schritt = 0.05f;  // the samples
    } const faelle[] = {
        {"tan, pole", [](long double x) { return std::tan(x); }, 0, M_PI / 2, false},
        {"tan, pole left of the origin", [](long double x) { return std::tan(x); }, 0, -3 * M_PI / 2, false},
        {"1/(x-0.0625)", [](long double x) { return 1 / (x - 0.0625L); }, -16, 0.0625, false},
        {"1/(x-1/3)", [drittel](long double x) { return 1 / (x - drittel); }, 0, 1.0 / 3, false},
        {"x^2+(x-1/3)/|x-1/3|, jump over 0",
         [drittel](long double x) { return x * x + (x - drittel) / std::fabs(x - drittel); }, 0, 1.0 / 3, false},
        {"step from 0 to 2", [](long double x) { return x < 1.01L ? 0.0L : 2.0L; }, 1, 1.01, false},
        // Jumps of 0,05 at 1000, both ends moving away from the value or closing in on
        // values that are not it.
        {"1000+0.001x, jump of 0.05", [&](long double x) { return sprung(x, 0.001L); }, 1000.0225L, 1.0 / 3, false,
         1e-9, -750, 2.5f},
        {"1000-0.001x, jump of 0.05", [&](long double x) { return sprung(x, -0.001L); }, 1000, 1.0 / 3, false, 1e-9,
         -750, 2.5f},
        {"jump across an undefined stretch", lueckeSprung, 0, 0.32, false},
        {"x^2", [](long double x) { return x * x; }, 2, M_SQRT2, true},
        {"sin", [](long double x) { return std::sin(x); }, 0, M_PI, true},
        {"1000*(x-1/3)", [drittel](long double x) { return 1000 * (x - drittel); }, 0, 1.0 / 3, true},
        {"-100000*(x-1/3)", [drittel](long double x) { return -100000 * (x - drittel); }, 0, 1.0 / 3, true},
        {"cube root of x-1/3", [drittel](long double x) { return std::cbrt(x - drittel); }, 0, 1.0 / 3, true},
        {"signed square root of x-1/3", vorzeichenWurzel, 0, 1.0 / 3, true},
        {"fifth root in doubles", fuenfteWurzel, 0, M_SQRT2, true},
        {"undefined midpoint", luecke, luecke(-1.25L), 1.08193227752909872840, true, 1e-9, -375, 1.25f},
        // The digits shown: the zero −232π is −728,84950 (rounded −728,849), the mirror of
        // 102,5 about 1/3 is −101,8333.
        {"tan, zero at -232 pi", [](long double x) { return std::tan(x); }, 0, -232 * M_PI, true, 1e-9, -750, 2.5f},
        {"1000+0.0001(x-1/3)^2, mirror of 102.5",
         [drittel](long double x) { return 1000 + 0.0001L * (x - drittel) * (x - drittel); },
         1000 + 0.0001L * (102.5L - drittel) * (102.5L - drittel), 2.0 / 3 - 102.5, true, 1e-9, -750, 2.5f},
        // Singles take the value on a stretch some thousandths wide.
        {"flat top in singles", flachEinfach, flachEinfach(0.075L), 0.075, true, 0.005},
        {"throw in singles", wurfEinfach, 1.5f, 800 / 11.0, true, 0.0002, 0, 0.125f},
    };
    for (const Fall& fall : faelle) {
        const TProben P = Abtasten(fall.f, 1, fall.Schritt, fall.Links);
        const int j = int(std::ceil((fall.Stelle - fall.Links) / fall.Schritt));
        ASSERT_TRUE(P.X[std::size_t(j - 1)] < fall.Stelle && fall.Stelle < P.X[std::size_t(j)]) << fall.Name;
        for (const bool nachProben : {false, true}) {
            SCOPED_TRACE(std::string(fall.Name) + (nachProben ? ", end by the samples" : ", end by the bisection"));
            TErgVariante v;
            v.EndeNachProben = nachProben;
            long double X = 0;
            int Probe = 0;
            const bool gefunden = ArgumentSuchen(P.Funktion(), j, j - 1, fall.Wert, X, Probe, v);
            EXPECT_EQ(gefunden, fall.Argument);
            if (gefunden && fall.Argument) {
                EXPECT_NEAR(double(X), fall.Stelle, fall.Genau);
                EXPECT_TRUE(Probe == j || Probe == j - 1);
            }
        }
    }
}

TEST(ErgaenzungRichtung, GuideLinesByTheVariantsRule)
{
    // A point left of and below the origin, value negative.
    X0 = 300;
    Y0 = 300;
    for (int i = 0; i <= 600; ++i)
        XWerte[std::size_t(i)] = float(i - 300) / 20;
    QImage bild(640, 640, QImage::Format_RGB32);
    Canvas C(&bild);
    struct Fall {
        TErgRichtung R;
        bool Links, Oben;
    };
    // Solid dashes of 8 pixels: a line towards the point's side starts with a dash at the
    // axis (horizontal) or at the point (vertical); one run the other way leaves the
    // pixels 7 in from there empty.
    const std::uint8_t staerke = LinienStaerke;
    LinienStaerke = 2;
    for (const Fall& fall : {Fall{TErgRichtung::NachWerten, true, true}, Fall{TErgRichtung::NachLage, true, true},
                             Fall{TErgRichtung::RechtsUnten, false, false}}) {
        bild.fill(Qt::white);
        ErgVariante.Richtung = fall.R;
        ErgWert = -2;
        OrdnerlinienZeichnen(&C, 203, 397, 0);
        // Horizontal on row 417 between the point (223) and the y axis (320); vertical in
        // column 223 between the point (417) and the x axis (320).
        EXPECT_EQ(bild.pixelColor(313, 417) == Qt::black, fall.Links) << int(fall.R);
        EXPECT_EQ(bild.pixelColor(223, 410) == Qt::black, fall.Oben) << int(fall.R);
    }
    LinienStaerke = staerke;
    ErgVariante = TErgVariante();
}

}  // namespace
