#include <KoordinatenBasisU.h>

#include <OKoordinatenU.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr std::array<int, 5> Einheiten = {1, 5, 10, 50, 100};
constexpr int Wahl = 5;
constexpr char Raster[] = {'P', 'L', 'O'};

int EinheitIndex(int Einheit)
{
    for (int i = 0; i < int(Einheiten.size()); ++i)
        if (Einheiten[i] == Einheit)
            return i;
    return Wahl;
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
    // A tab stop; the right arrow key raises the value.
    scr->setFocusPolicy(Qt::StrongFocus);
    scr->setInvertedControls(false);
    return box;
}

// Presets an axis from its unit without running a handler.
void EinheitZeigen(int Einheit, TRadioGroup* grp, QGroupBox* box, QLabel* lbl, QScrollBar* scr)
{
    const int i = EinheitIndex(Einheit);
    grp->SetItemIndex(i);
    if (i == Wahl) {
        box->setEnabled(true);
        const QSignalBlocker block(scr);
        scr->setValue(Einheit);
        lbl->setText(QString::number(Einheit));
    }
}

// An item of a unit group was chosen: items 0..4 set their unit, "Wahl" enables its box,
// shows the scroll bar's position and sets that.
void EinheitGewaehlt(TRadioGroup* grp, QGroupBox* box, QLabel* lbl, QScrollBar* scr,
                     const std::function<void(int)>& Setzen)
{
    box->setEnabled(false);
    const int i = grp->ItemIndex();
    if (i >= 0 && i < Wahl) {
        Setzen(Einheiten[i]);
    } else if (i == Wahl) {
        box->setEnabled(true);
        lbl->setText(QString::number(scr->value()));
        Setzen(scr->value());
    }
}

}  // namespace

TfrmKoordinatenBasis::TfrmKoordinatenBasis(QWidget* parent) : TForm(parent)
{
    createComponents();
    grpArg->OnClick = [this] { grpArgClick(); };
    grpFkt->OnClick = [this] { grpFktClick(); };
    connect(scrWahlArg, &QScrollBar::valueChanged, this, &TfrmKoordinatenBasis::scrWahlArgChange);
    connect(scrWahlFkt, &QScrollBar::valueChanged, this, &TfrmKoordinatenBasis::scrWahlFktChange);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TfrmKoordinatenBasis::btnAbbrechenClick);
}

void TfrmKoordinatenBasis::createComponents()
{
    setObjectName(QStringLiteral("frmKoordinaten"));
    setWindowTitle(QStringLiteral("Koordinatensystem"));
    setFont(Schrift());

    const QStringList einheiten = {QStringLiteral("1"),  QStringLiteral("5"),   QStringLiteral("10"),
                                   QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("Wahl")};
    grpArg = new TRadioGroup(QStringLiteral("grpArg"), QStringLiteral(" Argumentwert/Einheitsschritt "), einheiten,
                             3, this);
    grpArg->setGeometry(8, 8, 262, 90);
    grpWahlArg = WahlBox(this, QStringLiteral("grpWahlArg"), 8, lblWahlArg, QStringLiteral("lblWahlArg"),
                         scrWahlArg, QStringLiteral("scrWahlArg"));

    grpFkt = new TRadioGroup(QStringLiteral("grpFkt"), QStringLiteral(" Funktionswert/Einheitsschritt "), einheiten,
                             3, this);
    grpFkt->setGeometry(280, 8, 262, 90);
    grpWahlFkt = WahlBox(this, QStringLiteral("grpWahlFkt"), 280, lblWahlFkt, QStringLiteral("lblWahlFkt"),
                         scrWahlFkt, QStringLiteral("scrWahlFkt"));

    grpRaster = new TRadioGroup(QStringLiteral("grpRaster"), QStringLiteral(" Raster "),
                                {QStringLiteral("Punkte"), QStringLiteral("Linien"), QStringLiteral("Ohne")}, 1, this);
    grpRaster->setGeometry(280, 174, 262, 100);

    for (TRadioGroup* g : {grpArg, grpFkt, grpRaster})
        g->SetItemIndex(0);
    grpWahlArg->setEnabled(false);
    grpWahlFkt->setEnabled(false);

    btnHelp = CreateButton(TButtonKind::Help, QStringLiteral("btnHelp"), 8, 282, 104, 33);
    btnAbbrechen = CreateButton(TButtonKind::Cancel, QStringLiteral("btnAbbrechen"), 326, 282, 104, 33);
    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 438, 282, 104, 33);
}

void TfrmKoordinatenBasis::FormActivate()
{
    KoordOk = false;
    if (!KoordSys)
        return;
    alteEinheitX_ = KoordSys->GetEinheitX();
    alteEinheitY_ = KoordSys->GetEinheitY();

    // Presetting runs no handler: the units of KoordSys stay as they are.
    const QSignalBlocker blockArg(scrWahlArg);
    const QSignalBlocker blockFkt(scrWahlFkt);
    if (EinheitIndex(alteEinheitX_) != Wahl) {
        scrWahlArg->setValue(1);
        lblWahlArg->setText(QStringLiteral("1"));
        grpWahlArg->setEnabled(false);
    }
    if (EinheitIndex(alteEinheitY_) != Wahl) {
        scrWahlFkt->setValue(1);
        lblWahlFkt->setText(QStringLiteral("1"));
        grpWahlFkt->setEnabled(false);
    }
    btnOk->setFocus();

    switch (KoordSys->GetRaster()) {
    case 'P': grpRaster->SetItemIndex(0); break;
    case 'L': grpRaster->SetItemIndex(1); break;
    case 'O': grpRaster->SetItemIndex(2); break;
    default: break;
    }

    EinheitZeigen(alteEinheitX_, grpArg, grpWahlArg, lblWahlArg, scrWahlArg);
    EinheitZeigen(alteEinheitY_, grpFkt, grpWahlFkt, lblWahlFkt, scrWahlFkt);
}

void TfrmKoordinatenBasis::grpArgClick()
{
    if (KoordSys)
        EinheitGewaehlt(grpArg, grpWahlArg, lblWahlArg, scrWahlArg, [](int n) { KoordSys->SetEinheitX(n); });
}

void TfrmKoordinatenBasis::grpFktClick()
{
    if (KoordSys)
        EinheitGewaehlt(grpFkt, grpWahlFkt, lblWahlFkt, scrWahlFkt, [](int n) { KoordSys->SetEinheitY(n); });
}

void TfrmKoordinatenBasis::scrWahlArgChange()
{
    if (!KoordSys)
        return;
    lblWahlArg->setText(QString::number(scrWahlArg->value()));
    KoordSys->SetEinheitX(scrWahlArg->value());
}

void TfrmKoordinatenBasis::scrWahlFktChange()
{
    if (!KoordSys)
        return;
    lblWahlFkt->setText(QString::number(scrWahlFkt->value()));
    KoordSys->SetEinheitY(scrWahlFkt->value());
}

char TfrmKoordinatenBasis::RasterWahl() const
{
    return Raster[std::max(0, grpRaster->ItemIndex())];
}

void TfrmKoordinatenBasis::btnAbbrechenClick()
{
    SetModalResult(mrCancel);
}

// However the dialog was closed without OK, the units get back their opening values.
void TfrmKoordinatenBasis::FormDeactivate()
{
    if (ModalResult() != mrOk && KoordSys) {
        KoordSys->SetEinheitX(alteEinheitX_);
        KoordSys->SetEinheitY(alteEinheitY_);
    }
}
