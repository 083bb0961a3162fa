/*
 * Draws onto a QImage in the manner of a classic window library: callers set the public Pen,
 * Brush, Font and TransparentText, then call the drawing methods, which clip to the image and do
 * nothing without a target. Lines one pixel wide are drawn pixel by pixel through line1 and plot;
 * wider lines are copied from cached stamps (stampFor), else drawn by a painter. A painter can
 * stay open across LineTo calls between BeginRun and EndRun, and every other drawing call ends it
 * first. Every call writes a text line to Log when one is set, and each call that draws fires
 * OnChange through changed().
 */
#include "Canvas.h"

#include "Text.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace {

// qRgb always sets alpha 255, so every colour written from a TColor is opaque.
QRgb rgbOf(TColor c)
{
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The match ignores case, so "SYMBOL" also routes the text through SymbolText.
bool isSymbolFont(const TFont& f)
{
    return f.Name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

// The installed twins of the fonts the layouts name; the "Symbol" font's characters are
// shown as Unicode (SymbolChar) in a font that has them.
QString familyFor(const QString& name)
{
    // The lookup ignores case; a name not in the table is passed through unchanged, and Qt's own
    // font matching picks the family.
    static const struct {
        const char* name;
        const char* family;
    } twins[] = {
        {"Symbol", "DejaVu Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
    };
    for (const auto& t : twins)
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(t.family);
    return name;
}

QString colorName(TColor c)
{
    return ToQColor(c).name();
}

// Used only for log text; a value outside the three cases logs as an empty string.
const char* penStyleName(PenStyle s)
{
    switch (s) {
    case PenStyle::Solid: return "Solid";
    case PenStyle::Dot: return "Dot";
    case PenStyle::Clear: return "Clear";
    }
    return "";
}

}  // namespace

// With 8 points: (8·96+36)/72 = 804/72 = 11 pixels. A negative size counts by its magnitude, so -8
// also gives 11.
void TFont::SetSize(int points)
{
    // Points at 96 dpi, rounded half away from zero.
    PixelHeight = (std::abs(points) * 96 + 36) / 72;
}

// The inverse, rounding half up: 11 pixels give (792+48)/96 = 8 points, so the example above comes
// back unchanged.
int TFont::Size() const
{
    return (PixelHeight * 72 + 48) / 96;
}

QFont ToQFont(const TFont& f)
{
    QFont q(familyFor(f.Name));
    // Qt ignores a pixel size below 1, so a zero or negative height is drawn at 1 pixel.
    q.setPixelSize(std::max(1, f.PixelHeight));
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    // Whole-pixel advances without kerning, so a text is as wide as its characters
    // measured one by one; one solid colour, so the pixels show the font colour.
    q.setKerning(false);
    q.setHintingPreference(QFont::PreferFullHinting);
    q.setStyleStrategy(QFont::NoAntialias);
    return q;
}

namespace {

QString penText(const TPen& p)
{
    // Colours come from QColor::name, as in "pen=#ff0000/2/Dot/NotXor".
    return QStringLiteral("pen=%1/%2/%3/%4")
        .arg(colorName(p.Color))
        .arg(p.Width)
        .arg(QLatin1String(penStyleName(p.Style)))
        .arg(p.Mode == PenMode::Copy ? QLatin1String("Copy") : QLatin1String("NotXor"));
}

QString brushText(const TBrush& b)
{
    return QStringLiteral("brush=%1/%2")
        .arg(colorName(b.Color))
        .arg(b.Style == BrushStyle::Solid ? QLatin1String("Solid") : QLatin1String("Clear"));
}

// Style letters b, i, u in that order; a plain font logs an empty last field.
QString fontText(const TFont& f)
{
    QString style;
    if (f.Bold)
        style += u'b';
    if (f.Italic)
        style += u'i';
    if (f.Underline)
        style += u'u';
    return QStringLiteral("font=%1/%2px/%3/%4").arg(f.Name).arg(f.PixelHeight).arg(colorName(f.Color), style);
}

QString pointsText(const QVector<QPoint>& points)
{
    QStringList s;
    for (const QPoint& p : points)
        s << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return s.join(u' ');
}

// A painter on the target with the pen's mode and no antialiasing.
void preparePainter(QPainter& p, const TPen& pen, bool useMode)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Fills, text and images pass false and keep the default composition, so NotXor affects only
    // shapes that pass true.
    if (useMode && pen.Mode == PenMode::NotXor)
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
}

// The Qt pen for shapes drawn by Qt: round ends and joins as a wide classic pen; a dotted
// pen of width 1 alternates pixels, a wider one is solid.
QPen qtPen(const TPen& pen)
{
    // With NoPen, Polygon and Ellipse show only the brush.
    if (pen.Style == PenStyle::Clear)
        return Qt::NoPen;
    QPen q(ToQColor(pen.Color), std::max(1, pen.Width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Qt would draw a width-0 pen as a cosmetic line, so the width is raised to 1 first.
    if (pen.Style == PenStyle::Dot && pen.Width <= 1)
        q.setDashPattern({1, 1});
    return q;
}

// The pixels a wide pen covers on a line from (0, 0) to (dx, dy), one span of columns per
// row, taken once from a painter on a scratch image: the painter's coverage of a line
// between whole-pixel points does not depend on where the line lies, so a copied stamp
// gives exactly its pixels at a fraction of the cost.
struct Stamp {
    // Dy is the row offset from the line's start point; X1..X2 is the inclusive column range in
    // that row, also relative to the start.
    struct Span {
        int Dy, X1, X2;
    };
    std::vector<Span> Rows;
    bool Valid = false;  // false: some row is not one span; the painter draws this line
};

// Lines whose stamp is taken from at most this many pixels are stamped.
constexpr int StampArea = 65536;

const Stamp& stampFor(int width, int dx, int dy)
{
    // Keyed by width, dx and dy together, so a stamp is reused for any line with the same vector,
    // wherever it lies.
    static std::unordered_map<quint64, Stamp> cache;
    static std::size_t rows = 0;
    // dx and dy are shifted by 65536 into 20-bit fields; stamp keeps |dx|, |dy| ≤ 16384 and the
    // width ≤ 64, so the fields never overlap.
    const quint64 key = (quint64(quint32(width)) << 40) | (quint64(quint32(dx + 65536)) << 20) | quint32(dy + 65536);
    const auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    // Bounds memory: every entry counts its rows plus one, so invalid stamps also count, and the
    // whole cache is dropped past 262144.
    if (rows > 262144) {
        cache.clear();
        rows = 0;
    }
    // A margin of width+4 keeps round caps inside the image. Example: width 3, dx = -10, dy = 5
    // gives margin 7, start (17, 7) and a 25×20 image.
    const int margin = width + 4;
    const QPoint from(margin + std::max(0, -dx), margin + std::max(0, -dy));
    QImage scratch(std::abs(dx) + 2 * margin + 1, std::abs(dy) + 2 * margin + 1, QImage::Format_RGB32);
    // White on black with antialiasing off, so each pixel is either fully covered or untouched.
    scratch.fill(0);
    {
        QPainter p(&scratch);
        preparePainter(p, TPen{}, false);
        TPen pen;
        pen.Color = clWhite;
        pen.Width = width;
        p.setPen(qtPen(pen));
        p.drawLine(from, from + QPoint(dx, dy));
    }
    Stamp st;
    st.Valid = true;
    for (int y = 0; y < scratch.height() && st.Valid; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        int x1 = -1, x2 = -1;
        for (int x = 0; x < scratch.width(); ++x) {
            // Any non-zero RGB bit marks a covered pixel.
            if ((row[x] & 0xFFFFFFu) == 0)
                continue;
            if (x1 < 0)
                x1 = x;
            else if (x != x2 + 1)
                st.Valid = false;
            x2 = x;
        }
        if (x1 >= 0)
            st.Rows.push_back({y - from.y(), x1 - from.x(), x2 - from.x()});
    }
    if (!st.Valid)
        st.Rows.clear();
    rows += st.Rows.size() + 1;
    // Element references of an unordered_map survive later inserts but not the clear above, so
    // stamp uses the result before asking for another.
    return cache.emplace(key, std::move(st)).first->second;
}

// Surfaces a stamp writes to directly: 32 bits per pixel, opaque colours stored as they are.
bool stampable(const QImage& target)
{
    // Limited to these formats because stamp and line1 write QRgb values straight into scanLine; a
    // device pixel ratio of 1 keeps image pixels equal to drawing coordinates.
    const QImage::Format f = target.format();
    return (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied) &&
           target.devicePixelRatio() == 1.0;
}

}  // namespace

Canvas::Canvas(QImage* target) : target_(target) {}

Canvas::~Canvas() = default;

void Canvas::SetTarget(QImage* target)
{
    // The run painter is bound to the old image and must end before the target changes.
    closeRunPainter();
    target_ = target;
}

void Canvas::BeginRun()
{
    // Only the flag is set; runPainter opens the painter when the first wide line misses its
    // stamp.
    inRun_ = true;
}

void Canvas::EndRun()
{
    closeRunPainter();
    inRun_ = false;
}

void Canvas::closeRunPainter()
{
    runPainter_.reset();
}

// The open painter of a run, set up for the current pen; a new pen opens a new one.
QPainter* Canvas::runPainter()
{
    // Only lines use this painter, so only the four pen fields decide whether it can be kept.
    if (runPainter_ && runPen_.Color == Pen.Color && runPen_.Width == Pen.Width && runPen_.Style == Pen.Style &&
        runPen_.Mode == Pen.Mode)
        return runPainter_.get();
    // Qt lets only one painter paint a device at a time, so the old one ends before the new one
    // begins.
    runPainter_.reset();
    runPainter_ = std::make_unique<QPainter>(target_);
    preparePainter(*runPainter_, Pen, true);
    runPainter_->setPen(qtPen(Pen));
    runPen_ = Pen;
    return runPainter_.get();
}

void Canvas::log(const QString& line)
{
    // Called only where Log is non-null.
    Log->append(line);
}

void Canvas::changed()
{
    if (OnChange && target_)
        OnChange();
}

void Canvas::plot(int x, int y, TColor c, bool gap)
{
    if (!target_ || x < 0 || y < 0 || x >= target_->width() || y >= target_->height())
        return;
    // The gaps of a dotted line take the brush colour, or stay untouched when the brush is clear
    // or TransparentText is set.
    if (gap) {
        if (Brush.Style == BrushStyle::Clear || TransparentText)
            return;
        c = Brush.Color;
    }
    QRgb v = rgbOf(c);
    if (Pen.Mode == PenMode::NotXor)
        v = 0xFF000000u | (~(v ^ target_->pixel(x, y)) & 0xFFFFFFu);
    target_->setPixel(x, y, v);
}

// A line of width 1 from (x1, y1) up to but without (x2, y2); a dotted pen sets every
// other pixel, continuing the pattern of the previous segment.
void Canvas::line1(int x1, int y1, int x2, int y2)
{
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    const bool dotted = Pen.Style == PenStyle::Dot;
    auto put = [&](int x, int y) {
        plot(x, y, Pen.Color, dotted && (dotPhase_ & 1));
        ++dotPhase_;
    };
    // A solid, non-dotted horizontal row on a 32-bit target is filled in one step instead of pixel
    // by pixel.
    if (dy == 0 && !dotted && Pen.Mode == PenMode::Copy && target_ && stampable(*target_)) {
        // A solid row: one fill.
        if (y1 >= 0 && y1 < target_->height()) {
            // The end point is left out in both directions: from 10 to 5 fills 6..10; a
            // zero-length row gives a > b and fills nothing.
            const int a = std::max(0, sx > 0 ? x1 : x2 + 1), b = std::min(target_->width() - 1, sx > 0 ? x2 - 1 : x1);
            if (a <= b) {
                auto* row = reinterpret_cast<QRgb*>(target_->scanLine(y1));
                std::fill(row + a, row + b + 1, rgbOf(Pen.Color));
            }
        }
        // Advances the phase as the pixel loop would, keeping the count consistent for a later
        // dotted segment.
        dotPhase_ += dx;
        return;
    }
    int x = x1, y = y1;
    if (dx >= dy) {
        // Bresenham with the error starting at half the major step; the loop runs dx times, so the
        // end pixel is skipped. (0,0) to (4,2) sets (0,0), (1,0), (2,1), (3,1).
        int e = dx / 2;
        for (int i = 0; i < dx; ++i) {
            put(x, y);
            x += sx;
            e -= dy;
            if (e < 0) {
                y += sy;
                e += dx;
            }
        }
    } else {
        int e = dy / 2;
        for (int i = 0; i < dy; ++i) {
            put(x, y);
            y += sy;
            e -= dx;
            if (e < 0) {
                x += sx;
                e += dy;
            }
        }
    }
}

void Canvas::MoveTo(int x, int y)
{
    if (Log)
        log(QStringLiteral("MoveTo(%1,%2)").arg(x).arg(y));
    pos_ = QPoint(x, y);
    // Each new path starts its dot pattern on a set pixel.
    dotPhase_ = 0;
}

void Canvas::LineTo(int x, int y)
{
    if (Log)
        log(QStringLiteral("LineTo(%1,%2) from %3,%4 %5").arg(x).arg(y).arg(pos_.x()).arg(pos_.y()).arg(penText(Pen)));
    const QPoint to(x, y);
    if (target_ && Pen.Style != PenStyle::Clear && to != pos_) {
        // Thin lines are written pixel by pixel, so the run painter is ended before line1 writes
        // to the image.
        if (Pen.Width <= 1) {
            closeRunPainter();
            line1(pos_.x(), pos_.y(), x, y);
        } else if (stamp(pos_, to)) {
        } else if (inRun_) {
            runPainter()->drawLine(pos_, to);
        } else {
            QPainter p(target_);
            preparePainter(p, Pen, true);
            p.setPen(qtPen(Pen));
            p.drawLine(pos_, to);
        }
    }
    // The position moves even when nothing was drawn (clear pen or no target), so the next segment
    // starts at the right place.
    pos_ = to;
    changed();
}

// A wide solid line by its stamp; false where the painter must draw it.
bool Canvas::stamp(QPoint from, QPoint to)
{
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    // Matches the scratch image's extra size, so the test bounds the stamp image to StampArea
    // pixels: width 3 gives margin 15; 100×100 is 115·115 = 13225 (stamped), 300×200 is 315·215 =
    // 67725 (painter).
    const int margin = 2 * (Pen.Width + 4) + 1;
    if (Pen.Mode != PenMode::Copy || Pen.Width > 64 || std::abs(dx) > 16384 || std::abs(dy) > 16384 ||
        (std::abs(dx) + margin) * (std::abs(dy) + margin) > StampArea || !stampable(*target_))
        return false;
    const Stamp& st = stampFor(Pen.Width, dx, dy);
    if (!st.Valid)
        return false;
    // Stamp spans are written straight into scan lines, so the run painter is ended before any
    // write.
    closeRunPainter();
    const QRgb color = rgbOf(Pen.Color);
    const int w = target_->width(), h = target_->height();
    for (const Stamp::Span& sp : st.Rows) {
        const int y = from.y() + sp.Dy;
        if (y < 0 || y >= h)
            continue;
        // Each span is clipped to the image separately, since the stamp may stick out on any side.
        const int x1 = std::max(0, from.x() + sp.X1), x2 = std::min(w - 1, from.x() + sp.X2);
        if (x1 > x2)
            continue;
        auto* row = reinterpret_cast<QRgb*>(target_->scanLine(y));
        std::fill(row + x1, row + x2 + 1, color);
    }
    return true;
}

void Canvas::Polyline(const QVector<QPoint>& points)
{
    closeRunPainter();
    if (Log)
        log(QStringLiteral("Polyline(%1) %2").arg(pointsText(points), penText(Pen)));
    if (!target_ || points.size() < 2 || Pen.Style == PenStyle::Clear)
        return;
    // The dot phase runs on across the vertices. line1 skips each segment's end, so the final
    // point stays unset; the painter's round caps draw it when the pen is wide.
    if (Pen.Width <= 1) {
        dotPhase_ = 0;
        for (qsizetype i = 1; i < points.size(); ++i)
            line1(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
    } else {
        QPainter p(target_);
        preparePainter(p, Pen, true);
        p.setPen(qtPen(Pen));
        p.drawPolyline(points.constData(), int(points.size()));
    }
    changed();
}

void Canvas::Polygon(const QVector<QPoint>& points)
{
    closeRunPainter();
    if (Log)
        log(QStringLiteral("Polygon(%1) %2 %3").arg(pointsText(points), penText(Pen), brushText(Brush)));
    if (!target_ || points.size() < 2)
        return;
    // The fill is drawn first without an outline and with the even-odd rule; the outline then goes
    // on top and uses the pen's mode.
    if (Brush.Style == BrushStyle::Solid) {
        QPainter p(target_);
        preparePainter(p, Pen, true);
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(Brush.Color));
        p.drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
    }
    if (Pen.Style != PenStyle::Clear) {
        if (Pen.Width <= 1) {
            dotPhase_ = 0;
            for (qsizetype i = 0; i < points.size(); ++i) {
                const QPoint& a = points[i];
                // The modulo adds the closing edge from the last point back to the first.
                const QPoint& b = points[(i + 1) % points.size()];
                line1(a.x(), a.y(), b.x(), b.y());
            }
        } else {
            QPainter p(target_);
            preparePainter(p, Pen, true);
            p.setPen(qtPen(Pen));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(points.constData(), int(points.size()));
        }
    }
    changed();
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    closeRunPainter();
    if (Log)
        log(QStringLiteral("Rectangle(%1,%2,%3,%4) %5 %6")
                .arg(x1).arg(y1).arg(x2).arg(y2).arg(penText(Pen), brushText(Brush)));
    // Corners may come in either order; the rectangle then covers x1..x2-1 and y1..y2-1 and must
    // be at least one pixel wide and high.
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (!target_ || x2 - x1 < 1 || y2 - y1 < 1)
        return;
    const bool pen = Pen.Style != PenStyle::Clear;
    const bool thin = Pen.Width <= 1;
    if (Brush.Style == BrushStyle::Solid) {
        // With a thin pen, the fill stays one pixel inside the outline, so no pixel is drawn
        // twice, which under NotXor would cancel out. x1 = 0, x2 = 10 gives outline columns 0 and
        // 9 and fill 1..8.
        QRect inside = pen && thin ? QRect(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2)
                                   : QRect(x1, y1, x2 - x1, y2 - y1);
        if (inside.isValid()) {
            QPainter p(target_);
            preparePainter(p, Pen, true);
            p.fillRect(inside, ToQColor(Brush.Color));
        }
    }
    if (pen) {
        if (thin) {
            dotPhase_ = 0;
            const int r = x2 - 1, b = y2 - 1;
            // A one-pixel-wide or one-pixel-high rectangle is a single line; line1 skips its end,
            // so plot adds it and continues the dot phase.
            if (r == x1 || b == y1) {
                line1(x1, y1, r, b);
                plot(r, b, Pen.Color, Pen.Style == PenStyle::Dot && (dotPhase_ & 1));
            } else {
                line1(x1, y1, r, y1);
                line1(r, y1, r, b);
                line1(r, b, x1, b);
                line1(x1, b, x1, y1);
            }
        } else {
            QPainter p(target_);
            preparePainter(p, Pen, true);
            p.setPen(qtPen(Pen));
            p.setBrush(Qt::NoBrush);
            // An aliased Qt outline covers one pixel beyond its rectangle, so the size shrinks by
            // one to end at x2-1 and y2-1.
            p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        }
    }
    changed();
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    closeRunPainter();
    if (Log)
        log(QStringLiteral("Ellipse(%1,%2,%3,%4) %5 %6")
                .arg(x1).arg(y1).arg(x2).arg(y2).arg(penText(Pen), brushText(Brush)));
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (!target_ || x2 - x1 < 1 || y2 - y1 < 1)
        return;
    QPainter p(target_);
    preparePainter(p, Pen, true);
    p.setPen(qtPen(Pen));
    if (Brush.Style == BrushStyle::Solid)
        p.setBrush(ToQColor(Brush.Color));
    else
        p.setBrush(Qt::NoBrush);
    // An aliased Qt outline covers its rectangle plus one pixel: x1..x2-1.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    changed();
}

void Canvas::FillRect(int x1, int y1, int x2, int y2)
{
    closeRunPainter();
    if (Log)
        log(QStringLiteral("FillRect(%1,%2,%3,%4) %5").arg(x1).arg(y1).arg(x2).arg(y2).arg(brushText(Brush)));
    // Unlike Rectangle, corners are not reordered: reversed corners draw nothing. The fill ignores
    // the pen's NotXor mode.
    if (!target_ || x2 <= x1 || y2 <= y1 || Brush.Style != BrushStyle::Solid)
        return;
    QPainter p(target_);
    preparePainter(p, Pen, false);
    p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(Brush.Color));
    changed();
}

void Canvas::SetPixel(int x, int y, TColor c)
{
    closeRunPainter();
    if (Log)
        log(QStringLiteral("SetPixel(%1,%2,%3)").arg(x).arg(y).arg(colorName(c)));
    if (!target_ || x < 0 || y < 0 || x >= target_->width() || y >= target_->height())
        return;
    // Written directly with the given colour, ignoring Pen.Mode.
    target_->setPixel(x, y, rgbOf(c));
    changed();
}

TColor Canvas::Pixel(int x, int y) const
{
    // Ends the run painter before the image is read; out-of-range points and a missing target
    // return 0xFFFFFFFF.
    const_cast<Canvas*>(this)->closeRunPainter();
    if (!target_ || x < 0 || y < 0 || x >= target_->width() || y >= target_->height())
        return 0xFFFFFFFFu;
    return FromQColor(QColor(target_->pixel(x, y)));
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    closeRunPainter();
    const bool opaque = !TransparentText && Brush.Style == BrushStyle::Solid;
    if (Log)
        log(QStringLiteral("TextOut(%1,%2,\"%3\") %4 bg=%5")
                .arg(x).arg(y).arg(text, fontText(Font),
                                   opaque ? colorName(Brush.Color) : QStringLiteral("transparent")));
    const QFont font = ToQFont(Font);
    const QFontMetrics fm(font);
    // Symbol text is converted before it is measured, so the width matches the glyphs actually
    // drawn.
    const QString shown = isSymbolFont(Font) ? SymbolText(text) : text;
    const int w = fm.horizontalAdvance(shown);
    if (target_ && !text.isEmpty()) {
        QPainter p(target_);
        preparePainter(p, Pen, false);
        if (opaque)
            p.fillRect(QRect(x, y, w, fm.height()), ToQColor(Brush.Color));
        p.setFont(font);
        p.setPen(ToQColor(Font.Color));
        // Drawing at the baseline y+ascent makes y the top of the text cell, the same top as the
        // background box.
        p.drawText(x, y + fm.ascent(), shown);
    }
    // Moves the position to the text's right end even with no target or empty text, where the
    // width is 0.
    pos_ = QPoint(x + w, y);
    changed();
}

int Canvas::TextWidth(const QString& text) const
{
    const QString shown = isSymbolFont(Font) ? SymbolText(text) : text;
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(shown);
}

int Canvas::TextHeight(const QString&) const
{
    // The font's line height, whatever the text.
    return QFontMetrics(ToQFont(Font)).height();
}

void Canvas::TextOutRotated(int x, int y, int angleDegrees, const QString& text)
{
    closeRunPainter();
    if (Log)
        log(QStringLiteral("TextOutRotated(%1,%2,%3,\"%4\") %5")
                .arg(x).arg(y).arg(angleDegrees).arg(text, fontText(Font)));
    if (!target_ || text.isEmpty())
        return;
    const QFont font = ToQFont(Font);
    const QString shown = isSymbolFont(Font) ? SymbolText(text) : text;
    QPainter p(target_);
    preparePainter(p, Pen, false);
    p.setFont(font);
    p.setPen(ToQColor(Font.Color));
    p.translate(x, y);
    // Qt's positive rotation turns clockwise on a y-down image, so the angle is negated to turn
    // positive angles counter-clockwise. Neither a background is filled nor the position moved.
    p.rotate(-angleDegrees);
    p.drawText(0, QFontMetrics(font).ascent(), shown);
    changed();
}

void Canvas::Draw(int x, int y, const QImage& image)
{
    closeRunPainter();
    if (Log)
        log(QStringLiteral("Draw(%1,%2) %3x%4").arg(x).arg(y).arg(image.width()).arg(image.height()));
    if (!target_ || image.isNull())
        return;
    QPainter p(target_);
    preparePainter(p, Pen, false);
    // Drawn with the default composition, so the image's alpha blends with the target regardless
    // of the pen's mode.
    p.drawImage(x, y, image);
    changed();
}

void Canvas::StretchDraw(int x1, int y1, int x2, int y2, const QImage& image)
{
    closeRunPainter();
    if (Log)
        log(QStringLiteral("StretchDraw(%1,%2,%3,%4) %5x%6")
                .arg(x1).arg(y1).arg(x2).arg(y2).arg(image.width()).arg(image.height()));
    if (!target_ || image.isNull() || x2 <= x1 || y2 <= y1)
        return;
    QPainter p(target_);
    preparePainter(p, Pen, false);
    // x2 and y2 are exclusive; with smooth transform off, stretching repeats pixels instead of
    // filtering.
    p.drawImage(QRect(x1, y1, x2 - x1, y2 - y1), image);
    changed();
}
