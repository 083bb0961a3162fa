/*
 * Implements Kurvio1's coordinate system on the library base: a visible y range fixed by the
 * origin, x values shifted by StartMin, and axis labels offset by it.
 */
#include "OKoordinatenU.h"

#include "GlobalU.h"
#include "Numbers.h"

TKoordSys* KoordSys = nullptr;
bool KoordOk = false;

TKoordSys::TKoordSys(char Ursprung, char Raster, int X0, int Y0, int EinheitX, int EinheitY, int PixelX,
                     int PixelY, QChar NameX, QChar NameY, const QString& MassX, const QString& MassY)
    : TKoordSysBasis(Ursprung, Raster, X0, Y0, EinheitX, EinheitY, PixelX, PixelY, NameX, NameY, MassX, MassY)
{
    // Any other origin keeps whatever YMin and YMax the base constructor left.
    if (Ursprung == 'L' || Ursprung == 'U') {
        YMax = 15 * EinheitY;
    } else if (Ursprung == 'M') {
        YMin = -15 * EinheitY;
        YMax = 15 * EinheitY;
    }
}

void TKoordSys::XWerteBerechnen(int Offset)
{
    // There are 601 entries, one per plot column 0..600, matching the size of XWerte.
    for (int i = 0; i <= 600; ++i)
        XWerte[i] = PixelZuX(i) + Offset;
}

void TKoordSys::Zeichnen(Canvas* C) const
{
    KastenLeeren(C);
    RasterZeichnen(C);
    AchsenZeichnen(C);
}

void TKoordSys::RasterZeichnen(Canvas* C) const
{
    RasterMalen(C, false);
}

void TKoordSys::AchsenZeichnen(Canvas* C) const
{
    C->Font.Color = clBlack;
    AchsenStricheMalen(C);
    // At the origin, where the library writes "0".
    C->TextOut(X0 + 20 - 9, Y0 + 20 + 2, IntToStr(StartMin));
    for (int k : {1, 5, 10}) {
        XMarke(C, k, IntToStr(StartMin + k * EinheitX));
        YMarke(C, k);
    }
}
