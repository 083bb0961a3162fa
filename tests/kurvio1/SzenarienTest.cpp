// The scenarios' data: model values at chosen minutes, the reference tables, each
// scenario's coordinate system with its labels, and the table routines on the one function.
#include "../plotlib/LetteringSupport.h"
#include "GlobalU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
#include "Recorders.h"
#include "SzenarienU.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One sample of a model: the input x and the value the model must return for it. Pruefen compares
// the two with EXPECT_EQ, so y has to match the float result bit for bit.
struct Wert {
    float x;
    float y;
};

// Checks every pair in the list and adds x to the failure message, so a failing point can be found
// among the many in one call.
void Pruefen(TModell f, std::initializer_list<Wert> werte)
{
    for (const Wert& w : werte)
        EXPECT_EQ(f(w.x), w.y) << "x = " << w.x;
}

}  // namespace

TEST(Modelle, HikeStaysAtOrAboveZero)
{
    // The hike model at whole hours and at its cut-offs: 8 still gives 32, while 8.1 and anything
    // later give 0. Inputs left of zero also give 0, down to -3.
    Pruefen(WanderwegFkt, {{0, 200}, {1, 578}, {2, 542}, {3, 392}, {4, 308}, {5, 350}, {8, 32},
                           {8.1f, 0}, {9, 0}, {20, 0}, {-0.25f, 0}, {-3, 0}});
    // 8.03 and -0.24 lie just inside the cut-offs at 8.1 and -0.25 and must still be positive, so
    // each zero region starts between those two inputs.
    EXPECT_GT(WanderwegFkt(8.03f), 0);
    EXPECT_GT(WanderwegFkt(-0.24f), 0);
    // Sweeps 0 to 12 in steps of 0.02, which is about 600 samples. Because the step is added as a
    // float, the last x need not be exactly 12. What matters is that no sample dips below zero.
    for (float x = 0; x <= 12; x += 0.02f)
        EXPECT_GE(WanderwegFkt(x), 0);
}

TEST(Modelle, DiscusIsRoundedToSingleAndClampedAtZero)
{
    // Discus: 0 gives the release height 1.5, and 45 gives 15.225. From 74.6 on the value is
    // clamped to 0.
    Pruefen(DiskuswurfFkt, {{0, 1.5f}, {45, 15.225f}, {70, 3.6f}, {74.6f, 0}, {100, 0}});
    EXPECT_GT(DiskuswurfFkt(74.5f), 0);
    // 36.36 is close to the vertex of -0.011x² + 0.8x + 1.5 at x = 0.8 / 0.022 ≈ 36.36. The peak
    // is 1.5 + 0.64 / 0.044 ≈ 16.045.
    EXPECT_NEAR(DiskuswurfFkt(36.36f), 16.045f, 0.001f);
    // 15.225 as the single nearest to the extended sum, not a float computation.
    EXPECT_EQ(DiskuswurfFkt(45), float(-0.011L * 2025 + 0.8L * 45 + 1.5L));
}

TEST(Modelle, HelicopterStepsAtEighteenAndFiftyFour)
{
    // Helicopter: 285 up to minute 18 and also for negative minutes, and 760 from minute 54 on.
    // Between them the values, such as 820 at 30 and 595 at 45, follow a curve.
    Pruefen(HubschrauberFkt, {{0, 285}, {-5, 285}, {18, 285}, {30, 820}, {45, 595}, {54, 760}, {100, 760}});
    // A fortieth of a minute past 18 the value has already risen by about 4.8.
    EXPECT_NEAR(HubschrauberFkt(18.025f), 289.776f, 0.001f);
    EXPECT_NEAR(HubschrauberFkt(53.975f), 761.08f, 0.01f);  // the cubic just before it is cut to 760
    // A NaN minute has to land on the lower constant 285, not on a value computed from the curve.
    EXPECT_EQ(HubschrauberFkt(std::nanf("")), 285);
}

