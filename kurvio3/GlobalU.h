#pragma once
// Kurvio3's shared globals: those of the library, the explorer window's place on the
// screen for the argument list, and the number routines for integers and fractions.
#include "../plotlib/GlobalU.h"

// Left edge, top edge and width of TfrmTypen1 on the screen; a maximised window may
// stand left of or above the screen, so they are signed.
extern int FormLinks;
extern int FormOben;
extern int FormBreite;

// The value of the fraction text S ("p/q", minus as "-"): the integer before the first
// '/' divided by the integer after it. Throws EConvertError when a part is no integer
// (-?[0-9]+), the denominator is 0, or the quotient is no finite Single.
float BruchWert(const QString& S);
// "0" when the integer or fraction text S has the value 0, otherwise S unchanged.
// Throws EConvertError as BruchWert does, or for a plain text that is no integer.
QString ZahlTextNormieren(const QString& S);
