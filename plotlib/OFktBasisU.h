#pragma once
// One sample of a function (TFktPunkt), and the body of every program's function record
// (unit OEingabeU): colour, whether it is drawn, one sample per plot column 0..600 and the
// number of fixed points. The windows compute the samples; a program's TFkt adds
// its parameters.
#include "Color.h"

#include <array>
#include <cstdint>

struct TFktPunkt {
    int PixelY = 0;     // plot row of the graph (may lie outside 0..600)
    int FixPixelY = 0;  // plot row of a free point fixed in this column
    float Y = 0;        // function value at XWerte[column]
    char Lage = 'N';    // 'N' inside the visible range, 'O' above, 'U' below, 'F' undefined
    bool Fixpunkt = false;
    bool Ordnerpunkt = false;  // guide lines shown
    bool InTabelle = false;
};

class TFktBasis {
public:
    TFktBasis(TColor Farbe, bool Aktiv) : Farbe(Farbe), Aktiv(Aktiv) {}

    TColor Farbe;
    bool Aktiv;
    std::array<TFktPunkt, 601> Punkte{};
    std::uint8_t Fixiert = 0;  // number of fixed points, 0..20

    void SetFarbe(TColor F) { Farbe = F; }
    void SetAktiv(bool A) { Aktiv = A; }
    void SetFixiert(std::uint8_t N) { Fixiert = N; }
    TColor GetFarbe() const { return Farbe; }
    bool GetAktiv() const { return Aktiv; }
    std::uint8_t GetFixiert() const { return Fixiert; }
};
