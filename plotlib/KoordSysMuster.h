#pragma once
// The coordinate system of a square plot area of S pixels that starts 20 pixels in from
// the left and top edge of its box: plot columns and rows run 0..S, row 0 at the top.
// The library's system has S = 600; smaller plot boxes use the same mapping and drawing.
#include "Canvas.h"
#include "Numbers.h"

#include <QChar>
#include <QString>
#include <array>

// A unit text as the system keeps it: cut to 10 characters, a non-empty one in brackets,
// the whole again cut to 10.
inline QString Masstext(const QString& Text)
{
    const QString t = Text.left(10);
    if (t.isEmpty())
        return t;
    return (QLatin1Char('[') + t + QLatin1Char(']')).left(10);
}

template <int S>
class TKoordSysMuster {
public:
    static constexpr int Seite = S;  // pixels of the plot square

    // Stores the values and fills XWerte; the visible y range is left to the caller.
    TKoordSysMuster(char Ursprung, char Raster, int X0, int Y0, int EinheitX, int EinheitY, int PixelX,
                    int PixelY, QChar NameX, QChar NameY, const QString& MassX, const QString& MassY)
        : Ursprung(Ursprung), Raster(Raster), X0(X0), Y0(Y0), EinheitX(EinheitX), EinheitY(EinheitY),
          PixelX(PixelX), PixelY(PixelY), NameX(NameX), NameY(NameY), MassX(Masstext(MassX)),
          MassY(Masstext(MassY))
    {
        XWerteBerechnen();
    }

    char Ursprung;  // 'L' bottom left, 'M' middle, 'U' bottom middle
    char Raster;    // 'P' points, 'L' grey lines, 'S' grey dotted lines, other: none
    int X0;         // origin column
    int Y0;         // origin row
    int EinheitX;   // value per grid step
    int EinheitY;
    int PixelX;     // pixels per grid step
    int PixelY;
    QChar NameX;
    QChar NameY;
    QString MassX;  // empty or beginning with '[', at most 10 characters
    QString MassY;
    std::array<float, S + 1> XWerte{};  // world x of every column
    std::array<float, S + 1> YWerte{};  // world y of every row, filled by YWerteBerechnen
    int YMin = 0;   // visible world y range
    int YMax = 0;

    float PixelZuX(int I) const { return float((long double)(I - X0) / PixelX * EinheitX); }
    float PixelZuY(int J) const { return float((long double)(Y0 - J) / PixelY * EinheitY); }
    int XZuPixel(float X) const { return int(Round(PixelX * (long double)X / EinheitX + X0)); }
    int YZuPixel(float Y) const { return int(Round(Y0 - PixelY * (long double)Y / EinheitY)); }

    void XWerteBerechnen()
    {
        for (int i = 0; i <= S; ++i)
            XWerte[i] = PixelZuX(i);
    }
    void YWerteBerechnen()
    {
        for (int j = 0; j <= S; ++j)
            YWerte[j] = PixelZuY(j);
    }
    void GetXWerte(std::array<float, S + 1>& A) const { A = XWerte; }
    void GetYWerte(std::array<float, S + 1>& A) const { A = YWerte; }

