#include "TermeU.h"

TfrmTerme* frmTerme = nullptr;

TfrmTerme::TfrmTerme(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmTerme"));
    setWindowTitle(QStringLiteral("Funktionsterme"));
    SetClientSize(1016, 694);
    HelpContext = 100;
}
