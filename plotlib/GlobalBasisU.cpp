/*
 * Defines the globals declared in GlobalBasisU.h, each starting as null, zero, false or black;
 * SchalterInit, run from GlobalInit, sets the display switches and the reading direction when a
 * window opens.
 */
#include <GlobalBasisU.h>

Canvas* FktCanvas = nullptr;
Canvas* BezCanvas = nullptr;
Canvas* TabCanvas = nullptr;

int Teil = 0;
int CursorSchritt = 0;
int X0 = 0, Y0 = 0;
TColor AktFarbe = clBlack;
int PixelY = 0;
int CursorX = 0, CursorY = 0;
std::uint8_t EinfZeile = 0;
bool AktFktAktiv = false;
bool ErsteEingabe = false;
bool FktAnzeige = false;
bool GleichungAnzeige = false;
bool TabAnzeige = false;
bool OrdnerAnzeige = false;
bool ArgMarke = false;
bool FktMarke = false;
bool Maximiert = false;
char OrdnerRichtung = 0;
float SchriftFaktor = 0;
int ArgMarkeX = 0, ArgMarkeY = 0;
int FktMarkeX = 0, FktMarkeY = 0;
