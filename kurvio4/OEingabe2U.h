#pragma once
// The six functions of "Typ – Formel", one per function type, with 361 samples. The
// window reads and writes Punkte directly.
#include "KleineBoxen.h"

#include <array>

namespace OEingabe2U {

class TFkt : public TKleinFkt<360> {
public:
    using TKleinFkt::TKleinFkt;

    void SetK(float W) { K = W; }
    void SetTyp(std::uint8_t T) { Typ = T; }
    TColor GetFarbe() const { return Farbe; }
    float GetK() const { return K; }
    std::uint8_t GetTyp() const { return Typ; }
};

// Fkt[1..6] while the window is open; index 0 is unused.
extern std::array<TFkt*, 7> Fkt;

}  // namespace OEingabe2U
