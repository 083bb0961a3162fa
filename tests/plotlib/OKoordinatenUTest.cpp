/*
 * Tests for TKoordSys, which maps the 601 pixel columns and rows of a plot to world values and
 * draws axes, grids, ticks and labels onto a Canvas. Erzeugen builds a system from a System
 * record. Box draws that system onto a white 640 x 640 image while the canvas logs every call, so
 * the tests can check pixels through At and text positions through Texte. The value arrays are
 * filled only when XWerteBerechnen or YWerteBerechnen is called, and the tests check that order.
 */
#include "OKoordinatenU.h"

#include "Canvas.h"
#include "Numbers.h"
#include "Recorders.h"

#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The seven numeric and origin arguments of the TKoordSys constructor, grouped so that cases can
// be listed as table rows.
struct System {
    char Ursprung;
    int X0, Y0, EinheitX, EinheitY, PixelX, PixelY;
};

// Passes the record on with the axis letters 'x' and 'y'; the grid defaults to 'P' (points) and
// both unit texts to empty.
TKoordSys Erzeugen(const System& s, char Raster = 'P', const QString& MassX = {},
                   const QString& MassY = {})
{
    return TKoordSys(s.Ursprung, Raster, s.X0, s.Y0, s.EinheitX, s.EinheitY, s.PixelX, s.PixelY,
                     QChar('x'), QChar('y'), MassX, MassY);
}

// A white 640 x 640 box with the system drawn on it, every canvas operation logged.
struct Box {
    // The system is drawn 20 pixels in from the top-left corner, so image coordinates are system
    // coordinates plus 20, as ax = X0 + 20 shows below.
    QImage Bild{640, 640, QImage::Format_RGB32};
    Canvas C{&Bild};
    QStringList Log;

    explicit Box(const TKoordSys& k)
    {
        // Filled before drawing so that every pixel Zeichnen leaves alone reads as clWhite in the
        // probes.
        Bild.fill(Qt::white);
        C.Brush.Color = clWhite;
        C.Brush.Style = BrushStyle::Solid;
        // Set before Zeichnen so that every canvas call of the drawing lands in Log, where Texte
        // reads it back.
        C.Log = &Log;
        k.Zeichnen(&C);
    }
    // Converts the Qt pixel to TColor so it can be compared with clBlack, clRed and RGB(...)
    // values.
    TColor At(int x, int y) const { return FromQColor(Bild.pixelColor(x, y)); }

    struct Text {
        int X, Y;
        QString S;
    };
    // Returns the TextOut calls in the order they were drawn; lines for any other canvas call are
    // skipped.
    std::vector<Text> Texte() const
    {
        // Matches lines of the form TextOut(x,y,"text") with signed coordinates; static, so the
        // pattern is compiled once.
        static const QRegularExpression re(QStringLiteral(R"re(^TextOut\((-?\d+),(-?\d+),"(.*)"\))re"));
        std::vector<Text> t;
        for (const QString& line : Log) {
            const auto m = re.match(line);
            if (m.hasMatch())
                t.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3)});
        }
        return t;
    }
};

}  // namespace

