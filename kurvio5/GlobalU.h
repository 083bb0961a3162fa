#pragma once
// State shared by the windows of Kurvio5, and the small routines every window uses.
// Kurvio5 keeps the unit steps as singles and one argument array per function slot.
#include "Canvas.h"
#include "Color.h"

#include <GlobalRoutinen.h>

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Arguments of the samples of one function slot, 600·k + 1 entries for density k.
using TArg = std::vector<float>;

// Canvases of the open window's paint boxes.
extern Canvas* FktCanvas;
extern Canvas* BezCanvas;
extern Canvas* TabCanvas;

extern int Teil;
extern int CursorSchritt;
extern float YMin, YMax;
extern int X0, Y0;
extern TColor AktFarbe;
extern float EinheitY;
extern int PixelY;
extern int CursorX, CursorY;
// The argument array of the slot of the function worked on (a copy of KoordSys's).
extern TArg XWerte;
extern int AnzTab;
extern std::uint8_t EinfZeile;
extern int AktFkt;         // 1..5, 0 = none
extern int LinienStaerke;  // 1..3
extern bool AktFktAktiv;
extern bool ErsteEingabe;
extern bool FktAnzeige;
extern bool GleichungAnzeige;
extern bool TabAnzeige;
extern bool OrdnerAnzeige;
extern bool ArgMarke;
extern bool FktMarke;
extern bool Maximiert;
extern bool EingabeBeendet;
extern char OrdnerRichtung;  // 'S' = "Arg => Fkt", 'W' = "Fkt => Arg"
// Position of the term explorer on the screen; a maximised window may lie left of or
// above the screen, so the edges are signed.
extern int FormLinks, FormOben, FormBreite;
extern float SchriftFaktor;
extern std::array<TColor, 9> Farben;  // 1..8
extern int ArgMarkeX, ArgMarkeY;
extern int FktMarkeX, FktMarkeY;

// RGB(r, g, b) = r + 256·g + 65536·b comes with Color.h; the free routines (CapsLockAus,
// Ersetzen, TextGedreht, TextRechts, the guide lines) with GlobalRoutinen.h.
void GlobalInit();
