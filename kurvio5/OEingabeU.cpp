/*
 * Holds the function slots and resizes a function's samples to its density: K = 2 gives 600·2 + 1
 * = 1201 samples.
 */
#include "OEingabeU.h"

std::array<TFkt*, MaxFkt + 1> Fkt{};

TFkt::TFkt(TColor Farbe, int, bool Aktiv, bool Geaendert)
    : Farbe(Farbe), Aktiv(Aktiv), Geaendert(Geaendert), Punkte(601)
{
}

void TFkt::SetDichte(std::uint8_t K)
{
    Dichte = K == 0 ? 1 : K;
    const std::size_t alt = Punkte.size();
    Punkte.resize(std::size_t(600) * Dichte + 1);
    for (std::size_t j = alt; j < Punkte.size(); ++j)
        Punkte[j] = TFktPunkt{0, 0, '\0', false, false, false};
}
