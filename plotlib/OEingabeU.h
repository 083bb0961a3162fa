#pragma once
// One function of an exercise window: colour, parameters, display term and one sample
// per plot column 0..600. The windows compute the samples.
#include <OFktBasisU.h>

#include <QString>

class TFkt : public TFktBasis {
public:
    TFkt(TColor Farbe, bool Aktiv, bool Geaendert);

    bool Geaendert;
    float K = 0;
    float D = 0;
    QString Term;

    void SetK(float W) { K = W; }
    void SetD(float W) { D = W; }
    float GetK() const { return K; }
    float GetD() const { return D; }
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
