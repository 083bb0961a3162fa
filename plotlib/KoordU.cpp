/*
 * Maps world coordinates to pixels of a picture rectangle. KoordInit has to run first: it stores
 * the rectangle, the pixel position of the world origin and whole-number scales, which XRel, YRel
 * and WeltZuPixel then read.
 */
#include <KoordU.h>

#include "Numbers.h"

#include <cstdlib>

int BildLinks = 0, BildRechts = 0, BildOben = 0, BildUnten = 0;
int NullX = 0, NullY = 0;
int SkalaX = 0, SkalaY = 0;

void KoordInit(int Links, int Rechts, int Oben, int Unten, float XMin, float XMax, float YMin, float YMax)
{
    BildLinks = Links;
    BildRechts = Rechts;
    BildOben = Oben;
    BildUnten = Unten;
    // The offsets use the exact scales, the mapping the rounded ones.
    const float sx = float(Rechts - Links) / (XMax - XMin);
    const float sy = float(Unten - Oben) / (YMax - YMin);
    // Example: Links 0, Rechts 600, XMin -5 and XMax 5 give sx = 60 and NullX = 300.
    NullX = int(Round(-XMin * sx));
    NullY = (Unten - Oben) + int(Round(YMin * sy));
    SkalaX = int(Round(sx));
    // abs keeps the y scale positive even when Unten lies above Oben; YRel supplies the downward
    // direction itself.
    SkalaY = std::abs(int(Round(sy)));
}

float XRel(float X)
{
    return float(SkalaX) * X + float(NullX);
}

float YRel(float Y)
{
    return float(NullY) - float(SkalaY) * Y;
}

void WeltZuPixel(float X, float Y, int& PX, int& PY)
{
    PX = int(Round(XRel(X) + float(BildLinks)));
    PY = int(Round(YRel(Y) + float(BildOben)));
}
