#include <KoordinatenU.h>

#include <OKoordinatenU.h>

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

TfrmKoordinaten* frmKoordinaten = nullptr;

namespace {

constexpr char Urspruenge[] = {'M', 'L', 'U'};

}  // namespace

TfrmKoordinaten::TfrmKoordinaten(QWidget* parent) : TfrmKoordinatenBasis(parent)
{
    createComponents();
    connect(btnOk, &QPushButton::clicked, this, &TfrmKoordinaten::btnOkClick);
}

void TfrmKoordinaten::createComponents()
{
    SetClientSize(550, 323);
    HelpContext = 120;
    grpAchsen = new TRadioGroup(QStringLiteral("grpAchsen"), QStringLiteral(" Ursprung "),
                                {QStringLiteral("Mitte"), QStringLiteral("Links-Unten"), QStringLiteral("Unten-Mitte")},
                                1, this);
    grpAchsen->setGeometry(8, 174, 262, 100);
    grpAchsen->SetItemIndex(0);
    // Tab order: the origin before the grid.
    QWidget* vorher = scrWahlFkt;
    for (int i = 0; i < grpAchsen->Count(); ++i) {
        setTabOrder(vorher, grpAchsen->Button(i));
        vorher = grpAchsen->Button(i);
    }
    setTabOrder(vorher, grpRaster->Button(0));
}

void TfrmKoordinaten::FormActivate()
{
    TfrmKoordinatenBasis::FormActivate();
    if (!KoordSys)
        return;
    switch (KoordSys->GetUrsprung()) {
    case 'M': grpAchsen->SetItemIndex(0); break;
    case 'L': grpAchsen->SetItemIndex(1); break;
    case 'U': grpAchsen->SetItemIndex(2); break;
    default: break;
    }
}

void TfrmKoordinaten::btnOkClick()
{
    if (KoordSys) {
        KoordSys->SetUrsprung(Urspruenge[std::max(0, grpAchsen->ItemIndex())]);
        KoordSys->SetRaster(RasterWahl());
        KoordSys->XWerteBerechnen();
        KoordOk = true;
    }
    SetModalResult(mrOk);
}