TEST(Modelle, ChosenByScenario)
{
    // Scenarios 1, 2 and 4 each have a model function. 3 (Fitnesslauf) and 5 (Aktienumsatz) have
    // none, and neither has anything outside 1 to 5; the Referenzpunkte test below shows 3 and 5
    // use stored tables instead.
    EXPECT_EQ(Modell(1), &WanderwegFkt);
    EXPECT_EQ(Modell(2), &DiskuswurfFkt);
    EXPECT_EQ(Modell(4), &HubschrauberFkt);
    for (int n : {0, 3, 5, 6})
        EXPECT_EQ(Modell(n), nullptr) << n;
    // IntPotenz takes the exponent first and the base second: 3⁴ = 81. Exponent 0 gives 1 even for
    // base 7, and (-1.5)² = 2.25.
    EXPECT_EQ(IntPotenz(4, 3), 81);
    EXPECT_EQ(IntPotenz(0, 7), 1);
    EXPECT_EQ(IntPotenz(2, -1.5L), 2.25L);
}

TEST(Referenzpunkte, AsStored)
{
    // The stored fitness values. Both tables are indexed from 1: fitness X runs 0 to n-1 in
    // minutes, while the sales X runs 1 to n in months.
    const float fitness[] = {72, 72, 66, 132, 174, 180, 180, 185, 185, 190, 190, 190, 197, 199, 167, 150, 142, 138, 131};
    for (int n = 1; n <= AnzFitnesslauf; ++n) {
        EXPECT_EQ(FitnesslaufPunkte[n].X, n - 1) << n;
        EXPECT_EQ(FitnesslaufPunkte[n].Y, fitness[n - 1]) << n;
    }
    const float umsatz[] = {22, 29, 40, 62, 51, 47, 52, 58, 83, 168, 156, 138};
    for (int n = 1; n <= AnzAktienumsatz; ++n) {
        EXPECT_EQ(AktienumsatzPunkte[n].X, n) << n;
        EXPECT_EQ(AktienumsatzPunkte[n].Y, umsatz[n - 1]) << n;
    }
}

namespace {

class Szenarien : public ::testing::Test {
protected:
    // StartMin is a global that the label test sets to 5. Resetting it here puts the origin back
    // at 0 for the tests that follow.
    void TearDown() override { StartMin = 0; }

    // The texts the system writes when it is drawn.
    static std::vector<TextAusgabe> Achsen(const TKoordSys& k, Canvas& c)
    {
        // The log points at a local list only while the system draws. It is detached before the
        // list goes out of scope, so the canvas never keeps a pointer to a dead list.
        QStringList log;
        c.Log = &log;
        k.Zeichnen(&c);
        c.Log = nullptr;
        // Turns the logged drawing calls into text records with position, font, colour and bold
        // flag.
        return TextAusgaben(log);
    }
};

}  // namespace

