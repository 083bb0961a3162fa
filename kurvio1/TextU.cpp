#include "TextU.h"

#include "GlobalU.h"
#include "SzenarienU.h"

#include <QPushButton>

TfrmStarttext* frmStarttext = nullptr;

TfrmStarttext::TfrmStarttext(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmStarttext"));
    SetClientSize(400, 120);
    SetButtonResult(CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 148, 70, 104, 33), mrOk);
}

void TfrmStarttext::FormActivate()
{
    setWindowTitle(Teil >= 1 && Teil <= AnzSzenarien ? Szenario(Teil).Caption : QString());
}
