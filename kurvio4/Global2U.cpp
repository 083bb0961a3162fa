/*
 * Defines the shared state of "Typ – Formel" with its start values; GlobalInit resets only the two
 * flags and not the counters.
 */
#include "Global2U.h"

namespace Global2U {

int YMin = 0, YMax = 0, X0 = 0, Y0 = 0, EinheitY = 0, PixelY = 0;
std::array<float, 361> XWerte{};
bool ErsteEingabe = true;
bool AufgabeGestellt = false;
int Richtig = 0, Falsch = 0, Versuche = 0;
int Gruppe = 0, FormelNr = 0;
int GesamtRichtig = 0, GesamtFalsch = 0, GesamtVersuche = 0, Durchgaenge = 0;
float SchriftFaktor = 1.0f;

void GlobalInit()
{
    ErsteEingabe = true;
    AufgabeGestellt = false;
}

}  // namespace Global2U
