// The coordinate systems and function records of the small graph boxes of both halves.
#include "OEingabe1U.h"
#include "OEingabe2U.h"
#include "OKoordinaten1U.h"
#include "OKoordinaten2U.h"

#include "Flaeche.h"
#include "Recorders.h"

#include <QImage>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

constexpr TColor Rot = RGB(255, 0, 0);
constexpr TColor Grau = RGB(128, 128, 128);

// With the origin at pixel 105 and 21 pixels per unit, the 211 samples run from (0 − 105) / 21 =
// −5 to (210 − 105) / 21 = 5.
OKoordinaten1U::TKoordSys System1(char Ursprung = 'M', char Raster = 'P')
{
    return {Ursprung, Raster, 105, 105, 1, 1, 21, 21, u'x', u'y', QString(), QString()};
}

OKoordinaten2U::TKoordSys System2(char Ursprung = 'M', char Raster = 'P')
{
    // With the origin at pixel 180 and 36 pixels per unit, the 361 samples also span −5 to 5; the
    // captions are blank.
    return {Ursprung, Raster, 180, 180, 1, 1, 36, 36, u' ', u' ', QString(), QString()};
}

// A white box with a system drawn on it.
struct Box : Flaeche {
    // The constructor is a template so that a system from either half can be drawn onto the
    // Flaeche canvas C.
    template <class K>
    Box(int seite, const K& k) : Flaeche(seite, seite)
    {
        k.Zeichnen(&C);
    }
};

// Expected label positions are computed from these Tahoma 8 measurements, so they only match if
// the system draws its labels in that font.
int TextBreite(const QString& t) { return Breite(t, QStringLiteral("Tahoma"), 8, false); }
// The height does not depend on the text, only on the font.
int TextHoehe(const QString&) { return Hoehe(QStringLiteral("Tahoma"), 8, false); }

}  // namespace

TEST(KleineBoxen, WeltwerteUndSichtbarerBereich)
{
    const auto k1 = System1();
    std::array<float, 211> x1{};
    k1.GetXWerte(x1);
    EXPECT_EQ(x1[0], -5.0f);
    EXPECT_EQ(x1[105], 0.0f);
    EXPECT_EQ(x1[210], 5.0f);
    // Sample 126 lies 21 pixels right of the origin: (126 − 105) / 21 = 1.
    EXPECT_EQ(x1[126], 1.0f);
    // The result is (21 − 105) / 21 = −4.
    EXPECT_EQ(k1.PixelZuX(21), -4.0f);
    // The origin sits 105 pixels from the edge, i.e. 105 / 21 = 5 units of size 1 on either side.
    EXPECT_EQ(k1.GetYMin(), -5);
    EXPECT_EQ(k1.GetYMax(), 5);
    EXPECT_EQ(k1.GetX0(), 105);
    EXPECT_EQ(k1.GetY0(), 105);
    EXPECT_EQ(k1.GetEinheitY(), 1);
    EXPECT_EQ(k1.GetPixelY(), 21);

    const auto k2 = System2();
    std::array<float, 361> x2{};
    k2.GetXWerte(x2);
    EXPECT_EQ(x2[0], -5.0f);
    EXPECT_EQ(x2[180], 0.0f);
    EXPECT_EQ(x2[360], 5.0f);
    for (int i = 0; i <= 360; ++i)
        ASSERT_EQ(x2[i], float((long double)(i - 180) / 36)) << i;

    // Other origins leave the range at zero; the range scales with the unit.
    for (char u : {'L', 'U', 'X'}) {
        // For any origin other than 'M' both range ends come out 0, whatever the unit.
        const OKoordinaten1U::TKoordSys k(u, 'P', 0, 210, 1, 3, 21, 21, u'x', u'y', {}, {});
        EXPECT_EQ(k.GetYMin(), 0) << u;
        EXPECT_EQ(k.GetYMax(), 0) << u;
    }
    const OKoordinaten2U::TKoordSys k3('M', 'P', 180, 180, 2, 3, 36, 36, u'x', u'y', {}, {});
    // The unit 3 scales the five steps on each side of pixel 180: 180 / 36 × 3 = 15.
    EXPECT_EQ(k3.GetYMin(), -15);
    EXPECT_EQ(k3.GetYMax(), 15);
}

