/*
 * Draws and maps a square coordinate plot. The free functions are the pieces other systems share:
 * origin pixels, clearing, lettering font, axes and tick labels. TKoordSysBasis stores one
 * system's origin, units and grid, converts between plot pixels and world values, and draws its
 * grid and axes through those pieces. The constructor fills XWerte at once, while YWerte stays
 * zero until YWerteBerechnen runs. Clearing has to come before any other drawing, and XMarke and
 * YMarke use whatever font is set, which AchsenMalen makes Tahoma 8.
 */
#include <KoordSysBasisU.h>

#include "Numbers.h"

#include <algorithm>

namespace {

void Linie(Canvas* C, int X1, int Y1, int X2, int Y2)
{
    C->MoveTo(X1, Y1);
    C->LineTo(X2, Y2);
}

}  // namespace

// Examples: "m" gives "[m]"; "abcdefghij" gives "[abcdefghi", losing its closing bracket to the
// second cut.
QString Masstext(const QString& Text)
{
    const QString t = Text.left(10);
    if (t.isEmpty())
        return t;
    return (QLatin1Char('[') + t + QLatin1Char(']')).left(10);
}

// The values are plot coordinates; the matching box pixel lies 20 further right and down.
bool UrsprungPixel(char Ursprung, int& X0, int& Y0)
{
    switch (Ursprung) {
    case 'L':
        X0 = 0;
        Y0 = 600;
        return true;
    case 'M':
        X0 = 300;
        Y0 = 300;
        return true;
    case 'U':
        X0 = 300;
        Y0 = 600;
        return true;
    default:
        return false;
    }
}

// The 640 x 640 rectangle also covers the 20-pixel margins, where the arrow heads and captions lie
// outside the plot square.
void KoordKastenLeeren(Canvas* C)
{
    C->Pen.Width = 1;
    C->Pen.Color = clWhite;
    C->Rectangle(0, 0, 640, 640);
}

void KoordSchriftSetzen(Canvas* C)
{
    C->Font.Color = clBlack;
    C->Font.Name = QStringLiteral("Tahoma");
    C->Font.SetSize(8);
    C->Font.Bold = false;
    C->Font.Italic = false;
    C->Font.Underline = false;
}

void KoordAchsenMalen(Canvas* C, int X0, int Y0, int Seite, QChar NameX, QChar NameY, const QString& MassX,
                      const QString& MassY)
{
    C->Pen.Width = 1;
    C->Pen.Color = clBlack;
    const int ax = X0 + 20;    // column of the y axis
    const int ay = Y0 + 20;    // row of the x axis
    const int e = Seite + 38;  // right end of the x axis

    // Captions: letter, blank, unit text.
    const QString TextX = NameX + QLatin1Char(' ') + MassX;
    // The x caption ends at the arrow tip e, just below the axis; the y caption stands at the top
    // edge, 8 pixels right of the axis.
    C->TextOut(e - C->TextWidth(TextX), ay + 5, TextX);
    C->TextOut(ax + 8, 3, NameY + QLatin1Char(' ') + MassY);

    // Axes with arrow heads.
    Linie(C, 10, ay, e - 12, ay);
    // Arrow head: an outlined triangle from a 6-pixel upright base at e - 13 to its tip at e.
    C->MoveTo(e - 13, ay - 3);
    C->LineTo(e - 13, ay + 3);
    C->LineTo(e, ay);
    C->LineTo(e - 13, ay - 3);
    // The y axis runs from 10 pixels below the plot square (Seite + 30) up to row 14; its head has
    // its base at row 15 and its tip at row 2.
    Linie(C, ax, Seite + 30, ax, 14);
    C->MoveTo(ax - 3, 15);
    C->LineTo(ax + 4, 15);
    C->LineTo(ax, 2);
    C->LineTo(ax - 3, 15);
}

void KoordXMarke(Canvas* C, int X0, int Y0, int Pixel, int k, const QString& Text)
{
    // Centred on the tick at X0 + 20 + k * Pixel, 4 pixels below the x axis; X0 = 0, Pixel = 20
    // and k = 5 centre the text on column 120.
    C->TextOut(X0 + 20 + k * Pixel - C->TextWidth(Text) / 2, Y0 + 24, Text);
}

void KoordYMarke(Canvas* C, int X0, int Y0, int Pixel, int k, const QString& Text)
{
    C->TextOut(X0 + 25, Y0 + 20 - k * Pixel - C->TextHeight(Text) / 2, Text);
}

TKoordSysBasis::TKoordSysBasis(char Ursprung, char Raster, int X0, int Y0, int EinheitX, int EinheitY, int PixelX,
                               int PixelY, QChar NameX, QChar NameY, const QString& MassX, const QString& MassY,
                               int Seite)
    : Ursprung(Ursprung), Raster(Raster), X0(X0), Y0(Y0), EinheitX(EinheitX), EinheitY(EinheitY), PixelX(PixelX),
      PixelY(PixelY), NameX(NameX), NameY(NameY), MassX(Masstext(MassX)), MassY(Masstext(MassY)),
      Seite(std::clamp(Seite, 0, 600))  // at most the 601 stored columns
{
    XWerteBerechnen();
}

