#pragma once
// State shared by the windows of Kurvio1, and the small routines every window uses. One
// function, one standard colour, the start minute of the helicopter scenario and the
// place of the model window. RGB(r, g, b) = r + 256 * g + 65536 * b comes with Color.h.
// The globals every program holds alike (Teil is the scenario 1..5) are in GlobalBasisU.
#include <GlobalBasisU.h>

#include <array>
#include <cstdint>

// Kurvio1 has no input dialog, so the library's exercise window draws the cursor from the
// start; it reads the current colour from Fkt, and BezCanvas stays without a box.
inline constexpr bool EingabeBeendet = true;

extern int YMin, YMax;
extern int EinheitX, EinheitY;
extern int PixelX;
extern std::array<float, 601> XWerte;
extern std::array<float, 601> YWerte;
extern int AnzTab;
extern int AktFkt;
extern int LinienStaerke;
extern TColor StandardFarbe;  // colour of the function when a scenario window opens
extern int StartMin;  // start minute 0..18 of the helicopter plot (17.m)
// Left edge, top edge and width of the model window; negative when it lies off screen.
extern int FormLinks, FormOben, FormBreite;
