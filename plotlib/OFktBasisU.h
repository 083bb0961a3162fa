#pragma once
// One sample of a function and the fields every program's function record has: colour,
// flags, the two parameters K and D, the display term and one sample per plot column 0..600.
// A program's TFkt (unit OEingabeU) derives from TFktBasis and may add coefficients.
#include "Color.h"

#include <QString>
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
    TFktBasis(TColor Farbe, bool Aktiv, bool Geaendert) : Farbe(Farbe), Aktiv(Aktiv), Geaendert(Geaendert) {}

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
