#pragma once
// An owner-drawn status bar: a row of panels of given widths. The bar paints its
// background and each panel's lowered frame in the button-face colour; OnDrawPanel then
// draws a panel's content onto the bar's canvas inside the panel's rectangle. A click
// reports the button and the position in the bar.
#include "Canvas.h"

#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>

struct TStatusPanel {
    int Width = 50;
    QString Text;
};

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    // Placed at the bottom of its parent, over the parent's full width.
    explicit TStatusBar(QWidget* parent = nullptr);

    static constexpr int DefaultHeight = 23;

    QVector<TStatusPanel> Panels;

    // Sets the panels' widths (and empties their texts).
    void SetPanelWidths(const QVector<int>& widths);
    int PanelCount() const { return int(Panels.size()); }
    // Panel text, "" for a panel that does not exist.
    QString PanelText(int index) const;
    // Stores the text; the bar shows it at its next paint.
    void SetPanelText(int index, const QString& text);
    // Rectangle for the panel's content in bar pixels (inside its frame).
    QRect PanelRect(int index) const;

    // Paints the bar at once (frames, background, every OnDrawPanel).
    void Repaint();
    // The last painted picture of the bar.
    const QImage& Surface() const { return surface_; }

    std::function<void(Canvas* canvas, int index, const QRect& rect)> OnDrawPanel;
    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    void placeAtBottom();

    QImage surface_;
    Canvas canvas_;
};
