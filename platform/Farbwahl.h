#pragma once
// The colour dialog and the line sample of the dialogs that choose a graph's colour and
// line width.
#include "Color.h"

#include <functional>

class QFrame;
class QLabel;
class QWidget;

// The raised panel pnlF1 at (8, 16), 153 x 41, of a dialog that sets one graph's colour,
// with its sunken colour square pnlFarbeF1 and its line sample imgF1 (100 x 21).
QFrame* FarbPanel(QWidget* Parent, QLabel*& Farbfeld, QLabel*& Muster);
// Shows Farbe on a colour square.
void FarbfeldZeigen(QLabel* Farbfeld, TColor Farbe);

// Fills the image with the dialog face colour and draws a line of the given colour and
// width along its middle row, from column Von to column Bis (-1: across the image).
void LinienMuster(QLabel* Bild, TColor Farbe, int Staerke, int Von = 0, int Bis = -1);

// The colour dialog, opened with Farbe: true and the chosen colour in Farbe on OK. Tests
// replace it (nullptr restores the real dialog); returns the previous hook.
using FarbDialogHook = std::function<bool(TColor& Farbe)>;
FarbDialogHook SetFarbDialogHook(FarbDialogHook Hook);
bool FarbDialog(QWidget* Parent, TColor& Farbe);
