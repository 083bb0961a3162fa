/*
 * Checks PaintBox and Pause. The fixture places a 100 by 80 box, white with a 12-point Arial font,
 * on a window coloured with clBtnFace. Its OnPaint counts calls, copies the canvas brush and font
 * it was given, and draws a rectangle; its mouse handlers append MouseCall records. The tests
 * expect Repaint to run OnPaint at once on a fresh surface, Invalidate to defer it to the next
 * paint, drawing outside OnPaint to persist on the surface, and Pause to count its calls without
 * repainting recursively.
 */
#include "PaintBox.h"
#include "Pause.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct MouseCall {
    char kind;  // 'D' down, 'M' move, 'U' up
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    QPoint at;
};

class PaintBoxTest : public ::testing::Test {
protected:
    PaintBoxTest()
    {
        window.resize(200, 150);
        QPalette pal = window.palette();
        // The window colour is what unpainted parts of the box are expected to show, so the tests
        // compare against clBtnFace.
        pal.setColor(QPalette::Window, ToQColor(clBtnFace));
        window.setPalette(pal);
        box = new PaintBox(&window);
        box->setGeometry(10, 10, 100, 80);
        box->Color = clWhite;
        box->Font.Name = QStringLiteral("Arial");
        box->Font.SetSize(12);
        box->OnPaint = [this] {
            ++paints;
            // The copies record the brush and font OnPaint starts with, before any drawing changes
            // them.
            seenBrush = box->GetCanvas()->Brush;
            seenFont = box->GetCanvas()->Font;
            Canvas* c = box->GetCanvas();
            c->Rectangle(0, 0, 50, 40);
        };
        box->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
            mouse.push_back({'D', b, m, {x, y}});
        };
        box->OnMouseMove = [this](Qt::KeyboardModifiers m, int x, int y) {
            mouse.push_back({'M', Qt::NoButton, m, {x, y}});
        };
        box->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
            mouse.push_back({'U', b, m, {x, y}});
        };
    }

    void show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
    }

    // Reads a pixel from the box's surface image as a TColor.
    TColor surfacePixel(int x, int y) const { return FromQColor(box->Surface().pixelColor(x, y)); }

    QWidget window;
    PaintBox* box;
    int paints = 0;
    TBrush seenBrush;
    TFont seenFont;
    std::vector<MouseCall> mouse;
};

TEST_F(PaintBoxTest, RepaintRunsOnPaintWithTheBoxColourAndFont)
{
    // The canvas is changed before Repaint, and the checks expect OnPaint to start with the box's
    // white solid brush and Arial font instead.
    box->GetCanvas()->Brush = TBrush{clRed, BrushStyle::Clear};
    box->GetCanvas()->Font.Name = QStringLiteral("Tahoma");
    box->Repaint();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(seenBrush.Color, clWhite);
    EXPECT_EQ(seenBrush.Style, BrushStyle::Solid);
    EXPECT_EQ(seenFont.Name, QStringLiteral("Arial"));
    EXPECT_EQ(seenFont.PixelHeight, 16);
    EXPECT_EQ(box->Surface().size(), QSize(100, 80));
    // The corner is the black outline of the rectangle, and inside it the white fill.
    EXPECT_EQ(surfacePixel(0, 0), clBlack);
    EXPECT_EQ(surfacePixel(10, 10), clWhite);
    EXPECT_EQ(surfacePixel(70, 60), clBtnFace) << "unpainted parts show what lies under the box";
}

TEST_F(PaintBoxTest, InvalidateRunsOnPaintAtTheNextPaintOnly)
{
    show();
    const int afterShow = paints;
    // Showing paints at least once. The count is taken afterwards so only the Invalidate paint is
    // measured.
    EXPECT_GE(afterShow, 1);
    box->Invalidate();
    EXPECT_EQ(paints, afterShow);
    QApplication::processEvents();
    EXPECT_EQ(paints, afterShow + 1);
}