float TKoordSysBasis::PixelZuX(int I) const
{
    // Worked in long double; X0 = 300, PixelX = 20 and EinheitX = 2 turn column 350 into (350 -
    // 300) / 20 * 2 = 5. PixelX must not be 0.
    return float((long double)(I - X0) / PixelX * EinheitX);
}

float TKoordSysBasis::PixelZuY(int J) const
{
    // Rows grow downwards, so Y0 - J makes rows above the origin positive: Y0 = 600, PixelY = 30
    // and EinheitY = 1 turn row 540 into 2.
    return float((long double)(Y0 - J) / PixelY * EinheitY);
}

int TKoordSysBasis::XZuPixel(float X) const
{
    // Inverse of PixelZuX, rounded to a whole column by Round; EinheitX must not be 0.
    return int(Round(PixelX * (long double)X / EinheitX + X0));
}

int TKoordSysBasis::YZuPixel(float Y) const
{
    return int(Round(Y0 - PixelY * (long double)Y / EinheitY));
}

void TKoordSysBasis::XWerteBerechnen()
{
    // The fields are public, so XWerte has to be computed again after X0, PixelX, EinheitX or
    // Seite change.
    for (int i = 0; i <= Seite; ++i)
        XWerte[i] = PixelZuX(i);
}

void TKoordSysBasis::YWerteBerechnen()
{
    for (int j = 0; j <= Seite; ++j)
        YWerte[j] = PixelZuY(j);
}

void TKoordSysBasis::KastenLeeren(Canvas* C) const
{
    KoordKastenLeeren(C);
}

void TKoordSysBasis::RasterMalen(Canvas* C, bool MitPunktlinien) const
{
    C->Pen.Width = 1;
    C->Pen.Color = clBlack;
    // nx counts whole grid steps in the square: Seite 600 and PixelX 25 give 24, with lines at box
    // columns 20, 45, ..., 620. The grid starts at the square's edge, not at the origin.
    const int nx = Seite / PixelX;
    const int ny = Seite / PixelY;
    if (Raster == 'L' || (Raster == 'S' && MitPunktlinien)) {
        C->Pen.Color = RGB(128, 128, 128);
        if (Raster == 'S')
            C->Pen.Style = PenStyle::Dot;
        for (int i = 0; i <= nx; ++i)
            Linie(C, 20 + i * PixelX, 20, 20 + i * PixelX, 20 + Seite);
        for (int j = 0; j <= ny; ++j)
            Linie(C, 20, 20 + j * PixelY, 20 + Seite, 20 + j * PixelY);
        // Back to solid so that the axes drawn next are not dotted.
        C->Pen.Style = PenStyle::Solid;
    } else if (Raster == 'P') {
        // 'P' marks only the grid crossings, one black pixel each.
        for (int i = 0; i <= nx; ++i)
            for (int j = 0; j <= ny; ++j)
                C->SetPixel(20 + i * PixelX, 20 + j * PixelY, clBlack);
    }
}

void TKoordSysBasis::AchsenMalen(Canvas* C) const
{
    // The font is set first so the captions and the "0" come out in Tahoma 8; the "0" sits 9
    // pixels left of the origin and 2 below the x axis.
    KoordSchriftSetzen(C);
    AchsenStricheMalen(C);
    C->TextOut(X0 + 20 - 9, Y0 + 20 + 2, QStringLiteral("0"));
}

void TKoordSysBasis::AchsenStricheMalen(Canvas* C) const
{
    KoordAchsenMalen(C, X0, Y0, Seite, NameX, NameY, MassX, MassY);
    const int ax = X0 + 20;  // column of the y axis
    const int ay = Y0 + 20;  // row of the x axis
    const int nx = Seite / PixelX;
    const int ny = Seite / PixelY;

    // Ticks; the one a step right of and above the origin is red.
    const TColor rot = RGB(255, 0, 0);
    for (int i = 0; i <= nx; ++i) {
        // Red when the tick's column equals X0 + PixelX: with X0 = 300 and PixelX = 20, i = 16
        // gives column 320.
        C->Pen.Color = i * PixelX == X0 + PixelX ? rot : clBlack;
        Linie(C, 20 + i * PixelX, ay - 3, 20 + i * PixelX, ay + 4);
    }
    for (int i = ny; i >= 0; --i) {
        C->Pen.Color = i * PixelY == Y0 - PixelY ? rot : clBlack;
        // Ticks are laid from the bottom edge upwards in PixelY steps; Seite 600 and PixelY 35
        // give ny = 17 and tick rows 25, 60, ..., 620.
        const int r = 20 + Seite - (ny - i) * PixelY;
        Linie(C, ax - 3, r, ax + 4, r);
    }
    C->Pen.Color = clBlack;
}

void TKoordSysBasis::XMarke(Canvas* C, int k) const
{
    // The label is the world value of the step: k = 5 and EinheitX = 2 give "10".
    XMarke(C, k, IntToStr(k * EinheitX));
}

void TKoordSysBasis::XMarke(Canvas* C, int k, const QString& Text) const
{
    KoordXMarke(C, X0, Y0, PixelX, k, Text);
}

void TKoordSysBasis::YMarke(Canvas* C, int k) const
{
    KoordYMarke(C, X0, Y0, PixelY, k, IntToStr(k * EinheitY));
}
