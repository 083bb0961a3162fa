/*
 * Checks Canvas, a pixel-exact drawing surface over a QImage. Lines and polylines leave out their
 * end pixel, a dotted pen alternates pen and gap pixels, and rectangles leave out their right and
 * bottom edge. Wide lines match an aliased QPainter with round ends, and NotXor drawn twice
 * restores the image. Text sizing and placement, logging and the OnChange callback are also
 * covered. Most tests share a fixture: a 40×40 white RGB32 image with a Canvas attached. Its
 * helpers read pixels back through Canvas::Pixel and count or bound them.
 */
#include "Canvas.h"

#include <QFontInfo>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Fixture fill colour. paintedBounds counts any other colour as painted.
constexpr TColor Background = clWhite;

class CanvasTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so image exists before canvas receives its address.
    CanvasTest() : image(40, 40, QImage::Format_RGB32), canvas(&image) { image.fill(Qt::white); }

    // Reads through the canvas, so coordinates off the surface follow Canvas::Pixel's rule and
    // return 0xFFFFFFFF.
    TColor at(int x, int y) const { return canvas.Pixel(x, y); }

    // Pixels of one colour in x1..x2, y1..y2 (inclusive).
    int count(TColor c, int x1, int y1, int x2, int y2) const
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += at(x, y) == c;
        return n;
    }

    // Joins 1×1 rectangles, so the result stays an empty QRect when nothing is painted and
    // compares equal to QRect().
    QRect paintedBounds() const
    {
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (at(x, y) != Background)
                    r |= QRect(x, y, 1, 1);
        return r;
    }

    QImage image;
    Canvas canvas;
};

TEST_F(CanvasTest, LineToLeavesItsEndPixelInEveryDirection)
{
    struct Case {
        QPoint from, to;
    } cases[] = {{{2, 5}, {10, 5}}, {{10, 7}, {2, 7}}, {{20, 2}, {20, 12}}, {{30, 30}, {20, 25}}};
    for (const Case& c : cases) {
        image.fill(Qt::white);
        canvas.MoveTo(c.from.x(), c.from.y());
        canvas.LineTo(c.to.x(), c.to.y());
        // Number of steps along the longer axis. For (30,30) to (20,25) that is max(10, 5) = 10
        // black pixels: the start is painted and the end is not.
        const int length = std::max(std::abs(c.to.x() - c.from.x()), std::abs(c.to.y() - c.from.y()));
        EXPECT_EQ(at(c.from.x(), c.from.y()), clBlack);
        EXPECT_EQ(at(c.to.x(), c.to.y()), Background) << "end pixel painted";
        EXPECT_EQ(count(clBlack, 0, 0, 39, 39), length) << "one pixel per step";
        EXPECT_EQ(canvas.PenPos(), c.to);
    }
}

TEST_F(CanvasTest, PolylineJoinsPointsAndLeavesTheLastPixel)
{
    // The first segment paints x 2..9 on row 2 (8 pixels). The corner (10,2) starts the second
    // segment, which paints y 2..7 (6 pixels) and leaves the last point (10,8) unpainted.
    canvas.Polyline({{2, 2}, {10, 2}, {10, 8}});
    EXPECT_EQ(count(clBlack, 2, 2, 9, 2), 8);
    EXPECT_EQ(count(clBlack, 10, 2, 10, 7), 6);
    EXPECT_EQ(at(10, 8), Background);
}

TEST_F(CanvasTest, DottedPenAlternatesPixelsWithGapsInTheBrushColour)
{
    canvas.Pen.Style = PenStyle::Dot;
    canvas.Brush.Color = clRed;
    canvas.MoveTo(0, 5);
    canvas.LineTo(8, 5);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(at(x, 5), x % 2 == 0 ? clBlack : clRed) << x;
    EXPECT_EQ(at(8, 5), Background);
}

