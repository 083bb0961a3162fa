/*
 * Builds the shared coordinate-system dialog over KoordSys and keeps the system's units in step
 * with it while it is open. The constructor lays the widgets out from TKoordinatenArt through
 * createComponents, then wires the radio groups, scroll bars and buttons to the handlers.
 * FormActivate records the system's units and presets the controls with signals blocked. After
 * that, every list choice or bar move writes a unit straight into KoordSys through einheitSetzen.
 * btnOkClick applies origin and grid and calls the NachOk hook; FormDeactivate writes the recorded
 * units back unless the modal result is OK, so FormActivate must have run before it.
 */
#include <KoordinatenBasisU.h>

// The program's own coordinate system.
#include <OKoordinatenU.h>

#include "Numbers.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace {

// Grid code of each grpRaster item, in item order; FormActivate maps a code to an index through it
// and btnOkClick maps an index back to a code.
constexpr char RasterCodes[] = {'P', 'L', 'O'};

// The shortest text of a value with up to 7 significant digits.
QString Zahltext(float Wert)
{
    // 'g' with 7 digits drops trailing zeros and the comma becomes the decimal sign, so 2.5 gives
    // "2,5" and 20 gives "20".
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
    // y 104 puts the box just below the unit radio group above it, which starts at y 8 and is 90
    // high.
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
    // The bar's range 1..100 is also the range einheitZeigen clamps a preset to.
    scr->setRange(1, 100);
    scr->setSingleStep(1);
    scr->setPageStep(10);
    // A tab stop; the right arrow key raises the value.
    scr->setFocusPolicy(Qt::StrongFocus);
    scr->setInvertedControls(false);
    return box;
}

}  // namespace

TfrmKoordinatenBasis::TfrmKoordinatenBasis(const TKoordinatenArt& Art, QWidget* parent) : TForm(parent), art_(Art)
{
    createComponents();
    grpArg->OnClick = [this] { grpArgClick(); };
    grpFkt->OnClick = [this] { grpFktClick(); };
    connect(scrWahlArg, &QScrollBar::valueChanged, this, &TfrmKoordinatenBasis::scrWahlArgChange);
    connect(scrWahlFkt, &QScrollBar::valueChanged, this, &TfrmKoordinatenBasis::scrWahlFktChange);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAbbrechen, &QPushButton::clicked, this, &TfrmKoordinatenBasis::btnAbbrechenClick);
}

void TfrmKoordinatenBasis::createComponents()
{
    setObjectName(QStringLiteral("frmKoordinaten"));
    setWindowTitle(QStringLiteral("Koordinatensystem"));
    SetClientSize(art_.Breite, art_.Hoehe);
    setFont(Schrift());
    HelpContext = art_.HelpContext;

    grpArg = new TRadioGroup(QStringLiteral("grpArg"), QStringLiteral(" Argumentwert/Einheitsschritt "),
                             art_.Einheiten, art_.EinheitSpalten, this);
    grpArg->setGeometry(8, 8, 262, 90);
    grpWahlArg = WahlBox(this, QStringLiteral("grpWahlArg"), 8, lblWahlArg, QStringLiteral("lblWahlArg"),
                         scrWahlArg, QStringLiteral("scrWahlArg"));

    grpFkt = new TRadioGroup(QStringLiteral("grpFkt"), QStringLiteral(" Funktionswert/Einheitsschritt "),
                             art_.Einheiten, art_.EinheitSpalten, this);
    grpFkt->setGeometry(art_.FktLinks, 8, 262, 90);
    grpWahlFkt = WahlBox(this, QStringLiteral("grpWahlFkt"), art_.FktLinks, lblWahlFkt, QStringLiteral("lblWahlFkt"),
                         scrWahlFkt, QStringLiteral("scrWahlFkt"));

    // A dialog without origins keeps the system's origin and has no origin group.
    if (!art_.Urspruenge.isEmpty()) {
        grpAchsen = new TRadioGroup(QStringLiteral("grpAchsen"), QStringLiteral(" Ursprung "), art_.Urspruenge, 1, this);
        grpAchsen->setGeometry(art_.Achsen);
        grpAchsen->SetItemIndex(0);
    }
    grpRaster = new TRadioGroup(QStringLiteral("grpRaster"), QStringLiteral(" Raster "),
                                {QStringLiteral("Punkte"), QStringLiteral("Linien"), QStringLiteral("Ohne")}, 1, this);
    grpRaster->setGeometry(art_.Raster);

    grpRaster->SetItemIndex(0);
    // The unit 1 to begin with.
    const int eins = int(std::find(art_.Werte.begin(), art_.Werte.end(), 1.0f) - art_.Werte.begin());
    // With the default list, 1 is item 0. If Werte held no 1, find would return end and eins would
    // equal Werte.size(), the index of the trailing "Wahl" item.
    grpArg->SetItemIndex(eins);
    grpFkt->SetItemIndex(eins);
    // The "Wahl" boxes start disabled; only choosing the "Wahl" item (einheitWaehlen) or
    // presetting a unit that is not in the list (einheitZeigen) enables them.
    grpWahlArg->setEnabled(false);
    grpWahlFkt->setEnabled(false);

    const QRect& h = art_.Help;
    const QRect& a = art_.Abbrechen;
    const QRect& o = art_.Ok;
    btnHelp = CreateButton(TButtonKind::Help, QStringLiteral("btnHelp"), h.x(), h.y(), h.width(), h.height());
    btnAbbrechen =
        CreateButton(TButtonKind::Cancel, QStringLiteral("btnAbbrechen"), a.x(), a.y(), a.width(), a.height());
    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), o.x(), o.y(), o.width(), o.height());
}

