#pragma once
// State shared by the windows of Kurvio5, and the small routines every window uses.
// Kurvio5 keeps the unit steps as singles and one argument array per function slot.
#include "Canvas.h"
#include "Color.h"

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

// RGB(r, g, b) = r + 256·g + 65536·b comes with Color.h.
void GlobalInit();
void CapsLockAus();
QString Ersetzen(const QString& Alt, const QString& Neu, const QString& S);

void TextGedreht(Canvas* C, int X, int Y, int Winkel, int Groesse, TColor Farbe,
                 const QString& Text, const QString& Schrift);
void TextRechts(Canvas* C, int X, int Y, const QString& Text);

// Animated guide lines; Pause in milliseconds after each dash, 0 draws at once.
void LinieWaagrecht(Canvas* C, int X1, int X2, int Y, TColor Farbe, char Richtung, std::uint8_t Pause);
void LinieSenkrecht(Canvas* C, int Y1, int Y2, int X, TColor Farbe, char Richtung, std::uint8_t Pause);
