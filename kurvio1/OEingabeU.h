#pragma once
// The one function of a scenario window: colour, number of fixed points and one sample
// per plot column 0..600. The windows compute the samples.
#include "Color.h"

#include <array>

struct TFktPunkt {
    int PixelY = 0;     // plot row of the graph (may lie outside 0..600)
    float Y = 0;        // function value at XWerte[column]
    int FixPixelY = 0;  // plot row of a point fixed in this column
    char Lage = 'N';    // 'N' inside the visible range, 'O' above, 'U' below
    bool Fixpunkt = false;
    bool Ordnerpunkt = false;  // guide lines shown
    bool InTabelle = false;
};

class TFkt {
public:
    TFkt(TColor Farbe, bool Aktiv) : Farbe(Farbe), Aktiv(Aktiv) {}

    TColor Farbe;
    int Fixiert = 0;  // number of fixed points, 0..20
    bool Aktiv;
    std::array<TFktPunkt, 601> Punkte{};

    void SetFarbe(TColor F) { Farbe = F; }
    void SetAktiv(bool A) { Aktiv = A; }
    void SetFixiert(int N) { Fixiert = N; }
    TColor GetFarbe() const { return Farbe; }
    bool GetAktiv() const { return Aktiv; }
    int GetFixiert() const { return Fixiert; }
};

// Number of function slots of a window.
inline constexpr int MaxFkt = 1;

// The function of the open window; nullptr while none is open.
extern TFkt* Fkt;

// Function Nr of the open window: Fkt for 1, else nullptr.
inline TFkt* Funktion(int Nr)
{
    return Nr == 1 ? Fkt : nullptr;
}
