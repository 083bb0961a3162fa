#pragma once
// Routines of the rows of the function input dialogs: the key filter of a number edit and
// the colour-group choice; the line sample and the colour dialog are Farbwahl's.
#include "Color.h"
#include "Farbwahl.h"

#include <QChar>

class QLineEdit;

// The key filter of a number edit, on the typed character Key (8 = Backspace, 13 = Enter).
// Whole numbers: digits, Backspace and Enter pass, Caps Lock is switched off on every key.
// Real numbers: also ','; '-' becomes the en dash when the caret stands at the start and
// the text keeps no en dash, otherwise it is dropped silently. Any other key is dropped
// (Key := 0) with Caps Lock off and a beep.
void ZahlTaste(const QLineEdit* Edit, QChar& Key, bool Reell);

// The choice of the colour group for functions 1..Anzahl: 0 "Standard" gives each its
// standard colour, 1 "Alle schwarz" black, 2 "Wählbar" keeps the colours.
void FarbenWaehlen(int Auswahl, int Anzahl);
