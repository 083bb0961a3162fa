#include "ODreieckU.h"

#include "Canvas.h"
#include "GlobalU.h"
#include "Pause.h"
#include "Recorders.h"

#include <QImage>
#include <QRect>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A white 640 x 640 box whose canvas carries the plot box's lettering font, as the
// coordinate system leaves it.
struct Box {
    QImage Bild{640, 640, QImage::Format_RGB32};
    Canvas C{&Bild};
    QStringList Log;

    explicit Box(int ls = 1)
    {
        Bild.fill(Qt::white);
        LinienStaerke = std::uint8_t(ls);
        C.Font.Name = QStringLiteral("Tahoma");
        C.Font.SetSize(8);
        C.Font.Color = clBlack;
        C.Log = &Log;
    }
    TColor At(int x, int y) const { return FromQColor(Bild.pixelColor(x, y)); }
    bool Rot(int x, int y) const { return At(x, y) == clRed; }
    // Pixels of the colour inside the rectangle.
    int Anzahl(const QRect& r, TColor farbe) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += At(x, y) == farbe;
        return n;
    }
    int Rote() const { return Anzahl(Bild.rect(), clRed); }
    QStringList TextZeilen() const { return Log.filter(QStringLiteral("TextOut(")); }
    // The texts written, in order.
    QStringList Texte() const
    {
        QStringList t;
        for (const QString& l : TextZeilen())
            t << l.section(u'"', 1, 1);
        return t;
    }
};

}  // namespace

TEST(TDreieckTest, NewTriangleIsEmptyWithUnitLabels)
{
    TDreieck d;
    std::int32_t a = -1, e = -1;
    float ax = 1, ay = 1, ex = 1, ey = 1;
    d.GetIndizes(a, e);
    d.GetPunkte(ax, ay, ex, ey);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(ax + ay + ex + ey, 0.0f);
    EXPECT_EQ(d.Gezeichnet, 0);
    EXPECT_EQ(d.GetArt(), 1);

    d.SetAnfang(120);
    d.SetEnde(180);
    d.SetAnfangsPunkt(-3, 1.5f);
    d.SetEndPunkt(-2, -0.5f);
    d.SetArt(0);
    d.GetIndizes(a, e);
    d.GetPunkte(ax, ay, ex, ey);
    EXPECT_EQ(a, 120);
    EXPECT_EQ(e, 180);
    EXPECT_FLOAT_EQ(ax, -3);
    EXPECT_FLOAT_EQ(ey, -0.5f);
    EXPECT_EQ(d.GetArt(), 0);
}

// Rising graph: horizontal leg on the start row, labelled below; vertical leg up the end
// column, labelled on the right.
TEST(DreieckZeichnenTest, RisingTriangleLegsAndLabels)
{
    Box b;
    DreieckZeichnen(&b.C, 200, 300, 260, 240, 0, 1.0f, 1);
    for (int x = 200; x < 260; ++x)
        EXPECT_TRUE(b.Rot(x, 300)) << x;
    // Each line leaves its end pixel: the leg stops short of the end row, where the end
    // point's cross goes.
    for (int y = 242; y <= 300; ++y) {
        if (y < 262 || y > 280) {  // below and above the label
            EXPECT_TRUE(b.Rot(260, y)) << y;
        }
    }
    EXPECT_FALSE(b.Rot(199, 300));
    EXPECT_FALSE(b.Rot(261, 300));
    EXPECT_FALSE(b.Rot(260, 239));
    EXPECT_FALSE(b.Rot(230, 299));  // one pixel wide
    EXPECT_FALSE(b.Rot(230, 301));

    ASSERT_EQ(b.Texte(), (QStringList{QStringLiteral("1"), QStringLiteral("k")}));
    // "1" below the leg at its middle, "k" right of the leg at its middle, on white.
    EXPECT_GT(b.Anzahl(QRect(225, 301, 12, 14), clBlack), 0);
    EXPECT_EQ(b.Anzahl(QRect(180, 280, 100, 19), clBlack), 0);
    EXPECT_GT(b.Anzahl(QRect(261, 262, 12, 16), clBlack), 0);
    EXPECT_EQ(b.Anzahl(QRect(230, 240, 29, 60), clBlack), 0);
    EXPECT_TRUE(b.TextZeilen()[0].contains(QLatin1String("bg=#ffffff"))) << b.TextZeilen()[0].toStdString();
}

