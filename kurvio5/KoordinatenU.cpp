#include "KoordinatenU.h"

#include "Numbers.h"
#include "OKoordinatenU.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <array>

TfrmKoordinaten* frmKoordinaten = nullptr;

namespace {

constexpr std::array<float, 7> Einheiten = {0.1f, 0.5f, 1, 5, 10, 50, 100};
constexpr int Wahl = 7;
constexpr char Urspruenge[] = {'M', 'L', 'U', 'O'};
constexpr char Raster[] = {'P', 'L', 'O'};

// Item of a unit: 0,1 by its text with one decimal, the others exactly, else "Wahl".
int EinheitIndex(float Einheit)
{
    if (FloatToStrF(Einheit, 7, 1) == QStringLiteral("0,1"))
        return 0;
    for (int i = 1; i < int(Einheiten.size()); ++i)
        if (Einheiten[i] == Einheit)
            return i;
    return Wahl;
}

// The shortest text of a value with up to 7 significant digits.
QString Zahltext(float Wert)
{
    return QString::number(double(Wert), 'g', 7).replace(u'.', u',');
}

QFont Schrift()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    return f;
}

// A " Wahl " box with the chosen value left of its scroll bar 1..100.
QGroupBox* WahlBox(QWidget* parent, const QString& name, int x, QLabel*& lbl, const QString& lblName,
                   QScrollBar*& scr, const QString& scrName)
{
    auto* box = new QGroupBox(QStringLiteral(" Wahl "), parent);
    box->setObjectName(name);
    box->setGeometry(x, 104, 262, 62);
    lbl = new QLabel(QStringLiteral("1"), box);
    lbl->setObjectName(lblName);
    lbl->setGeometry(10, 28, 40, 22);
    lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    scr = new QScrollBar(Qt::Horizontal, box);
    scr->setObjectName(scrName);
    scr->setGeometry(62, 30, 184, 20);
    scr->setRange(1, 100);
    scr->setSingleStep(1);
    scr->setPageStep(10);
    scr->setFocusPolicy(Qt::StrongFocus);
    return box;
}

// Presets an axis from its unit without running a handler.
void EinheitZeigen(float Einheit, TRadioGroup* grp, QGroupBox* box, QLabel* lbl, QScrollBar* scr)
{
    const int i = EinheitIndex(Einheit);
    grp->SetItemIndex(i);
    if (i == Wahl) {
        box->setEnabled(true);
        const QSignalBlocker block(scr);
        scr->setValue(int(std::clamp<long long>(Round(Einheit), 1, 100)));
        lbl->setText(Zahltext(Einheit));
    }
}

// A chosen unit item: the unit, or for "Wahl" the scroll bar's position.
void EinheitWaehlen(TRadioGroup* grp, QGroupBox* box, QLabel* lbl, QScrollBar* scr, void (TKoordSys::*Setzen)(float))
{
    box->setEnabled(false);
    const int i = grp->ItemIndex();
    if (i >= 0 && i < Wahl) {
        (KoordSys->*Setzen)(Einheiten[std::size_t(i)]);
    } else if (i == Wahl) {
        box->setEnabled(true);
        lbl->setText(QString::number(scr->value()));
        (KoordSys->*Setzen)(float(scr->value()));
    }
}

}  // namespace

TfrmKoordinaten::TfrmKoordinaten(QWidget* parent) : TForm(parent)
{
    createComponents();
    grpArg->OnClick = [this] { grpArgClick(); };
    grpFkt->OnClick = [this] { grpFktClick(); };
    connect(scrWahlArg, &QScrollBar::valueChanged, this, &TfrmKoordinaten::scrWahlArgChange);
    connect(scrWahlFkt, &QScrollBar::valueChanged, this, &TfrmKoordinaten::scrWahlFktChange);
    connect(btnOk, &QPushButton::clicked, this, &TfrmKoordinaten::btnOkClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TfrmKoordinaten::btnAbbrechenClick);
}

