#pragma once
// Kurvio3's shared state: the library's globals without the slope read-out canvas and the
// x scale and y values that only Kurvio2's word problems use, with the explorer window's
// place on the screen; GlobalInit; and the number routines for integers and fractions.
#include <GlobalBasisU.h>

#include <QString>
#include <array>
#include <cstdint>

extern int YMin, YMax;
extern int EinheitY;
extern std::array<float, 601> XWerte;
extern std::uint8_t AnzTab;
extern std::uint8_t AktFkt;
extern std::uint8_t LinienStaerke;
extern bool EingabeBeendet;
// Left edge, top edge and width of TfrmTypen1 on the screen, for the argument list; a
// maximised window may stand left of or above the screen, so they are signed.
extern int FormLinks;
extern int FormOben;
extern int FormBreite;
extern std::array<TColor, 9> Farben;  // 1..8; the functions use 1..5

// Only the grid kinds 'L' and 'P' draw a grid; 'S' draws none.
inline constexpr bool PunktlinienRaster = false;

// The value of the fraction text S ("p/q", minus as "-"): the integer before the first
// '/' divided by the integer after it. Throws EConvertError when a part is no integer
// (-?[0-9]+), the denominator is 0, or the quotient is no finite Single.
float BruchWert(const QString& S);
// "0" when the integer or fraction text S has the value 0, otherwise S unchanged.
// Throws EConvertError as BruchWert does, or for a plain text that is no integer.
QString ZahlTextNormieren(const QString& S);
