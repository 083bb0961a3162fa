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
