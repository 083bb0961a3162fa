/*
 * Tests TCursor's position and step values and the marks it draws. The Marke helper sets the
 * global LinienStaerke, draws one mark of a given kind on a white 640 × 640 image, and records the
 * bounding box and number of pixels in the mark colour. Kind 'N' gives a square outline offset
 * from the position. 'O' and 'U' give triangles fixed to the top or bottom edge. The expected
 * squares and triangles are compared against that box. Because the line width is global, each
 * Marke overwrites it.
 */
#include "OCursorU.h"

#include "Canvas.h"
#include "GlobalU.h"
#include "Recorders.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The mark colour differs from the white ground, so every counted pixel belongs to the mark.
const TColor Farbe = RGB(153, 0, 153);

// Draws one mark on a white box; returns the bounding box of the mark's pixels.
struct Marke {
    QImage Bild{640, 640, QImage::Format_RGB32};
    Canvas C{&Bild};
    QRect Rahmen;
    int Pixel = 0;

    Marke(int ls, int x, int y, char art)
    {
        Bild.fill(Qt::white);
        // The drawing reads the line width from this global.
        LinienStaerke = std::uint8_t(ls);
        TCursor(0, 0, 1).Zeichnen(&C, x, y, Farbe, art);
        for (int j = 0; j < 640; ++j)
            for (int i = 0; i < 640; ++i)
                if (At(i, j) == Farbe) {
                    // Growing the rectangle by each 1 × 1 pixel gives the bounding box of the
                    // mark.
                    Rahmen |= QRect(i, j, 1, 1);
                    ++Pixel;
                }
    }
    TColor At(int x, int y) const { return FromQColor(Bild.pixelColor(x, y)); }
};

}  // namespace

TEST(TCursorTest, PositionAndStep)
{
    TCursor c(0, 0, 1);
    c.SetPos(300, 120);
    int x = 0, y = 0;
    c.GetPos(x, y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 120);
    EXPECT_EQ(c.GetSchritt(), 1);
    c.SetSchritt(40);
    EXPECT_EQ(c.GetSchritt(), 40);
}

TEST(TCursorTest, SquareByLineWidth)
{
    struct Case {
        int ls, x, y;
        QRect quadrat;  // the corners of the outline
        int pen;
    };
    // At width 1 the square runs from x+16 to x+24. At (300, 450) that gives (316, 466) to (324,
    // 474). Width 3 widens it by one on each side.
    const std::vector<Case> cases = {
        {1, 0, 0, QRect(QPoint(16, 16), QPoint(24, 24)), 1},
        {2, 0, 0, QRect(QPoint(16, 16), QPoint(26, 26)), 2},
        {3, 0, 0, QRect(QPoint(15, 15), QPoint(27, 27)), 2},
        {1, 300, 450, QRect(QPoint(316, 466), QPoint(324, 474)), 1},
        {3, 600, 600, QRect(QPoint(615, 615), QPoint(627, 627)), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "LinienStaerke " << c.ls << " at " << c.x << "," << c.y);
        Marke m(c.ls, c.x, c.y, 'N');
        for (const QPoint& p : {c.quadrat.topLeft(), c.quadrat.topRight(), c.quadrat.bottomLeft(),
                                c.quadrat.bottomRight()})
            EXPECT_EQ(m.At(p.x(), p.y()), Farbe) << p.x() << "," << p.y();
        EXPECT_EQ(m.At(c.quadrat.center().x(), c.quadrat.center().y()), clWhite);  // clear brush
        EXPECT_EQ(m.C.Brush.Style, BrushStyle::Clear);
        EXPECT_EQ(m.C.Pen.Width, c.pen);
        if (c.pen == 1) {
            EXPECT_EQ(m.Rahmen, c.quadrat);
            // Corners 16 to 24 give a width of 9 and a one-pixel outline of 4 × 8 = 32 pixels.
            EXPECT_EQ(m.Pixel, 4 * (c.quadrat.width() - 1));
        } else {
            // A two-pixel outline: at most one pixel beyond the corners, two pixels thick.
            EXPECT_TRUE(m.Rahmen.contains(c.quadrat));
            EXPECT_TRUE(c.quadrat.adjusted(-1, -1, 1, 1).contains(m.Rahmen));
            int dicke = 0;
            // Counts mark pixels across the left edge on the middle row; a two-pixel pen must
            // leave exactly two.
            for (int x = c.quadrat.left() - 2; x <= c.quadrat.left() + 3; ++x)
                dicke += m.At(x, c.quadrat.center().y()) == Farbe;
            EXPECT_EQ(dicke, 2);
        }
    }
}

TEST(TCursorTest, TrianglesOnTheEdgesWhateverTheRow)
{
    struct Case {
        char art;
        int y;
        QRect rahmen;
    };
    // The row does not matter: 'O' at −250 or 0 sits at rows 12 to 20, and 'U' at 900 or 600 sits
    // at rows 620 to 628.
    const std::vector<Case> cases = {
        {'O', -250, QRect(QPoint(116, 12), QPoint(124, 20))},
        {'O', 0, QRect(QPoint(116, 12), QPoint(124, 20))},
        {'U', 900, QRect(QPoint(116, 620), QPoint(124, 628))},
        {'U', 600, QRect(QPoint(116, 620), QPoint(124, 628))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.art << " row " << c.y);
        Marke m(1, 100, c.y, c.art);
        EXPECT_EQ(m.Rahmen, c.rahmen);
        // The base lies on the edge side and the tip points away from it, at column 120.
        const int kante = c.art == 'O' ? 20 : 620;
        const int spitze = c.art == 'O' ? 12 : 628;
        EXPECT_EQ(m.At(116, kante), Farbe);
        EXPECT_EQ(m.At(124, kante), Farbe);
        EXPECT_EQ(m.At(120, spitze), Farbe);
    }

    // Thick lines: larger triangles, still based on the edge.
    Marke o(3, 100, 0, 'O');
    EXPECT_EQ(o.At(121, 20), Farbe);
    EXPECT_EQ(o.At(120, 11), Farbe);
    EXPECT_LE(o.Rahmen.bottom(), 21);
    Marke u(2, 100, 0, 'U');
    EXPECT_EQ(u.At(120, 630), Farbe);
    EXPECT_GE(u.Rahmen.top(), 619);
}

TEST(TCursorTest, OtherCodesDrawNothing)
{
    // Any kind other than 'N', 'O' and 'U', including '\0', leaves the image blank.
    for (char art : {'F', 'X', '\0'}) {
        Marke m(1, 100, 100, art);
        EXPECT_EQ(m.Pixel, 0) << art;
    }
}
