/*
 * Shows a colour panel and a line sample for each of the two series, Fkt[1] and Fkt[2]. grpFarben,
 * grpLinien and clicks on the panels change those colours and the global LinienStaerke at once.
 * FarbenZeigen repaints both rows from the current state after every change. OK and Abbrechen have
 * no handlers of their own, only the modal results set through SetButtonResult.
 */
#include "Eingabe5U.h"

#include "EingabeBasisU.h"
#include "GlobalU.h"
#include "OEingabeU.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

TfrmEingabe5* frmEingabe5 = nullptr;

namespace {

// A raised row with the colour panel and the line sample of one series.
QFrame* Reihe(QWidget* parent, int n, QLabel*& pnlF, QLabel*& imgF)
{
    auto* p = new QFrame(parent);
    p->setObjectName(QStringLiteral("pnl%1").arg(n));
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The rows stack 50 pixels apart, with row 1 at y 8 and row 2 at y 58.
    p->setGeometry(8, 8 + (n - 1) * 50, 130, 41);

    pnlF = new QLabel(p);
    pnlF->setObjectName(QStringLiteral("pnlF%1").arg(n));
    pnlF->setGeometry(8, 8, 25, 25);
    pnlF->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlF->setAutoFillBackground(true);
    // Tag carries n, which eventFilter passes to pnlFClick, so one filter serves both panels.
    pnlF->setProperty("Tag", n);

    imgF = new QLabel(p);
    imgF->setObjectName(QStringLiteral("imgF%1").arg(n));
    imgF->setGeometry(47, 8, 73, 25);
    return p;
}

}  // namespace

TfrmEingabe5::TfrmEingabe5(QWidget* parent) : TForm(parent)
{
    createComponents();
    pnlF1->installEventFilter(this);
    pnlF2->installEventFilter(this);
    grpFarben->OnClick = [this] { grpFarbenClick(); };
    grpLinien->OnClick = [this] { grpLinienClick(); };
    SetButtonResult(btnOk, mrOk);
    SetButtonResult(btnAbbrechen, mrCancel);
}

void TfrmEingabe5::createComponents()
{
    setObjectName(QStringLiteral("frmEingabe5"));
    setWindowTitle(QStringLiteral("Funktionseinstellungen"));
    SetClientSize(439, 200);
    HelpContext = 430;
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(13);
    setFont(schrift);

    pnl1 = Reihe(this, 1, pnlF1, imgF1);
    pnl2 = Reihe(this, 2, pnlF2, imgF2);

    grpFarben = new TRadioGroup(QStringLiteral("grpFarben"), QStringLiteral(" Farben "),
                                {QStringLiteral("Standard"), QStringLiteral("Alle schwarz"), QStringLiteral("Wählbar")},
                                1, this);
    grpFarben->setGeometry(150, 4, 136, 136);
    grpFarben->SetItemIndex(0);
    grpLinien = new TRadioGroup(QStringLiteral("grpLinien"), QStringLiteral(" Linien "),
                                {QStringLiteral("Dünn"), QStringLiteral("Mittel"), QStringLiteral("Dick")}, 1, this);
    grpLinien->setGeometry(295, 4, 136, 136);
    grpLinien->SetItemIndex(0);

    btnHilfe = CreateButton(TButtonKind::Help, QStringLiteral("btnHilfe"), 8, 154, 110, 36);
    btnAbbrechen = CreateButton(TButtonKind::Abort, QStringLiteral("btnAbbrechen"), 203, 154, 110, 36);
    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 321, 154, 110, 36, QStringLiteral("&Ok"));
}

void TfrmEingabe5::FormActivate()
{
    FarbenZeigen();
    // The focus goes to OK, as the dialog has no edits.
    btnOk->setFocus();
}

void TfrmEingabe5::FarbenZeigen()
{
    const std::pair<QLabel*, QLabel*> reihen[] = {{pnlF1, imgF1}, {pnlF2, imgF2}};
    for (int n = 1; n <= 2; ++n) {
        // Without Fkt[n], the row shows the default colour Farben[n].
        const TColor farbe = Fkt[n] ? Fkt[n]->Farbe : Farben[n];
        QLabel* panel = reihen[n - 1].first;
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, ToQColor(farbe));
        panel->setPalette(p);
        LinienMuster(reihen[n - 1].second, farbe, LinienStaerke);
    }
}

void TfrmEingabe5::pnlFClick(int n)
{
    // Acts only with "Wählbar" (index 2), an n of 1 or 2 and an existing Fkt[n]; the picked colour
    // is stored in Fkt[n] at once.
    if (grpFarben->ItemIndex() != 2 || n < 1 || n > 2 || !Fkt[n])
        return;
    TColor farbe = Fkt[n]->Farbe;
    if (!FarbDialog(this, farbe))
        return;
    Fkt[n]->Farbe = farbe;
    FarbenZeigen();
}

void TfrmEingabe5::grpFarbenClick()
{
    FarbenWaehlen(grpFarben->ItemIndex(), 2);
    FarbenZeigen();
}

void TfrmEingabe5::grpLinienClick()
{
    // Indexes 0 to 2 become widths 1 to 3, so "Mittel" gives 2.
    LinienStaerke = std::uint8_t(grpLinien->ItemIndex() + 1);
    grpLinien->update();
    FarbenZeigen();
}

bool TfrmEingabe5::eventFilter(QObject* watched, QEvent* event)
{
    // A left release inside panel 1 or 2 opens that panel's colour choice and is consumed;
    // anything else goes to TForm.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(event);
        auto* panel = qobject_cast<QLabel*>(watched);
        if (panel && (panel == pnlF1 || panel == pnlF2) && m->button() == Qt::LeftButton &&
            panel->rect().contains(m->position().toPoint())) {
            pnlFClick(panel->property("Tag").toInt());
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}
