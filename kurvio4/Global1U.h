#pragma once
// Shared state of the "Term – Graph" half and the routines of both halves. The
// library's start window sets Maximiert and the font factor SchriftFaktor of this unit,
// so these two stand at namespace scope; everything else is in namespace Global1U.
#include "Canvas.h"
#include "Color.h"

#include <QString>
#include <array>
#include <span>
#include <cstdint>

// The screen is 1024 x 768: the start window and both exercise windows open maximised.
extern bool Maximiert;
// 96 / pixels per inch of the start window.
extern float SchriftFaktor;

namespace Global1U {

using ::Maximiert;
using ::SchriftFaktor;

// Copies of the graph boxes' coordinate values (all six systems are equal).
extern int YMin, YMax, Y0, EinheitY, PixelY;
extern std::array<float, 211> XWerte;

// The type dialog has not been confirmed since the window opened.
extern bool ErsteEingabe;
// A task set is on show.
extern bool AufgabeGestellt;

// The current task set, and all task sets since the window opened.
extern std::uint16_t Richtig, Falsch, Versuche;
extern std::uint16_t GesamtRichtig, GesamtFalsch, GesamtVersuche;
extern std::uint16_t Durchgaenge;

// ErsteEingabe on, AufgabeGestellt off; called when the window opens.
void GlobalInit();

// A 2-pixel frame in Farbe through (X, Y), (X + Breite, Y), (X + Breite, Y + Hoehe),
// (X, Y + Hoehe), (X, Y - 1); white erases it.
void RahmenZeichnen(Canvas* C, int X, int Y, int Breite, int Hoehe, TColor Farbe);

// The term without factors 1: every "1·" is deleted, "-1·x" becomes "-x".
QString EinsenEntfernen(const QString& Term);

// Of both halves: whether two neighbouring samples are joined by a line (only
// NN, NU, NO, UN, ON).
bool Verbindbar(char LageVorher, char LageJetzt);
// Places the numbers 1..size in random order: number i goes to a free place drawn at
// random until a free one comes up. Every place must be 0 before.
void ZufallsZuordnung(std::span<int> Plaetze);

}  // namespace Global1U
