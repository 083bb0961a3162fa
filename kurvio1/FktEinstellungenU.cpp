/*
 * Implements the settings dialog for the single function's graph: a colour group, a line-thickness
 * group and a swatch with a line sample. Each change is written straight into Fkt or the global
 * LinienStaerke, and FarbeZeigen then redraws the swatch and sample. Cancelling only sets mrAbort
 * and does not undo those changes. A click on the swatch is caught by an event filter and opens
 * the colour dialog, but only while "Wählbar" is selected.
 */
#include "FktEinstellungenU.h"

#include "Farbwahl.h"
#include "GlobalU.h"
#include "OEingabeU.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

TfrmEinstellungen* frmEinstellungen = nullptr;

namespace {

QFont Arial16()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    return f;
}

}  // namespace

void LinienMusterZeichnen(QLabel* Image)
{
    // Without a function, the sample is drawn in the standard colour.
    LinienMuster(Image, Fkt ? Fkt->GetFarbe() : StandardFarbe, LinienStaerke, 1, 79);
}

TfrmEinstellungen::TfrmEinstellungen(QWidget* parent) : TForm(parent)
{
    createComponents();
    // The swatch panel has no click signal, so the filter turns a left release on it into
    // pnlFarbeF1Click.
    pnlFarbeF1->installEventFilter(this);
    grpFarben->OnClick = [this] { grpFarbenClick(); };
    grpLinien->OnClick = [this] { grpLinienClick(); };
    connect(btnAbbrechen, &QPushButton::clicked, this, &TfrmEinstellungen::btnAbbrechenClick);
    SetButtonResult(btnOk, mrOk);
}

void TfrmEinstellungen::createComponents()
{
    setObjectName(QStringLiteral("frmEinstellungen"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    SetClientSize(503, 190);
    HelpContext = 120;
    QFont fenster(QStringLiteral("MS Sans Serif"));
    fenster.setPointSize(8);
    setFont(fenster);

    pnlF1 = FarbPanel(this, pnlFarbeF1, imgF1);

    grpFarben = new TRadioGroup(QStringLiteral("grpFarben"), QStringLiteral(" Farben "),
                                {QStringLiteral("Standard"), QStringLiteral("Alle schwarz"), QStringLiteral("Wählbar")},
                                1, this);
    grpFarben->setGeometry(176, 7, 153, 130);
    grpFarben->SetItemIndex(0);
    grpLinien = new TRadioGroup(QStringLiteral("grpLinien"), QStringLiteral(" Linien "),
                                {QStringLiteral("Dünn"), QStringLiteral("Mittel"), QStringLiteral("Dick")}, 1, this);
    grpLinien->setGeometry(344, 7, 153, 130);
    grpLinien->SetItemIndex(0);

    btnHilfe = CreateButton(TButtonKind::Help, QStringLiteral("btnHilfe"), 8, 152, 153, 33);
    btnAbbrechen = CreateButton(TButtonKind::Abort, QStringLiteral("btnAbbrechen"), 176, 152, 153, 33);
    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 344, 152, 153, 33);
    for (QWidget* w : std::initializer_list<QWidget*>{grpFarben, grpLinien, btnHilfe, btnAbbrechen, btnOk})
        w->setFont(Arial16());

    // Tab order from btnOk on: grpFarben, grpLinien, btnHilfe, btnAbbrechen.
    btnOk->setFocus();
}

void TfrmEinstellungen::FarbeZeigen()
{
    FarbfeldZeigen(pnlFarbeF1, Fkt ? Fkt->GetFarbe() : StandardFarbe);
    LinienMusterZeichnen(imgF1);
}

// The groups stay as they were left: they show the last choice, not the function.
void TfrmEinstellungen::FormActivate()
{
    FarbeZeigen();
}

void TfrmEinstellungen::pnlFarbeF1Click()
{
    // Item 2 is "Wählbar". In the other modes the swatch ignores clicks.
    if (grpFarben->ItemIndex() != 2 || !Fkt)
        return;
    // The colour dialog opens with the last colour picked here, not with the function's current
    // colour. A cancelled dialog changes nothing.
    TColor farbe = letzteFarbe_;
    if (!FarbDialog(this, farbe))
        return;
    letzteFarbe_ = farbe;
    Fkt->SetFarbe(farbe);
    FarbeZeigen();
}

void TfrmEinstellungen::grpFarbenClick()
{
    if (Fkt) {
        // "Wählbar" (2) keeps the function's colour until the swatch is clicked.
        if (grpFarben->ItemIndex() == 0)
            Fkt->SetFarbe(StandardFarbe);
        else if (grpFarben->ItemIndex() == 1)
            Fkt->SetFarbe(clBlack);
    }
    FarbeZeigen();
}

void TfrmEinstellungen::grpLinienClick()
{
    // Items 0..2 become thicknesses 1..3, so "Dick" gives 3.
    LinienStaerke = grpLinien->ItemIndex() + 1;
    update();
    FarbeZeigen();
}

void TfrmEinstellungen::btnAbbrechenClick()
{
    SetModalResult(mrAbort);
}

bool TfrmEinstellungen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pnlFarbeF1 && event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(event);
        // A release outside the panel, after dragging off it, does not count as a click.
        if (m->button() == Qt::LeftButton && pnlFarbeF1->rect().contains(m->position().toPoint())) {
            pnlFarbeF1Click();
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}
