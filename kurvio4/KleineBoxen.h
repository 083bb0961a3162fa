#pragma once
// The coordinate system and function record of the small graph boxes of both halves:
// a plot square of S pixels (210 or 360) 20 pixels in from the box's left and top edge,
// one sample per plot column 0..S. No setters, no cursor, no value table.
#include "Color.h"
#include "FktPunkt.h"
#include "KoordSysMuster.h"

#include <QString>
#include <cstdint>

template <int S>
class TKleinKoordSys : private TKoordSysMuster<S> {
    using Muster = TKoordSysMuster<S>;

public:
    // Arguments as the library's system takes them; the visible y range is -5..5 steps
    // for origin 'M' and 0..0 for any other.
    TKleinKoordSys(char Ursprung, char Raster, int X0, int Y0, int EinheitX, int EinheitY, int PixelX,
                   int PixelY, QChar NameX, QChar NameY, const QString& MassX, const QString& MassY)
        : Muster(Ursprung, Raster, X0, Y0, EinheitX, EinheitY, PixelX, PixelY, NameX, NameY, MassX, MassY)
    {
        if (Ursprung == 'M') {
            this->YMin = -5 * EinheitY;
            this->YMax = 5 * EinheitY;
        }
    }

    using Muster::Seite;
    using Muster::PixelZuX;
    using Muster::XWerteBerechnen;
    using Muster::GetXWerte;
    using Muster::GetYMin;
    using Muster::GetYMax;
    using Muster::GetX0;
    using Muster::GetY0;
    using Muster::GetEinheitY;
    using Muster::GetPixelY;

    // Grid and axes; the window clears the box before.
    void Zeichnen(Canvas* C) const
    {
        RasterZeichnen(C);
        AchsenZeichnen(C);
    }
    // 'P' black points, 'L' grey lines; any other kind draws nothing.
    void RasterZeichnen(Canvas* C) const { this->RasterMalen(C, false); }
    // Axes, ticks and the labels of the first step only.
    void AchsenZeichnen(Canvas* C) const
    {
        this->AchsenMalen(C);
        this->XMarke(C, 1);
        this->YMarke(C, 1);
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
