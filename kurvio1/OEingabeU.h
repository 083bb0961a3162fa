#pragma once
// The one function of a scenario window: colour, number of fixed points and one sample
// per plot column 0..600; its parameters and term stay unused. The windows compute the
// samples.
#include <OFktBasisU.h>

class TFkt : public TFktBasis {
public:
    TFkt(TColor Farbe, bool Aktiv) : TFktBasis(Farbe, Aktiv, false) {}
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