TEST_F(Szenarien, TableAndCoordinateSystems)
{
    // Expectations for one scenario: caption, window kind, help context, axis units, pixels per
    // unit, the two axis letters, the bracketed unit names and the x value at column 600.
    struct Erwartet {
        const char* caption;
        int fenster, hilfe, ex, ey, pixel;
        const char *namen, *massX, *massY;
        float x600;
    };
    // x600 is 600 columns divided by the pixel step at unit 1: 600 / 50 = 12 for the hike and 600
    // / 40 = 15 for the others.
    const Erwartet erwartet[] = {
        {"Wanderweg", 1, 100, 1, 100, 50, "th", "[h]", "[m]", 12},
        {"Diskuswurf", 1, 200, 1, 100, 40, "sh", "[m]", "[m]", 15},
        {"Fitnesslauf", 2, 300, 1, 1, 40, "tf", "[min]", "[1/min]", 15},
        {"Rettungshubschrauber", 1, 400, 1, 100, 40, "th", "[min]", "[m]", 15},
        {"Aktienumsatz", 2, 500, 1, 1, 40, "tp", "[Monate]", "[100 €]", 15},
    };
    for (int n = 1; n <= AnzSzenarien; ++n) {
        SCOPED_TRACE(n);
        const Erwartet& e = erwartet[n - 1];
        const TSzenario& s = Szenario(n);
        EXPECT_EQ(s.Caption, QString::fromUtf8(e.caption));
        EXPECT_EQ(s.Fenster, e.fenster);
        EXPECT_EQ(s.HelpContext, e.hilfe);
        // SzenarioKoordSys hands back a new system. The test takes ownership and frees it at the
        // end of each pass.
        std::unique_ptr<TKoordSys> k(SzenarioKoordSys(n));
        EXPECT_EQ(k->Ursprung, 'L');
        EXPECT_EQ(k->Raster, 'P');
        EXPECT_EQ(k->X0, 0);
        EXPECT_EQ(k->Y0, 600);
        EXPECT_EQ(k->EinheitX, e.ex);
        EXPECT_EQ(k->EinheitY, e.ey);
        EXPECT_EQ(k->PixelX, e.pixel);
        EXPECT_EQ(k->PixelY, e.pixel);
        EXPECT_EQ(QString(k->NameX) + k->NameY, QString::fromLatin1(e.namen));
        EXPECT_EQ(k->MassX, QString::fromUtf8(e.massX));
        EXPECT_EQ(k->MassY, QString::fromUtf8(e.massY));
        EXPECT_EQ(k->YMin, 0);
        // YMax is always 15 y units, so 1500 for EinheitY 100 and 15 for EinheitY 1, whatever the
        // pixel step.
        EXPECT_EQ(k->YMax, 15 * e.ey);
        EXPECT_FLOAT_EQ(k->XWerte[0], 0);
        EXPECT_FLOAT_EQ(k->XWerte[600], e.x600);
    }
}

TEST_F(Szenarien, LabelsOneFiveTenInTheCanvasFontWithTheStartMinute)
{
    // Arguments in the order used here: origin kind 'L', grid kind 'P', origin pixel (0, 600),
    // units 1 and 1, pixels 40 and 40, axis letters, and unit names without brackets. The system
    // adds the brackets to MassX itself.
    TKoordSys k('L', 'P', 0, 600, 1, 1, 40, 40, u't', u'f', QStringLiteral("min"), QStringLiteral("1/min"));
    EXPECT_EQ(k.YMax, 15);
    EXPECT_EQ(k.MassX, QStringLiteral("[min]"));
    QImage bild(640, 640, QImage::Format_RGB32);
    Canvas c(&bild);
    // The canvas font is set to red bold. The black labels checked below therefore show that the
    // system sets its own text colour, while font name and bold come from the canvas.
    c.Brush = TBrush{clWhite, BrushStyle::Solid};
    c.Font.Name = QStringLiteral("MS Sans Serif");
    c.Font.SetSize(8);
    c.Font.Color = clRed;
    c.Font.Bold = true;

    // The axes sit 20 pixels in from the image edge: origin pixel (0, 600) becomes image point
    // (20, 620). This is why the origin label lands at 11, 622.
    std::vector<TextAusgabe> t = Achsen(k, c);
    QStringList texte;
    for (const TextAusgabe& a : t)
        texte << a.Text;
    // First the two axis titles, then the origin's "0", then x and y labels in pairs at 1, 5 and
    // 10 units.
    EXPECT_EQ(texte, QStringList({"t [min]", "f [1/min]", "0", "1", "1", "5", "5", "10", "10"}));
    for (const TextAusgabe& a : t) {
        EXPECT_EQ(a.Schrift, QStringLiteral("MS Sans Serif")) << a.Text.toStdString();
        EXPECT_EQ(a.Farbe, QStringLiteral("#000000"));
        EXPECT_TRUE(a.Fett);  // the canvas's style is left as it is
    }
    EXPECT_EQ(t[2].X, 11);  // the origin's label at (ax - 9, ay + 2)
    EXPECT_EQ(t[2].Y, 622);

    // Helicopter from minute 5: the origin reads 5, the x labels 6, 10, 15; the y labels stay.
    StartMin = 5;
    // Shifts every column's x by the start minute: column 0 reads 5, and column 600 reads 5 +
    // 600/40 = 20.
    k.XWerteBerechnen(StartMin);
    EXPECT_FLOAT_EQ(k.XWerte[0], 5);
    EXPECT_FLOAT_EQ(k.XWerte[600], 20);
    // PixelZuX does not add the start minute: pixel 0 still maps to 0.
    EXPECT_FLOAT_EQ(k.PixelZuX(0), 0);
    t = Achsen(k, c);
    texte.clear();
    for (const TextAusgabe& a : t)
        texte << a.Text;
    EXPECT_EQ(texte, QStringList({"t [min]", "f [1/min]", "5", "6", "1", "10", "5", "15", "10"}));
    // A label is centred on its tick with its own width.
    EXPECT_EQ(t[7].X, 20 + 10 * 40 - c.TextWidth(QStringLiteral("15")) / 2);
    SaveGrab(bild, QStringLiteral("Kurvio1-Achsen-ab-Minute-5"));
}

