/*
 * Draws the bar into an off-screen image through canvas_, and paintEvent copies that image onto
 * the widget. render paints the background and every panel's frame, then, if OnDrawPanel is set,
 * lets it draw each panel and keeps only that panel's rectangle. An event filter on the parent
 * keeps the bar along the parent's bottom edge on every resize.
 */
#include "StatusBar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr TColor Hell = clWhite;
constexpr TColor Dunkel = RGB(128, 128, 128);

}  // namespace

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent), canvas_(&surface_)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Takes the parent's width, or 100 without a parent.
    resize(parent ? parent->width() : 100, DefaultHeight);
    if (parent) {
        // Without this filter, eventFilter never sees the parent's Resize events.
        parent->installEventFilter(this);
        placeAtBottom();
    }
}

void TStatusBar::SetPanelWidths(const QVector<int>& widths)
{
    Panels.clear();
    for (int w : widths)
        Panels.append(TStatusPanel{w, QString()});
    update();
}

QString TStatusBar::PanelText(int index) const
{
    return index >= 0 && index < PanelCount() ? Panels[index].Text : QString();
}

void TStatusBar::SetPanelText(int index, const QString& text)
{
    // An index out of range, or the same text again, causes no repaint.
    if (index >= 0 && index < PanelCount() && Panels[index].Text != text) {
        Panels[index].Text = text;
        update();
    }
}

// The last panel reaches to the bar's right end.
QRect TStatusBar::PanelRect(int index) const
{
    if (index < 0 || index >= PanelCount())
        return {};
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += Panels[i].Width;
    // Example: widths 100 and 80 in a bar 300 wide. Panel 1 starts at 100 and, being last, ends at
    // max(300, 180) = 300, so its content runs from x 102 to 297.
    int right = index == PanelCount() - 1 ? std::max(width(), left + Panels[index].Width) : left + Panels[index].Width;
    return QRect(QPoint(left + 2, 2), QPoint(right - 3, height() - 3));
}

void TStatusBar::render()
{
    // At least 1×1, so the image is never null for an empty widget.
    const QSize want = size().expandedTo(QSize(1, 1));
    if (surface_.size() != want)
        surface_ = QImage(want, QImage::Format_RGB32);
    surface_.fill(ToQColor(clBtnFace));
    canvas_.Pen = TPen{};
    canvas_.Brush = TBrush{clBtnFace, BrushStyle::Solid};
    canvas_.TransparentText = false;
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect r = PanelRect(i);
        // Lowered frame one pixel around the content.
        const int l = r.left() - 1, t = r.top() - 1, rr = r.right() + 1, b = r.bottom() + 1;
        canvas_.Pen.Color = Dunkel;
        canvas_.MoveTo(l, b);
        canvas_.LineTo(l, t);
        canvas_.LineTo(rr, t);
        // Dark top and left edges with light right and bottom edges give the lowered look.
        canvas_.Pen.Color = Hell;
        canvas_.LineTo(rr, b);
        canvas_.LineTo(l - 1, b);
    }
    if (!OnDrawPanel)
        return;
    // Each panel draws on a copy of the bar; only its own rectangle is taken over.
    QImage panel;
    canvas_.SetTarget(&panel);
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect r = PanelRect(i);
        // Each panel gets a fresh copy, so one panel's drawing outside its rectangle reaches
        // neither the bar nor the later panels.
        panel = surface_;
        canvas_.Pen = TPen{};
        canvas_.Brush = TBrush{clBtnFace, BrushStyle::Solid};
        canvas_.TransparentText = false;
        OnDrawPanel(&canvas_, i, r);
        QPainter p(&surface_);
        p.drawImage(r.topLeft(), panel, r);
    }
    // panel is a local, so the canvas must point back at surface_ before it ends.
    canvas_.SetTarget(&surface_);
}

void TStatusBar::Repaint()
{
    render();
    // repaint() runs paintEvent, which renders once more.
    if (isVisible())
        repaint();
}

void TStatusBar::paintEvent(QPaintEvent*)
{
    render();
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void TStatusBar::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown)
        OnMouseDown(e->button(), e->position().toPoint().x(), e->position().toPoint().y());
}

bool TStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        placeAtBottom();
    // The event is passed on and is never consumed here.
    return QWidget::eventFilter(watched, event);
}

void TStatusBar::placeAtBottom()
{
    if (QWidget* p = parentWidget())
        setGeometry(0, p->height() - height(), p->width(), height());
}
