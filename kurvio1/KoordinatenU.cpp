/*
 * Adds a hidden group for the helicopter start minute to the library's coordinate dialog.
 * FormActivate shows the group only when MinutenWahl is set. btnOkClick checks the typed minute
 * before the base OK handling runs. startMin_ carries the checked minute from btnOkClick to
 * NachOk, which stores it in StartMin, fixes 15 visible y steps and shifts the x values by it.
 */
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
    // Digits only: a sign, a blank or empty text fails here and gives -1.
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]+$"));
    if (!ziffern.match(Text).hasMatch())
        return -1;
    bool ok = false;
    // toInt can still fail on a digit string too long for int, which ok catches; "18" gives 18,
    // "19" gives -1.
    const int m = Text.toInt(&ok);
    return ok && m <= MinutenMax ? m : -1;
}

TKoordinatenArt KoordinatenArt()
{
    TKoordinatenArt a;
    // Fixed layout: the grid group and the start-minute group are both 262 x 100 at y 174, side by
    // side at x 8 and x 275.
    a.Breite = 545;
    a.Hoehe = 321;
    a.HelpContext = 110;
    a.FktLinks = 275;
    a.Raster = QRect(8, 174, 262, 100);
    a.Help = QRect(8, 282, 104, 33);
    a.Abbrechen = QRect(321, 282, 104, 33);
    a.Ok = QRect(433, 282, 104, 33);
    return a;
}

}  // namespace

TfrmKoordinaten::TfrmKoordinaten(QWidget* parent) : TfrmKoordinatenBasis(KoordinatenArt(), parent)
{
    createComponents();
}

void TfrmKoordinaten::createComponents()
{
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
    // Hidden until FormActivate, which shows it only when MinutenWahl is set.
    grpRettung->hide();
    // The minute field comes after the last grid button in tab order.
    setTabOrder(grpRaster->Button(grpRaster->Count() - 1), edtStartMin);
}

void TfrmKoordinaten::FormActivate()
{
    TfrmKoordinatenBasis::FormActivate();
    // Set again on each activation, so one scenario's choice does not carry over to the next
    // showing.
    grpRettung->setVisible(MinutenWahl);
    if (MinutenWahl)
        edtStartMin->setFocus();
}

void TfrmKoordinaten::btnOkClick()
{
    // A hidden group forces minute 0, so the edit text is read only when the group is shown; for
    // example, "7" gives 7 when shown and 0 when hidden.
    startMin_ = grpRettung->isHidden() ? 0 : Startminute(edtStartMin->text());
    // On a bad minute the dialog stays open with the text selected, and the base OK handling is
    // not reached.
    if (startMin_ < 0) {
        ShowMessage(MsgKind::Error, QStringLiteral("Die Zahl liegt nicht im Bereich!"));
        edtStartMin->setFocus();
        edtStartMin->selectAll();
        return;
    }
    TfrmKoordinatenBasis::btnOkClick();
}

// After the grid: the start minute, 15 visible steps and the arguments from that minute.
void TfrmKoordinaten::NachOk()
{
    // StartMin is copied only here, so closing any other way leaves it unchanged.
    StartMin = startMin_;
    // 15 steps of the chosen y unit; for example, EinheitY 100 gives YMax 1500.
    KoordSys->YMax = 15 * KoordSys->GetEinheitY();
    // With StartMin 5, column i gets PixelZuX(i) + 5.
    KoordSys->XWerteBerechnen(StartMin);
}
