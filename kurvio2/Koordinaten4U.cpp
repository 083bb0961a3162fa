/*
 * Lets the user pick the origin and the grid of the shared KoordSys with two radio groups. The
 * tables below map each radio index to a one-letter code. FormActivate turns the current codes
 * back into indices and clears Koord4Ok. OK writes the chosen codes, recomputes the x values and
 * sets Koord4Ok, so the flag speaks only of the showing that just ended.
 */
#include "Koordinaten4U.h"

#include "OKoordinatenU.h"

#include <QPushButton>

TfrmKoordinaten4* frmKoordinaten4 = nullptr;
bool Koord4Ok = false;

namespace {

// Codes in the order of the radio items: index 0 is Mitte, index 1 Links-Unten.
constexpr char Urspruenge[] = {'M', 'L'};
constexpr char Raster[] = {'P', 'L', 'O'};

// Linear search; a code not in the table gives -1, which is handed to SetItemIndex as it is.
int IndexVon(const char* Codes, int Anzahl, char Code)
{
    for (int i = 0; i < Anzahl; ++i)
        if (Codes[i] == Code)
            return i;
    return -1;
}

}  // namespace

TfrmKoordinaten4::TfrmKoordinaten4(QWidget* parent) : TForm(parent)
{
    createComponents();
    connect(btnOk, &QPushButton::clicked, this, &TfrmKoordinaten4::btnOkClick);
    SetButtonResult(btnAbbrechen, mrCancel);
}

void TfrmKoordinaten4::createComponents()
{
    setObjectName(QStringLiteral("frmKoordinaten4"));
    setWindowTitle(QStringLiteral("Koordinatensystem"));
    SetClientSize(344, 190);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(16);
    schrift.setBold(true);
    setFont(schrift);
    HelpContext = 420;

    grpAchsen = new TRadioGroup(QStringLiteral("grpAchsen"), QStringLiteral(" Ursprung "),
                                {QStringLiteral("Mitte"), QStringLiteral("Links-Unten")}, 2, this);
    grpAchsen->setGeometry(8, 8, 328, 60);
    grpRaster = new TRadioGroup(QStringLiteral("grpRaster"), QStringLiteral(" Raster "),
                                {QStringLiteral("Punkte"), QStringLiteral("Linien"), QStringLiteral("Ohne")}, 3, this);
    grpRaster->setGeometry(8, 76, 328, 60);
    grpAchsen->SetItemIndex(0);
    grpRaster->SetItemIndex(0);

    btnHilfe = CreateButton(TButtonKind::Help, QStringLiteral("btnHilfe"), 8, 148, 104, 33);
    btnAbbrechen = CreateButton(TButtonKind::Cancel, QStringLiteral("btnAbbrechen"), 120, 148, 104, 33);
    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 232, 148, 104, 33);
}

void TfrmKoordinaten4::FormActivate()
{
    // Cleared first, so that Cancel or any other way of closing leaves it false.
    Koord4Ok = false;
    // Without a KoordSys the groups keep the selection of the last showing.
    if (!KoordSys)
        return;
    grpAchsen->SetItemIndex(IndexVon(Urspruenge, 2, KoordSys->GetUrsprung()));
    grpRaster->SetItemIndex(IndexVon(Raster, 3, KoordSys->GetRaster()));
    btnOk->setFocus();
}

void TfrmKoordinaten4::btnOkClick()
{
    if (KoordSys) {
        const int a = grpAchsen->ItemIndex();
        const int r = grpRaster->ItemIndex();
        // The checks keep an index of -1, meaning no selection, from reaching the tables; the
        // groups have only 2 and 3 items, so no index can run past the tables.
        if (a >= 0)
            KoordSys->SetUrsprung(Urspruenge[a]);
        if (r >= 0)
            KoordSys->SetRaster(Raster[r]);
        KoordSys->XWerteBerechnen();
    }
    Koord4Ok = true;
    SetModalResult(mrOk);
}