    int GetYMin() const { return YMin; }
    int GetYMax() const { return YMax; }
    char GetUrsprung() const { return Ursprung; }
    char GetRaster() const { return Raster; }
    int GetX0() const { return X0; }
    int GetY0() const { return Y0; }
    int GetEinheitX() const { return EinheitX; }
    int GetEinheitY() const { return EinheitY; }
    int GetPixelX() const { return PixelX; }
    int GetPixelY() const { return PixelY; }
    QChar GetNameX() const { return NameX; }
    QChar GetNameY() const { return NameY; }
    QString GetMassX() const { return MassX; }
    QString GetMassY() const { return MassY; }

protected:
    // Grid over the plot square; 'S' draws only when MitPunktlinien.
    void RasterMalen(Canvas* C, bool MitPunktlinien) const
    {
        C->Pen.Width = 1;
        C->Pen.Color = clBlack;
        const int nx = S / PixelX;
        const int ny = S / PixelY;
        if (Raster == 'L' || (Raster == 'S' && MitPunktlinien)) {
            C->Pen.Color = RGB(128, 128, 128);
            if (Raster == 'S')
                C->Pen.Style = PenStyle::Dot;
            for (int i = 0; i <= nx; ++i)
                Linie(C, 20 + i * PixelX, 20, 20 + i * PixelX, 20 + S);
            for (int j = 0; j <= ny; ++j)
                Linie(C, 20, 20 + j * PixelY, 20 + S, 20 + j * PixelY);
            C->Pen.Style = PenStyle::Solid;
        } else if (Raster == 'P') {
            for (int i = 0; i <= nx; ++i)
                for (int j = 0; j <= ny; ++j)
                    C->SetPixel(20 + i * PixelX, 20 + j * PixelY, clBlack);
        }
    }

    // Captions, axes with arrow heads, ticks (the one a step right of and above the origin
    // red) and the "0"; the tick labels are the caller's (XMarke, YMarke).
    void AchsenMalen(Canvas* C) const
    {
        C->Pen.Width = 1;
        C->Pen.Color = clBlack;
        C->Font.Color = clBlack;
        C->Font.Name = QStringLiteral("Tahoma");
        C->Font.SetSize(8);
        C->Font.Bold = false;
        C->Font.Italic = false;
        C->Font.Underline = false;

        const int ax = X0 + 20;  // column of the y axis
        const int ay = Y0 + 20;  // row of the x axis
        const int e = S + 38;    // right end of the x axis
        const int nx = S / PixelX;
        const int ny = S / PixelY;

        const QString TextX = NameX + QLatin1Char(' ') + MassX;
        C->TextOut(e - C->TextWidth(TextX), ay + 5, TextX);
        C->TextOut(ax + 8, 3, NameY + QLatin1Char(' ') + MassY);

        Linie(C, 10, ay, e - 12, ay);
        C->MoveTo(e - 13, ay - 3);
        C->LineTo(e - 13, ay + 3);
        C->LineTo(e, ay);
        C->LineTo(e - 13, ay - 3);
        Linie(C, ax, S + 30, ax, 14);
        C->MoveTo(ax - 3, 15);
        C->LineTo(ax + 4, 15);
        C->LineTo(ax, 2);
        C->LineTo(ax - 3, 15);

        const TColor rot = RGB(255, 0, 0);
        for (int i = 0; i <= nx; ++i) {
            C->Pen.Color = i * PixelX == X0 + PixelX ? rot : clBlack;
            Linie(C, 20 + i * PixelX, ay - 3, 20 + i * PixelX, ay + 4);
        }
        for (int i = ny; i >= 0; --i) {
            C->Pen.Color = i * PixelY == Y0 - PixelY ? rot : clBlack;
            const int r = 20 + S - (ny - i) * PixelY;
            Linie(C, ax - 3, r, ax + 4, r);
        }
        C->Pen.Color = clBlack;

        C->TextOut(ax - 9, ay + 2, QStringLiteral("0"));
    }

    // Label of grid step k on the x or y axis, in the font AchsenMalen set.
    void XMarke(Canvas* C, int k) const
    {
        const QString t = IntToStr(k * EinheitX);
        C->TextOut(X0 + 20 + k * PixelX - C->TextWidth(t) / 2, Y0 + 24, t);
    }
    void YMarke(Canvas* C, int k) const
    {
        const QString t = IntToStr(k * EinheitY);
        C->TextOut(X0 + 25, Y0 + 20 - k * PixelY - C->TextHeight(t) / 2, t);
    }

private:
    static void Linie(Canvas* C, int X1, int Y1, int X2, int Y2)
    {
        C->MoveTo(X1, Y1);
        C->LineTo(X2, Y2);
    }
};
