// Kurvio5's coordinate system, function record, cursor mark and the shared globals.
#include "GlobalU.h"
#include "OCursorU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "Recorders.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TKoordSys Standard()
{
    return TKoordSys('M', 'P', 300, 300, 40, 40, 1.0f, 1.0f, 'x', 'y', QString(), QString());
}

TEST(KoordSys, NeuMitUrsprungMitte)
{
    const TKoordSys k = Standard();
    EXPECT_FLOAT_EQ(k.GetYMin(), -7.5f);
    EXPECT_FLOAT_EQ(k.GetYMax(), 7.5f);
    for (int nr = 1; nr <= 5; ++nr) {
        ASSERT_EQ(k.XWerte[nr].size(), 601u) << nr;
        EXPECT_FLOAT_EQ(k.XWerte[nr][0], -7.5f);
        EXPECT_FLOAT_EQ(k.XWerte[nr][1], -7.475f);
        EXPECT_FLOAT_EQ(k.XWerte[nr][300], 0.0f);
        EXPECT_FLOAT_EQ(k.XWerte[nr][600], 7.5f);
    }
}

TEST(KoordSys, ArgumenteJeDichte)
{
    TKoordSys k = Standard();
    k.XWerteBerechnen(2, 50);
    ASSERT_EQ(k.XWerte[2].size(), 30001u);
    EXPECT_FLOAT_EQ(k.XWerte[2][25], k.PixelZuX(0.5f));
    EXPECT_FLOAT_EQ(k.XWerte[2][15000], 0.0f);
    EXPECT_FLOAT_EQ(k.XWerte[2][30000], 7.5f);
    EXPECT_EQ(k.XWerte[1].size(), 601u);  // the other slots keep theirs
    TArg a;
    k.GetXWerte(2, a);
    EXPECT_EQ(a.size(), 30001u);
    k.GetXWerte(6, a);
    EXPECT_TRUE(a.empty());
    k.XWerteBerechnen(0, 5);  // no such slot: nothing happens
    k.XWerteBerechnen(3, 0);
    EXPECT_EQ(k.XWerte[3].size(), 601u);
}

struct UrsprungFall {
    char c;
    int x0, y0;
    float ymin, ymax;
};

class UrsprungTest : public ::testing::TestWithParam<UrsprungFall> {};

TEST_P(UrsprungTest, SetztUrsprungUndBereich)
{
    const UrsprungFall f = GetParam();
    TKoordSys k('M', 'P', 300, 300, 20, 20, 1.0f, 2.0f, 'x', 'y', QString(), QString());
    k.SetUrsprung(f.c);
    EXPECT_EQ(k.GetUrsprung(), f.c);
    EXPECT_EQ(k.GetX0(), f.x0);
    EXPECT_EQ(k.GetY0(), f.y0);
    EXPECT_EQ(k.GetPixelX(), 40);
    EXPECT_EQ(k.GetPixelY(), 40);
    EXPECT_FLOAT_EQ(k.GetYMin(), f.ymin);
    EXPECT_FLOAT_EQ(k.GetYMax(), f.ymax);
}

INSTANTIATE_TEST_SUITE_P(Kurvio5, UrsprungTest,
                         ::testing::Values(UrsprungFall{'L', 0, 600, 0, 30}, UrsprungFall{'M', 300, 300, -15, 15},
                                           UrsprungFall{'O', 0, 300, -15, 15}, UrsprungFall{'U', 300, 600, 0, 30}));

TEST(KoordSys, AndererUrsprungWirdNurGespeichert)
{
    TKoordSys k = Standard();
    k.SetUrsprung('X');
    EXPECT_EQ(k.GetUrsprung(), 'X');
    EXPECT_EQ(k.GetX0(), 300);
    EXPECT_FLOAT_EQ(k.GetYMax(), 7.5f);
    TKoordSys n('X', 'P', 10, 10, 40, 40, 1.0f, 1.0f, 'x', 'y', QString(), QString());
    EXPECT_EQ(n.GetYMin(), 0);
    EXPECT_EQ(n.GetYMax(), 0);
    // The unit follows into the range only through the next SetUrsprung.
    k.SetEinheitY(4);
    EXPECT_FLOAT_EQ(k.GetYMax(), 7.5f);
    k.SetUrsprung('M');
    EXPECT_FLOAT_EQ(k.GetYMax(), 30.0f);
}

