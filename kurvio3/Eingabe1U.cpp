/*
 * Creates the parameter dialog for type 1 and owns its global pointer.
 */
#include "Eingabe1U.h"

TfrmEingabe1* frmEingabe1 = nullptr;

TfrmEingabe1::TfrmEingabe1(QWidget* parent) : TfrmEingabeBasis(1, parent)
{
    setObjectName(QStringLiteral("frmEingabe1"));
}
