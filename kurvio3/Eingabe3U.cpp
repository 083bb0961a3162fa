/*
 * Creates the parameter dialog for type 3 and owns its global pointer.
 */
#include "Eingabe3U.h"

TfrmEingabe3* frmEingabe3 = nullptr;

TfrmEingabe3::TfrmEingabe3(QWidget* parent) : TfrmEingabeBasis(3, parent)
{
    setObjectName(QStringLiteral("frmEingabe3"));
}
