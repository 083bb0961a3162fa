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

// The variable Fkt: used as a pointer to the one function, and as slot 1 (Fkt[1]) by the
// library's exercise window, which loops over slots 1..MaxFkt.
class TFktVariable {
public:
    TFktVariable& operator=(TFkt* F)
    {
        fkt_ = F;
        return *this;
    }
    operator TFkt*() const { return fkt_; }
    TFkt* operator->() const { return fkt_; }
    TFkt& operator*() const { return *fkt_; }
    // Slot Nr: the function for 1; any other slot is empty.
    TFkt*& operator[](int Nr)
    {
        leer_ = nullptr;
        return Nr == 1 ? fkt_ : leer_;
    }

private:
    TFkt* fkt_ = nullptr;
    TFkt* leer_ = nullptr;
};

// The function of the open window; nullptr while none is open.
extern TFktVariable Fkt;

// Function Nr of the open window: Fkt for 1, else nullptr.
inline TFkt* Funktion(int Nr)
{
    return Nr == 1 ? static_cast<TFkt*>(Fkt) : nullptr;
}
