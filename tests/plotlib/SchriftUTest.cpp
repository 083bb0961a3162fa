// World mapping and the start-screen lettering placed by it.
#include "KoordU.h"
#include "LetteringSupport.h"
#include "SchriftU.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
const QString Arial = QStringLiteral("Arial");
}

TEST(KoordU, StartWindowMapping)
{
    // The pixel box is 0..1000 by 0..670 and the world box is -20..20 by -10..10. The zero offsets
    // use the exact scales, e.g. 10·33.5 = 335, but points are offset with the rounded scales: y =
    // 9.5 gives 335 - 9.5·34 = 12, and (-20, 10) gives row 335 - 340 = -5.
    KoordInit(0, 1000, 0, 670, -20, 20, -10, 10);
    EXPECT_EQ(NullX, 500);
    EXPECT_EQ(NullY, 335);
    EXPECT_EQ(SkalaX, 25);
    EXPECT_EQ(SkalaY, 34);  // 33,5 rounds to the even 34
    struct {
        float x, y;
        int px, py;
    } const punkte[] = {{0, 9.5f, 500, 12}, {0, 7.5f, 500, 80}, {0, -7.5f, 500, 590}, {-20, 10, 0, -5}, {4, 0, 600, 335}};
    for (const auto& p : punkte) {
        int px = 0, py = 0;
        WeltZuPixel(p.x, p.y, px, py);
        EXPECT_EQ(px, p.px) << p.x << "," << p.y;
        EXPECT_EQ(py, p.py) << p.x << "," << p.y;
    }
}

// The rounded scales give XRel(2) = 2·62 = 124 and YRel(1) = 30. The rectangle's corner (10, 20)
// is then added: px = 10 + 0 + 124 = 134 and py = 20 + 60 - 30 = 50.
TEST(KoordU, OffsetsUseTheExactScalesAndTheRectangleIsAdded)
{
    // 250 pixels over 0..4 (62,5 per unit), 90 over -1..2 (30 per unit).
    KoordInit(10, 260, 20, 110, 0, 4, -1, 2);
    EXPECT_EQ(SkalaX, 62);  // 62,5 rounds to the even 62
    EXPECT_EQ(SkalaY, 30);
    EXPECT_EQ(NullX, 0);
    EXPECT_EQ(NullY, 60);
    EXPECT_FLOAT_EQ(XRel(2), 124);
    EXPECT_FLOAT_EQ(YRel(1), 30);
    int px = 0, py = 0;
    WeltZuPixel(2, 1, px, py);
    EXPECT_EQ(px, 134);
    EXPECT_EQ(py, 50);
}

class Schrift : public ::testing::Test {
protected:
    // Transparent ARGB, so any pixel that the lettering does not paint keeps alpha 0.
    QImage Bild{1001, 705, QImage::Format_ARGB32_Premultiplied};
    QStringList Log;
    Canvas C{&Bild};
    void SetUp() override
    {
        Bild.fill(Qt::transparent);
        C.Log = &Log;
        // The same mapping as the start window, so world rows such as 9.5 → 12 and 7.5 → 80 hold
        // here as well.
        KoordInit(0, 1000, 0, 670, -20, 20, -10, 10);
    }
};

// The character after '^' is measured at three quarters of the size, 24 → 18, and '^' itself adds
// nothing; an empty text is 0 wide.
TEST_F(Schrift, WidthCountsTheRaisedCharacterInThreeQuartersOfTheSize)
{
    EXPECT_EQ(SchriftBreite(&C, QStringLiteral("x^2"), 24, true),
              Breite(QStringLiteral("x"), Arial, 24) + Breite(QStringLiteral("2"), Arial, 18));
    EXPECT_EQ(SchriftBreite(&C, QStringLiteral("f^2"), 24, false),
              Breite(QStringLiteral("f"), Arial, 24, false) + Breite(QStringLiteral("2"), Arial, 18, false));
    EXPECT_EQ(SchriftBreite(&C, QString(), 24, true), 0);
}

