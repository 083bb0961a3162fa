#include "Koordinaten5U.h"

#include "GlobalU.h"
#include "OKoordinatenU.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

TfrmKoordinaten5* frmKoordinaten5 = nullptr;

namespace {

// A unit text takes '/', the digits 1 to 9, letters, '^' and the euro sign ("km/h", "m^2",
// "1/s"); an axis letter is a letter, so it cannot act as markup in the equations.
const QString BezZeichen = QStringLiteral("[/1-9A-Za-z^\u20AC]*");
const QString VarZeichen = QStringLiteral("[A-Za-z]*");

QLabel* Beschriftung(QWidget* parent, const QString& name, const QString& text, int x, int w)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(x, 26, w, 20);
    return l;
}

// A field that swallows every character outside Zeichen, typed or pasted.
QLineEdit* Feld(QWidget* parent, const QString& name, int x, int w, int Laenge, const QString& Zeichen)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, 50, w, 28);
    e->setMaxLength(Laenge);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(Zeichen), e));
    return e;
}

QGroupBox* Achse(QWidget* parent, const QString& n, int x, QLabel*& lblVar, QLineEdit*& edtVar, QLabel*& lblBez,
                 QLineEdit*& edtBez)
{
    auto* g = new QGroupBox(QStringLiteral(" %1. Achse ").arg(n), parent);
    g->setObjectName(QStringLiteral("grp%1Achse").arg(n));
    g->setGeometry(x, 282, 262, 100);
    lblVar = Beschriftung(g, QStringLiteral("lbl%1Var").arg(n), QStringLiteral("Variable"), 14, 90);
    edtVar = Feld(g, QStringLiteral("edt%1Var").arg(n), 14, 60, 1, VarZeichen);
    lblBez = Beschriftung(g, QStringLiteral("lbl%1Bez").arg(n), QStringLiteral("Bezeichnung"), 118, 130);
    edtBez = Feld(g, QStringLiteral("edt%1Bez").arg(n), 118, 128, 5, BezZeichen);
    return g;
}

}  // namespace

TfrmKoordinaten5::TfrmKoordinaten5(QWidget* parent) : TfrmKoordinaten(parent)
{
    createComponents();
    // OK names the axes before the library dialog applies origin and grid.
    disconnect(btnOk, &QPushButton::clicked, this, &TfrmKoordinaten::btnOkClick);
    connect(btnOk, &QPushButton::clicked, this, &TfrmKoordinaten5::btnOkClick);
}

void TfrmKoordinaten5::createComponents()
{
    setObjectName(QStringLiteral("frmKoordinaten5"));
    SetClientSize(548, 439);
    grp1Achse = Achse(this, QStringLiteral("1"), 8, lbl1Var, edt1Var, lbl1Bez, edt1Bez);
    grp2Achse = Achse(this, QStringLiteral("2"), 280, lbl2Var, edt2Var, lbl2Bez, edt2Bez);
    edt1Var->setText(QStringLiteral("x"));
    edt2Var->setText(QStringLiteral("y"));
    btnHelp->move(8, 398);
    btnAbbrechen->move(326, 398);
    btnOk->move(436, 398);
}

void TfrmKoordinaten5::FormActivate()
{
    TfrmKoordinaten::FormActivate();
    if (ErsteEingabe) {
        edt1Var->setText(QStringLiteral("x"));
        edt2Var->setText(QStringLiteral("y"));
        edt1Bez->clear();
        edt2Bez->clear();
        ErsteEingabe = false;
    }
}

void TfrmKoordinaten5::btnOkClick()
{
    if (KoordSys) {
        // An empty letter field keeps the axis letter.
        if (!edt1Var->text().isEmpty())
            KoordSys->SetNameX(edt1Var->text().at(0));
        if (!edt2Var->text().isEmpty())
            KoordSys->SetNameY(edt2Var->text().at(0));
        KoordSys->SetMassX(edt1Bez->text());
        KoordSys->SetMassY(edt2Bez->text());
    }
    TfrmKoordinaten::btnOkClick();
}
