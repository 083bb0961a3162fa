/*
 * Runs the dialog for one line y = k·x + d, with k typed into edtF1A and d into edtF1B. Each text
 * is checked when the focus leaves it, and both are checked again on OK, which then writes the
 * term, K, D and the changed flag into Fkt[1]. Colour and line-width choices go straight into
 * Fkt[1] and LinienStaerke. eventFilter routes key presses, focus loss and panel clicks, and
 * pruefen_ keeps the focus moves caused by a refusal from starting a second check.
 */
#include "Eingabe4U.h"

#include "EingabeBasisU.h"
#include "FontU.h"
#include "GlobalU.h"
#include "Messages.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "PaintBox.h"
#include "Text.h"

#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

TfrmEingabe4* frmEingabe4 = nullptr;

namespace {

// Negative numbers are shown with EnDash; the checks accept it and a plain minus alike.
const QString Dash = QString(QChar(EnDash));

// Inclusive limits of the range check in EditExit: k may lie between -5 and 5, d between -2 and 2.
constexpr float KGrenze = 5;
constexpr float DGrenze = 2;

QFont Arial(int Pixel, bool Fett)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(Pixel);
    f.setBold(Fett);
    return f;
}

}  // namespace

TfrmEingabe4::TfrmEingabe4(QWidget* parent) : TForm(parent)
{
    createComponents();
    EnterToNextControl = true;

    pnt->OnPaint = [this] { pntPaint(); };
    // The two edits and the colour panel are watched by eventFilter, which handles their keys,
    // focus loss and clicks.
    for (QLineEdit* e : {edtF1A, edtF1B})
        e->installEventFilter(this);
    pnlF1->installEventFilter(this);
    // The handlers are assigned only after createComponents, so the SetItemIndex(0) calls made
    // there reach none of them.
    grpFarben->OnClick = [this] { grpFarbenClick(); };
    grpLinien->OnClick = [this] { grpLinienClick(); };
    connect(btnOk, &QPushButton::clicked, this, &TfrmEingabe4::btnOkClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TfrmEingabe4::btnAbbrechenClick);
}

void TfrmEingabe4::createComponents()
{
    setObjectName(QStringLiteral("frmEingabe4"));
    setWindowTitle(QStringLiteral("Funktionseingabe"));
    SetClientSize(427, 275);
    setFont(Arial(13, false));
    HelpContext = 430;

    pnlUeberschrift = new QLabel(QStringLiteral("Steigung und Abstand (reelle Zahlen)"), this);
    pnlUeberschrift->setObjectName(QStringLiteral("pnlUeberschrift"));
    pnlUeberschrift->setGeometry(8, 6, 411, 30);
    pnlUeberschrift->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlUeberschrift->setAlignment(Qt::AlignCenter);
    pnlUeberschrift->setFont(Arial(16, true));
    QPalette rot = pnlUeberschrift->palette();
    rot.setColor(QPalette::WindowText, ToQColor(clMaroon));
    pnlUeberschrift->setPalette(rot);

    pnt = new PaintBox(this);
    pnt->setObjectName(QStringLiteral("pnt"));
    pnt->setGeometry(178, 42, 220, 25);
    pnt->Color = FromQColor(palette().color(QPalette::Window));

    pnl1 = new QFrame(this);
    pnl1->setObjectName(QStringLiteral("pnl1"));
    pnl1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnl1->setGeometry(8, 72, 411, 42);

    pnlF1 = new QLabel(pnl1);
    pnlF1->setObjectName(QStringLiteral("pnlF1"));
    pnlF1->setGeometry(12, 8, 25, 25);
    pnlF1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlF1->setAutoFillBackground(true);

    imgF1 = new QLabel(pnl1);
    imgF1->setObjectName(QStringLiteral("imgF1"));
    imgF1->setGeometry(46, 8, 73, 25);

    edtF1A = new QLineEdit(pnl1);
    edtF1A->setObjectName(QStringLiteral("edtF1A"));
    edtF1A->setGeometry(170, 8, 90, 26);
    edtF1B = new QLineEdit(pnl1);
    edtF1B->setObjectName(QStringLiteral("edtF1B"));
    edtF1B->setGeometry(273, 8, 90, 26);
    for (QLineEdit* e : {edtF1A, edtF1B})
        e->setFont(Arial(15, true));

    grpFarben = new TRadioGroup(QStringLiteral("grpFarben"), QStringLiteral(" Farben "),
                                {QStringLiteral("Standard"), QStringLiteral("Alle schwarz"), QStringLiteral("Wählbar")},
                                1, this);
    grpFarben->setGeometry(8, 122, 200, 100);
    grpFarben->SetItemIndex(0);
    grpLinien = new TRadioGroup(QStringLiteral("grpLinien"), QStringLiteral(" Linien "),
                                {QStringLiteral("Dünn"), QStringLiteral("Mittel"), QStringLiteral("Dick")}, 1, this);
    grpLinien->setGeometry(219, 122, 200, 100);
    grpLinien->SetItemIndex(0);

    // A click on a button leaves the focus in the edit being typed in: OK checks it.
    btnHlp = CreateButton(TButtonKind::Help, QStringLiteral("btnHlp"), 8, 232, 129, 33);
    btnAbbrechen = CreateButton(TButtonKind::Abort, QStringLiteral("btnAbbrechen"), 149, 232, 129, 33);
    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 290, 232, 129, 33, QStringLiteral("&Ok"));
    for (QPushButton* b : {btnHlp, btnAbbrechen, btnOk})
        b->setFocusPolicy(Qt::TabFocus);
}

