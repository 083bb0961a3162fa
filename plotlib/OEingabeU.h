#pragma once
// One function of an exercise window: colour, parameters, display term and one sample
// per plot column 0..600. The windows compute the samples.
#include <OFktBasisU.h>

class TFkt : public TFktBasis {
public:
    using TFktBasis::TFktBasis;
};

// Number of function slots of a window.
inline constexpr int MaxFkt = 8;

// The functions of the open window, Fkt[1..MaxFkt]; index 0 is unused.
extern std::array<TFkt*, MaxFkt + 1> Fkt;

// Function Nr of the open window; nullptr outside 1..MaxFkt or while there is none.
inline TFkt* Funktion(int Nr)
{
    return Nr >= 1 && Nr <= MaxFkt ? Fkt[Nr] : nullptr;
}
