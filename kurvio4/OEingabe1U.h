#pragma once
// The eight functions of "Term – Graph": type, coefficients, pole, term and 211 samples.
// The window reads and writes Punkte directly.
#include "KleineBoxen.h"

#include <array>

namespace OEingabe1U {

class TFkt : public TKleinFkt<210> {
public:
    using TKleinFkt::TKleinFkt;

    void SetFarbe(TColor F) { Farbe = F; }
    void SetAktiv(bool A) { Aktiv = A; }
    void SetK(float W) { K = W; }
    void SetD(float W) { D = W; }
    void SetC(float W) { C = W; }
    void SetTyp(std::uint8_t T) { Typ = T; }
    void SetPol(float W) { Pol = W; }
    void SetTerm(const QString& T) { Term = T; }
    TColor GetFarbe() const { return Farbe; }
    bool GetAktiv() const { return Aktiv; }
    float GetK() const { return K; }
    float GetD() const { return D; }
    float GetC() const { return C; }
    std::uint8_t GetTyp() const { return Typ; }
    float GetPol() const { return Pol; }
    QString GetTerm() const { return Term; }
};

// Fkt[1..8] while the window is open; index 0 is unused.
extern std::array<TFkt*, 9> Fkt;

}  // namespace OEingabe1U
