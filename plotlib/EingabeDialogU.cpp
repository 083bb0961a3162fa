/*
 * Provides the shared body of the function input dialogs. A derived dialog builds its components
 * with ueberschriftAnlegen, zeileAnlegen and gruppenAnlegen, adds its edits, then calls verbinden
 * to wire them to the handlers here and its overrides. Rows are numbered 1 to zeilen_ in Zeile,
 * and index 0 is unused. The check when an edit is left is deferred: a focus-out queues the edit
 * in verlassen_, and offeneExitsPruefen runs EditExit on it later or at OK. oeffnen remembers the
 * current function and first-input state, which btnAbbrechenClick restores together with the texts
 * and checks in altText_ and altCheck_.
 */
#include <EingabeDialogU.h>

#include <GlobalU.h>
#include <OEingabeU.h>
#include <OKoordinatenU.h>

#include "Messages.h"
#include "PaintBox.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

TfrmEingabeDialog::TfrmEingabeDialog(int Zeilen, QWidget* parent, bool BeendetBeiAbbrechen)
    : TForm(parent), zeilen_(Zeilen), beendetBeiAbbrechen_(BeendetBeiAbbrechen)
{
}

void TfrmEingabeDialog::ueberschriftAnlegen(const QString& Text, const QRect& Rahmen)
{
    pnlUeberschrift = new QLabel(Text, this);
    pnlUeberschrift->setObjectName(QStringLiteral("pnlUeberschrift"));
    pnlUeberschrift->setGeometry(Rahmen);
    pnlUeberschrift->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlUeberschrift->setAlignment(Qt::AlignCenter);
    QFont titel(QStringLiteral("Arial"));
    titel.setPixelSize(16);
    titel.setBold(true);
    pnlUeberschrift->setFont(titel);
    QPalette rot = pnlUeberschrift->palette();
    rot.setColor(QPalette::WindowText, ToQColor(clMaroon));
    pnlUeberschrift->setPalette(rot);
}

void TfrmEingabeDialog::zeileAnlegen(int n, const QRect& Rahmen, const QPoint& Haken, const QPoint& Farbe,
                                     const QPoint& Muster)
{
    TEingabeZeile& z = Zeile[n];
    z.pnl = new QFrame(this);
    z.pnl->setObjectName(QStringLiteral("pnl%1").arg(n));
    z.pnl->setFrameStyle(QFrame::Panel | QFrame::Raised);
    z.pnl->setGeometry(Rahmen);

    z.chk = new QCheckBox(z.pnl);
    z.chk->setObjectName(QStringLiteral("chkF%1").arg(n));
    z.chk->setGeometry(Haken.x(), Haken.y(), 20, 20);
    // Click focus keeps the check boxes out of the Tab order.
    z.chk->setFocusPolicy(Qt::ClickFocus);

    z.pnlF = new QLabel(z.pnl);
    z.pnlF->setObjectName(QStringLiteral("pnlF%1").arg(n));
    z.pnlF->setGeometry(Farbe.x(), Farbe.y(), 25, 25);
    z.pnlF->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Background filling is needed for the Window colour that farbenZeigen sets to show.
    z.pnlF->setAutoFillBackground(true);

    z.imgF = new QLabel(z.pnl);
    z.imgF->setObjectName(QStringLiteral("imgF%1").arg(n));
    z.imgF->setGeometry(Muster.x(), Muster.y(), 73, 25);
}

void TfrmEingabeDialog::gruppenAnlegen(const QRect& Farben, const QRect& Linien)
{
    grpFarben = new TRadioGroup(QStringLiteral("grpFarben"), QStringLiteral(" Farben "),
                                {QStringLiteral("Standard"), QStringLiteral("Alle schwarz"), QStringLiteral("Wählbar")},
                                1, this);
    grpFarben->setGeometry(Farben);
    grpFarben->SetItemIndex(0);
    grpLinien = new TRadioGroup(QStringLiteral("grpLinien"), QStringLiteral(" Linien "),
                                {QStringLiteral("Dünn"), QStringLiteral("Mittel"), QStringLiteral("Dick")}, 1, this);
    grpLinien->setGeometry(Linien);
    grpLinien->SetItemIndex(0);
}

void TfrmEingabeDialog::verbinden()
{
    EnterToNextControl = true;

    pnt->OnPaint = [this] { pntPaint(); };
    for (int n = 1; n <= zeilen_; ++n) {
        TEingabeZeile& z = Zeile[n];
        connect(z.chk, &QCheckBox::toggled, this, [this, n] { CheckClick(n); });
        // Clicks on the colour panel reach PanelClick through eventFilter.
        z.pnlF->installEventFilter(this);
        for (QLineEdit* e : z.edt) {
            // A row's unused edits are null.
            if (!e)
                continue;
            connect(e, &QLineEdit::textChanged, this, [this, n] { Change(n); });
            // The filter gives each edit the key filter and the deferred leave check.
            e->installEventFilter(this);
        }
    }
    grpFarben->OnClick = [this] { grpFarbenClick(); };
    grpLinien->OnClick = [this] { grpLinienClick(); };
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { btnAbbrechenClick(); });
}

