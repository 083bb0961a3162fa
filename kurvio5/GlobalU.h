#pragma once
// State shared by the windows of Kurvio5, and the small routines every window uses.
// Kurvio5 keeps the unit steps as singles and one argument array per function slot.
// The globals every program holds alike are in GlobalBasisU.
#include <GlobalBasisU.h>

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Arguments of the samples of one function slot, 600·k + 1 entries for density k.
using TArg = std::vector<float>;

extern float YMin, YMax;
extern float EinheitY;
// The argument array of the slot of the function worked on (a copy of KoordSys's).
extern TArg XWerte;
extern int AnzTab;
extern int AktFkt;         // 1..5, 0 = none
extern int LinienStaerke;  // 1..3
extern bool EingabeBeendet;
// Position of the term explorer on the screen; a maximised window may lie left of or
// above the screen, so the edges are signed.
extern int FormLinks, FormOben, FormBreite;
extern std::array<TColor, 9> Farben;  // 1..8

// RGB(r, g, b) = r + 256·g + 65536·b comes with Color.h; the free routines (CapsLockAus,
// Ersetzen, TextGedreht, TextRechts, the guide lines) with GlobalRoutinen.h.
