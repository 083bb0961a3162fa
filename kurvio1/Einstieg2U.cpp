#include "Einstieg2U.h"

#include "GlobalU.h"
#include "SzenarienU.h"

TfrmEinstieg2* frmEinstieg2 = nullptr;

TfrmEinstieg2::TfrmEinstieg2(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmEinstieg2"));
    SetClientSize(1016, 722);
}

void TfrmEinstieg2::FormActivate()
{
    setWindowTitle(Teil >= 1 && Teil <= AnzSzenarien ? Szenario(Teil).Caption : QString());
}
