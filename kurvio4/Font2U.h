#pragma once
// Formulas of "Typ – Formel": the physics and geometry formulas with index letters and
// Greek letters, the dependencies, the type boxes, the assignment and the general form,
// with stacked fractions and square roots. Markup as Font1U's, except: a capital I is
// set in Times New Roman, '|' turns the rest black and takes no room, raised and index
// characters get one pixel of room, a fraction bar is two rows high, and fractions may
// have roots in numerator and denominator ("sqrt(3·V)/sqrt(#p·h)", "(1)/sqrt(m)").
// Font Arial bold, sizes in points.
#include "Canvas.h"
#include "Color.h"

#include <QString>
#include <cstdint>

namespace Font2U {

// Splits at the first '/'; without one, Zaehler is empty and Nenner the whole text.
void BruchTeilen(const QString& Text, QString& Zaehler, QString& Nenner);
// Width of a text as TermZeichnen advances.
int FormelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse);
// Width of a text as TermMitBruchSchreiben advances.
int KlammerBreite(Canvas* C, const QString& Text, std::uint8_t Groesse);
// Width of one fraction: the wider of numerator and denominator.
int BruchBreite(Canvas* C, const QString& Text, std::uint8_t Groesse);
// Width of one root "sqrt(...)": the inner text's width + 12.
int WurzelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse);
// Width of a fraction whose parts may be roots.
int BruchWurzelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse);

// Text from x = X, vertically centred on Y.
void TermZeichnen(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse);
// Text with its top at Y: '^' raises the next character, '!' takes it from the Symbol
// font ("!®" is a right arrow).
void FormelZeichnen(Canvas* C, const QString& Text, int X, int Y, TColor Farbe, std::uint8_t Groesse, bool Fett);
// One fraction "(num/den)" with a two-row bar in the canvas's pen width; the Schwarz form
// draws everything black.
void BruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse);
void BruchSchreibenSchwarz(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse);
// A text with bracketed fractions; Breite is its width.
void TermMitBruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse,
                           int& Breite);
// One root "sqrt(...)"; the Schwarz form draws the sign black, the inner text in Farbe.
void WurzelSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse);
void WurzelSchreibenSchwarz(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse);
// A text with roots and fractions; Breite is its width.
void TermMitWurzelSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse,
                            int& Breite);
// An optional lead text and a fraction whose parts may be roots: "(1)/sqrt(m)",
// "sqrt(3·V)/sqrt(#p·h)", "y!6 = k·(1)/sqrt(x)". Numerator and bar in FarbeOben (the bar
// black when the colours differ), denominator in FarbeUnten; the Schwarz form draws the
// root signs black.
void BruchMitWurzelSchreiben(Canvas* C, int X, int Y, TColor FarbeOben, TColor FarbeUnten, const QString& Text,
                             std::uint8_t Groesse);
void BruchMitWurzelSchreibenSchwarz(Canvas* C, int X, int Y, TColor FarbeOben, TColor FarbeUnten,
                                    const QString& Text, std::uint8_t Groesse);

}  // namespace Font2U
