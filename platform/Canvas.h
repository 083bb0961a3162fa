#pragma once
// A drawing surface with the classic window library's state and pixel rules:
// a stateful pen, brush and font, no antialiasing for shapes, LineTo leaves its end
// pixel, Rectangle(x1, y1, x2, y2) covers x1..x2-1 and y1..y2-1, a dotted pen of width 1
// alternates pixels (gaps in the brush colour unless the brush is clear or the
// background is transparent), a wider dotted pen draws solid. Wide pens have round ends.
// Text is drawn without antialiasing, in exactly the font colour. With the font name
// "Symbol" the text operations show each character as its Unicode twin (SymbolChar), so
// callers pass the font's codes ('p', '\u00A3', 'D', '\u00D6').
#include "Color.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class QPainter;

enum class PenStyle { Solid, Dot, Clear };
enum class PenMode { Copy, NotXor };
enum class BrushStyle { Solid, Clear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    PenStyle Style = PenStyle::Solid;
    PenMode Mode = PenMode::Copy;
};

struct TBrush {
    TColor Color = clWhite;
    BrushStyle Style = BrushStyle::Solid;
};

struct TFont {
    QString Name = QStringLiteral("Tahoma");
    // Character height in pixels (the em height, without internal leading).
    int PixelHeight = 11;
    TColor Color = clBlack;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    // Size in points at 96 dpi.
    void SetSize(int points);
    int Size() const;
    // A negative height is a character height, as in the classic library; a positive
    // height is taken as a character height as well.
    void SetHeight(int h) { PixelHeight = h < 0 ? -h : h; }
    int Height() const { return -PixelHeight; }
};

// The Qt font for a TFont (pixel size, weight, style, no hinting surprises).
class QFont;
QFont ToQFont(const TFont& f);

class Canvas {
public:
    explicit Canvas(QImage* target = nullptr);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void SetTarget(QImage* target);
    QImage* Target() const { return target_; }

    TPen Pen;
    TBrush Brush;
    TFont Font;
    // Text background: transparent when true, else filled with the brush colour
    // (a clear brush is transparent as well).
    bool TransparentText = false;

    QPoint PenPos() const { return pos_; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Polyline(const QVector<QPoint>& points);
    void Polygon(const QVector<QPoint>& points);
    void FillRect(int x1, int y1, int x2, int y2);
    void SetPixel(int x, int y, TColor c);
    // 0xFFFFFFFF outside the surface.
    TColor Pixel(int x, int y) const;

    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    // Text rotated counter-clockwise by angle degrees around its reference point (x, y),
    // the top left of the unrotated text; background always transparent.
    void TextOutRotated(int x, int y, int angleDegrees, const QString& text);

    // Copies an image with its top left at (x, y); StretchDraw scales it into the rectangle.
    void Draw(int x, int y, const QImage& image);
    void StretchDraw(int x1, int y1, int x2, int y2, const QImage& image);

    // A run of lines: between BeginRun and EndRun, LineTo with a wide pen draws through one
    // painter that stays open while the pen stays the same (the pixels are those of single
    // LineTo calls); any other drawing operation closes it first. CloseRunPainter hands the
    // surface back to readers in the middle of a run.
    void BeginRun();
    void EndRun();
    void CloseRunPainter() { closeRunPainter(); }

    // Called after every drawing operation on a target (a paint box shows the change).
    std::function<void()> OnChange;
    // When set, every operation appends one line: name, arguments and the state it used.
    QStringList* Log = nullptr;

private:
    void plot(int x, int y, TColor c, bool gap);
    void line1(int x1, int y1, int x2, int y2);
    bool stamp(QPoint from, QPoint to);
    // Callers check Log first, so that no text is built without a log.
    void log(const QString& line);
    void closeRunPainter();
    QPainter* runPainter();
    void changed();

    QImage* target_;
    QPoint pos_{0, 0};
    int dotPhase_ = 0;
    bool inRun_ = false;
    std::unique_ptr<QPainter> runPainter_;
    TPen runPen_;
};
