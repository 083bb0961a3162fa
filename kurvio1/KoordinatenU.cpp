#include "KoordinatenU.h"

#include "GlobalU.h"
#include "Messages.h"
#include "OKoordinatenU.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

bool MinutenWahl = false;
TfrmKoordinaten* frmKoordinaten = nullptr;

namespace {

constexpr int MinutenMax = 18;

// The start minute typed, or -1 unless it is a whole number 0..18.
int Startminute(const QString& Text)
{
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]+$"));
    if (!ziffern.match(Text).hasMatch())
        return -1;
    bool ok = false;
    const int m = Text.toInt(&ok);
    return ok && m <= MinutenMax ? m : -1;
}

}  // namespace

TfrmKoordinaten::TfrmKoordinaten(QWidget* parent) : TfrmKoordinatenBasis(parent)
{
    createComponents();
    connect(btnOk, &QPushButton::clicked, this, &TfrmKoordinaten::btnOkClick);
}

void TfrmKoordinaten::createComponents()
{
    SetClientSize(545, 321);
    HelpContext = 110;

    grpFkt->move(275, 8);
    grpWahlFkt->move(275, 104);
    grpRaster->setGeometry(8, 174, 262, 100);

    grpRettung = new QGroupBox(QStringLiteral(" Minuten (0 - 18) "), this);
    grpRettung->setObjectName(QStringLiteral("grpRettung"));
    grpRettung->setGeometry(275, 174, 262, 100);
    lblUhrzeit = new QLabel(QStringLiteral("17:"), grpRettung);
    lblUhrzeit->setObjectName(QStringLiteral("lblUhrzeit"));
    lblUhrzeit->setGeometry(40, 40, 36, 24);
    lblUhrzeit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtStartMin = new QLineEdit(QStringLiteral("0"), grpRettung);
    edtStartMin->setObjectName(QStringLiteral("edtStartMin"));
    edtStartMin->setGeometry(82, 38, 60, 28);
    lblUhr = new QLabel(QStringLiteral("Uhr"), grpRettung);
    lblUhr->setObjectName(QStringLiteral("lblUhr"));
    lblUhr->setGeometry(150, 40, 60, 24);
    grpRettung->hide();
    setTabOrder(grpRaster->Button(grpRaster->Count() - 1), edtStartMin);

    btnHelp->move(8, 282);
    btnAbbrechen->move(321, 282);
    btnOk->move(433, 282);
}

void TfrmKoordinaten::FormActivate()
{
    TfrmKoordinatenBasis::FormActivate();
    grpRettung->setVisible(MinutenWahl);
    if (MinutenWahl)
        edtStartMin->setFocus();
}

void TfrmKoordinaten::btnOkClick()
{
    const bool minuten = !grpRettung->isHidden();
    const int m = minuten ? Startminute(edtStartMin->text()) : 0;
    if (m < 0) {
        ShowMessage(MsgKind::Error, QStringLiteral("Die Zahl liegt nicht im Bereich!"));
        edtStartMin->setFocus();
        edtStartMin->selectAll();
        return;
    }
    if (KoordSys) {
        KoordSys->SetRaster(RasterWahl());
        StartMin = m;
        KoordSys->YMax = 15 * KoordSys->GetEinheitY();
        KoordSys->XWerteBerechnen(StartMin);
        KoordOk = true;
    }
    SetModalResult(mrOk);
}