TEST_F(Szenarien, GridOfPointsOrLinesOnly)
{
    // Grid kind 'S' draws neither points nor lines, so both sampled pixels stay white.
    TKoordSys k('L', 'S', 0, 600, 1, 1, 40, 40, u't', u'f', QString(), QString());
    QImage bild(640, 640, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Canvas c(&bild);
    k.RasterZeichnen(&c);
    EXPECT_EQ(bild.pixel(60, 60), qRgb(255, 255, 255));
    EXPECT_EQ(bild.pixel(60, 300), qRgb(255, 255, 255));
    // With lines, (60, 300) lies on the grid column one unit right of the axis (20 + 40) and turns
    // grey.
    k.SetRaster('L');
    k.RasterZeichnen(&c);
    EXPECT_EQ(bild.pixel(60, 300), qRgb(128, 128, 128));
    bild.fill(Qt::white);
    // With points, only crossings are set: (60, 60) is black, and its neighbour one pixel to the
    // right stays white.
    k.SetRaster('P');
    k.RasterZeichnen(&c);
    EXPECT_EQ(bild.pixel(60, 60), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(61, 60), qRgb(255, 255, 255));
}

namespace {

// A scenario window's model: the one function, cursor column and 16 table rows.
class Tabelle : public ::testing::Test {
protected:
    // Resets the globals first, then builds the one function and MaxTab empty rows. Column i gets
    // x = i/40 and y = 2i, so column 80 reads x 2 and y 160.
    void SetUp() override
    {
        GlobalInit();
        Fkt = new TFkt(StandardFarbe, true);
        AktFkt = 1;
        // Tab is indexed from 1 to MaxTab.
        for (int r = 1; r <= MaxTab; ++r)
            Tab[r] = new TTab(0, 0, 0, 0, 0);
        for (int i = 0; i <= 600; ++i) {
            XWerte[i] = float(i) / 40;
            Fkt->Punkte[i].Y = float(i) * 2;
        }
    }
    void TearDown() override
    {
        // Frees and nulls each row and the function, so the next SetUp starts from empty globals.
        for (int r = 1; r <= MaxTab; ++r) {
            delete Tab[r];
            Tab[r] = nullptr;
        }
        delete Fkt;
        Fkt = nullptr;
    }
    // PunktNeu must accept the cursor column before TabAnhaengen appends it. The ASSERT ends the
    // test if the column is refused.
    void Eintragen(int spalte)
    {
        CursorX = spalte;
        ASSERT_TRUE(PunktNeu());
        TabAnhaengen();
    }
    // The columns of the first AnzTab rows, in table order.
    std::vector<int> Spalten() const
    {
        std::vector<int> s;
        for (int r = 1; r <= AnzTab; ++r)
            s.push_back(Tab[r]->Spalte);
        return s;
    }
};

}  // namespace

TEST_F(Tabelle, RowsOfTheOneFunction)
{
    // RGB puts red in the low byte and blue at 65536: 153 + 153·65536.
    EXPECT_EQ(StandardFarbe, RGB(153, 0, 153));
    EXPECT_EQ(RGB(153, 0, 153), 153u + 65536u * 153u);
    Eintragen(40);
    Eintragen(80);
    Eintragen(120);
    EXPECT_EQ(Spalten(), (std::vector<int>{40, 80, 120}));
    EXPECT_EQ(Tab[2]->FktNr, 1);
    EXPECT_EQ(Tab[2]->Farbe, RGB(153, 0, 153));
    // Row 2 is column 80: x = 80/40 = 2 and y = 2·80 = 160.
    EXPECT_FLOAT_EQ(Tab[2]->X, 2);
    EXPECT_FLOAT_EQ(Tab[2]->Y, 160);
    EXPECT_TRUE(Fkt->Punkte[80].InTabelle);

    CursorX = 60;
    // Inserts the cursor column as row 2, which moves 80 and 120 down one row each.
    TabEinfuegen(2);
    EXPECT_EQ(Spalten(), (std::vector<int>{40, 60, 80, 120}));
    EXPECT_TRUE(Fkt->Punkte[60].InTabelle);

    // The second of three rows goes; rows 1 and the former 3 stay, in order.
    CursorX = 60;
    // The row to delete is found by the cursor column.
    TabPunktLoeschen();
    CursorX = 80;
    TabPunktLoeschen();
    EXPECT_EQ(Spalten(), (std::vector<int>{40, 120}));
    EXPECT_FALSE(Fkt->Punkte[80].InTabelle);
    EXPECT_TRUE(Fkt->Punkte[120].InTabelle);

    // Emptying the table sets the count to 0 and clears InTabelle on every point, not just the
    // listed ones.
    TabLeeren();
    EXPECT_EQ(AnzTab, 0);
    for (const TFktPunkt& p : Fkt->Punkte)
        EXPECT_FALSE(p.InTabelle);
}

TEST_F(Tabelle, SamePointTwiceIsRefused)
{
    // Collects the message boxes shown while it is in scope.
    MessageRecorder rec;
    Eintragen(200);
    CursorX = 200;
    EXPECT_FALSE(PunktNeu());
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Information);
    EXPECT_EQ(rec.Messages[0].Text, QStringLiteral("Der Punkt ist bereits in der Tabelle eingetragen!"));
    CursorX = 201;
    EXPECT_TRUE(PunktNeu());
    EXPECT_EQ(rec.Messages.size(), 1u);
}