TEST(KoordSys, Masstexte)
{
    const TKoordSys k('M', 'P', 300, 300, 40, 40, 1.0f, 1.0f, 't', 's', QStringLiteral("h"),
                      QStringLiteral("123456789"));
    EXPECT_EQ(k.GetMassX(), QStringLiteral("[h]"));
    EXPECT_EQ(k.GetMassY(), QStringLiteral("[123456789"));
}

// The plot box drawn on white.
QImage Zeichnen(const TKoordSys& k)
{
    QImage bild(640, 640, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Canvas c(&bild);
    k.Zeichnen(&c);
    return bild;
}

TColor Pixel(const QImage& b, int x, int y)
{
    return FromQColor(b.pixelColor(x, y));
}

TEST(KoordSys, RasterDurchDieAchsen)
{
    TKoordSys k = Standard();
    k.SetUrsprung('O');  // y axis at column 20, x axis at row 320
    k.SetRaster('L');
    QImage b = Zeichnen(k);
    // Lines every 40 pixels from the axes: columns 60, 100 …, rows 320 ± 40·j.
    EXPECT_EQ(Pixel(b, 60, 100), clGray);
    EXPECT_EQ(Pixel(b, 100, 200), clGray);
    EXPECT_EQ(Pixel(b, 200, 280), clGray);
    EXPECT_EQ(Pixel(b, 200, 40), clGray);
    EXPECT_EQ(Pixel(b, 80, 100), clWhite);
    EXPECT_EQ(Pixel(b, 200, 300), clWhite);

    k.SetUrsprung('M');
    k.SetRaster('P');
    b = Zeichnen(k);
    EXPECT_EQ(Pixel(b, 360, 360), clBlack);  // grid points through the axes at 320
    EXPECT_EQ(Pixel(b, 40, 40), clBlack);
    EXPECT_EQ(Pixel(b, 600, 600), clBlack);
    EXPECT_EQ(Pixel(b, 380, 360), clWhite);
    EXPECT_EQ(Pixel(b, 20, 20), clWhite);  // 320 - 8·40 = 0 lies outside the plot area

    k.SetRaster('O');
    b = Zeichnen(k);
    EXPECT_EQ(Pixel(b, 360, 360), clWhite);
    SaveGrab(b, QStringLiteral("k5-koordsys"));
}

TEST(KoordSys, StricheVomUrsprungAus)
{
    TKoordSys k = Standard();
    k.SetUrsprung('M');
    k.SetRaster('O');
    const QImage b = Zeichnen(k);
    // x ticks at 320 ± 40·p, one step right of the origin red; y ticks one step above red.
    EXPECT_EQ(Pixel(b, 360, 318), clRed);
    EXPECT_EQ(Pixel(b, 280, 318), clBlack);
    EXPECT_EQ(Pixel(b, 40, 318), clBlack);
    EXPECT_EQ(Pixel(b, 318, 280), clRed);
    EXPECT_EQ(Pixel(b, 318, 360), clBlack);
    EXPECT_EQ(Pixel(b, 318, 600), clBlack);
}

// The labels' texts, read from the lettering calls: the canvas draws them, so compare
// with the same text drawn alone.
bool MarkeGezeichnet(const QImage& b, const QString& text, int x, int y)
{
    QImage allein(640, 640, QImage::Format_RGB32);
    allein.fill(Qt::white);
    Canvas c(&allein);
    c.Font.Name = QStringLiteral("Tahoma");
    c.Font.SetSize(8);
    c.TextOut(x - c.TextWidth(text) / 2, y, text);
    const int w = c.TextWidth(text);
    const int h = c.TextHeight(text);
    for (int i = x - w / 2; i < x - w / 2 + w; ++i)
        for (int j = y; j < y + h; ++j)
            if (allein.pixel(i, j) != qRgb(255, 255, 255) && b.pixel(i, j) != allein.pixel(i, j))
                return false;
    return true;
}

TEST(KoordSys, BeschriftungMitNachkommastelleBeiZehntelEinheit)
{
    TKoordSys k = Standard();
    k.SetRaster('O');
    k.SetEinheitX(0.1f);
    k.SetEinheitY(5);
    const QImage b = Zeichnen(k);
    // x labels under the ticks at 360, 520, 720(outside): 0,1 and 0,5 (and 1,0 outside).
    EXPECT_TRUE(MarkeGezeichnet(b, QStringLiteral("0,1"), 360, 324));
    EXPECT_TRUE(MarkeGezeichnet(b, QStringLiteral("0,5"), 520, 324));
    EXPECT_FALSE(MarkeGezeichnet(b, QStringLiteral("0"), 360, 324));
}

TEST(Fkt, NeuUndDichte)
{
    TFkt f(RGB(1, 2, 3), 1, false, false);
    EXPECT_EQ(f.Dichte, 1);
    ASSERT_EQ(f.Punkte.size(), 601u);
    EXPECT_EQ(f.Punkte[600].Lage, 'N');
    EXPECT_TRUE(f.Term.isEmpty());
    EXPECT_TRUE(f.Rechenterm.isEmpty());
    f.Punkte[600].Y = 2.5;
    f.Punkte[600].InTabelle = true;
    f.SetDichte(50);
    ASSERT_EQ(f.Punkte.size(), 30001u);
    EXPECT_EQ(f.GetDichte(), 50);
    EXPECT_EQ(f.Punkte[600].Y, 2.5);  // kept
    EXPECT_TRUE(f.Punkte[600].InTabelle);
    EXPECT_EQ(f.Punkte[601].Lage, '\0');  // new ones are zero
    f.SetDichte(2);
    EXPECT_EQ(f.Punkte.size(), 1201u);
}

TEST(GlobalU, RGBUndFarben)
{
    EXPECT_EQ(RGB(0, 0, 0), 0u);
    EXPECT_EQ(RGB(255, 0, 0), 255u);
    EXPECT_EQ(RGB(0, 128, 0), 32768u);
    EXPECT_EQ(RGB(1, 2, 3), 1u + 256u * 2u + 65536u * 3u);
    Teil = 7;
    AktFkt = 4;
    LinienStaerke = 3;
    GlobalInit();
    EXPECT_EQ(Teil, 7);
    EXPECT_EQ(AktFkt, 0);
    EXPECT_EQ(LinienStaerke, 1);
    EXPECT_TRUE(ErsteEingabe);
    EXPECT_EQ(OrdnerRichtung, 'S');
    EXPECT_EQ(Farben[1], RGB(153, 0, 153));
    EXPECT_EQ(Farben[5], RGB(255, 102, 153));
}

TEST(Cursor, MarkeBeiUndefiniertemWertAufDerXAchse)
{
    QImage bild(640, 640, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Canvas c(&bild);
    GlobalInit();
    Y0 = 600;  // origin bottom: the circle sits on row 620
    TCursor cursor(0, 0, 1);
    cursor.Zeichnen(&c, 100, 37, clRed, 'F');
    // A circle in box (115, 615)-(126, 626): its left and right edge on row 620.
    EXPECT_EQ(Pixel(bild, 115, 620), clRed);
    EXPECT_EQ(Pixel(bild, 120, 620), clWhite);
    EXPECT_EQ(Pixel(bild, 120, 615), clRed);
    EXPECT_EQ(Pixel(bild, 120, 57), clWhite);  // nothing at the row passed
    Y0 = 300;
}

}  // namespace
