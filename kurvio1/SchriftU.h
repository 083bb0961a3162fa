#pragma once
// Kurvio1's lettering: the library's, and text and lines placed by world points of the
// KoordU mapping for the scenario texts. All text goes on a transparent background; the
// anchor is the pixel of (WeltX, WeltY). A text's width and height for the shifted and
// centred forms are measured in the canvas's font as it is when the routine is called.
#include "../plotlib/SchriftU.h"

// Emphasis in body text, and the instruction lines.
extern TColor SchriftFarbe1;
extern TColor SchriftFarbe2;

void SchriftFarbenSetzen();
// A line from the pixel of (X1, Y1) to that of (X2, Y2); Art 1 solid, 2 dotted, any
// other value leaves the pen style.
void LinieZeichnen(Canvas* C, int Breite, TColor Farbe, float X1, float Y1, float X2, float Y2, int Art);
// Text with its left edge and top at the anchor, Arial of size Groesse.
void SchriftLinks(Canvas* C, const QString& Text, TColor Farbe, float WeltX, float WeltY, int Groesse, bool Fett);
// SchriftLinks a fortieth of the text's height (in world units) higher.
void SchriftLinksVersetzt(Canvas* C, const QString& Text, TColor Farbe, float WeltX, float WeltY, int Groesse,
                          bool Fett);
// Text from the anchor in Farbe1, every '#' switching between Farbe1 and Farbe2.
void TitelLinks(Canvas* C, const QString& Text, TColor Farbe1, float WeltX, float WeltY, TColor Farbe2,
                int Groesse, bool Fett);
// TitelLinks an eightieth of the text's height higher.
void TitelLinksVersetzt(Canvas* C, const QString& Text, TColor Farbe1, float WeltX, float WeltY, TColor Farbe2,
                        int Groesse, bool Fett);
// Text roughly centred on the anchor: moved left by an eightieth of its width.
void SchriftMitte(Canvas* C, const QString& Text, TColor Farbe, float WeltX, float WeltY, int Groesse, bool Fett);
