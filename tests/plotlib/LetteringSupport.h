#pragma once
// The text outputs a canvas logged, read back for the lettering tests.
#include "Canvas.h"

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

struct TextAusgabe {
    int X = 0;
    int Y = 0;
    QString Text;
    QString Schrift;
    int Pixel = 0;  // character height
    QString Farbe;  // "#rrggbb"
    bool Fett = false;
};

inline std::vector<TextAusgabe> TextAusgaben(const QStringList& log)
{
    static const QRegularExpression re(
        QStringLiteral("^TextOut\\((-?\\d+),(-?\\d+),\"(.*)\"\\) font=([^/]*)/(\\d+)px/(#[0-9a-f]{6})/(\\w*)"));
    std::vector<TextAusgabe> r;
    for (const QString& line : log) {
        const QRegularExpressionMatch m = re.match(line);
        if (m.hasMatch())
            r.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3), m.captured(4),
                         m.captured(5).toInt(), m.captured(6), m.captured(7).contains(u'b')});
    }
    return r;
}

inline QString Texte(const std::vector<TextAusgabe>& a)
{
    QString s;
    for (const TextAusgabe& t : a)
        s += t.Text;
    return s;
}

// Width of a text in a font as the canvas measures it.
inline int Breite(const QString& text, const QString& schrift, int punkte, bool fett = true)
{
    Canvas c;
    c.Font.Name = schrift;
    c.Font.SetSize(punkte);
    c.Font.Bold = fett;
    return c.TextWidth(text);
}

inline int Hoehe(const QString& schrift, int punkte, bool fett = true)
{
    Canvas c;
    c.Font.Name = schrift;
    c.Font.SetSize(punkte);
    c.Font.Bold = fett;
    return c.TextHeight(QStringLiteral("X"));
}

// Opaque pixels of colour farbe in rows von..bis - 1 of a lettering surface.
inline int FarbPixel(const QImage& bild, int von, int bis, TColor farbe)
{
    int n = 0;
    for (int y = von; y < bis; ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixelColor(x, y).alpha() == 255 && FromQColor(bild.pixelColor(x, y)) == farbe;
    return n;
}
