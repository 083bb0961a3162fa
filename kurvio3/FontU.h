#pragma once
// Kurvio3's lettering: the library's TermZeichnen and FormelZeichnen, and stacked
// fractions. A term is read from left to right as pieces: a bracket piece "(" … ")" is a
// fraction numerator/denominator when it holds a '/', otherwise drawn as it stands; a
// plain piece runs up to the next "(". All in Arial bold, Groesse points.
#include "../plotlib/FontU.h"

// Splits S at its first '/': the text before it and the text after it. Without '/'
// Zaehler is empty and Nenner is S.
void BruchTeilen(const QString& S, QString& Zaehler, QString& Nenner);
// The width TermZeichnen advances over Text.
int FormelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse);
// The width of the fraction piece Text, "(" numerator "/" denominator ")": the wider of
// numerator and denominator.
int BruchBreite(Canvas* C, const QString& Text, std::uint8_t Groesse);
// Draws the fraction piece Text: a two-pixel bar on rows Y - 1 and Y from X, the
// numerator centred above it, the denominator centred below it (lower when it holds a
// raised character). Leaves the pen black.
void BruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse);
// Draws the term Text from X, centred on row Y; every fraction and plain piece is followed
// by a 2-pixel gap. Breite receives the width.
void TermMitBruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse,
                           int& Breite);
