#pragma once
// Coordinate system of a 640 x 640 plot box: the 600 x 600 plot area starts 20 pixels in
// from the left and top edge; plot columns and rows run 0..600, row 0 at the top.
// The body of every program's TKoordSys (unit OKoordinatenU); a program varies the
// visible range, the grid and the axes through the virtual routines.
#include "Canvas.h"

#include <QChar>
#include <QString>
#include <array>

class TKoordSysBasis {
public:
    // Unit texts longer than 10 characters are cut; a non-empty text t is kept as
    // "[" + t + "]", itself cut to 10 characters. Fills XWerte and the visible y range.
    TKoordSysBasis(char Ursprung, char Raster, int X0, int Y0, int EinheitX, int EinheitY,
              int PixelX, int PixelY, QChar NameX, QChar NameY, const QString& MassX,
              const QString& MassY);
    virtual ~TKoordSysBasis() = default;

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
    std::array<float, 601> XWerte{};  // world x of every column
    std::array<float, 601> YWerte{};  // world y of every row, filled by YWerteBerechnen
    int YMin;       // visible world y range
    int YMax;

    float PixelZuX(int I) const;
    float PixelZuY(int J) const;
    int XZuPixel(float X) const;
    int YZuPixel(float Y) const;

    // 'L', 'M' and 'U' also set the origin pixel, 20 pixels per step and the y range.
    void SetUrsprung(char C);
    void SetRaster(char C);
    void SetEinheitX(int N);
    void SetEinheitY(int N);
    // Axis letters and unit texts; a unit text is kept as the constructor keeps it.
    void SetNameX(QChar C);
    void SetNameY(QChar C);
    void SetMassX(const QString& Text);
    void SetMassY(const QString& Text);

    void XWerteBerechnen();
    void YWerteBerechnen();
    void GetXWerte(std::array<float, 601>& A) const;
    void GetYWerte(std::array<float, 601>& A) const;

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

    // Clears the box (white pen, the canvas's brush), then grid and axes.
    void Zeichnen(Canvas* C) const;
    virtual void RasterZeichnen(Canvas* C) const;
    virtual void AchsenZeichnen(Canvas* C) const;

protected:
    // YMin and YMax for the origin kind.
    virtual void BereichSetzen();
    // Axis captions, axes with arrow heads and ticks, in pen and font as they are.
    void AchsenUndStriche(Canvas* C) const;
    // Tick label Text of step k, centred under the x tick or beside the y tick.
    void XMarke(Canvas* C, int k, const QString& Text) const;
    void YMarke(Canvas* C, int k, const QString& Text) const;
};
