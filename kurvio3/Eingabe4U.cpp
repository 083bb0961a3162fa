/*
 * Creates the parameter dialog for type 4 and owns its global pointer.
 */
#include "Eingabe4U.h"

TfrmEingabe4* frmEingabe4 = nullptr;

TfrmEingabe4::TfrmEingabe4(QWidget* parent) : TfrmEingabeBasis(4, parent)
{
    setObjectName(QStringLiteral("frmEingabe4"));
}
