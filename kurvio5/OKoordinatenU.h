#pragma once
// Kurvio5's coordinate system of a 640 x 640 plot box: 40 pixels per grid step, single
// unit steps, four origins, and one argument array per function slot, because every
// function is sampled at its own density k (600·k + 1 samples, sample j at column j/k).
#include "Canvas.h"
#include "GlobalU.h"

#include <QChar>
#include <QString>
#include <array>

class TKoordSys {
public:
    // Unit texts as the library keeps them ("[" + text + "]", at most 10 characters).
    // Every argument array gets 601 entries (density 1).
    TKoordSys(char Ursprung, char Raster, int X0, int Y0, int PixelX, int PixelY, float EinheitX,
              float EinheitY, QChar NameX, QChar NameY, const QString& MassX, const QString& MassY);

    char Ursprung;  // 'L' bottom left, 'M' middle, 'O' left middle, 'U' bottom middle
    char Raster;    // 'P' points, 'L' grey lines, other: none
    int X0;         // origin column
    int Y0;         // origin row
    int PixelX;     // pixels per grid step
    int PixelY;
    float EinheitX;  // value per grid step
    float EinheitY;
    QChar NameX;
    QChar NameY;
    QString MassX;  // empty or beginning with '[', at most 10 characters
    QString MassY;
    std::array<TArg, 6> XWerte;  // 1..5: argument of every sample of that slot
    float YMin;     // visible world y range
    float YMax;

    // X may be a fractional column.
    float PixelZuX(float X) const;

    // 'L', 'M', 'O' and 'U' also set the origin pixel, 40 pixels per step and the y range
    // with the current EinheitY; the argument arrays are not recomputed.
    void SetUrsprung(char C);
    void SetRaster(char C);
    void SetEinheitX(float E);
    void SetEinheitY(float E);

    // Slot Nr (1..5) gets 600·Dichte + 1 arguments, entry j at column j/Dichte.
    void XWerteBerechnen(int Nr, std::uint8_t Dichte);
    // A copy of the arguments of slot Nr; empty for a slot outside 1..5.
    void GetXWerte(int Nr, TArg& A) const;
    // The library's forms that the exercise window calls: every slot anew at the density
    // it has, and a copy of the slot of the current function AktFkt (slot 1 without one).
    void XWerteBerechnen();
    void GetXWerte(TArg& A) const;

    float GetYMin() const { return YMin; }
    float GetYMax() const { return YMax; }
    char GetUrsprung() const { return Ursprung; }
    char GetRaster() const { return Raster; }
    int GetX0() const { return X0; }
    int GetY0() const { return Y0; }
    float GetEinheitX() const { return EinheitX; }
    float GetEinheitY() const { return EinheitY; }
    int GetPixelX() const { return PixelX; }
    int GetPixelY() const { return PixelY; }
    QChar GetNameX() const { return NameX; }
    QChar GetNameY() const { return NameY; }
    QString GetMassX() const { return MassX; }
    QString GetMassY() const { return MassY; }

    // Clears the box (white pen, the canvas's brush), then grid and axes.
    void Zeichnen(Canvas* C) const;
    void RasterZeichnen(Canvas* C) const;
    void AchsenZeichnen(Canvas* C) const;

private:
    void BereichSetzen();
};

// The coordinate system of the open window; nullptr while none is open.
extern TKoordSys* KoordSys;
// The coordinate-system dialog was closed with OK in its last showing.
extern bool KoordOk;