// "x^2f^2" is drawn as four outputs. Each raised 2 is drawn 18 pixels (the small size) higher, at
// pixel size 24 instead of 32.
TEST_F(Schrift, RaisedCharacterSitsOneSmallSizeHigherAndFSquaredKeepsClear)
{
    SchriftZeichnen(&C, QStringLiteral("x^2f^2"), 100, 50, clBlack, 24, true);
    const auto a = TextAusgaben(Log);
    ASSERT_EQ(Texte(a), QStringLiteral("x2f2"));
    EXPECT_EQ(a[0].X, 100);
    EXPECT_EQ(a[0].Y, 50);
    EXPECT_EQ(a[0].Pixel, 32);
    EXPECT_EQ(a[1].X, 100 + Breite(QStringLiteral("x"), Arial, 24));
    EXPECT_EQ(a[1].Y, 50 - 18);
    EXPECT_EQ(a[1].Pixel, 24);
    EXPECT_EQ(a[2].Y, 50);
    // "f^2": the 2 three pixels further right.
    const int nachF = a[2].X + Breite(QStringLiteral("f"), Arial, 24);
    EXPECT_EQ(a[3].X, nachF + 3);
}

// Each '#' switches between the two colours and takes no width. Centring uses the width of the
// text without the '#' characters, and world y 7.5 maps to row 80.
TEST_F(Schrift, TitleSwitchesColoursAtEachHashAndIsCentredWithoutThem)
{
    const TColor farbe1 = RGB(204, 204, 255);
    Log.clear();
    TitelZeichnen(&C, QStringLiteral("a#b#c"), 10, 20, farbe1, clWhite, 24, true);
    auto a = TextAusgaben(Log);
    ASSERT_EQ(Texte(a), QStringLiteral("abc"));
    EXPECT_EQ(a[0].Farbe, QStringLiteral("#ccccff"));
    EXPECT_EQ(a[1].Farbe, QStringLiteral("#ffffff"));
    EXPECT_EQ(a[2].Farbe, QStringLiteral("#ccccff"));
    EXPECT_EQ(a[1].X, 10 + Breite(QStringLiteral("a"), Arial, 24));  // '#' takes no room

    Log.clear();
    TitelZentriert(&C, QStringLiteral("a#b#c"), farbe1, 0, 7.5f, clWhite, 24, true);
    a = TextAusgaben(Log);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].X, 500 - Breite(QStringLiteral("abc"), Arial, 24) / 2);
    EXPECT_EQ(a[0].Y, 80);
    // The brush is left Clear after centred title output.
    EXPECT_EQ(C.Brush.Style, BrushStyle::Clear);
}

// World y 9.5 gives the top row 12. The log line ends with a transparent background, so only the
// letter pixels change.
TEST_F(Schrift, CentredTextIsTransparentAndTopsAtTheWorldRow)
{
    SchriftZentriert(&C, QStringLiteral("Kurvio 2"), RGB(204, 204, 255), 0, 9.5f, 36, true);
    const auto a = TextAusgaben(Log);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a[0].X, 500 - Breite(QStringLiteral("Kurvio 2"), Arial, 36) / 2);
    EXPECT_EQ(a[0].Y, 12);
    EXPECT_EQ(a[0].Pixel, 48);
    EXPECT_TRUE(Log.first().endsWith(QStringLiteral("bg=transparent")));
    // Only the letters are painted: the corner stays transparent.
    EXPECT_EQ(qAlpha(Bild.pixel(0, 0)), 0);
    int gemalt = 0;
    // Rows 12..59 span the 48-pixel text height; more than 100 pixels in the lettering colour show
    // that the text was really painted.
    for (int y = 12; y < 12 + 48; ++y)
        for (int x = 0; x < 1001; ++x)
            gemalt += Bild.pixel(x, y) == qRgb(204, 204, 255);
    EXPECT_GT(gemalt, 100);
}