TEST_F(Tabelle, FixedPointsCountAndFunctionRecord)
{
    // A new function has no fixed points and is inactive. Every point is 'N', with all flags off
    // and FixPixelY 0.
    TFkt f(clBlack, false);
    EXPECT_EQ(f.GetFixiert(), 0);
    EXPECT_FALSE(f.GetAktiv());
    for (const TFktPunkt& p : f.Punkte) {
        EXPECT_EQ(p.Lage, 'N');
        EXPECT_FALSE(p.Fixpunkt || p.Ordnerpunkt || p.InTabelle);
        EXPECT_EQ(p.FixPixelY, 0);
    }
    // The fixed-point count is kept by hand next to the Fixpunkt flags, through SetFixiert.
    for (int i : {10, 20, 30}) {
        f.Punkte[i].Fixpunkt = true;
        f.SetFixiert(f.GetFixiert() + 1);
    }
    EXPECT_EQ(f.GetFixiert(), 3);
    // Funktion gives the one function only for number 1.
    EXPECT_EQ(Funktion(1), Fkt);
    EXPECT_EQ(Funktion(0), nullptr);
    EXPECT_EQ(Funktion(2), nullptr);
    // The exercise window's view of the one function: slot 1 of 1; other slots stay empty.
    TFkt* eins = Fkt;
    EXPECT_EQ(Fkt[1], eins);
    EXPECT_EQ(Fkt[0], nullptr);
    Fkt[2] = &f;
    EXPECT_EQ(Fkt[2], nullptr);
    // Fkt also converts directly to the pointer held in slot 1.
    EXPECT_EQ(static_cast<TFkt*>(Fkt), eins);
}
