#pragma once
// One function of Kurvio5's term explorer: colour, the term in its display and parse
// forms, and 600·Dichte + 1 samples (sample j at column j/Dichte) with double values.
#include "Color.h"

#include <QString>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <cstdint>
#include <vector>

// Position code of an overflowing sample; the function is then switched off.
inline constexpr char LageUeberlauf = char(220);

struct TFktPunkt {
    int PixelY = 0;  // plot row of the graph: 0 above, 600 below the visible range
    int FixPixelY = 0;  // row of a freely fixed point; the explorer fixes points on the graph
    double Y = 0;    // function value
    char Lage = 'N';  // 'N' inside, 'O' above, 'U' below, 'F' undefined, LageUeberlauf
    bool Fixpunkt = false;
    bool Ordnerpunkt = false;  // guide lines shown
    bool InTabelle = false;
};

using TPunkte = std::vector<TFktPunkt>;

// A sample's value held as a single: beyond the single range it becomes infinite.
inline float AlsSingle(double Y)
{
    if (std::isfinite(Y) && std::fabs(Y) > FLT_MAX)
        return Y > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return float(Y);
}

class TFkt {
public:
    // Ignoriert is not read (callers pass 1). Density 1: 601 samples.
    TFkt(TColor Farbe, int Ignoriert, bool Aktiv, bool Geaendert);

    TColor Farbe;
    bool Aktiv;
    bool Geaendert;     // term or density changed in the last term-entry dialog
    QString Term;       // display form, drawn by TermZeichnen
    QString Rechenterm;  // parse form, read by TFunktion
    TPunkte Punkte;
    std::uint8_t Dichte = 1;   // samples per column: 1, 2, 5, 10, 20 or 50
    std::uint8_t Fixiert = 0;  // number of fixed points, 0..20

    // Resizes the samples to 600·K + 1; kept samples keep their content, new ones are all
    // zero until the next sampling. K = 0 is taken as 1.
    void SetDichte(std::uint8_t K);
    std::uint8_t GetDichte() const { return Dichte; }

    void SetFarbe(TColor F) { Farbe = F; }
    void SetAktiv(bool A) { Aktiv = A; }
    void SetFixiert(std::uint8_t N) { Fixiert = N; }
    TColor GetFarbe() const { return Farbe; }
    bool GetAktiv() const { return Aktiv; }
    std::uint8_t GetFixiert() const { return Fixiert; }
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
