#pragma once
// One mapping of a world rectangle onto a pixel rectangle, for lettering placed by world
// coordinates (the start windows' titles).

extern int BildLinks, BildRechts, BildOben, BildUnten;
// Pixels from the rectangle's left edge to world x 0 and from its top edge to world y 0.
extern int NullX, NullY;
// Pixels per world unit, both positive.
extern int SkalaX, SkalaY;

void KoordInit(int Links, int Rechts, int Oben, int Unten, float XMin, float XMax, float YMin, float YMax);
float XRel(float X);
float YRel(float Y);
void WeltZuPixel(float X, float Y, int& PX, int& PY);
