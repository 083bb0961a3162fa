#pragma once
// State shared by the windows of Kurvio1, and the small routines every window uses. One
// function, one standard colour, the start minute of the helicopter scenario and the
// place of the model window. RGB(r, g, b) = r + 256 * g + 65536 * b comes with Color.h.
#include "Canvas.h"
#include "Color.h"
#include "GlobalRoutinen.h"

#include <array>
#include <cstdint>

// Canvases of the open window's plot box and value-table box.
extern Canvas* FktCanvas;
extern Canvas* TabCanvas;
// What the library's exercise window expects besides: Kurvio1 has no equations box, reads
// the current colour from Fkt and has no input dialog, so the cursor is drawn from the start.
extern Canvas* BezCanvas;
extern TColor AktFarbe;
inline constexpr bool EingabeBeendet = true;

extern int Teil;  // scenario 1..5
extern int CursorSchritt;
extern int YMin, YMax;
extern int X0, Y0;
extern int EinheitX, EinheitY;
extern int PixelX, PixelY;
extern int CursorX, CursorY;
extern std::array<float, 601> XWerte;
extern std::array<float, 601> YWerte;
extern int AnzTab;
extern std::uint8_t EinfZeile;
extern int AktFkt;
extern int LinienStaerke;
extern bool AktFktAktiv;
extern bool ErsteEingabe;
extern bool FktAnzeige;
extern bool GleichungAnzeige;
extern bool TabAnzeige;
extern bool OrdnerAnzeige;
extern bool ArgMarke;
extern bool FktMarke;
extern bool Maximiert;
extern char OrdnerRichtung;  // 'S' = "Arg => Fkt", 'W' = "Fkt => Arg"
extern float SchriftFaktor;
extern TColor StandardFarbe;  // colour of the function when a scenario window opens
extern int ArgMarkeX, ArgMarkeY;
extern int FktMarkeX, FktMarkeY;
extern int StartMin;  // start minute 0..18 of the helicopter plot (17.m)
// Left edge, top edge and width of the model window; negative when it lies off screen.
extern int FormLinks, FormOben, FormBreite;

void GlobalInit();
