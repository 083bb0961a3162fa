#pragma once
// The globals that every program's GlobalU holds with the same type and start value: the
// canvases of the plot, equations and table boxes, the cursor, origin and marker places and
// the display switches. A program's GlobalU.h includes this header and adds the globals
// whose type or presence is its own (unit steps, value arrays, table count, current function,
// colours); its GlobalU.cpp defines those and GlobalInit.
#include <GlobalRoutinen.h>

#include "Canvas.h"
#include "Color.h"

#include <cstdint>

// Canvases of the open window's paint boxes.
extern Canvas* FktCanvas;
extern Canvas* BezCanvas;
extern Canvas* TabCanvas;

extern int Teil;
extern int CursorSchritt;
extern int X0, Y0;
extern TColor AktFarbe;
extern int PixelY;
extern int CursorX, CursorY;
extern std::uint8_t EinfZeile;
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
extern int ArgMarkeX, ArgMarkeY;
extern int FktMarkeX, FktMarkeY;

// Resets the globals when an exercise window opens; defined by the program's GlobalU.
void GlobalInit();
