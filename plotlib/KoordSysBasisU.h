#pragma once
// The body of a coordinate system of a square plot area of Seite pixels (600 in the
// library's plot box) that starts 20 pixels in from the left and top edge of its box:
// plot columns and rows run 0..Seite, row 0 at the top. Mapping, world values of the
// columns and rows, and the drawing of grid, axes, ticks and tick labels.
#include "Canvas.h"

#include <QChar>
#include <QString>
#include <array>

// A unit text as the system keeps it: cut to 10 characters, a non-empty one in brackets,
// the whole again cut to 10.
QString Masstext(const QString& Text);

// Pieces of the drawing that a coordinate system with other unit types (Kurvio5's) shares
// with TKoordSysBasis. The origin lies at plot column X0, row Y0 of a plot square of Seite
// pixels, 20 pixels in from the left and top edge of the 640 x 640 box.

// The origin pixel of origin 'L' (bottom left), 'M' (middle) or 'U' (bottom middle) of the
// 600-pixel plot square; false, and X0 and Y0 unchanged, for another origin.
bool UrsprungPixel(char Ursprung, int& X0, int& Y0);
// Clears the box: white pen, the canvas's brush.
void KoordKastenLeeren(Canvas* C);
// Black Tahoma 8, upright and plain: the font of the axes' lettering.
void KoordSchriftSetzen(Canvas* C);
// The captions (letter, blank, unit text) and the two axes with arrow heads, in black.
void KoordAchsenMalen(Canvas* C, int X0, int Y0, int Seite, QChar NameX, QChar NameY, const QString& MassX,
                      const QString& MassY);
// Text as the label of grid step k of Pixel pixels: under the x axis, centred on its tick,
// or right of the y axis, centred on its tick.
void KoordXMarke(Canvas* C, int X0, int Y0, int Pixel, int k, const QString& Text);
void KoordYMarke(Canvas* C, int X0, int Y0, int Pixel, int k, const QString& Text);

// The grid steps that get a label in the 600-pixel plot box: 1, 5 and 10 on both axes; for
// origin 'L' also 15, 20 and 25 where they lie inside the plot square, for 'U' on the y
// axis. XMarke(k) and YMarke(k) write the label of step k.
template <class FX, class FY>
void KoordMarkenSetzen(char Ursprung, int X0, int Y0, int PixelX, int PixelY, FX XMarke, FY YMarke)
{
    for (int k : {1, 5, 10}) {
        XMarke(k);
        YMarke(k);
    }
    if (Ursprung == 'L') {
        for (int k : {15, 20, 25}) {
            if (X0 + 20 + k * PixelX < 620)
                XMarke(k);
            if (Y0 + 20 - k * PixelY > 20)
                YMarke(k);
        }
    } else if (Ursprung == 'U') {
        for (int k : {15, 20, 25})
            YMarke(k);
    }
}

class TKoordSysBasis {
public:
    // Stores the values and fills XWerte; the visible y range is left to the caller.
    TKoordSysBasis(char Ursprung, char Raster, int X0, int Y0, int EinheitX, int EinheitY, int PixelX, int PixelY,
                   QChar NameX, QChar NameY, const QString& MassX, const QString& MassY, int Seite = 600);

    char Ursprung;  // 'L' bottom left, 'M' middle, 'U' bottom middle
    char Raster;    // 'P' points, 'L' grey lines, 'S' grey dotted lines, other: none
    int X0;         // origin column
    int Y0;         // origin row
    int EinheitX;   // value per grid step
    int EinheitY;
    int PixelX;     // pixels per grid step
    int PixelY;
    QChar NameX;
    QChar NameY;
    QString MassX;  // empty or beginning with '[', at most 10 characters
    QString MassY;
    std::array<float, 601> XWerte{};  // world x of every column 0..Seite
    std::array<float, 601> YWerte{};  // world y of every row, filled by YWerteBerechnen
    int YMin = 0;   // visible world y range
    int YMax = 0;

    float PixelZuX(int I) const;
    float PixelZuY(int J) const;
    int XZuPixel(float X) const;
    int YZuPixel(float Y) const;

    void XWerteBerechnen();
    void YWerteBerechnen();
    void GetXWerte(std::array<float, 601>& A) const { A = XWerte; }
    void GetYWerte(std::array<float, 601>& A) const { A = YWerte; }

    int GetYMin() const { return YMin; }
    int GetYMax() const { return YMax; }
    char GetUrsprung() const { return Ursprung; }
    char GetRaster() const { return Raster; }
    int GetX0() const { return X0; }
    int GetY0() const { return Y0; }
    int GetEinheitX() const { return EinheitX; }
    int GetEinheitY() const { return EinheitY; }
    int GetPixelX() const { return PixelX; }
    int GetPixelY() const { return PixelY; }
    QChar GetNameX() const { return NameX; }
    QChar GetNameY() const { return NameY; }
    QString GetMassX() const { return MassX; }
    QString GetMassY() const { return MassY; }

protected:
    // Clears the 640 x 640 box: white pen, the canvas's brush.
    void KastenLeeren(Canvas* C) const;
    // Grid over the plot square; 'S' draws only when MitPunktlinien.
    void RasterMalen(Canvas* C, bool MitPunktlinien) const;
    // Captions, axes with arrow heads, ticks (the one a step right of and above the origin
    // red) and the "0", in black Tahoma 8; the tick labels are the caller's (XMarke, YMarke).
    void AchsenMalen(Canvas* C) const;
    // The same in the canvas's font, without the "0".
    void AchsenStricheMalen(Canvas* C) const;
    // Label of grid step k on the x or y axis (k * EinheitX, k * EinheitY, or Text), in the
    // canvas's font.
    void XMarke(Canvas* C, int k) const;
    void YMarke(Canvas* C, int k) const;
    void XMarke(Canvas* C, int k, const QString& Text) const;

    int Seite;  // pixels of the plot square
};
