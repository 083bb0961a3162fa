#pragma once
// The small routines every window uses: Caps Lock, number texts, replacing text, rotated
// and right-aligned text, and the animated guide lines. Shared by every program's GlobalU.
#include "Canvas.h"
#include "Color.h"

#include <QString>
#include <array>
#include <cstdint>

// The part of GlobalInit that every program shares: current function, line width, table,
// display switches and reading direction back to their start values.
void SchalterInit();
// The eight standard function colours, Farben[1..8] after GlobalInit; index 0 is black.
std::array<TColor, 9> StandardFarben();

void CapsLockAus();

QString NullenVorneWeg(const QString& S);
QString NullenHintenWeg(const QString& S);
QString NullNormieren(const QString& S);  // throws EConvertError for a text that is no number
QString NullVorKomma(const QString& S);
QString KommaHintenWeg(const QString& S);
bool HatKomma(const QString& S);
std::uint8_t Nachkommastellen(const QString& S);
QString Ersetzen(const QString& Alt, const QString& Neu, const QString& S);

void TextGedreht(Canvas* C, int X, int Y, int Winkel, int Groesse, TColor Farbe,
                 const QString& Text, const QString& Schrift);
void TextRechts(Canvas* C, int X, int Y, const QString& Text);

// Animated guide lines; Pause in milliseconds after each dash, 0 draws at once.
void LinieWaagrecht(Canvas* C, int X1, int X2, int Y, TColor Farbe, char Richtung, std::uint8_t Pause);
void LinieSenkrecht(Canvas* C, int Y1, int Y2, int X, TColor Farbe, char Richtung, std::uint8_t Pause);
