#include <OEingabeU.h>

std::array<TFkt*, MaxFkt + 1> Fkt{};

TFkt::TFkt(TColor Farbe, bool Aktiv, bool Geaendert)
    : Farbe(Farbe), Aktiv(Aktiv), Geaendert(Geaendert)
{
}