TEST_F(CanvasTest, DottedGapsStayUntouchedWithClearBrushOrTransparentBackground)
{
    // Variant 0 uses a clear brush, variant 1 a solid brush with transparent text. In both the gap
    // at x=1 keeps the green fill.
    for (int variant = 0; variant < 2; ++variant) {
        image.fill(Qt::green);
        canvas.Pen.Style = PenStyle::Dot;
        canvas.Brush.Style = variant == 0 ? BrushStyle::Clear : BrushStyle::Solid;
        canvas.TransparentText = variant == 1;
        canvas.MoveTo(0, 5);
        canvas.LineTo(6, 5);
        EXPECT_EQ(at(0, 5), clBlack);
        EXPECT_EQ(at(1, 5), clLime) << variant;
        EXPECT_EQ(at(2, 5), clBlack);
    }
}

TEST_F(CanvasTest, DotPatternRunsOnAcrossLineToAndRestartsAtMoveTo)
{
    canvas.Pen.Style = PenStyle::Dot;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.MoveTo(0, 5);
    canvas.LineTo(3, 5);
    // The first LineTo paints x 0 and 2 and stops before 3. Continuing, x=3 is step 3 of the
    // running pattern, a gap, so x=4 is drawn.
    canvas.LineTo(6, 5);  // continues: 3 is a gap
    EXPECT_EQ(at(2, 5), clBlack);
    EXPECT_EQ(at(3, 5), Background);
    EXPECT_EQ(at(4, 5), clBlack);

    canvas.MoveTo(0, 9);
    canvas.LineTo(3, 9);
    // MoveTo resets the pattern phase, so x=3 becomes step 0 and is drawn.
    canvas.MoveTo(3, 9);  // restarts: 3 is drawn
    canvas.LineTo(6, 9);
    EXPECT_EQ(at(3, 9), clBlack);
}

TEST_F(CanvasTest, WideDottedPenDrawsSolid)
{
    canvas.Pen.Style = PenStyle::Dot;
    canvas.Pen.Width = 2;
    canvas.MoveTo(5, 10);
    canvas.LineTo(25, 10);
    for (int x = 5; x < 25; ++x)
        EXPECT_EQ(count(clBlack, x, 8, x, 12), 2) << x;
}

TEST_F(CanvasTest, ClearPenDrawsNoLineButMovesThePen)
{
    canvas.Pen.Style = PenStyle::Clear;
    canvas.MoveTo(1, 1);
    canvas.LineTo(20, 1);
    EXPECT_EQ(paintedBounds(), QRect());
    EXPECT_EQ(canvas.PenPos(), QPoint(20, 1));
}

TEST_F(CanvasTest, RectangleCoversX1ToX2MinusOne)
{
    canvas.Brush.Color = clRed;
    // Corners (8,7) are exclusive, so x 2..7 and y 3..6 give 6×4 pixels: a border of 2·6+2·2 = 16
    // and an inside of 4·2 = 8.
    canvas.Rectangle(2, 3, 8, 7);
    EXPECT_EQ(paintedBounds(), QRect(QPoint(2, 3), QPoint(7, 6)));
    EXPECT_EQ(count(clBlack, 2, 3, 7, 6), 2 * 6 + 2 * 2) << "one-pixel border";
    EXPECT_EQ(count(clRed, 3, 4, 6, 5), 8) << "inside in the brush colour";
}

TEST_F(CanvasTest, RectangleWithClearBrushKeepsTheInside)
{
    image.fill(Qt::green);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Rectangle(0, 0, 10, 10);
    // The inside x, y 1..8 (64 pixels) keeps its fill. The border's far corner is (9,9).
    EXPECT_EQ(count(clLime, 1, 1, 8, 8), 64);
    EXPECT_EQ(at(9, 9), clBlack);
}

TEST_F(CanvasTest, FillRectUsesTheBrushWithoutBorder)
{
    canvas.Brush.Color = clBlue;
    // Covers x 5..8 and y 5..6, 8 pixels in the brush colour, with no pen border.
    canvas.FillRect(5, 5, 9, 7);
    EXPECT_EQ(paintedBounds(), QRect(QPoint(5, 5), QPoint(8, 6)));
    EXPECT_EQ(count(clBlue, 5, 5, 8, 6), 8);
}

