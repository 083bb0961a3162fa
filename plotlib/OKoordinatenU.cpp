/*
 * Implements the plot box's coordinate system on top of TKoordSysBasis. The constructor and
 * SetUrsprung derive the visible y range from the origin code, while the other setters only store
 * fields. Drawing clears the box, then paints the grid and then the axes.
 */
#include <OKoordinatenU.h>

#include <GlobalU.h>

// Stays nullptr until a window creates its system; the dialog and table code check for that.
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
        // The origin sits at the bottom, so 30 steps of 20 pixels fill the 600 rows upward;
        // EinheitY 10 gives 0..300, and 'M' below gives -150..150.
        YMax = 30 * EinheitY;
        break;
    case 'M':
        YMin = -15 * EinheitY;
        YMax = 15 * EinheitY;
        break;
    default:
        // Any other origin code leaves an empty range of 0..0.
        YMin = 0;
        YMax = 0;
    }
}

void TKoordSys::SetUrsprung(char C)
{
    Ursprung = C;
    // When UrsprungPixel rejects the code, the code is still stored but origin pixel, spacing and
    // range stay as they were.
    if (!UrsprungPixel(C, X0, Y0))
        return;
    PixelX = 20;
    // Spacing goes back to 20 pixels per step, the spacing BereichSetzen's 30 steps assume.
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
    // The grid comes before the axes, so the axes are drawn over it.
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
    // The two callbacks draw the x and y tick marks at each position k that KoordMarkenSetzen
    // computes from origin and spacing.
    KoordMarkenSetzen(
        Ursprung, X0, Y0, PixelX, PixelY, [&](int k) { XMarke(C, k); }, [&](int k) { YMarke(C, k); });
}