// Linear search with exact float comparison over the listed values. With the default Werte, 50
// gives 3, while 20 or 7.5 gives wahl(), which is 5, the "Wahl" item.
int TfrmKoordinatenBasis::EinheitIndex(float Einheit) const
{
    for (int i = 0; i < wahl(); ++i)
        if (art_.Werte[std::size_t(i)] == Einheit)
            return i;
    return wahl();
}

// Presets an axis from its unit without running a handler.
void TfrmKoordinatenBasis::einheitZeigen(float Einheit, TRadioGroup* grp, QGroupBox* box, QLabel* lbl,
                                         QScrollBar* scr)
{
    const int i = EinheitIndex(Einheit);
    grp->SetItemIndex(i);
    if (i == wahl()) {
        box->setEnabled(true);
        // Without the blocker, setValue would fire scrWahl*Change, which writes the bar's whole
        // value back into KoordSys as the unit.
        const QSignalBlocker block(scr);
        // The rounded unit is clamped to the bar's range, so a unit of 250 puts the bar at 100
        // while the label still reads "250".
        scr->setValue(int(std::clamp<long long>(Round(Einheit), 1, 100)));
        lbl->setText(Zahltext(Einheit));
    }
}

void TfrmKoordinatenBasis::FormActivate()
{
    // Cleared on every showing; only btnOkClick sets it again.
    KoordOk = false;
    if (!KoordSys)
        return;
    // Kept for FormDeactivate, which writes them back when the dialog closes without OK.
    alteEinheitX_ = float(KoordSys->GetEinheitX());
    alteEinheitY_ = float(KoordSys->GetEinheitY());

    // Presetting runs no handler: the units of KoordSys stay as they are. A whole unit of
    // the list sets its "Wahl" box back.
    const QSignalBlocker blockArg(scrWahlArg);
    const QSignalBlocker blockFkt(scrWahlFkt);
    auto zuruecksetzen = [this](float Einheit, QGroupBox* box, QLabel* lbl, QScrollBar* scr) {
        // A listed whole unit such as 10 (index 2, not 5) resets its box to 1 and disables it. A
        // free unit such as 20 keeps the box, and einheitZeigen fills it below.
        if (EinheitIndex(Einheit) != wahl() && Einheit == std::trunc(Einheit)) {
            scr->setValue(1);
            lbl->setText(QStringLiteral("1"));
            box->setEnabled(false);
        }
    };
    zuruecksetzen(alteEinheitX_, grpWahlArg, lblWahlArg, scrWahlArg);
    zuruecksetzen(alteEinheitY_, grpWahlFkt, lblWahlFkt, scrWahlFkt);
    // Focus goes to OK, so Enter accepts the preset values.
    btnOk->setFocus();

    // Another origin or grid leaves the selection as it was.
    const int u = int(art_.UrsprungCodes.indexOf(QLatin1Char(KoordSys->GetUrsprung())));
    if (u >= 0 && grpAchsen)
        grpAchsen->SetItemIndex(u);
    for (int r = 0; r < 3; ++r)
        if (KoordSys->GetRaster() == RasterCodes[r])
            grpRaster->SetItemIndex(r);

    einheitZeigen(alteEinheitX_, grpArg, grpWahlArg, lblWahlArg, scrWahlArg);
    einheitZeigen(alteEinheitY_, grpFkt, grpWahlFkt, lblWahlFkt, scrWahlFkt);
}