TEST_F(CanvasTest, PolygonOutlineIsClosedAndIncludesEveryCorner)
{
    // The cursor mark at column 0, row 0: the square (16, 16)-(24, 24).
    canvas.Brush.Style = BrushStyle::Clear;
    // Unlike LineTo, the closed outline paints every corner, including (24,24). A 9×9 square has
    // 4·8 = 32 perimeter pixels.
    canvas.Polygon({{16, 16}, {24, 16}, {24, 24}, {16, 24}});
    EXPECT_EQ(paintedBounds(), QRect(QPoint(16, 16), QPoint(24, 24)));
    EXPECT_EQ(count(clBlack, 16, 16, 24, 24), 4 * 8);
    EXPECT_EQ(count(clBlack, 17, 17, 23, 23), 0);
}

TEST_F(CanvasTest, NotXorDrawnTwiceRestoresThePicture)
{
    image.fill(QColor(10, 200, 30));
    canvas.SetPixel(20, 16, clRed);
    const QImage before = image.copy();
    canvas.Pen.Mode = PenMode::NotXor;
    canvas.Pen.Color = RGB(153, 0, 153);
    canvas.Brush.Style = BrushStyle::Clear;
    // NotXor is its own inverse for both widths: the second outline and the second line each undo
    // the first.
    for (int width : {1, 2}) {
        canvas.Pen.Width = width;
        const QVector<QPoint> square{{16, 16}, {24, 16}, {24, 24}, {16, 24}};
        canvas.Polygon(square);
        EXPECT_NE(image, before);
        canvas.Polygon(square);
        EXPECT_EQ(image, before) << width;
        canvas.MoveTo(2, 30);
        canvas.LineTo(30, 35);
        canvas.MoveTo(2, 30);
        canvas.LineTo(30, 35);
        EXPECT_EQ(image, before) << width;
    }
}

TEST_F(CanvasTest, NotXorOnWhiteShowsThePenColour)
{
    canvas.Pen.Mode = PenMode::NotXor;
    canvas.Pen.Color = RGB(102, 153, 51);
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 0);
    // On white, NOT(white XOR c) = NOT(~c) = c, so the pen colour shows unchanged.
    EXPECT_EQ(at(2, 0), RGB(102, 153, 51));
}

TEST_F(CanvasTest, EllipseFitsItsBox)
{
    // The open circle of an undefined point: box (15, 15)-(26, 26).
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Pen.Color = clRed;
    // Like Rectangle, the box's right and bottom edge (26) is exclusive, so painting reaches 25.
    canvas.Ellipse(15, 15, 26, 26);
    EXPECT_EQ(paintedBounds(), QRect(QPoint(15, 15), QPoint(25, 25)));
    EXPECT_EQ(at(20, 20), Background) << "outline only";
}

TEST_F(CanvasTest, WidePenLineIsAsThickAsThePen)
{
    for (int width : {2, 3}) {
        image.fill(Qt::white);
        canvas.Pen.Width = width;
        canvas.MoveTo(10, 20);
        canvas.LineTo(30, 20);
        // Column 20 crosses the horizontal line, so it holds exactly as many pixels as the pen is
        // wide.
        EXPECT_EQ(count(clBlack, 20, 10, 20, 30), width);
        EXPECT_GT(count(clBlack, 30, 10, 30, 30), 0) << "round end reaches the end point";
    }
}

