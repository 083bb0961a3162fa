/*
 * Lets the user set the colour and line width of Fkt[1]. farbeSetzen records the colour in farbe_,
 * writes it into Fkt[1] and repaints the square and the line sample. It is called on opening, on a
 * grpFarben choice and after the colour dialog. grpLinien sets the global LinienStaerke directly.
 */
#include "Eingabe6U.h"

#include "EingabeBasisU.h"
#include "GlobalU.h"
#include "OEingabeU.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

TfrmEingabe6* frmEingabe6 = nullptr;

TfrmEingabe6::TfrmEingabe6(QWidget* parent) : TForm(parent)
{
    createComponents();
    grpFarben->OnClick = [this] { grpFarbenClick(); };
    grpLinien->OnClick = [this] { grpLinienClick(); };
    pnlFarbeF1->installEventFilter(this);
    connect(btnOk, &QPushButton::clicked, this, &TfrmEingabe6::btnOkClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TfrmEingabe6::btnAbbrechenClick);
}

void TfrmEingabe6::createComponents()
{
    setObjectName(QStringLiteral("frmEingabe6"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    SetClientSize(503, 190);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(13);
    setFont(schrift);
    HelpContext = 120;

    pnlF1 = FarbPanel(this, pnlFarbeF1, imgF1);

    grpFarben = new TRadioGroup(QStringLiteral("grpFarben"), QStringLiteral(" Farben "),
                                {QStringLiteral("Standard"), QStringLiteral("Schwarz"), QStringLiteral("Wählbar")}, 1,
                                this);
    grpFarben->setGeometry(176, 8, 155, 120);
    grpFarben->SetItemIndex(0);
    grpLinien = new TRadioGroup(QStringLiteral("grpLinien"), QStringLiteral(" Linien "),
                                {QStringLiteral("Dünn"), QStringLiteral("Mittel"), QStringLiteral("Dick")}, 1, this);
    grpLinien->setGeometry(340, 8, 155, 120);
    grpLinien->SetItemIndex(0);

    btnHilfe = CreateButton(TButtonKind::Help, QStringLiteral("btnHilfe"), 8, 144, 153, 36);
    btnAbbrechen = CreateButton(TButtonKind::Abort, QStringLiteral("btnAbbrechen"), 176, 144, 155, 36);
    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 340, 144, 155, 36);
}

void TfrmEingabe6::FormActivate()
{
    // Opening starts from Fkt[1]'s colour, or from black when there is none; grpFarben is not
    // reset, so it still shows the last choice.
    farbeSetzen(Fkt[1] ? Fkt[1]->Farbe : clBlack);
    btnOk->setFocus();
}

void TfrmEingabe6::farbeSetzen(TColor c)
{
    farbe_ = c;
    if (Fkt[1])
        Fkt[1]->Farbe = c;
    FarbfeldZeigen(pnlFarbeF1, c);
    LinienMusterZeichnen();
}

void TfrmEingabe6::LinienMusterZeichnen()
{
    LinienMuster(imgF1, farbe_, LinienStaerke, 1, 79);
}

void TfrmEingabe6::grpFarbenClick()
{
    switch (grpFarben->ItemIndex()) {
    // "Standard" takes the default colour Farben[1], and "Schwarz" takes black.
    case 0: farbeSetzen(Farben[1]); break;
    case 1: farbeSetzen(clBlack); break;
    default: break;  // "Wählbar" keeps the colour until the square is clicked
    }
}

void TfrmEingabe6::pnlFarbeF1Click()
{
    // The colour dialog opens only while "Wählbar" (index 2) is selected; cancelling the dialog
    // keeps farbe_.
    if (grpFarben->ItemIndex() != 2)
        return;
    TColor c = farbe_;
    if (FarbDialog(this, c))
        farbeSetzen(c);
}

void TfrmEingabe6::grpLinienClick()
{
    // Indexes 0 to 2 become widths 1 to 3, and the sample is redrawn at once.
    LinienStaerke = std::uint8_t(grpLinien->ItemIndex() + 1);
    LinienMusterZeichnen();
    update();
}

void TfrmEingabe6::btnOkClick()
{
    if (Fkt[1])
        Fkt[1]->Farbe = farbe_;
    SetModalResult(mrOk);
}

void TfrmEingabe6::btnAbbrechenClick()
{
    // Ends with mrAbort, where Eingabe5's Abbrechen uses mrCancel; the colour already written to
    // Fkt[1] stays.
    SetModalResult(mrAbort);
}

bool TfrmEingabe6::eventFilter(QObject* watched, QEvent* event)
{
    // Reacts on the press itself rather than on the release, as Eingabe4 and Eingabe5 do, and
    // consumes the press.
    if (watched == pnlFarbeF1 && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        pnlFarbeF1Click();
        return true;
    }
    return TForm::eventFilter(watched, event);
}
