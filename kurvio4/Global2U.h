#pragma once
// Shared state of the "Typ – Formel" half. The window of this half sets its own font
// factor; Maximiert and the routines of both halves are those of Global1U.
#include "Global1U.h"

#include <array>

namespace Global2U {

using Global1U::RahmenZeichnen;
using Global1U::Verbindbar;
using Global1U::ZufallsZuordnung;

// Copies of the window's coordinate values.
extern int YMin, YMax, X0, Y0, EinheitY, PixelY;
extern std::array<float, 361> XWerte;

// The group dialog has not been confirmed since the window opened.
extern bool ErsteEingabe;
// A task is on show.
extern bool AufgabeGestellt;

// The current task, and all tasks since the window opened.
extern int Richtig, Falsch, Versuche;
// Formula group and formula of the current task.
extern int Gruppe, FormelNr;
extern int GesamtRichtig, GesamtFalsch, GesamtVersuche, Durchgaenge;

// 96 / pixels per inch of the window, set by the window when it opens.
extern float SchriftFaktor;

// ErsteEingabe on, AufgabeGestellt off; called when the window opens.
void GlobalInit();

}  // namespace Global2U
