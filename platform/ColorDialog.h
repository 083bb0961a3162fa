#pragma once
// The colour dialog of the input dialogs, behind a hook that tests replace, and the line
// sample those dialogs show next to each colour.
#include "Color.h"

#include <functional>

class QLabel;
class QWidget;

// True and the chosen colour in Farbe when the learner confirms the dialog.
using FarbDialogHook = std::function<bool(TColor& Farbe)>;
// Replaces the dialog (nullptr restores the real one); returns the previous hook.
FarbDialogHook SetFarbDialogHook(FarbDialogHook Hook);
bool FarbDialog(QWidget* Parent, TColor& Farbe);

// Fills the image with the dialog face colour and draws a line of the given colour and
// width along its middle row, from column Von to column Bis (-1: across the image).
void LinienMuster(QLabel* Bild, TColor Farbe, int Staerke, int Von = 0, int Bis = -1);
