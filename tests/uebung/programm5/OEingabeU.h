#pragma once
// The function record of a made-up program with five function slots and a third
// coefficient: the library's OEingabeU.cpp is compiled against this header, so the
// exercise-window base sees five slots.
#include <OFktBasisU.h>

class TFkt : public TFktBasis {
public:
    using TFktBasis::TFktBasis;
    float C = 0;
};

inline constexpr int MaxFkt = 5;

extern std::array<TFkt*, MaxFkt + 1> Fkt;

// Function Nr; nullptr outside 1..MaxFkt or while there is none.
inline TFkt* Funktion(int Nr)
{
    return Nr >= 1 && Nr <= MaxFkt ? Fkt[Nr] : nullptr;
}