TEST_F(PaintBoxTest, DrawingBetweenRepaintsStaysOnTheSurfaceWithoutRunningOnPaint)
{
    show();
    const int before = paints;
    Canvas* c = box->GetCanvas();
    c->Pen.Color = clRed;
    // Drawn outside OnPaint, in a part the rectangle does not cover. It must stay on the surface
    // and in the widget shown on screen.
    c->MoveTo(60, 70);
    c->LineTo(90, 70);
    Pause(100);
    QApplication::processEvents();
    EXPECT_EQ(paints, before) << "a plain update shows the surface as it is";
    EXPECT_EQ(surfacePixel(70, 70), clRed);
    const QImage shown = box->grab().toImage();
    EXPECT_EQ(FromQColor(shown.pixelColor(70, 70)), clRed);

    box->Repaint();
    // A Repaint clears the surface first, so the line outside the rectangle is gone.
    EXPECT_EQ(surfacePixel(70, 70), clBtnFace) << "a repaint starts afresh";
}

TEST_F(PaintBoxTest, MouseHandlersGetBoxCoordinates)
{
    show();
    // Right button with Shift at box coordinates (30, 40). The handlers must get those same
    // coordinates.
    QTest::mousePress(box, Qt::RightButton, Qt::ShiftModifier, QPoint(30, 40));
    QTest::mouseRelease(box, Qt::RightButton, Qt::ShiftModifier, QPoint(30, 40));
    // A move without a button held (QTest::mouseMove warps the real pointer on X11).
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 13), box->mapToGlobal(QPointF(12, 13)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(5, 5));
    // Stops the test before the indexing below if fewer than three calls arrived.
    ASSERT_GE(mouse.size(), 3u);
    EXPECT_EQ(mouse[0].kind, 'D');
    EXPECT_EQ(mouse[0].button, Qt::RightButton);
    EXPECT_EQ(mouse[0].modifiers, Qt::ShiftModifier);
    EXPECT_EQ(mouse[0].at, QPoint(30, 40));
    EXPECT_EQ(mouse[1].kind, 'U');
    EXPECT_EQ(mouse[1].at, QPoint(30, 40));
    bool moved = false, middle = false;
    for (const MouseCall& m : mouse) {
        moved |= m.kind == 'M' && m.at == QPoint(12, 13);
        middle |= m.button == Qt::MiddleButton;
    }
    EXPECT_TRUE(moved) << "moves arrive without a button held";
    // The middle-button click is expected not to reach the handlers at all.
    EXPECT_FALSE(middle);
}

TEST_F(PaintBoxTest, PauseInsideOnPaintDoesNotRepaintRecursively)
{
    show();
    // This OnPaint calls Pause. Repaint must still run it exactly once, with no nested paint
    // started from inside Pause.
    box->OnPaint = [this] {
        ++paints;
        box->GetCanvas()->MoveTo(0, 5);
        box->GetCanvas()->LineTo(20, 5);
        Pause(0);
    };
    const int before = paints;
    box->Repaint();
    EXPECT_EQ(paints, before + 1);
}

TEST_F(PaintBoxTest, BoxesFreedBeforeAPauseAreNotFlushed)
{
    show();
    auto* extra = new PaintBox(&window);
    extra->show();
    delete extra;
    // Passes if Pause runs without touching the box deleted just before it.
    Pause(10);
    SUCCEED();
}

TEST(PauseStatsTest, CountsEveryPauseAndItsUnscaledLength)
{
    // The statistics are shared with every earlier test that paused, so they are cleared first.
    ResetPauseStats();
    Pause(100);
    Pause(100);
    Pause(0);
    Pause(-5);
    PauseStats s = GetPauseStats();
    EXPECT_EQ(s.Count, 4);
    // All four calls count, but 0 and -5 add nothing to the total, so only 100 + 100 = 200
    // remains.
    EXPECT_EQ(s.TotalMs, 200);
    ResetPauseStats();
    EXPECT_EQ(GetPauseStats().Count, 0);
}

}  // namespace