void TfrmEingabeDialog::CheckClick(int n)
{
    // Nothing is tested during first input or on unchecking. The setChecked(false) below fires
    // toggled again and returns here at once.
    if (ErsteEingabe || !Zeile[n].chk->isChecked())
        return;
    if (zeileLeer(n)) {
        ShowMessage(MsgKind::Warning, QStringLiteral("Es muss eine Zahl eingegeben werden"));
        Zeile[n].chk->setChecked(false);
        Zeile[n].edt[0]->setFocus();
        return;
    }
    // The first row checked becomes the current function when there is none.
    if (AktFkt == 0)
        AktFkt = std::uint8_t(n);
}

void TfrmEingabeDialog::PanelClick(int n)
{
    // Only the item "Wählbar" (index 2) lets a colour be chosen, and only for a row that has a
    // function object.
    if (grpFarben->ItemIndex() != 2 || !Fkt[n])
        return;
    TColor farbe = Fkt[n]->Farbe;
    // When FarbDialog returns false, the colour stays as it was.
    if (!FarbDialog(this, farbe))
        return;
    Fkt[n]->Farbe = farbe;
    farbenZeigen();
}

void TfrmEingabeDialog::grpFarbenClick()
{
    FarbenWaehlen(grpFarben->ItemIndex(), zeilen_);
    farbenZeigen();
}

void TfrmEingabeDialog::grpLinienClick()
{
    // Items 0 to 2 become line widths 1 to 3.
    LinienStaerke = std::uint8_t(grpLinien->ItemIndex() + 1);
    farbenZeigen();
    update();
}

void TfrmEingabeDialog::btnOkClick()
{
    // Leave checks not yet run: of an edit just left, and of the edit still being typed in
    // (OK pressed by Alt+O or a click, which leave the focus where it is).
    if (!offeneExitsPruefen())
        return;
    auto* edit = qobject_cast<QLineEdit*>(focusWidget());
    // Only row edits, those zeileVon finds, get the leave check here.
    if (edit && zeileVon(edit) != 0 && !EditExit(edit))
        return;
    // Nothing is applied before every checked row has passed.
    if (!eingabenPruefen())
        return;

    // Terms are built only for checked rows with a function object, and then every row is
    // initialised.
    for (int n = 1; n <= zeilen_; ++n)
        if (Zeile[n].chk->isChecked() && Fkt[n])
            Fkt[n]->Term = TermBilden(n);
    for (int n = 1; n <= zeilen_; ++n)
        FktInit(n);

    if (AktFkt != 0 && Fkt[AktFkt]) {
        AktFktAktiv = Fkt[AktFkt]->Aktiv;
        // If the current function is inactive after initialising, the next active one takes its
        // place, or 0 when there is none.
        if (!AktFktAktiv)
            AktFkt = NaechsteAktiveFkt(AktFkt);
        // The input counts as finished only when there is a current function.
        EingabeBeendet = true;
    }
    SetModalResult(mrOk);
}

void TfrmEingabeDialog::oeffnen()
{
    verlassen_.clear();
    CapsLockAus();
    if (beendetBeiAbbrechen_)
        EingabeBeendet = false;
    altAktFkt_ = AktFkt;
    altErsteEingabe_ = ErsteEingabe;
}

void TfrmEingabeDialog::btnAbbrechenClick()
{
    verlassen_.clear();
    AktFkt = altAktFkt_;
    ErsteEingabe = altErsteEingabe_;
    for (int n = 1; n <= zeilen_; ++n)
        zeilenSetzen(n, altText_[n], altCheck_[n]);
    if (beendetBeiAbbrechen_)
        EingabeBeendet = true;
    SetModalResult(mrCancel);
}

void TfrmEingabeDialog::reject()
{
    // Esc and the close box go the same way, so the state at opening is restored.
    btnAbbrechenClick();
}

bool TfrmEingabeDialog::FktExistiert(int n) const
{
    const QString text = Zeile[n].edt[0]->text();
    for (int m = 1; m <= zeilen_; ++m) {
        const QString anderer = Zeile[m].edt[0]->text();
        // An empty text never matches another row, since an empty row m is skipped and an empty
        // row n differs from any non-empty text.
        if (m != n && !anderer.isEmpty() && anderer == text)
            return true;
    }
    return false;
}

