/*
 * A widget that keeps its picture in a QImage surface its canvas draws on. OnPaint redraws the
 * surface when paintEvent finds the box dirty or resized, or at once through Repaint. Drawing
 * outside OnPaint sets drawnSince_ and queues a single update, so it appears after the drawing
 * handler returns. paintEvent copies the surface to the screen, and a static list of live boxes
 * lets FlushAll show every box.
 */
#include "PaintBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace {
std::vector<PaintBox*>& allBoxes()
{
    // The constructor adds each box and the destructor removes it.
    static std::vector<PaintBox*> boxes;
    return boxes;
}
}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent), canvas_(&surface_)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // OnPaint's own drawing is ignored here because paintEvent shows it anyway. showPending_ lets
    // many draws queue one update, and paintEvent clears it, so a queued call that finds it
    // cleared does nothing.
    canvas_.OnChange = [this] {
        if (painting_)
            return;
        drawnSince_ = true;
        // Shown once the handler that draws is done, unless a repaint shows it before.
        if (!showPending_) {
            showPending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (showPending_)
                        update();
                },
                Qt::QueuedConnection);
        }
    };
    ensureSurface();
    allBoxes().push_back(this);
}

PaintBox::~PaintBox()
{
    auto& boxes = allBoxes();
    boxes.erase(std::remove(boxes.begin(), boxes.end(), this), boxes.end());
}

void PaintBox::ensureSurface()
{
    // A zero-sized widget still gets a 1×1 image. On a size change the old picture is copied to
    // the top left of the new one, and dirty_ asks OnPaint to redraw.
    const QSize want = size().expandedTo(QSize(1, 1));
    if (surface_.size() == want)
        return;
    QImage fresh(want, QImage::Format_RGB32);
    fresh.fill(ToQColor(Color));
    if (!surface_.isNull()) {
        QPainter p(&fresh);
        p.drawImage(0, 0, surface_);
    }
    surface_ = fresh;
    dirty_ = true;
}

void PaintBox::runOnPaint()
{
    ensureSurface();
    dirty_ = false;
    drawnSince_ = false;
    ++repaints_;
    // The area under the box shows through where the handler does not paint.
    const QWidget* under = parentWidget();
    surface_.fill(under ? under->palette().color(under->backgroundRole()) : ToQColor(Color));
    canvas_.Brush = TBrush{Color, BrushStyle::Solid};
    canvas_.TransparentText = false;
    canvas_.Font = Font;
    if (OnPaint) {
        // Restored also when OnPaint throws, so a nested run leaves painting_ as it found it.
        const bool was = painting_;
        painting_ = true;
        try {
            OnPaint();
        } catch (...) {
            painting_ = was;
            throw;
        }
        painting_ = was;
    }
}

void PaintBox::Invalidate()
{
    dirty_ = true;
    update();
}

void PaintBox::Repaint()
{
    runOnPaint();
    Flush();
}

void PaintBox::Flush()
{
    if (painting_ || !isVisible())
        return;
    repaint();
}

void PaintBox::FlushAll()
{
    // A flush may run handlers that create or delete boxes: work on a copy.
    const std::vector<PaintBox*> boxes = allBoxes();
    for (PaintBox* box : boxes)
        if (std::find(allBoxes().begin(), allBoxes().end(), box) != allBoxes().end())
            box->Flush();
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (dirty_ || surface_.size() != size().expandedTo(QSize(1, 1)))
        runOnPaint();
    canvas_.CloseRunPainter();
    showPending_ = false;
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void PaintBox::resizeEvent(QResizeEvent*)
{
    ensureSurface();
}

namespace {
bool leftOrRight(Qt::MouseButton b)
{
    return b == Qt::LeftButton || b == Qt::RightButton;
}
}  // namespace

void PaintBox::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown && leftOrRight(e->button()))
        OnMouseDown(e->button(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove)
        OnMouseMove(e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (OnMouseUp && leftOrRight(e->button()))
        OnMouseUp(e->button(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
}
