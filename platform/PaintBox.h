#pragma once
// A paint box: a widget with a persistent surface. A repaint request runs OnPaint into
// the surface, which first shows the parent's background; drawing on the canvas between repaints lands on the surface and is shown
// at the next flush (Pause flushes).
#include "Canvas.h"

#include <QWidget>
#include <functional>

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);
    ~PaintBox() override;

    Canvas* GetCanvas() { return &canvas_; }
    const QImage& Surface() const { return surface_; }

    // Box colour (the canvas brush before each OnPaint) and box font.
    TColor Color = clWhite;
    TFont Font;

    std::function<void()> OnPaint;
    // Mouse handlers with box coordinates; button is Qt::LeftButton or Qt::RightButton.
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseDown;
    std::function<void(Qt::KeyboardModifiers, int x, int y)> OnMouseMove;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseUp;

    // Asks for OnPaint at the next paint; Repaint runs it at once.
    void Invalidate();
    void Repaint();
    // Shows what was drawn on the surface at once.
    void Flush();
    // Drawing landed on the surface since OnPaint last ran, so a repaint would change it.
    bool DrawnSinceRepaint() const { return drawnSince_; }
    // How often OnPaint ran.
    int RepaintCount() const { return repaints_; }

    // Every paint box alive (Pause flushes them all).
    static void FlushAll();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void runOnPaint();
    void ensureSurface();

    QImage surface_;
    Canvas canvas_;
    bool dirty_ = true;
    bool painting_ = false;
    bool drawnSince_ = false;
    bool showPending_ = false;
    int repaints_ = 0;
};
