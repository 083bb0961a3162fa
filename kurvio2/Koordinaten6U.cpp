/*
 * A grid-only dialog whose three radio items map to the codes in RasterCodes. FormActivate clears
 * Koordinaten6Ok and selects the item whose code equals the grid of KoordSys. OK writes the
 * selected code back and sets the flag only when a KoordSys exists. Cancel clears the flag and
 * ends the dialog with mrCancel.
 */
#include "Koordinaten6U.h"

#include "OKoordinatenU.h"

#include <QPushButton>

TfrmKoordinaten6* frmKoordinaten6 = nullptr;
bool Koordinaten6Ok = false;

namespace {

// Grid codes in the order of the radio items.
constexpr char RasterCodes[] = {'P', 'L', 'O'};

}  // namespace

TfrmKoordinaten6::TfrmKoordinaten6(QWidget* parent) : TForm(parent)
{
    createComponents();
    connect(btnOk, &QPushButton::clicked, this, &TfrmKoordinaten6::btnOkClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TfrmKoordinaten6::btnAbbrechenClick);
}

void TfrmKoordinaten6::createComponents()
{
    setObjectName(QStringLiteral("frmKoordinaten6"));
    setWindowTitle(QStringLiteral("Koordinatensystem"));
    SetClientSize(281, 119);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(16);
    schrift.setBold(true);
    setFont(schrift);
    HelpContext = 420;

    grpRaster = new TRadioGroup(QStringLiteral("grpRaster"), QStringLiteral(" Raster "),
                                {QStringLiteral("Punkte"), QStringLiteral("Linien"), QStringLiteral("Ohne")}, 3, this);
    grpRaster->setGeometry(8, 8, 265, 56);
    grpRaster->SetItemIndex(0);

    btnAbbrechen = CreateButton(TButtonKind::Cancel, QStringLiteral("btnAbbrechen"), 8, 76, 128, 35);
    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 145, 76, 128, 35);
}

void TfrmKoordinaten6::FormActivate()
{
    Koordinaten6Ok = false;
    if (!KoordSys)
        return;
    // A code that matches no entry leaves the selection of the previous showing, or item 0 on the
    // first showing.
    for (int i = 0; i < 3; ++i)
        if (KoordSys->GetRaster() == RasterCodes[i])
            grpRaster->SetItemIndex(i);
    btnOk->setFocus();
}

void TfrmKoordinaten6::btnOkClick()
{
    const int i = grpRaster->ItemIndex();
    if (KoordSys && i >= 0 && i < 3)
        KoordSys->SetRaster(RasterCodes[i]);
    // OK without a KoordSys changed nothing, so it reports false.
    Koordinaten6Ok = KoordSys != nullptr;
    SetModalResult(mrOk);
}

void TfrmKoordinaten6::btnAbbrechenClick()
{
    // The flag is set here as well as in FormActivate, so Cancel reports false even when
    // FormActivate returned early.
    Koordinaten6Ok = false;
    SetModalResult(mrCancel);
}
