#include "EinstiegU.h"

#include "FktEinstellungenU.h"
#include "GlobalU.h"
#include "OEingabeU.h"
#include "TextU.h"

#include "PaintBox.h"
#include "StatusBar.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>

TfrmEinstieg::TfrmEinstieg(const TStatusKarte& Karte, QWidget* parent) : TfrmUebung(Karte, parent)
{
    // The window's font is the dialog font; the read-outs, table and status bar keep the
    // layout's fonts, and the plot box letters its axes in the window's font.
    Client->setFont(font());
    TFont dialog;
    dialog.Name = QStringLiteral("MS Sans Serif");
    dialog.SetSize(8);
    setFont(ToQFont(dialog));
    pntFkt->Font = dialog;

    // Taller read-outs, a wider table box and a taller status bar than the library's.
    pnlArg->resize(170, 60);
    pnlFkt->resize(170, 60);
    lblArgTxt->move(2, 8);
    lblFktTxt->move(2, 8);
    lblArg->move(2, 34);
    lblFkt->move(2, 34);
    pntTab->setGeometry(662, 312, 346, 336);
    SBar->setFixedHeight(26);
    Drucken->setText(QStringLiteral("&Drucken"));

    bevFktBezeichnungen->hide();
    pntBez->hide();
    Text = new QAction(QStringLiteral("&Beispielbeschreibung"), this);
    Text->setObjectName(QStringLiteral("Text"));
    MainMenu->insertAction(Koordinatensystem, Text);
    connect(Text, &QAction::triggered, this, [this] { TextClick(); });
}

void TfrmEinstieg::FormActivate()
{
    TfrmUebung::FormActivate();
    FarbenUebernehmen();
}

void TfrmEinstieg::TextClick()
{
    if (frmStarttext)
        frmStarttext->exec();
}

void TfrmEinstieg::EingabeDialogZeigen()
{
    if (frmEinstellungen)
        frmEinstellungen->exec();
}

void TfrmEinstieg::EingabeClick()
{
    if (!Fkt)
        return;
    EingabeDialogZeigen();
    FarbenUebernehmen();
    SBar->Repaint();
    pntFkt->Repaint();
    pntTab->Repaint();
}
