#pragma once
// Kurvio3's function record: the library's record with the coefficients a = K, b = D,
// c = C and the pole of type 4. A sample's Lage is 'F' where the function is not defined.
#include "OFktBasisU.h"

class TFkt : public TFktBasis {
public:
    using TFktBasis::TFktBasis;

    float C = 0;
    float Pol = 0;  // x = -c/b of type 4, 0 for the other types

    void SetC(float W) { C = W; }
    float GetC() const { return C; }
    void SetPol(float P) { Pol = P; }
    float GetPol() const { return Pol; }
};

// Number of function slots of a window.
inline constexpr int MaxFkt = 5;

// The functions of the open window, Fkt[1..MaxFkt]; index 0 is unused.
extern std::array<TFkt*, MaxFkt + 1> Fkt;

// Function Nr of the open window; nullptr outside 1..MaxFkt or while there is none.
inline TFkt* Funktion(int Nr)
{
    return Nr >= 1 && Nr <= MaxFkt ? Fkt[Nr] : nullptr;
}