// World values of every column must be the exact quotient rounded once to a Single.
TEST(TKoordSysTest, MappingsAndXWerteByOrigin)
{
    // Expected world x at columns 0, 300 and 600, and the expected y range.
    struct Case {
        System s;
        float x0, x300, x600;
        int yMin, yMax;
    };
    // Worked example for 'U': the origin is at column 300 and row 600, so column 0 gives (0 -
    // 300)·5/20 = -75 and YMax is 600/20·10 = 300. The unknown origin 'X' still gets x values but
    // a y range of 0..0.
    const std::vector<Case> cases = {
        {{'M', 300, 300, 1, 1, 20, 20}, -15, 0, 15, -15, 15},
        {{'L', 0, 600, 1, 50, 40, 40}, 0, 7.5f, 15, 0, 1500},
        {{'U', 300, 600, 5, 10, 20, 20}, -75, 0, 75, 0, 300},
        {{'L', 0, 600, 7, 3, 30, 30}, 0, 70, 140, 0, 90},
        {{'X', 300, 300, 1, 1, 20, 20}, -15, 0, 15, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s.Ursprung);
        const TKoordSys k = Erzeugen(c.s);
        EXPECT_EQ(k.XWerte[0], c.x0);
        EXPECT_EQ(k.XWerte[300], c.x300);
        EXPECT_EQ(k.XWerte[600], c.x600);
        EXPECT_EQ(k.GetYMin(), c.yMin);
        EXPECT_EQ(k.GetYMax(), c.yMax);
        // Zero-filled so the following loop can see that GetYWerte copies zeros while
        // YWerteBerechnen has not run.
        std::array<float, 601> a{};
        k.GetXWerte(a);
        EXPECT_EQ(a, k.XWerte);
        k.GetYWerte(a);
        for (int i = 0; i <= 600; ++i) {
            EXPECT_EQ(a[i], 0.0f) << i;  // YWerte stay zero until computed
            // The quotient is formed in long double so float(exakt) rounds exactly once; for the
            // 7/30 case, column 1 gives 7/30 = 0.2333… as the nearest float.
            const long double exakt = (long double)(i - c.s.X0) * c.s.EinheitX / c.s.PixelX;
            ASSERT_EQ(k.XWerte[i], float(exakt)) << i;
            ASSERT_EQ(k.PixelZuX(i), k.XWerte[i]);
            // The round trip must give back the same column for every one of the 601 columns, so
            // XZuPixel inverts the mapping without any off-by-one.
            ASSERT_EQ(k.XZuPixel(k.XWerte[i]), i) << i;
        }
    }
}

// Rows count downward: row j gives (Y0 - j)·EinheitY/PixelY, so row 0 gives 300·3/30 = 30 and row
// 600 gives -30.
TEST(TKoordSysTest, YWerteFollowRows)
{
    TKoordSys k = Erzeugen({'M', 300, 300, 7, 3, 30, 30});
    k.YWerteBerechnen();
    std::array<float, 601> a{};
    k.GetYWerte(a);
    EXPECT_EQ(a[0], 30.0f);
    EXPECT_EQ(a[300], 0.0f);
    EXPECT_EQ(a[600], -30.0f);
    for (int j = 0; j <= 600; ++j) {
        ASSERT_EQ(a[j], float((long double)(300 - j) * 3 / 30)) << j;
        ASSERT_EQ(k.YZuPixel(a[j]), j) << j;
    }
}

// Half a pixel per unit puts odd values exactly half-way between two pixels, and both conversions
// must round such values to the even pixel.
TEST(TKoordSysTest, PixelOfHalfwayValueRoundsToEven)
{
    // 20 pixels per 40 units: every odd unit lies half-way between two pixels.
    const TKoordSys k = Erzeugen({'M', 300, 300, 40, 40, 20, 20});
    struct Case {
        float wert;
        int spalte, zeile;
    };
    // Traces: value 3 is column 300 + 1.5 = 301.5 and goes to 302; value -3 is 298.5 and goes to
    // 298; value 5 is 302.5 and goes to 302. The rows mirror this about row 300, e.g. 300 - 1.5 =
    // 298.5 goes to 298.
    for (const Case& c : std::vector<Case>{{1, 300, 300}, {3, 302, 298}, {-1, 300, 300},
                                           {-3, 298, 302}, {5, 302, 298}, {2, 301, 299}}) {
        SCOPED_TRACE(c.wert);
        EXPECT_EQ(k.XZuPixel(c.wert), c.spalte);
        EXPECT_EQ(k.YZuPixel(c.wert), c.zeile);
    }
}

// A non-empty unit text is wrapped in brackets and the stored text is cut to 10 characters:
// "abcdefgh" becomes "[abcdefgh]" (10, kept whole), but "abcdefghi" becomes "[abcdefghi" because
// the closing bracket would be the eleventh character. An empty text stays empty, with no
// brackets.
TEST(TKoordSysTest, UnitTextsInBracketsCutAtTen)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"", ""},
        {"h", "[h]"},
        {"km", "[km]"},
        {"abcdefgh", "[abcdefgh]"},
        {"abcdefghi", "[abcdefghi"},
        {"abcdefghij", "[abcdefghi"},
        {"abcdefghijklmn", "[abcdefghi"},
    };
    for (const auto& [text, gespeichert] : cases) {
        const TKoordSys k = Erzeugen({'M', 300, 300, 1, 1, 20, 20}, 'P', text, text);
        EXPECT_EQ(k.GetMassX(), gespeichert) << text.toStdString();
        EXPECT_EQ(k.GetMassY(), gespeichert) << text.toStdString();
    }
}