TEST(DreieckZeichnenTest, FallingTriangleLegsAndLabels)
{
    Box b;
    DreieckZeichnen(&b.C, 200, 240, 260, 300, 0, -1.0f, 1);
    for (int x = 200; x < 260; ++x)
        EXPECT_TRUE(b.Rot(x, 240)) << x;
    for (int y = 240; y < 299; ++y) {
        if (y < 262 || y > 280) {
            EXPECT_TRUE(b.Rot(260, y)) << y;
        }
    }
    EXPECT_FALSE(b.Rot(260, 301));
    EXPECT_FALSE(b.Rot(260, 239));

    ASSERT_EQ(b.Texte(), (QStringList{QStringLiteral("1"), QStringLiteral("k")}));
    // "1" above the leg now; nothing below it.
    EXPECT_GT(b.Anzahl(QRect(225, 222, 12, 17), clBlack), 0);
    EXPECT_EQ(b.Anzahl(QRect(200, 241, 59, 40), clBlack), 0);
    EXPECT_GT(b.Anzahl(QRect(261, 262, 12, 16), clBlack), 0);
}

// Legs of 1 pixel for line width 1, 2 pixels for widths 2 and 3.
TEST(DreieckZeichnenTest, LegWidthByLineWidth)
{
    struct Case {
        int ls;
        int dicke;
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 2}}) {
        Box b(c.ls);
        DreieckZeichnen(&b.C, 100, 400, 220, 280, 0, 1.0f, 1);
        int zeilen = 0;
        for (int y = 395; y <= 405; ++y)
            zeilen += b.Rot(150, y);
        int spalten = 0;
        for (int x = 215; x <= 225; ++x)
            spalten += b.Rot(x, 300);
        EXPECT_EQ(zeilen, c.dicke) << "LinienStaerke " << c.ls;
        EXPECT_EQ(spalten, c.dicke) << "LinienStaerke " << c.ls;
        EXPECT_TRUE(b.Log.filter(QStringLiteral("LineTo")).first().contains(QStringLiteral("pen=#ff0000/%1/").arg(c.dicke)));
    }
}

// Labels of the user kind: a delta from the Symbol font, then the letter in Tahoma; the
// canvas keeps its font afterwards.
TEST(DreieckZeichnenTest, DeltaLabelsAndFontRestored)
{
    Box b;
    b.C.Font.Name = QStringLiteral("Arial");
    const int wDx = b.C.TextWidth(QStringLiteral("Dx"));
    DreieckZeichnen(&b.C, 100, 300, 220, 200, 0, 0.8f, 0);
    const QStringList z = b.TextZeilen();
    ASSERT_EQ(z.size(), 4);
    const QStringList texte = {"D", "x", "D", "y"};
    const QStringList schriften = {"Symbol", "Tahoma", "Symbol", "Tahoma"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b.Texte()[i], texte[i]);
        EXPECT_TRUE(z[i].contains(schriften[i])) << z[i].toStdString();
    }
    EXPECT_EQ(b.C.Font.Name, QStringLiteral("Arial"));
    // Measured in the font in force: Δx centred on the leg's middle (x 160).
    EXPECT_TRUE(z[0].startsWith(QStringLiteral("TextOut(%1,301,").arg(160 - wDx / 2))) << z[0].toStdString();
}

// The delta's white box is taller than the letter's: above the leg of a falling graph it
// still ends short of the leg, which stays whole.
TEST(DreieckZeichnenTest, DeltaLabelAboveTheLegNeverHidesIt)
{
    for (const int ls : {1, 2}) {
        Box b(ls);
        DreieckZeichnen(&b.C, 200, 240, 320, 300, 0, -0.5f, 0);
        for (int x = 200; x < 320; ++x)
            EXPECT_TRUE(b.Rot(x, 240)) << "LinienStaerke " << ls << ", column " << x;
        // The label is there, above the leg.
        EXPECT_GT(b.Anzahl(QRect(240, 215, 40, 24), clBlack), 0);
    }
}

