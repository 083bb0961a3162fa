/*
 * Tests TStatusBar in a 400×100 window with panel widths 25, 25, 80 and 50. The tests check where
 * the panels lie as the window is resized, that owner drawing is clipped to its panel, and which
 * mouse clicks reach OnMouseDown.
 */
#include "StatusBar.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Leiste {
    QWidget Fenster;
    TStatusBar* Bar;
    Leiste()
    {
        Fenster.resize(400, 100);
        Bar = new TStatusBar(&Fenster);
        Bar->SetPanelWidths({25, 25, 80, 50});
    }
};

TEST(StatusBar, PanelsLieSideBySideAndTheLastReachesTheEnd)
{
    Leiste l;
    // The bar docks at the bottom with full width. Each panel is inset 2 pixels left and 3 right.
    // Panel 0 spans 2..22, panel 2 spans 52 (25+25+2) to 127 (50+80−3), and the last panel
    // stretches to width−3, which is 397 at 400 wide and 497 at 500.
    EXPECT_EQ(l.Bar->geometry(), QRect(0, 100 - TStatusBar::DefaultHeight, 400, TStatusBar::DefaultHeight));
    EXPECT_EQ(l.Bar->PanelRect(0), QRect(QPoint(2, 2), QPoint(22, TStatusBar::DefaultHeight - 3)));
    EXPECT_EQ(l.Bar->PanelRect(2).left(), 52);
    EXPECT_EQ(l.Bar->PanelRect(2).right(), 127);
    EXPECT_EQ(l.Bar->PanelRect(3).right(), 397);
    l.Fenster.show();
    l.Fenster.resize(500, 100);
    EXPECT_EQ(l.Bar->width(), 500);
    EXPECT_EQ(l.Bar->PanelRect(3).right(), 497);
}

TEST(StatusBar, PanelDrawingStaysInsideItsPanel)
{
    Leiste l;
    l.Bar->OnDrawPanel = [&](Canvas* c, int, const QRect& r) {
        c->Brush.Color = clRed;
        c->FillRect(r.left(), 0, r.left() + 300, 40);  // far beyond the panel
    };
    l.Bar->Repaint();
    const QImage& s = l.Bar->Surface();
    // The fill asks for 300 pixels, but only the panel area turns red. The bar's left edge at x 0
    // keeps the button face colour.
    EXPECT_EQ(QColor(s.pixel(10, 10)), QColor(Qt::red));
    EXPECT_NE(QColor(s.pixel(24, 10)), QColor(Qt::red));  // between panel 0 and 1: the frames
    EXPECT_EQ(QColor(s.pixel(0, 10)), ToQColor(clBtnFace));
}

TEST(StatusBar, ClickReportsButtonAndPosition)
{
    Leiste l;
    QList<QPoint> klicks;
    l.Bar->OnMouseDown = [&](Qt::MouseButton b, int x, int y) {
        if (b == Qt::LeftButton)
            klicks << QPoint(x, y);
    };
    // Only left clicks are collected, so the right click at x 30 adds nothing.
    QTest::mouseClick(l.Bar, Qt::LeftButton, {}, QPoint(300, 10));
    QTest::mouseClick(l.Bar, Qt::RightButton, {}, QPoint(30, 10));
    EXPECT_EQ(klicks, (QList<QPoint>{QPoint(300, 10)}));
}

}  // namespace
