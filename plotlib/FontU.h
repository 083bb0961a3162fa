#pragma once
// One line of mathematical text drawn character by character with a small markup:
// TermZeichnen for terms and equations, FormelZeichnen for short formulas such as the
// allowed ranges of the input dialogs. Both leave the canvas font changed.
#include "Canvas.h"
#include "Color.h"

#include <QString>
#include <cstdint>

// Text from x = X, vertically centred on Y, Arial bold, Groesse points, colour Farbe.
// '^' raises the next character or a bracketed group "^(...)", '!' lowers the next
// character, '#' takes the next character from the Symbol font (a, e, m, p, r, and the
// root sign), '|' turns the rest black; '.' is shown as ',', '*' as '·', '-' as an en dash.
// '|' in TermZeichnen turns the rest black (true, the default); a program whose terms hold
// the bars of an absolute value sets it false at start-up, so '|' is drawn as it stands.
extern bool StrichSchaltetSchwarz;

void TermZeichnen(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse);
// The width TermZeichnen advances over Text; draws nothing, leaves the font Arial bold
// Groesse points.
int TermBreite(Canvas* C, const QString& Text, std::uint8_t Groesse);

// Text with its top at Y, Arial, Groesse points, bold when Fett, colour Farbe.
// '^' raises the next character, '!' takes it from the Symbol font ("!£" is ≤).
void FormelZeichnen(Canvas* C, const QString& Text, int X, int Y, TColor Farbe, int Groesse, bool Fett);