TEST(KleineBoxen, PunktrasterAchsenUndMarkenDerKleinenBox)
{
    // The box adds a 20-pixel margin, so the origin at 105 lands at pixel 125 and grid points sit
    // at 20 + 21·k.
    Box b(250, System1());
    SaveGrab(b.Bild, QStringLiteral("KoordSys1"));
    // Grid points every 21 pixels from 20 to 230, off the axes.
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 10; ++j) {
            // Index 5 is skipped because column and row 125 carry the axes.
            if (i != 5 && j != 5) {
                ASSERT_EQ(b.At(20 + 21 * i, 20 + 21 * j), clBlack) << i << "," << j;
            }
        }
    }
    // The neighbours of a grid point stay white, so grid kind 'P' draws single pixels.
    EXPECT_EQ(b.At(21, 20), clWhite);
    EXPECT_EQ(b.At(20, 21), clWhite);

    // x axis from 10 to 235 at row 125, arrow head to 248; y axis from 240 up to 14.
    EXPECT_EQ(b.At(10, 125), clBlack);
    EXPECT_EQ(b.At(9, 125), clWhite);
    EXPECT_EQ(b.At(235, 125), clBlack);
    EXPECT_EQ(b.At(247, 125), clBlack);
    // The arrow head's wings reach three rows above and below the axis at x 235.
    EXPECT_EQ(b.At(235, 122), clBlack);
    EXPECT_EQ(b.At(235, 128), clBlack);
    EXPECT_EQ(b.At(125, 240), clBlack);
    EXPECT_EQ(b.At(125, 241), clWhite);
    EXPECT_EQ(b.At(125, 3), clBlack);
    EXPECT_EQ(b.At(122, 15), clBlack);
    EXPECT_EQ(b.At(128, 15), clBlack);

    // Ticks 7 pixels long; red one step right of and above the origin.
    EXPECT_EQ(b.At(146, 122), Rot);
    EXPECT_EQ(b.At(146, 128), Rot);
    EXPECT_EQ(b.At(146, 129), clWhite);
    EXPECT_EQ(b.At(167, 122), clBlack);
    EXPECT_EQ(b.At(104, 124), clBlack);
    EXPECT_EQ(b.At(122, 104), Rot);
    EXPECT_EQ(b.At(128, 104), Rot);
    EXPECT_EQ(b.At(128, 83), clBlack);
    EXPECT_EQ(b.At(122, 146), clBlack);
    EXPECT_EQ(b.At(128, 230), clBlack);

    // Captions, the "0" and the labels of the first step only.
    const std::vector<std::tuple<int, int, QString>> erwartet = {
        {248 - TextBreite(QStringLiteral("x ")), 130, QStringLiteral("x ")},
        {133, 3, QStringLiteral("y ")},
        {116, 127, QStringLiteral("0")},
        {146 - TextBreite(QStringLiteral("1")) / 2, 129, QStringLiteral("1")},
        {130, 104 - TextHoehe(QStringLiteral("1")) / 2, QStringLiteral("1")},
    };
    std::vector<std::tuple<int, int, QString>> ist;
    for (const TextAusgabe& t : b.Texte())
        ist.emplace_back(t.X, t.Y, t.Text);
    EXPECT_EQ(ist, erwartet);
}

