#pragma once
// Routines of the rows of the function input dialogs: the key filter of a number edit,
// the line sample, the colour dialog and the colour-group choice.
#include "Color.h"

#include <QChar>
#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

// The key filter of a number edit, on the typed character Key (8 = Backspace, 13 = Enter).
// Whole numbers: digits, Backspace and Enter pass, Caps Lock is switched off on every key.
// Real numbers: also ','; '-' becomes the en dash when the caret stands at the start and
// the text keeps no en dash, otherwise it is dropped silently. Any other key is dropped
// (Key := 0) with Caps Lock off and a beep.
void ZahlTaste(const QLineEdit* Edit, QChar& Key, bool Reell);

// Fills the image with the dialog face colour and draws a line of the given colour and
// width along its middle row, from column Von to column Bis (-1: across the image).
void LinienMuster(QLabel* Bild, TColor Farbe, int Staerke, int Von = 0, int Bis = -1);

// The colour dialog: true and the chosen colour in Farbe on OK. Tests replace it
// (nullptr restores the real dialog); returns the previous hook.
using FarbDialogHook = std::function<bool(TColor& Farbe)>;
FarbDialogHook SetFarbDialogHook(FarbDialogHook Hook);
bool FarbDialog(QWidget* Parent, TColor& Farbe);

// The choice of the colour group for functions 1..Anzahl: 0 "Standard" gives each its
// standard colour, 1 "Alle schwarz" black, 2 "Wählbar" keeps the colours.
void FarbenWaehlen(int Auswahl, int Anzahl);
