#include "Ergebnis2U.h"

#include "Auswertung2U.h"

TfrmErgebnis2* frmErgebnis2 = nullptr;

TfrmErgebnis2::TfrmErgebnis2(QWidget* parent)
    : TfrmErgebnisBasis(QStringLiteral("frmErgebnis2"), Zaehler2, true, parent)
{
}