TEST(KleineBoxen, GrosseBoxUndRasterarten)
{
    // Grid kind 'L' draws lines; the 400-pixel box puts the origin at 180 + 20 = 200.
    Box b(400, System2('M', 'L'));
    SaveGrab(b.Bild, QStringLiteral("KoordSys2"));
    // Grey lines every 36 pixels from 20 to 380; the axes over them.
    EXPECT_EQ(b.At(20, 20), Grau);
    EXPECT_EQ(b.At(380, 379), Grau);
    EXPECT_EQ(b.At(56, 300), Grau);
    EXPECT_EQ(b.At(300, 56), Grau);
    EXPECT_EQ(b.At(57, 57), clWhite);
    EXPECT_EQ(b.At(200, 300), clBlack);
    EXPECT_EQ(b.At(10, 200), clBlack);
    EXPECT_EQ(b.At(385, 200), clBlack);
    EXPECT_EQ(b.At(397, 200), clBlack);
    EXPECT_EQ(b.At(200, 390), clBlack);
    EXPECT_EQ(b.At(200, 391), clWhite);
    // The red ticks are one step of 36 pixels from the origin: x 236 and y 164.
    EXPECT_EQ(b.At(236, 197), Rot);
    EXPECT_EQ(b.At(197, 164), Rot);
    // No rectangle: the box edge stays as it was.
    EXPECT_EQ(b.At(0, 0), clWhite);
    EXPECT_EQ(b.At(399, 399), clWhite);

    const auto texte = b.Texte();
    // The large box produces the same five labels as the small one: two captions, the "0" and the
    // two labels of the first step.
    ASSERT_EQ(texte.size(), 5u);
    EXPECT_EQ(texte[3].Text, QStringLiteral("1"));
    EXPECT_EQ(texte[3].X, 236 - TextBreite(QStringLiteral("1")) / 2);
    EXPECT_EQ(texte[4].Y, 200 - 36 - TextHoehe(QStringLiteral("1")) / 2);

    // Dotted lines and unknown kinds draw no grid.
    for (char r : {'S', 'O'}) {
        Box d(400, System2('M', r));
        EXPECT_EQ(d.At(20, 20), clWhite) << r;
        EXPECT_EQ(d.At(56, 300), clWhite) << r;
        EXPECT_EQ(d.At(57, 300), clWhite) << r;
    }
}

TEST(KleineBoxen, NeueFunktionenSindLeer)
{
    // A new record holds one point per pixel column of the small box (211), each at row 0 with
    // position 'N' and no flags set.
    const OEingabe1U::TFkt f1(clBlack, false, false);
    EXPECT_FALSE(f1.GetAktiv());
    EXPECT_EQ(f1.GetFarbe(), clBlack);
    EXPECT_EQ(f1.GetPol(), 0.0f);
    EXPECT_EQ(f1.GetK(), 0.0f);
    EXPECT_EQ(f1.GetTyp(), 0);
    EXPECT_TRUE(f1.GetTerm().isEmpty());
    EXPECT_EQ(f1.Fixiert, 0);
    ASSERT_EQ(f1.Punkte.size(), 211u);
    for (const TFktPunkt& p : f1.Punkte) {
        ASSERT_EQ(p.PixelY, 0);
        ASSERT_EQ(p.Lage, 'N');
        ASSERT_FALSE(p.Fixpunkt || p.Ordnerpunkt || p.InTabelle);
    }

    OEingabe2U::TFkt f2(RGB(1, 2, 3), true, false);
    f2.SetK(1);
    f2.SetTyp(6);
    EXPECT_EQ(f2.GetFarbe(), RGB(1, 2, 3));
    EXPECT_EQ(f2.GetK(), 1.0f);
    EXPECT_EQ(f2.GetTyp(), 6);
    // A record of the second half holds 361 points, matching its 361-pixel span.
    ASSERT_EQ(f2.Punkte.size(), 361u);
    EXPECT_EQ(f2.Punkte[360].Lage, 'N');

    OEingabe1U::TFkt f3(clBlack, false, false);
    f3.SetTerm(QStringLiteral("(1/x)"));
    // Appending to the returned term leaves the stored one unchanged, so GetTerm hands out a
    // separate string.
    QString kopie = f3.GetTerm();
    kopie += u'!';
    EXPECT_EQ(f3.GetTerm(), QStringLiteral("(1/x)"));
}