// A known origin resets X0, Y0 and the pixel steps to 20 and recomputes the y range from EinheitY:
// 'M' with unit 50 gives ±300/20·50 = ±750.
TEST(TKoordSysTest, SetUrsprungResetsScaleOnlyForKnownOrigins)
{
    TKoordSys k = Erzeugen({'L', 0, 600, 1, 50, 40, 40});
    const auto alt = k.XWerte;

    k.SetUrsprung('M');
    EXPECT_EQ(k.GetUrsprung(), 'M');
    EXPECT_EQ(k.GetX0(), 300);
    EXPECT_EQ(k.GetY0(), 300);
    EXPECT_EQ(k.GetPixelX(), 20);
    EXPECT_EQ(k.GetPixelY(), 20);
    EXPECT_EQ(k.GetYMin(), -750);
    EXPECT_EQ(k.GetYMax(), 750);
    EXPECT_EQ(k.XWerte, alt);  // recomputed only on request

    // The unit and grid setters do not touch the y range, so YMax stays 750 until the next
    // SetUrsprung.
    k.SetEinheitY(10);
    k.SetEinheitX(5);
    k.SetRaster('L');
    EXPECT_EQ(k.GetYMax(), 750);
    EXPECT_EQ(k.GetRaster(), 'L');
    // 'U' puts the origin at the bottom middle: YMin 0, YMax 600/20·10 = 300.
    k.SetUrsprung('U');
    EXPECT_EQ(k.GetX0(), 300);
    EXPECT_EQ(k.GetY0(), 600);
    EXPECT_EQ(k.GetYMin(), 0);
    EXPECT_EQ(k.GetYMax(), 300);
    // Only now are the x values recomputed: column 0 gives (0 - 300)·5/20 = -75.
    k.XWerteBerechnen();
    EXPECT_EQ(k.XWerte[0], -75.0f);

    // The fields are written directly. An unknown origin such as 'Q' is stored but leaves X0, the
    // pixel steps and the y range unchanged.
    k.PixelX = k.PixelY = 40;
    k.SetUrsprung('Q');
    EXPECT_EQ(k.GetUrsprung(), 'Q');
    EXPECT_EQ(k.GetX0(), 300);
    EXPECT_EQ(k.GetPixelX(), 40);
    EXPECT_EQ(k.GetYMax(), 300);
}