void TfrmKoordinatenBasis::einheitSetzen(bool XAchse, float Wert)
{
    using TEinheit = decltype(KoordSys->GetEinheitX());
    if (XAchse)
        KoordSys->SetEinheitX(TEinheit(Wert));
    else
        KoordSys->SetEinheitY(TEinheit(Wert));
}

void TfrmKoordinatenBasis::einheitWaehlen(bool XAchse)
{
    if (!KoordSys)
        return;
    TRadioGroup* grp = XAchse ? grpArg : grpFkt;
    QGroupBox* box = XAchse ? grpWahlArg : grpWahlFkt;
    QScrollBar* scr = XAchse ? scrWahlArg : scrWahlFkt;
    // The box is disabled first and enabled again only for the "Wahl" item. An index outside
    // 0..wahl(), such as -1, leaves the unit unchanged and the box off.
    box->setEnabled(false);
    const int i = grp->ItemIndex();
    if (i >= 0 && i < wahl()) {
        einheitSetzen(XAchse, art_.Werte[std::size_t(i)]);
    } else if (i == wahl()) {
        box->setEnabled(true);
        (XAchse ? lblWahlArg : lblWahlFkt)->setText(QString::number(scr->value()));
        einheitSetzen(XAchse, float(scr->value()));
    }
}

void TfrmKoordinatenBasis::grpArgClick()
{
    einheitWaehlen(true);
}

void TfrmKoordinatenBasis::grpFktClick()
{
    einheitWaehlen(false);
}

void TfrmKoordinatenBasis::scrWahlArgChange()
{
    if (!KoordSys)
        return;
    // Runs on every valueChanged of the bar, so label and unit follow each step, key press or
    // page.
    lblWahlArg->setText(QString::number(scrWahlArg->value()));
    einheitSetzen(true, float(scrWahlArg->value()));
}

void TfrmKoordinatenBasis::scrWahlFktChange()
{
    if (!KoordSys)
        return;
    lblWahlFkt->setText(QString::number(scrWahlFkt->value()));
    einheitSetzen(false, float(scrWahlFkt->value()));
}

void TfrmKoordinatenBasis::btnOkClick()
{
    if (KoordSys) {
        if (grpAchsen) {
            // An index outside the origin items is clamped, so -1 becomes 0 and the first origin
            // code is applied.
            const int u = std::clamp(grpAchsen->ItemIndex(), 0, int(art_.UrsprungCodes.size()) - 1);
            UrsprungSetzen(art_.UrsprungCodes[u].toLatin1());
        }
        // The same clamping for the grid: any index outside 0..2 maps to the nearest code.
        KoordSys->SetRaster(RasterCodes[std::clamp(grpRaster->ItemIndex(), 0, 2)]);
        NachOk();
        // Set only after NachOk has returned.
        KoordOk = true;
    }
    // Set even without KoordSys, so FormDeactivate then sees mrOk and restores nothing.
    SetModalResult(mrOk);
}

void TfrmKoordinatenBasis::btnAbbrechenClick()
{
    SetModalResult(mrCancel);
}

// However the dialog was closed without OK, the units get back their opening values.
void TfrmKoordinatenBasis::FormDeactivate()
{
    // With OK the units chosen while the dialog was open stay in KoordSys.
    if (ModalResult() != mrOk && KoordSys) {
        einheitSetzen(true, alteEinheitX_);
        einheitSetzen(false, alteEinheitY_);
    }
}
