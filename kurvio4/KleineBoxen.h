#pragma once
// The coordinate system and function record of the small graph boxes of both halves:
// a plot square of S pixels (210 or 360) 20 pixels in from the box's left and top edge,
// one sample per plot column 0..S. No setters, no cursor, no value table.
#include "Color.h"
#include "Numbers.h"

#include <KoordSysBasisU.h>
#include <OFktBasisU.h>

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

template <int S>
class TKleinKoordSys : private TKoordSysBasis {
    static_assert(S > 0 && S <= 600);

public:
    // Arguments as the library's system takes them; the visible y range is -5..5 steps
    // for origin 'M' and 0..0 for any other.
    TKleinKoordSys(char Ursprung, char Raster, int X0, int Y0, int EinheitX, int EinheitY, int PixelX,
                   int PixelY, QChar NameX, QChar NameY, const QString& MassX, const QString& MassY)
        : TKoordSysBasis(Ursprung, Raster, X0, Y0, EinheitX, EinheitY, PixelX, PixelY, NameX, NameY, MassX, MassY,
                         S)
    {
        if (Ursprung == 'M') {
            YMin = -5 * EinheitY;
            YMax = 5 * EinheitY;
        }
    }

    using TKoordSysBasis::PixelZuX;
    using TKoordSysBasis::XWerteBerechnen;
    using TKoordSysBasis::GetYMin;
    using TKoordSysBasis::GetYMax;
    using TKoordSysBasis::GetX0;
    using TKoordSysBasis::GetY0;
    using TKoordSysBasis::GetEinheitY;
    using TKoordSysBasis::GetPixelY;

    // The S + 1 x values of the columns.
    void GetXWerte(std::array<float, S + 1>& A) const { std::copy_n(XWerte.begin(), S + 1, A.begin()); }

    // Grid and axes; the window clears the box before.
    void Zeichnen(Canvas* C) const
    {
        RasterZeichnen(C);
        AchsenZeichnen(C);
    }
    // 'P' black points, 'L' grey lines; any other kind draws nothing.
    void RasterZeichnen(Canvas* C) const { RasterMalen(C, false); }
    // Axes, ticks and the labels of the first step only.
    void AchsenZeichnen(Canvas* C) const
    {
        AchsenMalen(C);
        XMarke(C, 1);
        YMarke(C, 1);
    }
};

template <int S>
class TKleinFkt {
public:
    TKleinFkt(TColor Farbe, bool Aktiv, bool Geaendert) : Farbe(Farbe), Aktiv(Aktiv), Geaendert(Geaendert) {}

    TColor Farbe;
    bool Aktiv;
    bool Geaendert;  // kept, never read
    float K = 0;     // coefficient a, or the factor k
    float D = 0;     // coefficient b
    float C = 0;     // coefficient c
    float Pol = 0;   // x of the pole, -100 where the type has none
    std::uint8_t Typ = 0;
    QString Term;    // in formula markup
    std::array<TFktPunkt, S + 1> Punkte{};  // one per plot column; 'F' where undefined
    std::uint8_t Fixiert = 0;                // always 0
};

// A defined sample of value y: Y as Single, its plot row (halves to even; a row near a pole
// is clamped to +-1000000, outside every box) and 'N', 'O' above YMax or 'U' below YMin.
inline void PunktSetzen(TFktPunkt& P, long double y, int Y0, int EinheitY, int PixelY, int YMin, int YMax)
{
    constexpr long long ZeilenGrenze = 1000000;
    P.Y = float(y);
    const long double zeile = Y0 - (long double)P.Y / EinheitY * PixelY;
    P.PixelY = int(std::clamp(Round(zeile), -ZeilenGrenze, ZeilenGrenze));
    P.Lage = P.Y < YMin ? 'U' : P.Y > YMax ? 'O' : 'N';
}
