#pragma once
// Function terms and general formulas of "Term – Graph" and its type dialog: powers,
// indices, Greek letters, stacked fractions "(num/den)" and square roots "sqrt(...)".
// Markup: '^' raises the next character or a group "^(...)", '!' lowers the next
// character, '#' takes it from the Symbol font; a capital I is the Symbol font's;
// '.' is shown as ',', '*' as '·', '-' as an en dash. Font Arial bold, sizes in points.
// Each routine sets the canvas font itself; where a routine used the pen it leaves it
// black with width 1.
#include "Canvas.h"
#include "Color.h"

#include <QString>
#include <cstdint>

namespace Font1U {

// Text from x = X, vertically centred on Y (no fractions, no roots).
void TermZeichnen(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse);
// Width of a marked-up text as TermZeichnen advances.
int FormelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse);

// Splits at the first '/'; without one, Zaehler is empty and Nenner the whole text.
void BruchTeilen(const QString& Text, QString& Zaehler, QString& Nenner);
// Width of one fraction: the wider of numerator and denominator.
int BruchBreite(Canvas* C, const QString& Text, std::uint8_t Groesse);
// A prefix and one stacked fraction: "y = (a/b·x + c)".
void BruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse);
// Width of a term with fractions, as TermMitBruchSchreiben advances.
int KlammerBreite(Canvas* C, const QString& Text, std::uint8_t Groesse);
// A term with fractions; Breite is its width.
void TermMitBruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse,
                           int& Breite);

// Width of one root "sqrt(...)": the radicand's width + 12.
int WurzelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse);
// A prefix and one root: "y = a·sqrt(x + b)".
void WurzelSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse);
// A term with roots and fractions; Breite is its width.
void TermMitWurzelSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse,
                            int& Breite);

}  // namespace Font1U