// A leg of at most 5 pixels gets no label; with 6 the label sits at its third pixel.
TEST(DreieckZeichnenTest, ShortLegsUnlabelled)
{
    struct Case {
        int breite, hoehe;
        QStringList texte;
    };
    const QString eins = QStringLiteral("1"), k = QStringLiteral("k");
    for (const Case& c : {Case{5, 5, {}}, Case{6, 5, {eins}}, Case{5, 6, {k}}, Case{6, 6, {eins, k}}}) {
        Box b;
        DreieckZeichnen(&b.C, 300, 300, 300 + c.breite, 300 - c.hoehe, 0, 1.0f, 1);
        EXPECT_EQ(b.Texte(), c.texte) << c.breite << "x" << c.hoehe;
        if (c.breite == 6 && c.hoehe == 5) {
            const int wD = b.C.TextWidth(QStringLiteral("D"));
            EXPECT_TRUE(b.TextZeilen()[0].startsWith(QStringLiteral("TextOut(%1,301,").arg(303 - wD / 2)));
        }
    }
}

TEST(DreieckZeichnenTest, FlatTriangleHasNoVerticalLeg)
{
    Box b;
    DreieckZeichnen(&b.C, 100, 300, 160, 300, 0, 0.0f, 1);
    EXPECT_EQ(b.Texte(), QStringList{QStringLiteral("1")});
    EXPECT_EQ(b.Anzahl(QRect(160, 0, 1, 299), clRed), 0);
    EXPECT_EQ(b.Anzahl(QRect(160, 301, 1, 339), clRed), 0);
    EXPECT_TRUE(b.Rot(158, 300));
    EXPECT_FALSE(b.Rot(160, 300));
}

// One pause per pixel of both legs; the picture is the same without waiting.
TEST(DreieckZeichnenTest, PausedDrawingGivesSamePicture)
{
    Box ohne, mit;
    DreieckZeichnen(&ohne.C, 200, 300, 260, 240, 0, 1.0f, 1);
    ResetPauseStats();
    DreieckZeichnen(&mit.C, 200, 300, 260, 240, 20, 1.0f, 1);
    EXPECT_EQ(GetPauseStats().Count, 120);
    EXPECT_EQ(GetPauseStats().TotalMs, 120 * 20);
    EXPECT_EQ(ohne.Bild, mit.Bild);
    ResetPauseStats();
    DreieckZeichnen(&mit.C, 200, 300, 260, 240, 0, 1.0f, 1);
    EXPECT_EQ(GetPauseStats().Count, 0);
}

// Inputs that used to loop for ever: an end not right of the start draws nothing; a
// vertical leg runs towards its end row whatever the sign of k.
TEST(DreieckZeichnenTest, EndsForEveryInput)
{
    {
        Box b;
        DreieckZeichnen(&b.C, 300, 300, 300, 250, 0, 1.0f, 1);
        DreieckZeichnen(&b.C, 300, 300, 240, 250, 0, 1.0f, 1);
        EXPECT_EQ(b.Rote(), 0);
    }
    struct Case {
        int y2;
        float k;
    };
    for (const Case c : {Case{360, 1.0f}, Case{240, -1.0f}, Case{240, 0.0f}, Case{360, 0.0f}}) {
        Box b;
        DreieckZeichnen(&b.C, 200, 300, 260, c.y2, 0, c.k, 1);
        const int von = std::min(300, c.y2), bis = std::max(300, c.y2);
        EXPECT_TRUE(b.Rot(260, von + 3)) << c.y2 << " " << c.k;
        EXPECT_TRUE(b.Rot(260, bis - 3)) << c.y2 << " " << c.k;
        EXPECT_EQ(b.Anzahl(QRect(260, 0, 1, von), clRed), 0);
        EXPECT_EQ(b.Anzahl(QRect(260, bis + 1, 1, 100), clRed), 0);
    }
}
