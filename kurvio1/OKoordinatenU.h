#pragma once
// The coordinate system of a scenario window: the library's system with 15 steps of
// EinheitY visible above an origin at the bottom, x values shifted by the start minute,
// no dotted grid, and axes lettered in the canvas's own font with the labels 1, 5 and 10.
#include <KoordSysBasisU.h>

class TKoordSys : public TKoordSysBasis {
public:
    // Unit texts as the library keeps them; fills XWerte without a shift and the visible
    // y range: 0..15 steps for 'L' and 'U', -15..15 steps for 'M'.
    TKoordSys(char Ursprung, char Raster, int X0, int Y0, int EinheitX, int EinheitY, int PixelX, int PixelY,
              QChar NameX, QChar NameY, const QString& MassX, const QString& MassY);

    void SetRaster(char C) { Raster = C; }
    void SetEinheitX(int N) { EinheitX = N; }
    void SetEinheitY(int N) { EinheitY = N; }

    // XWerte[i] := PixelZuX(i) + Offset; the windows pass StartMin.
    void XWerteBerechnen(int Offset = 0);

    // Clears the box (white pen, the canvas's brush), then grid and axes.
    void Zeichnen(Canvas* C) const;
    // 'L' grey lines, 'P' black points; any other grid, 'S' included, draws nothing.
    void RasterZeichnen(Canvas* C) const;
    // Pen and font colour black, the font as the canvas has it; StartMin at the origin,
    // StartMin + k * EinheitX and k * EinheitY for k = 1, 5, 10.
    void AchsenZeichnen(Canvas* C) const;
};

// The coordinate system of the open window; nullptr while none is open.
extern TKoordSys* KoordSys;
// The coordinate-system dialog was closed with OK in its last showing.
extern bool KoordOk;
