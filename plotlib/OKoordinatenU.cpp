#include <OKoordinatenU.h>

#include "Numbers.h"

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

}  // namespace

TKoordSys::TKoordSys(char Ursprung, char Raster, int X0, int Y0, int EinheitX, int EinheitY,
                     int PixelX, int PixelY, QChar NameX, QChar NameY, const QString& MassX,
                     const QString& MassY)
    : TKoordSysBasis(Ursprung, Raster, X0, Y0, PixelX, PixelY, NameX, NameY, MassX, MassY), EinheitX(EinheitX),
      EinheitY(EinheitY), YMin(0), YMax(0)
{
    XWerteBerechnen();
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

float TKoordSys::PixelZuX(int I) const
{
    return float((long double)(I - X0) / PixelX * EinheitX);
}

float TKoordSys::PixelZuY(int J) const
{
    return float((long double)(Y0 - J) / PixelY * EinheitY);
}

int TKoordSys::XZuPixel(float X) const
{
    return int(Round(PixelX * (long double)X / EinheitX + X0));
}

int TKoordSys::YZuPixel(float Y) const
{
    return int(Round(Y0 - PixelY * (long double)Y / EinheitY));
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

void TKoordSys::SetEinheitX(int N) { EinheitX = N; }
void TKoordSys::SetEinheitY(int N) { EinheitY = N; }

void TKoordSys::XWerteBerechnen()
{
    for (int i = 0; i <= 600; ++i)
        XWerte[i] = PixelZuX(i);
}

void TKoordSys::YWerteBerechnen()
{
    for (int j = 0; j <= 600; ++j)
        YWerte[j] = PixelZuY(j);
}

void TKoordSys::GetXWerte(std::array<float, 601>& A) const { A = XWerte; }
void TKoordSys::GetYWerte(std::array<float, 601>& A) const { A = YWerte; }

void TKoordSys::Zeichnen(Canvas* C) const
{
    Leeren(C);
    RasterZeichnen(C);
    AchsenZeichnen(C);
}

void TKoordSys::RasterZeichnen(Canvas* C) const
{
    C->Pen.Width = 1;
    C->Pen.Color = clBlack;
    const int nx = 600 / PixelX;
    const int ny = 600 / PixelY;
    switch (Raster) {
    case 'L':
    case 'S':
        C->Pen.Color = Grau;
        if (Raster == 'S')
            C->Pen.Style = PenStyle::Dot;
        for (int i = 0; i <= nx; ++i)
            Linie(C, 20 + i * PixelX, 20, 20 + i * PixelX, 620);
        for (int j = 0; j <= ny; ++j)
            Linie(C, 20, 20 + j * PixelY, 620, 20 + j * PixelY);
        C->Pen.Style = PenStyle::Solid;
        break;
    case 'P':
        for (int i = 0; i <= nx; ++i)
            for (int j = 0; j <= ny; ++j)
                C->SetPixel(20 + i * PixelX, 20 + j * PixelY, clBlack);
        break;
    default:
        break;
    }
}

void TKoordSys::AchsenZeichnen(Canvas* C) const
{
    AchsenUndPfeile(C);
    const int ax = X0 + 20;  // column of the y axis
    const int ay = Y0 + 20;  // row of the x axis
    const int nx = 600 / PixelX;
    const int ny = 600 / PixelY;

    // Ticks; the one a step right of and above the origin is red.
    for (int i = 0; i <= nx; ++i) {
        C->Pen.Color = i * PixelX == X0 + PixelX ? Rot : clBlack;
        Linie(C, 20 + i * PixelX, ay - 3, 20 + i * PixelX, ay + 4);
    }
    for (int i = ny; i >= 0; --i) {
        C->Pen.Color = i * PixelY == Y0 - PixelY ? Rot : clBlack;
        const int r = 620 - (ny - i) * PixelY;
        Linie(C, ax - 3, r, ax + 4, r);
    }
    Beschriftung(C, [this](int k, bool XAchse) { return IntToStr(k * (XAchse ? EinheitX : EinheitY)); });
}
