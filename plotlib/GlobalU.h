#pragma once
// State shared by the windows of one program, and GlobalInit, which resets it whenever an
// exercise window opens. The routines every window uses are in GlobalRoutinen.
#include <GlobalRoutinen.h>

#include "Canvas.h"
#include "Color.h"
#include <GlobalRoutinen.h>

#include <QString>
#include <array>
#include <cstdint>

// Canvases of the open window's paint boxes.
extern Canvas* FktCanvas;
extern Canvas* BezCanvas;
extern Canvas* TabCanvas;
extern Canvas* AnzeigeCanvas;

extern int Teil;
extern int CursorSchritt;
extern int YMin, YMax;
extern int X0, Y0;
extern TColor AktFarbe;
extern int EinheitX, EinheitY;
extern int PixelX, PixelY;
extern int CursorX, CursorY;
extern std::array<float, 601> XWerte;
extern std::array<float, 601> YWerte;
extern std::uint8_t AnzTab;
extern std::uint8_t EinfZeile;
extern std::uint8_t AktFkt;
extern std::uint8_t LinienStaerke;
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
extern float SchriftFaktor;
extern std::array<TColor, 9> Farben;  // 1..8
extern int ArgMarkeX, ArgMarkeY;
extern int FktMarkeX, FktMarkeY;

// The grid kind 'S' draws grey dotted lines.
inline constexpr bool PunktlinienRaster = true;

void GlobalInit();
