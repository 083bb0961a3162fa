#pragma once
// One line of lettering in Arial with raised characters ('^' raises the next one); titles
// also switch between two colours at each '#'. The centred forms place the text by a world
// point of the KoordU mapping, the point's row being the top of the text.
#include "Canvas.h"
#include "Color.h"

#include <QString>

// Width of Text as SchriftZeichnen lays it out.
int SchriftBreite(Canvas* C, const QString& Text, int Groesse, bool Fett);
// Text with the top left of its first character at (X, Y).
void SchriftZeichnen(Canvas* C, const QString& Text, int X, int Y, TColor Farbe, int Groesse, bool Fett);
void TitelZeichnen(Canvas* C, const QString& Text, int X, int Y, TColor Farbe1, TColor Farbe2, int Groesse,
                   bool Fett);
void SchriftZentriert(Canvas* C, const QString& Text, TColor Farbe, float WeltX, float WeltY, int Groesse,
                      bool Fett);
void TitelZentriert(Canvas* C, const QString& Text, TColor Farbe1, float WeltX, float WeltY, TColor Farbe2,
                    int Groesse, bool Fett);