void TfrmKoordinaten::createComponents()
{
    setObjectName(QStringLiteral("frmKoordinaten"));
    setWindowTitle(QStringLiteral("Koordinatensystem"));
    SetClientSize(548, 336);
    setFont(Schrift());
    HelpContext = 102;

    const QStringList einheiten = {QStringLiteral("0,1"), QStringLiteral("0,5"), QStringLiteral("1"),
                                   QStringLiteral("5"),   QStringLiteral("10"),  QStringLiteral("50"),
                                   QStringLiteral("100"), QStringLiteral("Wahl")};
    grpArg = new TRadioGroup(QStringLiteral("grpArg"), QStringLiteral(" Argumentwert/Einheitsschritt "), einheiten,
                             4, this);
    grpArg->setGeometry(8, 8, 262, 90);
    grpWahlArg = WahlBox(this, QStringLiteral("grpWahlArg"), 8, lblWahlArg, QStringLiteral("lblWahlArg"),
                         scrWahlArg, QStringLiteral("scrWahlArg"));

    grpFkt = new TRadioGroup(QStringLiteral("grpFkt"), QStringLiteral(" Funktionswert/Einheitsschritt "), einheiten,
                             4, this);
    grpFkt->setGeometry(278, 8, 262, 90);
    grpWahlFkt = WahlBox(this, QStringLiteral("grpWahlFkt"), 278, lblWahlFkt, QStringLiteral("lblWahlFkt"),
                         scrWahlFkt, QStringLiteral("scrWahlFkt"));

    grpAchsen = new TRadioGroup(QStringLiteral("grpAchsen"), QStringLiteral(" Ursprung "),
                                {QStringLiteral("Mitte"), QStringLiteral("Links-Unten"), QStringLiteral("Unten-Mitte"),
                                 QStringLiteral("Links-Mitte")},
                                1, this);
    grpAchsen->setGeometry(8, 174, 170, 137);
    grpRaster = new TRadioGroup(QStringLiteral("grpRaster"), QStringLiteral(" Raster "),
                                {QStringLiteral("Punkte"), QStringLiteral("Linien"), QStringLiteral("Ohne")}, 1, this);
    grpRaster->setGeometry(186, 174, 170, 137);

    for (TRadioGroup* g : {grpAchsen, grpRaster})
        g->SetItemIndex(0);
    grpArg->SetItemIndex(2);
    grpFkt->SetItemIndex(2);
    grpWahlArg->setEnabled(false);
    grpWahlFkt->setEnabled(false);

    btnHelp = CreateButton(TButtonKind::Help, QStringLiteral("btnHelp"), 372, 182, 168, 33);
    btnAbbrechen = CreateButton(TButtonKind::Cancel, QStringLiteral("btnAbbrechen"), 372, 228, 168, 33);
    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 372, 274, 168, 33);
}

void TfrmKoordinaten::FormActivate()
{
    KoordOk = false;
    if (!KoordSys)
        return;
    alteEinheitX_ = KoordSys->GetEinheitX();
    alteEinheitY_ = KoordSys->GetEinheitY();

    // Presetting runs no handler: the units of KoordSys stay as they are.
    const QSignalBlocker blockArg(scrWahlArg);
    const QSignalBlocker blockFkt(scrWahlFkt);
    if (EinheitIndex(alteEinheitX_) > 1 && EinheitIndex(alteEinheitX_) < Wahl) {
        scrWahlArg->setValue(1);
        lblWahlArg->setText(QStringLiteral("1"));
        grpWahlArg->setEnabled(false);
    }
    if (EinheitIndex(alteEinheitY_) > 1 && EinheitIndex(alteEinheitY_) < Wahl) {
        scrWahlFkt->setValue(1);
        lblWahlFkt->setText(QStringLiteral("1"));
        grpWahlFkt->setEnabled(false);
    }
    btnOk->setFocus();

    switch (KoordSys->GetUrsprung()) {
    case 'M': grpAchsen->SetItemIndex(0); break;
    case 'L': grpAchsen->SetItemIndex(1); break;
    case 'U': grpAchsen->SetItemIndex(2); break;
    case 'O': grpAchsen->SetItemIndex(3); break;
    default: break;
    }
    switch (KoordSys->GetRaster()) {
    case 'P': grpRaster->SetItemIndex(0); break;
    case 'L': grpRaster->SetItemIndex(1); break;
    case 'O': grpRaster->SetItemIndex(2); break;
    default: break;
    }

    EinheitZeigen(alteEinheitX_, grpArg, grpWahlArg, lblWahlArg, scrWahlArg);
    EinheitZeigen(alteEinheitY_, grpFkt, grpWahlFkt, lblWahlFkt, scrWahlFkt);
}

void TfrmKoordinaten::grpArgClick()
{
    if (KoordSys)
        EinheitWaehlen(grpArg, grpWahlArg, lblWahlArg, scrWahlArg, &TKoordSys::SetEinheitX);
}

void TfrmKoordinaten::grpFktClick()
{
    if (KoordSys)
        EinheitWaehlen(grpFkt, grpWahlFkt, lblWahlFkt, scrWahlFkt, &TKoordSys::SetEinheitY);
}

void TfrmKoordinaten::scrWahlArgChange()
{
    if (!KoordSys)
        return;
    lblWahlArg->setText(QString::number(scrWahlArg->value()));
    KoordSys->SetEinheitX(float(scrWahlArg->value()));
}

void TfrmKoordinaten::scrWahlFktChange()
{
    if (!KoordSys)
        return;
    lblWahlFkt->setText(QString::number(scrWahlFkt->value()));
    KoordSys->SetEinheitY(float(scrWahlFkt->value()));
}

void TfrmKoordinaten::btnOkClick()
{
    if (KoordSys) {
        KoordSys->SetUrsprung(Urspruenge[std::clamp(grpAchsen->ItemIndex(), 0, 3)]);
        KoordSys->SetRaster(Raster[std::clamp(grpRaster->ItemIndex(), 0, 2)]);
        KoordOk = true;
    }
    SetModalResult(mrOk);
}

void TfrmKoordinaten::btnAbbrechenClick()
{
    SetModalResult(mrCancel);
}

// However the dialog was closed without OK, the units get back their opening values.
void TfrmKoordinaten::FormDeactivate()
{
    if (ModalResult() != mrOk && KoordSys) {
        KoordSys->SetEinheitX(alteEinheitX_);
        KoordSys->SetEinheitY(alteEinheitY_);
    }
}
