/*
 * Creates the parameter dialog for type 2 and owns its global pointer.
 */
#include "Eingabe2U.h"

TfrmEingabe2* frmEingabe2 = nullptr;

TfrmEingabe2::TfrmEingabe2(QWidget* parent) : TfrmEingabeBasis(2, parent)
{
    setObjectName(QStringLiteral("frmEingabe2"));
}