std::uint8_t TfrmEingabeDialog::NaechsteAktiveFkt(std::uint8_t Nr) const
{
    for (int i = 1; i < zeilen_; ++i) {
        // Example: zeilen_ 4 and Nr 3 tries rows 4, 1 and 2 in that order. Nr itself is never
        // tried.
        const int m = (Nr - 1 + i) % zeilen_ + 1;
        if (Fkt[m] && Fkt[m]->Aktiv)
            return std::uint8_t(m);
    }
    return 0;
}

void TfrmEingabeDialog::LinienMusterZeichnen(QLabel* Bild, int n)
{
    LinienMuster(Bild, fktFarbe(n), LinienStaerke);
}

bool TfrmEingabeDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && zeileVon(edit) != 0) {
        if (event->type() == QEvent::KeyPress)
            return EditKeyPress(edit, static_cast<QKeyEvent*>(event), [this, edit](QChar& Key) { edtKeyPress(edit, Key); });
        if (event->type() == QEvent::FocusOut) {
            // Leaving the edit within the dialog; not when a message box or another window
            // takes the focus, nor while a leave check puts it back.
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
            // pruefen_ is set while ablehnen moves the focus back, so that move is not queued.
            if (!pruefen_ && grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
                verlassen_.append(edit);
                // Queued, so the check runs only after the focus change has finished.
                QMetaObject::invokeMethod(this, [this] { offeneExitsPruefen(); }, Qt::QueuedConnection);
            }
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(event);
        for (int n = 1; n <= zeilen_; ++n) {
            QLabel* panel = Zeile[n].pnlF;
            // A release outside the panel, after dragging off it, does not count as a click.
            if (watched == panel && m->button() == Qt::LeftButton && panel->rect().contains(m->position().toPoint())) {
                PanelClick(n);
                return true;
            }
        }
    }
    return TForm::eventFilter(watched, event);
}

// Runs the leave checks of the edits left since the last event; stops at the first
// refusal, which puts the focus back into that edit.
bool TfrmEingabeDialog::offeneExitsPruefen()
{
    while (!verlassen_.isEmpty()) {
        QPointer<QLineEdit> edit = verlassen_.takeFirst();
        // Edits already destroyed, or a dialog no longer shown, are skipped.
        if (!edit || !isVisible())
            continue;
        if (!EditExit(edit)) {
            // The remaining queue is dropped, since the focus is back in the refused edit.
            verlassen_.clear();
            return false;
        }
    }
    return true;
}

// Shows the message and puts the focus back into the edit, its text selected.
bool TfrmEingabeDialog::ablehnen(QLineEdit* Edit, MsgKind Kind, const QString& Text)
{
    ShowMessage(Kind, Text);
    const bool war = pruefen_;
    pruefen_ = true;
    Edit->setFocus();
    Edit->selectAll();
    // The old value is restored instead of false, so a check running inside another keeps its
    // flag.
    pruefen_ = war;
    return false;
}

// Texts and check state of row n, from code: no change or click handler runs.
void TfrmEingabeDialog::zeilenSetzen(int n, const std::array<QString, 3>& Texte, bool Haken)
{
    TEingabeZeile& z = Zeile[n];
    for (std::size_t s = 0; s < z.edt.size(); ++s) {
        if (!z.edt[s])
            continue;
        const QSignalBlocker still(z.edt[s]);
        z.edt[s]->setText(Texte[s]);
    }
    const QSignalBlocker still(z.chk);
    z.chk->setChecked(Haken);
}

int TfrmEingabeDialog::zeileVon(const QLineEdit* Edit) const
{
    for (int n = 1; n <= zeilen_; ++n)
        for (QLineEdit* e : Zeile[n].edt)
            if (e && e == Edit)
                return n;
    return 0;
}

bool TfrmEingabeDialog::zeileLeer(int n) const
{
    for (QLineEdit* e : Zeile[n].edt)
        if (e && !e->text().isEmpty())
            return false;
    return true;
}

QString TfrmEingabeDialog::nameX() const
{
    // Without a coordinate system the name is "x".
    return KoordSys ? QString(KoordSys->NameX) : QStringLiteral("x");
}

TColor TfrmEingabeDialog::fktFarbe(int n) const
{
    // A row without a function object shows its colour from Farben.
    return Fkt[n] ? Fkt[n]->Farbe : Farben[n];
}

// Colour panels and line samples show the functions' colours and the line width.
void TfrmEingabeDialog::farbenZeigen()
{
    for (int n = 1; n <= zeilen_; ++n) {
        QLabel* panel = Zeile[n].pnlF;
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, ToQColor(fktFarbe(n)));
        panel->setPalette(p);
        LinienMusterZeichnen(Zeile[n].imgF, n);
    }
}