void TfrmEingabe4::FormActivate()
{
    CapsLockAus();
    // ErsteEingabe is a global that EingabeBasis also clears, so only the first opening of either
    // dialog starts with empty edits; later openings show the texts left from last time.
    if (ErsteEingabe) {
        edtF1A->clear();
        edtF1B->clear();
        ErsteEingabe = false;
    }
    // These are read after the clearing, so a first opening records empty texts.
    altK_ = edtF1A->text();
    altD_ = edtF1B->text();
    // Reset here so that Geaendert reflects only this opening; OK sets it anew, and Abbrechen
    // leaves it false.
    if (Fkt[1])
        Fkt[1]->Geaendert = false;
    farbeZeigen();
    edtF1A->setFocus();
    edtF1A->selectAll();
}

void TfrmEingabe4::pntPaint()
{
    Canvas* C = pnt->GetCanvas();
    // The d range is drawn at x 103, which is edtF1B's left (273) minus edtF1A's (170), so each
    // text sits above its own edit; pnt starts at 178, edtF1A's left within pnl1.
    FormelZeichnen(C, Dash + QStringLiteral("5 !£ k !£ 5"), 0, 5, clBlack, 12, true);
    FormelZeichnen(C, Dash + QStringLiteral("2 !£ d !£ 2"), 103, 5, clBlack, 12, true);
}

void TfrmEingabe4::edtKeyPress(QLineEdit* Edit, QChar& Key)
{
    // The third argument is the same Reell flag that the base dialog passes; here the numbers are
    // always real.
    ZahlTaste(Edit, Key, true);
}

bool TfrmEingabe4::EditExit(QLineEdit* Edit)
{
    pruefen_ = true;
    // The guard clears pruefen_ on every return, including both refusals.
    const auto ende = qScopeGuard([this] { pruefen_ = false; });

    const QString text = Edit->text();
    // An empty edit or a lone sign is accepted and cleared; ZahlWert later reads it as 0.
    if (text.isEmpty() || text == Dash || text == QStringLiteral("-")) {
        Edit->clear();
        return true;
    }
    if (!ZahlGueltig(text, true))
        return ablehnen(Edit, QStringLiteral("Die eingegebene Zahl ist ungültig!"));
    QString t = ZahlNormieren(text);
    if (Edit == edtF1B)
        t = KommaHintenWeg(t);
    Edit->setText(t);
    const float grenze = Edit == edtF1A ? KGrenze : DGrenze;
    const float wert = ZahlWert(t);
    // For example, k "6" reads 6, above 5, and is refused, while d "–2" reads -2 and passes
    // because the limit is inclusive.
    if (wert < -grenze || wert > grenze)
        return ablehnen(Edit, QStringLiteral("Die Zahl liegt nicht im Bereich!"));
    return true;
}

void TfrmEingabe4::pnlF1Click()
{
    // Acts only with "Wählbar" (index 2) and an existing Fkt[1]. The chosen colour goes straight
    // into Fkt[1], and Abbrechen, which restores only the texts, does not undo it.
    if (grpFarben->ItemIndex() != 2 || !Fkt[1])
        return;
    TColor farbe = Fkt[1]->Farbe;
    if (!FarbDialog(this, farbe))
        return;
    Fkt[1]->Farbe = farbe;
    farbeZeigen();
}

void TfrmEingabe4::grpFarbenClick()
{
    FarbenWaehlen(grpFarben->ItemIndex(), 1);
    farbeZeigen();
}

void TfrmEingabe4::grpLinienClick()
{
    // Indexes 0 to 2 become widths 1 to 3, so "Dick" (index 2) gives 3.
    LinienStaerke = std::uint8_t(grpLinien->ItemIndex() + 1);
    farbeZeigen();
    update();
}

