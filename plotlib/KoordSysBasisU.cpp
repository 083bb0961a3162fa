#include <KoordSysBasisU.h>

#include "Numbers.h"

namespace {

constexpr TColor Grau = RGB(128, 128, 128);
constexpr TColor Rot = RGB(255, 0, 0);

QString Masstext(const QString& Text)
{
    const QString t = Text.left(10);
    if (t.isEmpty())
        return t;
    return (QLatin1Char('[') + t + QLatin1Char(']')).left(10);
}

void Linie(Canvas* C, int X1, int Y1, int X2, int Y2)
{
    C->MoveTo(X1, Y1);
    C->LineTo(X2, Y2);
}

}  // namespace

TKoordSysBasis::TKoordSysBasis(char Ursprung, char Raster, int X0, int Y0, int EinheitX, int EinheitY,
                     int PixelX, int PixelY, QChar NameX, QChar NameY, const QString& MassX,
                     const QString& MassY)
    : Ursprung(Ursprung), Raster(Raster), X0(X0), Y0(Y0), EinheitX(EinheitX),
      EinheitY(EinheitY), PixelX(PixelX), PixelY(PixelY), NameX(NameX), NameY(NameY),
      MassX(Masstext(MassX)), MassY(Masstext(MassY)), YMin(0), YMax(0)
{
    XWerteBerechnen();
    BereichSetzen();
}

// The visible y range of 20 pixels per step for the origin kind.
void TKoordSysBasis::BereichSetzen()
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

float TKoordSysBasis::PixelZuX(int I) const
{
    return float((long double)(I - X0) / PixelX * EinheitX);
}

float TKoordSysBasis::PixelZuY(int J) const
{
    return float((long double)(Y0 - J) / PixelY * EinheitY);
}

int TKoordSysBasis::XZuPixel(float X) const
{
    return int(Round(PixelX * (long double)X / EinheitX + X0));
}

int TKoordSysBasis::YZuPixel(float Y) const
{
    return int(Round(Y0 - PixelY * (long double)Y / EinheitY));
}

void TKoordSysBasis::SetUrsprung(char C)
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

void TKoordSysBasis::SetRaster(char C) { Raster = C; }
void TKoordSysBasis::SetEinheitX(int N) { EinheitX = N; }
void TKoordSysBasis::SetEinheitY(int N) { EinheitY = N; }
void TKoordSysBasis::SetNameX(QChar C) { NameX = C; }
void TKoordSysBasis::SetNameY(QChar C) { NameY = C; }
void TKoordSysBasis::SetMassX(const QString& Text) { MassX = Masstext(Text); }
void TKoordSysBasis::SetMassY(const QString& Text) { MassY = Masstext(Text); }

void TKoordSysBasis::XWerteBerechnen()
{
    for (int i = 0; i <= 600; ++i)
        XWerte[i] = PixelZuX(i);
}

void TKoordSysBasis::YWerteBerechnen()
{
    for (int j = 0; j <= 600; ++j)
        YWerte[j] = PixelZuY(j);
}

void TKoordSysBasis::GetXWerte(std::array<float, 601>& A) const { A = XWerte; }
void TKoordSysBasis::GetYWerte(std::array<float, 601>& A) const { A = YWerte; }

void TKoordSysBasis::Zeichnen(Canvas* C) const
{
    C->Pen.Width = 1;
    C->Pen.Color = clWhite;
    C->Rectangle(0, 0, 640, 640);
    RasterZeichnen(C);
    AchsenZeichnen(C);
}

void TKoordSysBasis::RasterZeichnen(Canvas* C) const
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

void TKoordSysBasis::AchsenZeichnen(Canvas* C) const
{
    C->Pen.Width = 1;
    C->Pen.Color = clBlack;
    C->Font.Color = clBlack;
    C->Font.Name = QStringLiteral("Tahoma");
    C->Font.SetSize(8);
    C->Font.Bold = false;
    C->Font.Italic = false;
    C->Font.Underline = false;
    AchsenUndStriche(C);

    const int ax = X0 + 20;
    const int ay = Y0 + 20;
    C->TextOut(ax - 9, ay + 2, QStringLiteral("0"));
    auto xMarke = [&](int k) { XMarke(C, k, IntToStr(k * EinheitX)); };
    auto yMarke = [&](int k) { YMarke(C, k, IntToStr(k * EinheitY)); };
    for (int k : {1, 5, 10}) {
        xMarke(k);
        yMarke(k);
    }
    if (Ursprung == 'L') {
        for (int k : {15, 20, 25}) {
            if (ax + k * PixelX < 620)
                xMarke(k);
            if (ay - k * PixelY > 20)
                yMarke(k);
        }
    } else if (Ursprung == 'U') {
        for (int k : {15, 20, 25})
            yMarke(k);
    }
}

void TKoordSysBasis::AchsenUndStriche(Canvas* C) const
{
    const int ax = X0 + 20;  // column of the y axis
    const int ay = Y0 + 20;  // row of the x axis
    const int nx = 600 / PixelX;
    const int ny = 600 / PixelY;

    // Captions: letter, blank, unit text.
    const QString TextX = NameX + QLatin1Char(' ') + MassX;
    C->TextOut(638 - C->TextWidth(TextX), ay + 5, TextX);
    C->TextOut(ax + 8, 3, NameY + QLatin1Char(' ') + MassY);

    // Axes with arrow heads.
    Linie(C, 10, ay, 626, ay);
    C->MoveTo(625, ay - 3);
    C->LineTo(625, ay + 3);
    C->LineTo(638, ay);
    C->LineTo(625, ay - 3);
    Linie(C, ax, 630, ax, 14);
    C->MoveTo(ax - 3, 15);
    C->LineTo(ax + 4, 15);
    C->LineTo(ax, 2);
    C->LineTo(ax - 3, 15);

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
    C->Pen.Color = clBlack;
}

void TKoordSysBasis::XMarke(Canvas* C, int k, const QString& Text) const
{
    C->TextOut(X0 + 20 + k * PixelX - C->TextWidth(Text) / 2, Y0 + 24, Text);
}

void TKoordSysBasis::YMarke(Canvas* C, int k, const QString& Text) const
{
    C->TextOut(X0 + 25, Y0 + 20 - k * PixelY - C->TextHeight(Text) / 2, Text);
}
