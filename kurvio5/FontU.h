#pragma once
// Kurvio5's term lettering: the library's TermZeichnen, with '|' drawn as an ordinary
// character in the term's colour (the bars of an absolute value).
#include "Canvas.h"
#include "Color.h"

#include <QString>
#include <cstdint>

// Text from x = X, vertically centred on Y, Arial bold, Groesse points, colour Farbe.
// '^' raises the next character or a bracketed group "^(...)", '!' lowers the next
// character, '#' takes the next character from the Symbol font (a, e, m, p, r, and the
// root sign); '.' is shown as ',', '*' as '·', '-' as an en dash.
void TermZeichnen(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse);
