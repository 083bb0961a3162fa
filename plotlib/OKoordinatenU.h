#pragma once
// Coordinate system of a 640 x 640 plot box: the 600 x 600 plot area starts 20 pixels in
// from the left and top edge; plot columns and rows run 0..600, row 0 at the top.
#include <KoordSysBasisU.h>

class TKoordSys : public TKoordSysBasis {
public:
    // Unit texts longer than 10 characters are cut; a non-empty text t is kept as
    // "[" + t + "]", itself cut to 10 characters. Fills XWerte and the visible y range.
    TKoordSys(char Ursprung, char Raster, int X0, int Y0, int EinheitX, int EinheitY,
              int PixelX, int PixelY, QChar NameX, QChar NameY, const QString& MassX,
              const QString& MassY);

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
