#pragma once
// One function of an exercise window: colour, parameters, display term and one sample
// per plot column 0..600. The windows compute the samples.
#include "Color.h"

#include <QString>
#include <array>
#include <cstdint>

struct TFktPunkt {
    int PixelY = 0;     // plot row of the graph (may lie outside 0..600)
    int FixPixelY = 0;  // plot row of a free point fixed in this column
    float Y = 0;        // function value at XWerte[column]
    char Lage = 'N';    // 'N' inside the visible range, 'O' above, 'U' below
    bool Fixpunkt = false;
    bool Ordnerpunkt = false;  // guide lines shown
    bool InTabelle = false;
};

class TFkt {
public:
    TFkt(TColor Farbe, bool Aktiv, bool Geaendert);

    TColor Farbe;
    bool Aktiv;
    bool Geaendert;
    float K = 0;
    float D = 0;
    QString Term;
    std::array<TFktPunkt, 601> Punkte{};
    std::uint8_t Fixiert = 0;  // number of fixed points, 0..20

    void SetFarbe(TColor F) { Farbe = F; }
    void SetAktiv(bool A) { Aktiv = A; }
    void SetK(float W) { K = W; }
    void SetD(float W) { D = W; }
    void SetFixiert(std::uint8_t N) { Fixiert = N; }
    TColor GetFarbe() const { return Farbe; }
    bool GetAktiv() const { return Aktiv; }
    float GetK() const { return K; }
    float GetD() const { return D; }
    std::uint8_t GetFixiert() const { return Fixiert; }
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