// 'P' draws one black point at each grid crossing every 20 pixels, 'L' draws grey lines, 'S' draws
// grey dotted lines, and 'O' draws no grid.
TEST(TKoordSysTest, GridKinds)
{
    const TColor grau = RGB(128, 128, 128);
    struct Probe {
        int x, y;
        TColor farbe;
    };
    struct Case {
        char raster;
        std::vector<Probe> proben;
    };
    const std::vector<Case> cases = {
        {'P', {{60, 60, clBlack}, {61, 60, clWhite}, {60, 61, clWhite}, {620, 620, clBlack},
               {20, 20, clBlack}, {600, 40, clBlack}}},
        // Lines leave their end pixel: the corner (620, 620) stays white.
        {'L', {{60, 70, grau}, {70, 60, grau}, {20, 20, grau}, {619, 620, grau},
               {620, 619, grau}, {620, 620, clWhite}, {61, 61, clWhite}}},
        {'O', {{60, 60, clWhite}, {60, 70, clWhite}, {620, 620, clWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raster);
        // A fresh Box for each case, so no grid from an earlier case can remain on the image.
        Box b(Erzeugen({'M', 300, 300, 1, 1, 20, 20}, c.raster));
        for (const Probe& p : c.proben)
            EXPECT_EQ(b.At(p.x, p.y), p.farbe) << p.x << "," << p.y;
    }

    // Dotted lines: every other pixel of a grid line, pen solid again afterwards.
    Box b(Erzeugen({'M', 300, 300, 1, 1, 20, 20}, 'S'));
    // Rows 42..57 are the 16 pixels between the grid rows 40 and 60 on column 60; a dotted line
    // sets half of them.
    int grauePunkte = 0;
    for (int y = 42; y < 58; ++y)
        grauePunkte += b.At(60, y) == grau;
    EXPECT_EQ(grauePunkte, 8);
    // True when exactly one of two neighbouring rows is grey, so the dots alternate pixel by
    // pixel.
    EXPECT_EQ(b.At(60, 50) == grau, b.At(60, 51) != grau);
    EXPECT_EQ(b.C.Pen.Style, PenStyle::Solid);
}

// Checks the axis extents, the arrow heads, and the single red tick one step from the origin on
// each axis.
TEST(TKoordSysTest, AxesArrowHeadsAndRedTicks)
{
    struct Case {
        System s;
        int rotX;  // column of the red x tick
        int rotY;  // row of the red y tick
    };
    // Red ticks lie one step from the origin: 'M' has ax = 320 and PixelX 20, so the tick is at
    // column 340; 'L' has ay = 620 and PixelY 40, so the tick is at row 580.
    const std::vector<Case> cases = {
        {{'M', 300, 300, 1, 1, 20, 20}, 340, 300},
        {{'L', 0, 600, 1, 50, 40, 40}, 60, 580},
        {{'U', 300, 600, 5, 10, 20, 20}, 340, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s.Ursprung);
        Box b(Erzeugen(c.s, 'O'));
        // Image coordinates of the origin, shifted by the 20-pixel margin.
        const int ax = c.s.X0 + 20, ay = c.s.Y0 + 20;

        // x axis from column 10 to the arrow tip at 638; y axis from row 630 to the tip at 2.
        EXPECT_EQ(b.At(9, ay), clWhite);
        EXPECT_EQ(b.At(10, ay), clBlack);
        EXPECT_EQ(b.At(638, ay), clBlack);
        EXPECT_EQ(b.At(639, ay), clWhite);
        // The two arrow-head flanks on the x axis, three rows above and below the axis at column
        // 625; the two probes after the vertical extent do the same for the y axis at row 15.
        EXPECT_EQ(b.At(625, ay - 3), clBlack);
        EXPECT_EQ(b.At(625, ay + 3), clBlack);
        EXPECT_EQ(b.At(ax, 630), clBlack);
        EXPECT_EQ(b.At(ax, 631), clWhite);
        EXPECT_EQ(b.At(ax, 2), clBlack);
        EXPECT_EQ(b.At(ax, 1), clWhite);
        EXPECT_EQ(b.At(ax - 3, 15), clBlack);
        EXPECT_EQ(b.At(ax + 4, 15), clBlack);

        // Exactly one red tick per axis, seven pixels each, crossing the axis.
        int rot = 0;
        // Scans the whole image: 14 red pixels means two ticks of 7 pixels and nothing else red.
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 640; ++x)
                rot += b.At(x, y) == clRed;
        EXPECT_EQ(rot, 14);
        for (int d = -3; d <= 3; ++d) {
            EXPECT_EQ(b.At(c.rotX, ay + d), clRed) << d;
            EXPECT_EQ(b.At(ax + d, c.rotY), clRed) << d;
        }
        // The next tick outward is black, so only the first tick on each axis is red.
        EXPECT_EQ(b.At(c.rotX + c.s.PixelX, ay - 3), clBlack);
        EXPECT_EQ(b.At(ax - 3, c.rotY - c.s.PixelY), clBlack);
    }
}

// With a 35-pixel step that does not divide 600, grid lines count from the top while ticks count
// from the bottom.
TEST(TKoordSysTest, TicksCountFromBottomWhenStepDoesNotDivide600)
{
    Box b(Erzeugen({'L', 0, 600, 1, 1, 35, 35}, 'L'));
    // Grid lines at rows 20 + 35j, ticks at rows 620 - 35m.
    EXPECT_EQ(b.At(100, 580), RGB(128, 128, 128));
    EXPECT_EQ(b.At(17, 585), clBlack);
    EXPECT_EQ(b.At(17, 25), clBlack);
    EXPECT_EQ(b.At(17, 580), clWhite);
}

// Log order is the x caption, the y caption, the "0" at the origin, then the tick labels. Labels
// appear at the first tick and at every fifth tick on the positive side.
TEST(TKoordSysTest, CaptionsAndTickLabelsByOrigin)
{
    struct Case {
        System s;
        QString massX, massY;
        QString captionX, captionY;
        std::set<QString> xLabels, yLabels;
    };
    const std::vector<Case> cases = {
        {{'M', 300, 300, 1, 1, 20, 20}, "", "", "x ", "y ", {"1", "5", "10"}, {"1", "5", "10"}},
        // 15 steps of 40 pixels reach column 620 and row 20: not labelled.
        {{'L', 0, 600, 1, 50, 40, 40}, "h", "km", "x [h]", "y [km]", {"1", "5", "10"},
         {"50", "250", "500"}},
        {{'L', 0, 600, 2, 3, 20, 20}, "", "", "x ", "y ", {"2", "10", "20", "30", "40", "50"},
         {"3", "15", "30", "45", "60", "75"}},
        {{'U', 300, 600, 5, 10, 20, 20}, "", "", "x ", "y ", {"5", "25", "50"},
         {"10", "50", "100", "150", "200", "250"}},
        // 'U' draws its upper labels without a test, even above the box.
        {{'U', 300, 600, 1, 1, 40, 40}, "", "", "x ", "y ", {"1", "5", "10"},
         {"1", "5", "10", "15", "20", "25"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.s.Ursprung) + " " + std::to_string(c.s.PixelX));
        Box b(Erzeugen(c.s, 'O', c.massX, c.massY));
        const int ax = c.s.X0 + 20, ay = c.s.Y0 + 20;
        const auto texte = b.Texte();
        // The three fixed texts must exist before texte[0..2] are read; ASSERT stops this case
        // otherwise.
        ASSERT_GE(texte.size(), 3u);

        EXPECT_EQ(texte[0].S, c.captionX);
        // The x caption is right-aligned to column 638, where the x arrow tip lies.
        EXPECT_EQ(texte[0].X, 638 - b.C.TextWidth(c.captionX));
        EXPECT_EQ(texte[0].Y, ay + 5);
        EXPECT_EQ(texte[1].S, c.captionY);
        EXPECT_EQ(texte[1].X, ax + 8);
        EXPECT_EQ(texte[1].Y, 3);
        EXPECT_EQ(texte[2].S, "0");
        EXPECT_EQ(texte[2].X, ax - 9);
        EXPECT_EQ(texte[2].Y, ay + 2);

        std::set<QString> xl, yl;
        for (size_t i = 3; i < texte.size(); ++i) {
            const auto& t = texte[i];
            const int w = b.C.TextWidth(t.S), h = b.C.TextHeight(t.S);
            // Only x labels sit at row ay + 4; any other text is taken as a y label.
            if (t.Y == ay + 4) {
                // The tick index comes from the label value: "250" with EinheitY 50 is tick 5,
                // 5·40 pixels from the origin.
                const int k = t.S.toInt() / c.s.EinheitX;
                EXPECT_EQ(t.X, ax + k * c.s.PixelX - w / 2) << t.S.toStdString();
                xl.insert(t.S);
            } else {
                const int k = t.S.toInt() / c.s.EinheitY;
                EXPECT_EQ(t.X, ax + 5) << t.S.toStdString();
                EXPECT_EQ(t.Y, ay - k * c.s.PixelY - h / 2) << t.S.toStdString();
                yl.insert(t.S);
            }
        }
        EXPECT_EQ(xl, c.xLabels);
        EXPECT_EQ(yl, c.yLabels);
        // No text is drawn other than the captions, the zero and the expected labels.
        EXPECT_EQ(texte.size(), 3 + c.xLabels.size() + c.yLabels.size());
    }
}

// Zeichnen sets its own font and pen whatever the canvas held before, here Arial, red, bold,
// italic and a 3-pixel pen.
TEST(TKoordSysTest, AxesUseBlackTahomaEightPoints)
{
    const TKoordSys k = Erzeugen({'M', 300, 300, 1, 1, 20, 20});
    QImage bild(640, 640, QImage::Format_RGB32);
    Canvas c(&bild);
    c.Font.Name = "Arial";
    c.Font.Color = clRed;
    c.Font.Bold = c.Font.Italic = true;
    c.Pen.Width = 3;
    k.Zeichnen(&c);
    EXPECT_EQ(c.Font.Name, "Tahoma");
    EXPECT_EQ(c.Font.Size(), 8);
    EXPECT_FALSE(c.Font.Bold || c.Font.Italic || c.Font.Underline);
    EXPECT_EQ(c.Font.Color, clBlack);
    EXPECT_EQ(c.Pen.Width, 1);
    // The white pen and the canvas's brush clear the whole box first.
    EXPECT_EQ(FromQColor(bild.pixelColor(0, 0)), clWhite);
    EXPECT_EQ(FromQColor(bild.pixelColor(639, 639)), clWhite);
}
