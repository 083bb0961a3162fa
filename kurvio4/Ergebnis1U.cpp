/*
 * First half's result dialog: counters from Zaehler1, without the formula button.
 */
#include "Ergebnis1U.h"

#include "Auswertung1U.h"

TfrmErgebnis1* frmErgebnis1 = nullptr;

TfrmErgebnis1::TfrmErgebnis1(QWidget* parent)
    : TfrmErgebnisBasis(QStringLiteral("frmErgebnis1"), Zaehler1, false, parent)
{
}
