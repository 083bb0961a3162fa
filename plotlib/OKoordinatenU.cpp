#include <OKoordinatenU.h>

#include <GlobalU.h>

TKoordSys* KoordSys = nullptr;
bool KoordOk = false;

TKoordSys::TKoordSys(char Ursprung, char Raster, int X0, int Y0, int EinheitX, int EinheitY,
                     int PixelX, int PixelY, QChar NameX, QChar NameY, const QString& MassX,
                     const QString& MassY)
    : TKoordSysBasis(Ursprung, Raster, X0, Y0, EinheitX, EinheitY, PixelX, PixelY, NameX, NameY, MassX, MassY)
{
    BereichSetzen();
}

// The visible y range of 20 pixels per step for the origin kind.
void TKoordSys::BereichSetzen()
{
    switch (Ursprung) {
    case 'L':
    case 'U':
        YMin = 0;
        YMax = 30 * EinheitY;
        break;
    case 'M':
        YMin = -15 * EinheitY;
        YMax = 15 * EinheitY;
        break;
    default:
        YMin = 0;
        YMax = 0;
    }
}

void TKoordSys::SetUrsprung(char C)
{
    Ursprung = C;
    switch (C) {
    case 'L':
        X0 = 0;
        Y0 = 600;
        break;
    case 'M':
        X0 = 300;
        Y0 = 300;
        break;
    case 'U':
        X0 = 300;
        Y0 = 600;
        break;
    default:
        return;
    }
    PixelX = 20;
    PixelY = 20;
    BereichSetzen();
}

void TKoordSys::SetRaster(char C) { Raster = C; }
void TKoordSys::SetEinheitX(int N) { EinheitX = N; }
void TKoordSys::SetEinheitY(int N) { EinheitY = N; }
void TKoordSys::SetNameX(QChar C) { NameX = C; }
void TKoordSys::SetNameY(QChar C) { NameY = C; }
void TKoordSys::SetMassX(const QString& Text) { MassX = Masstext(Text); }
void TKoordSys::SetMassY(const QString& Text) { MassY = Masstext(Text); }

void TKoordSys::Zeichnen(Canvas* C) const
{
    KastenLeeren(C);
    RasterZeichnen(C);
    AchsenZeichnen(C);
}

void TKoordSys::RasterZeichnen(Canvas* C) const
{
    RasterMalen(C, PunktlinienRaster);
}

void TKoordSys::AchsenZeichnen(Canvas* C) const
{
    AchsenMalen(C);
    // Tick labels: steps 1, 5 and 10, for 'L' and 'U' also 15, 20 and 25 where they fit.
    const int ax = X0 + 20;
    const int ay = Y0 + 20;
    for (int k : {1, 5, 10}) {
        XMarke(C, k);
        YMarke(C, k);
    }
    if (Ursprung == 'L') {
        for (int k : {15, 20, 25}) {
            if (ax + k * PixelX < 620)
                XMarke(C, k);
            if (ay - k * PixelY > 20)
                YMarke(C, k);
        }
    } else if (Ursprung == 'U') {
        for (int k : {15, 20, 25})
            YMarke(C, k);
    }
}