// A wide line is exactly what an aliased painter with round ends draws, wherever the line
// lies on the surface, also where it leaves the surface, in every 32-bit format.
TEST(CanvasWideLine, HasThePaintersPixelsWhereverItLies)
{
    const auto painter = [](QImage& bild, TColor farbe, int breite, QPoint a, QPoint b) {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(ToQColor(farbe), breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(a, b);
    };
    std::vector<QPoint> wege;
    // All offsets within ±6 in both axes, including zero length, plus long and off-surface runs.
    // The starts include corners and points outside the 120×90 image.
    for (int dx = -6; dx <= 6; ++dx)
        for (int dy = -6; dy <= 6; ++dy)
            wege.emplace_back(dx, dy);
    for (const QPoint w : {QPoint(1, 300), QPoint(0, -200), QPoint(250, 3), QPoint(-40, 77), QPoint(1, -639),
                           QPoint(1030, 0), QPoint(-1030, 0), QPoint(400, 300)})
        wege.push_back(w);
    const QPoint anfaenge[] = {{60, 45}, {61, 44}, {0, 0}, {-2, 30}, {119, 89}, {121, 50}, {50, -3}, {70, 91}};
    int verglichen = 0;
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (int breite : {2, 3, 4, 7})
            for (const QPoint& a : anfaenge)
                for (const QPoint& w : wege) {
                    QImage soll(120, 90, format);
                    soll.fill(Qt::white);
                    QImage ist = soll.copy();
                    painter(soll, clNavy, breite, a, a + w);
                    Canvas c(&ist);
                    c.Pen.Color = clNavy;
                    c.Pen.Width = breite;
                    c.MoveTo(a.x(), a.y());
                    c.LineTo(a.x() + w.x(), a.y() + w.y());
                    // Stops at the first mismatch and reports the width, start, offset and format
                    // that failed.
                    ASSERT_TRUE(ist == soll) << "width " << breite << " from " << a.x() << "," << a.y() << " by "
                                             << w.x() << "," << w.y() << " format " << int(format);
                    ++verglichen;
                }
    EXPECT_GT(verglichen, 0);
}

// A run of a graph in several colours and widths, partly through a painter (long and
// inverting lines), gives the pixels of a painter drawing each line in turn.
TEST(CanvasWideLine, RunMatchesLineByLinePainting)
{
    QImage soll(200, 200, QImage::Format_RGB32);
    soll.fill(Qt::white);
    QImage ist = soll.copy();
    Canvas c(&ist);
    // Lines are drawn between BeginRun and EndRun, and the result must match the painter drawing
    // each line on its own.
    c.BeginRun();
    QPainter p(&soll);
    p.setRenderHint(QPainter::Antialiasing, false);
    int y = 100;
    for (int x = 0; x < 200; ++x) {
        // Width is 2 below x=70, 3 up to 139 and 4 after. The colour switches every 25 columns,
        // and columns 150..159 draw in NotXor.
        const int breite = 2 + x / 70;
        const TColor farbe = x % 50 < 25 ? clRed : clBlue;
        const bool invers = x >= 150 && x < 160;
        // Each step moves y by (x·37 mod 11) − 5, a value from −5 to 5, wrapped into 0..199. At
        // x=120, ny is set to 199 for one long line.
        const int ny = x == 120 ? 199 : (y + (x * 37) % 11 - 5 + 200) % 200;
        p.setPen(QPen(ToQColor(farbe), breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setCompositionMode(invers ? QPainter::RasterOp_NotSourceXorDestination : QPainter::CompositionMode_SourceOver);
        p.drawLine(QPoint(x, y), QPoint(x + 1, ny));
        c.Pen.Color = farbe;
        c.Pen.Width = breite;
        c.Pen.Mode = invers ? PenMode::NotXor : PenMode::Copy;
        c.MoveTo(x, y);
        c.LineTo(x + 1, ny);
        y = ny;
    }
    c.EndRun();
    // The painter is ended before the comparison so its drawing is finished in soll.
    p.end();
    EXPECT_TRUE(ist == soll);
}

TEST_F(CanvasTest, DrawingOutsideTheSurfaceIsClipped)
{
    // Both pixels lie off the surface and are dropped. The line from −100 to 100 is clipped to all
    // 40 columns of row 5.
    canvas.SetPixel(-1, 5, clRed);
    canvas.SetPixel(40, 5, clRed);
    canvas.MoveTo(-100, 5);
    canvas.LineTo(100, 5);
    EXPECT_EQ(count(clBlack, 0, 5, 39, 5), 40);
    EXPECT_EQ(canvas.Pixel(-1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(canvas.Pixel(0, 40), 0xFFFFFFFFu);
}

TEST_F(CanvasTest, WithoutTargetNothingCrashes)
{
    // A canvas without a target skips all drawing and reads 0xFFFFFFFF, yet still measures text.
    Canvas loose;
    loose.MoveTo(1, 1);
    loose.LineTo(5, 5);
    loose.Rectangle(0, 0, 5, 5);
    loose.Ellipse(0, 0, 5, 5);
    loose.Polygon({{0, 0}, {3, 3}, {0, 3}});
    loose.TextOut(0, 0, QStringLiteral("x"));
    EXPECT_EQ(loose.Pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_GT(loose.TextWidth(QStringLiteral("x")), 0);
}

TEST_F(CanvasTest, StretchDrawFillsTheRectangleWithoutItsRightAndBottomEdge)
{
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The target rectangle's right and bottom are exclusive, so x 4..9 and y 4..7 are filled. Draw
    // copies the 2×2 image at its own size.
    canvas.StretchDraw(4, 4, 10, 8, red);
    EXPECT_EQ(paintedBounds(), QRect(QPoint(4, 4), QPoint(9, 7)));
    canvas.Draw(20, 20, red);
    EXPECT_EQ(count(clRed, 20, 20, 22, 22), 4);
}

class CanvasTextTest : public CanvasTest {
protected:
    CanvasTextTest()
    {
        // The canvas is pointed again at the member image once it has been replaced by a 200×40
        // one.
        image = QImage(200, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        canvas.SetTarget(&image);
        canvas.Font.Name = QStringLiteral("Arial");
        canvas.Font.SetSize(12);
        canvas.Font.Color = clRed;
    }
};

TEST_F(CanvasTextTest, FontSizesArePointsAt96Dpi)
{
    struct Case {
        int points, pixels;
    } cases[] = {{8, 11}, {10, 13}, {12, 16}, {14, 19}, {9, 12}};
    for (const Case& c : cases) {
        TFont f;
        f.SetSize(c.points);
        EXPECT_EQ(f.PixelHeight, c.pixels) << c.points;
        EXPECT_EQ(f.Size(), c.points);
        EXPECT_EQ(f.Height(), -c.pixels);
    }
}

TEST_F(CanvasTextTest, LayoutFontsFindTheirInstalledTwins)
{
    struct Case {
        const char* name;
        const char* family;
    } cases[] = {{"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}, {"Tahoma", "Tahoma"}};
    for (const Case& c : cases) {
        TFont f;
        f.Name = QString::fromLatin1(c.name);
        EXPECT_EQ(QFontInfo(ToQFont(f)).family(), QString::fromLatin1(c.family));
    }
}

TEST_F(CanvasTextTest, OpaqueTextFillsItsCellWithTheBrush)
{
    canvas.Brush.Color = clYellow;
    canvas.TextOut(10, 5, QStringLiteral("Hallo"));
    // The brush fills exactly the text cell, every cell pixel is either text red or brush yellow
    // with no blended shades, and the pen moves on by the text width.
    const int w = canvas.TextWidth(QStringLiteral("Hallo")), h = canvas.TextHeight(QStringLiteral("Hallo"));
    EXPECT_EQ(paintedBounds(), QRect(10, 5, w, h));
    EXPECT_GT(count(clRed, 10, 5, 10 + w - 1, 5 + h - 1), 20);
    EXPECT_EQ(count(clRed, 10, 5, 10 + w - 1, 5 + h - 1) + count(clYellow, 10, 5, 10 + w - 1, 5 + h - 1), w * h)
        << "text pixels are exactly the font colour";
    EXPECT_EQ(canvas.PenPos(), QPoint(10 + w, 5));
}

TEST_F(CanvasTextTest, TransparentTextOrClearBrushLeavesTheBackground)
{
    for (int variant = 0; variant < 2; ++variant) {
        image.fill(Qt::green);
        canvas.Brush.Style = variant == 0 ? BrushStyle::Clear : BrushStyle::Solid;
        canvas.TransparentText = variant == 1;
        canvas.TextOut(10, 5, QStringLiteral("Hallo"));
        const int w = canvas.TextWidth(QStringLiteral("Hallo")), h = canvas.TextHeight(QStringLiteral("Hallo"));
        // Every pixel of the 200×40 image is either text red or untouched lime.
        EXPECT_EQ(count(clRed, 0, 0, 199, 39) + count(clLime, 0, 0, 199, 39), 200 * 40);
        EXPECT_GT(count(clRed, 10, 5, 10 + w - 1, 5 + h - 1), 20) << variant;
    }
}

TEST_F(CanvasTextTest, TextIsAsWideAsItsCharacters)
{
    const QString text = QStringLiteral("AVAWa 12,5 To");
    int sum = 0;
    for (QChar c : text)
        sum += canvas.TextWidth(QString(c));
    // The whole string is exactly as wide as the sum of its single characters.
    EXPECT_EQ(canvas.TextWidth(text), sum);
    canvas.Font.Bold = true;
    EXPECT_GT(canvas.TextWidth(QStringLiteral("Hallo Welt")), 0);
}

TEST_F(CanvasTextTest, SymbolFontShowsTheUnicodeTwins)
{
    canvas.TransparentText = true;
    canvas.Font.Name = QStringLiteral("Symbol");
    // In the Symbol font, "p", "£" and "D" must render exactly like "π", "≤" and "Δ" in DejaVu
    // Sans.
    canvas.TextOut(0, 0, QStringLiteral("p\u00A3D"));
    const QImage symbol = image.copy();

    image.fill(Qt::white);
    TFont dejavu = canvas.Font;
    dejavu.Name = QStringLiteral("DejaVu Sans");
    canvas.Font = dejavu;
    canvas.TextOut(0, 0, QStringLiteral("\u03C0\u2264\u0394"));
    EXPECT_EQ(symbol, image);
}

TEST_F(CanvasTextTest, RotatedTextRunsUpwardsFromItsReferencePoint)
{
    image = QImage(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    canvas.Font.SetHeight(-12);
    canvas.Brush.Color = clYellow;  // the background stays transparent all the same
    // At 90 degrees the text runs upward from (20,50). Its pixels stay right of x=20 within the
    // text height and above y=50 within the text width plus one.
    canvas.TextOutRotated(20, 50, 90, QStringLiteral("Arg"));
    const QRect r = paintedBounds();
    EXPECT_GE(r.left(), 20);
    EXPECT_LE(r.right(), 20 + canvas.TextHeight(QStringLiteral("Arg")));
    EXPECT_LE(r.bottom(), 50);
    EXPECT_GE(r.top(), 50 - canvas.TextWidth(QStringLiteral("Arg")) - 1);
    EXPECT_GT(r.height(), r.width()) << "lying on its side";
    // No yellow appears, so rotated text leaves its background transparent even with a solid
    // brush.
    EXPECT_EQ(count(clYellow, 0, 0, 59, 59), 0);
}

TEST_F(CanvasTextTest, EmptyRotatedTextDrawsNothing)
{
    canvas.TextOutRotated(20, 20, 90, QString());
    EXPECT_EQ(paintedBounds(), QRect());
}

TEST_F(CanvasTest, LogNamesTheOperationAndTheStateItUsed)
{
    QStringList log;
    // Each call adds one entry, MoveTo included, so two calls give two. The LineTo entry names its
    // arguments, the pen colour in hex and the pen style.
    canvas.Log = &log;
    canvas.Pen.Color = clRed;
    canvas.Pen.Style = PenStyle::Dot;
    canvas.MoveTo(1, 2);
    canvas.LineTo(3, 4);
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("LineTo(3,4)")));
    EXPECT_TRUE(log[1].contains(QStringLiteral("#ff0000"))) << log[1].toStdString();
    EXPECT_TRUE(log[1].contains(QStringLiteral("Dot")));
}

TEST_F(CanvasTest, OnChangeRunsAfterEachDrawing)
{
    int changes = 0;
    canvas.OnChange = [&] { ++changes; };
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 5);
    canvas.Rectangle(0, 0, 5, 5);
    canvas.TextOut(0, 0, QStringLiteral("a"));
    // MoveTo does not count, so only LineTo, Rectangle and TextOut trigger OnChange.
    EXPECT_EQ(changes, 3);
}

}  // namespace