void TfrmEingabe4::btnOkClick()
{
    const QString keineZahl = QStringLiteral("Es muss mindestens eine Zahl eingegeben werden!");
    if (edtF1A->text().isEmpty() && edtF1B->text().isEmpty()) {
        ablehnen(edtF1A, keineZahl);
        return;
    }
    // Both texts pass the checks of leaving them before anything is applied.
    for (QLineEdit* e : {edtF1A, edtF1B})
        if (!EditExit(e))
            return;
    if (edtF1A->text().isEmpty() && edtF1B->text().isEmpty()) {  // a lone minus was all
        ablehnen(edtF1A, keineZahl);
        return;
    }

    if (TFkt* f = Fkt[1]) {
        f->Term = termBilden();
        f->K = ZahlWert(edtF1A->text());
        f->D = ZahlWert(edtF1B->text());
        f->Aktiv = true;
        // Changed when either text differs from the one at opening; typing the same texts again
        // counts as unchanged.
        f->Geaendert = edtF1A->text() != altK_ || edtF1B->text() != altD_;
    }
    // Fkt[1] becomes the active function only on OK; Abbrechen leaves AktFkt and AktFktAktiv as
    // they were.
    AktFkt = 1;
    AktFktAktiv = true;
    SetModalResult(mrOk);
}

void TfrmEingabe4::btnAbbrechenClick()
{
    // The texts of the opening come back, so the next opening compares with the texts
    // the function was built from.
    edtF1A->setText(altK_);
    edtF1B->setText(altD_);
    SetModalResult(mrCancel);
}

void TfrmEingabe4::reject()
{
    btnAbbrechenClick();
}

QString TfrmEingabe4::termBilden() const
{
    const QString k = edtF1A->text();
    const QString d = edtF1B->text();
    const QString nameX = KoordSys ? QString(KoordSys->GetNameX()) : QStringLiteral("x");
    QString term;
    // k is left out when it is empty or "0". A negative d brings its own EnDash, otherwise "+"
    // joins d to a k, and d alone stands as it is. For example, k "2" and d "1" give 2, MiddleDot,
    // x, "+1"; k empty and d "–1" give "–1"; both empty give "0".
    if (!k.isEmpty() && k != QStringLiteral("0"))
        term = k + QChar(MiddleDot) + nameX;
    if (!d.isEmpty() && d != QStringLiteral("0")) {
        if (d.startsWith(Dash))
            term += d;
        else if (!k.isEmpty())
            term += QStringLiteral("+") + d;
        else
            term = d;
    }
    return term.isEmpty() ? QStringLiteral("0") : term;
}

void TfrmEingabe4::farbeZeigen()
{
    // Without Fkt[1], the panel shows the default colour Farben[1].
    const TColor farbe = Fkt[1] ? Fkt[1]->Farbe : Farben[1];
    QPalette p = pnlF1->palette();
    p.setColor(QPalette::Window, ToQColor(farbe));
    pnlF1->setPalette(p);
    LinienMuster(imgF1, farbe, LinienStaerke);
}

// Shows the refusal and puts the focus back into the edit, its text selected.
bool TfrmEingabe4::ablehnen(QLineEdit* Edit, const QString& Text)
{
    // pruefen_ stays set while the message box and the refocus move the focus, so those moves
    // start no check. The old value is put back, so a call from btnOkClick's empty test leaves it
    // false.
    const bool war = pruefen_;
    pruefen_ = true;
    ShowMessage(MsgKind::Error, Text);
    Edit->setFocus();
    Edit->selectAll();
    pruefen_ = war;
    return false;
}

bool TfrmEingabe4::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Focus events are passed on (false), while a key press returns whatever EditKeyPress decides.
    if (edit && (edit == edtF1A || edit == edtF1B)) {
        if (event->type() == QEvent::KeyPress)
            return EditKeyPress(edit, static_cast<QKeyEvent*>(event), [this, edit](QChar& Key) { edtKeyPress(edit, Key); });
        if (event->type() == QEvent::FocusOut && !pruefen_) {
            // Leaving the edit within the dialog; not when a message box or another window
            // takes the focus. The check runs once the focus has moved.
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
            if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
                // The QPointer becomes null if the edit is destroyed before the queued call runs.
                const QPointer<QLineEdit> verlassen(edit);
                QMetaObject::invokeMethod(
                    this,
                    [this, verlassen] {
                        // Not when OK has checked it already and put the focus back.
                        if (verlassen && isVisible() && !pruefen_ && !verlassen->hasFocus())
                            EditExit(verlassen);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
    if (watched == pnlF1 && event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(event);
        // Only a left release inside the panel counts, so pressing on it and dragging off cancels
        // the click.
        if (m->button() == Qt::LeftButton && pnlF1->rect().contains(m->position().toPoint())) {
            pnlF1Click();
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}
