#include <OEingabeU.h>

std::array<TFkt*, MaxFkt + 1> Fkt{};

TFkt::TFkt(TColor Farbe, bool Aktiv, bool Geaendert)
    : TFktBasis(Farbe, Aktiv), Geaendert(Geaendert)
{
}
