#include "OKoordinatenU.h"

#include "Numbers.h"

#include <KoordSysBasisU.h>

#include <algorithm>
#include <cmath>

TKoordSys* KoordSys = nullptr;
bool KoordOk = false;

namespace {

constexpr TColor Grau = RGB(128, 128, 128);
constexpr TColor Rot = RGB(255, 0, 0);

void Linie(Canvas* C, int X1, int Y1, int X2, int Y2)
{
    C->MoveTo(X1, Y1);
    C->LineTo(X2, Y2);
}

// Label of k unit steps; a unit that is not whole (0,1 or 0,5) keeps one decimal.
QString Marke(int k, float Einheit)
{
    const long double wert = (long double)k * Einheit;
    const bool ganz = Einheit == std::trunc(Einheit);
    return FloatToStrF(wert, 7, ganz ? 0 : 1);
}

}  // namespace

TKoordSys::TKoordSys(char Ursprung, char Raster, int X0, int Y0, int PixelX, int PixelY, float EinheitX,
                     float EinheitY, QChar NameX, QChar NameY, const QString& MassX, const QString& MassY)
    : Ursprung(Ursprung), Raster(Raster), X0(X0), Y0(Y0), PixelX(PixelX), PixelY(PixelY), EinheitX(EinheitX),
      EinheitY(EinheitY), NameX(NameX), NameY(NameY), MassX(Masstext(MassX)), MassY(Masstext(MassY)), YMin(0),
      YMax(0)
{
    for (int nr = 1; nr <= 5; ++nr)
        XWerteBerechnen(nr, 1);
    BereichSetzen();
}

// The visible y range of 15 steps for the origin kind.
void TKoordSys::BereichSetzen()
{
    switch (Ursprung) {
    case 'L':
    case 'U':
        YMin = 0;
        YMax = float(15.0L * EinheitY);
        break;
    case 'M':
    case 'O':
        YMin = float(-7.5L * EinheitY);
        YMax = float(7.5L * EinheitY);
        break;
    default:
        YMin = 0;
        YMax = 0;
    }
}

float TKoordSys::PixelZuX(float X) const
{
    return float(((long double)X - X0) / PixelX * EinheitX);
}

void TKoordSys::SetUrsprung(char C)
{
    Ursprung = C;
    if (C == 'O') {  // left middle
        X0 = 0;
        Y0 = 300;
    } else if (!UrsprungPixel(C, X0, Y0)) {
        return;
    }
    PixelX = 40;
    PixelY = 40;
    BereichSetzen();
}

void TKoordSys::SetRaster(char C) { Raster = C; }
void TKoordSys::SetEinheitX(float E) { EinheitX = E; }
void TKoordSys::SetEinheitY(float E) { EinheitY = E; }

void TKoordSys::XWerteBerechnen(int Nr, std::uint8_t Dichte)
{
    if (Nr < 1 || Nr > 5 || Dichte == 0)
        return;
    TArg& a = XWerte[Nr];
    a.resize(std::size_t(600) * Dichte + 1);
    for (std::size_t j = 0; j < a.size(); ++j)
        a[j] = PixelZuX(float(j) / Dichte);
}

void TKoordSys::GetXWerte(int Nr, TArg& A) const
{
    if (Nr < 1 || Nr > 5)
        A.clear();
    else
        A = XWerte[Nr];
}

void TKoordSys::XWerteBerechnen()
{
    for (int nr = 1; nr <= 5; ++nr)
        XWerteBerechnen(nr, std::uint8_t(std::max<std::size_t>(XWerte[nr].size() / 600, 1)));
}

void TKoordSys::GetXWerte(TArg& A) const
{
    GetXWerte(AktFkt >= 1 && AktFkt <= 5 ? AktFkt : 1, A);
}

void TKoordSys::Zeichnen(Canvas* C) const
{
    KoordKastenLeeren(C);
    RasterZeichnen(C);
    AchsenZeichnen(C);
}

void TKoordSys::RasterZeichnen(Canvas* C) const
{
    C->Pen.Width = 1;
    C->Pen.Color = clBlack;
    if (PixelX <= 0 || PixelY <= 0)
        return;
    const int ax = X0 + 20;
    const int ay = Y0 + 20;
    // Grid columns and rows through the origin, inside 20..620.
    auto erste = [](int Achse, int Schritt) {
        int c = Achse;
        while (c - Schritt >= 20)
            c -= Schritt;
        while (c < 20)
            c += Schritt;
        return c;
    };
    switch (Raster) {
    case 'L':
        C->Pen.Color = Grau;
        for (int c = erste(ax, PixelX); c <= 620; c += PixelX)
            Linie(C, c, 20, c, 620);
        for (int r = erste(ay, PixelY); r <= 620; r += PixelY)
            Linie(C, 20, r, 620, r);
        break;
    case 'P':
        for (int c = erste(ax, PixelX); c <= 620; c += PixelX)
            for (int r = erste(ay, PixelY); r <= 620; r += PixelY)
                C->SetPixel(c, r, clBlack);
        break;
    default:
        break;
    }
}

// Font, captions, axes and the choice and places of the labels are the library's; the
// ticks run from the origin both ways and a label keeps a decimal of a unit step.
void TKoordSys::AchsenZeichnen(Canvas* C) const
{
    KoordSchriftSetzen(C);
    KoordAchsenMalen(C, X0, Y0, 600, NameX, NameY, MassX, MassY);
    const int ax = X0 + 20;  // column of the y axis
    const int ay = Y0 + 20;  // row of the x axis

    // Ticks counted from the origin both ways; the one a step right of and the one a step
    // above the origin are red.
    if (PixelX > 0) {
        for (int p = 0; p <= 600 / PixelX; ++p) {
            C->Pen.Color = p == 1 ? Rot : clBlack;
            Linie(C, ax + p * PixelX, ay - 3, ax + p * PixelX, ay + 4);
            C->Pen.Color = clBlack;
            if (ax - p * PixelX > 0)
                Linie(C, ax - p * PixelX, ay - 3, ax - p * PixelX, ay + 4);
        }
    }
    if (PixelY > 0) {
        for (int p = 0; p <= 600 / PixelY; ++p) {
            C->Pen.Color = clBlack;
            Linie(C, ax - 3, ay + p * PixelY, ax + 4, ay + p * PixelY);
            C->Pen.Color = p == 1 ? Rot : clBlack;
            if (ay - p * PixelY > 0)
                Linie(C, ax - 3, ay - p * PixelY, ax + 4, ay - p * PixelY);
        }
    }
    C->Pen.Color = clBlack;

    C->TextOut(ax - 9, ay + 2, QStringLiteral("0"));

    KoordMarkenSetzen(
        Ursprung, X0, Y0, PixelX, PixelY, [&](int k) { KoordXMarke(C, X0, Y0, PixelX, k, Marke(k, EinheitX)); },
        [&](int k) { KoordYMarke(C, X0, Y0, PixelY, k, Marke(k, EinheitY)); });
}
