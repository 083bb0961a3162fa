/*
 * Configures the shared input dialog for whole-number speeds in one column, from 0 to 350, with
 * the duplicate check on leaving an edit.
 */
#include "Eingabe1U.h"

TfrmEingabe1* frmEingabe1 = nullptr;

namespace {

TEingabeArt Eingabe1Art()
{
    TEingabeArt a;
    a.Caption = QStringLiteral("Funktionseingabe");
    a.ClientWidth = 427;
    a.Ueberschrift = QStringLiteral("Geschwindigkeit in km/h (ganze Zahlen)");
    a.Spalten = 1;
    a.Bereiche = {QStringLiteral("0 !£ v !£ 350")};
    // With Reell false, ZahlGueltig accepts neither a leading minus nor a comma.
    a.Reell = false;
    a.Min = 0;
    a.Max = 350;
    a.DoppeltBeimVerlassen = true;
    a.BeendetBeiAbbrechen = false;
    a.HelpContext = 130;
    return a;
}

}  // namespace

TfrmEingabe1::TfrmEingabe1(QWidget* parent) : TfrmEingabeBasis(Eingabe1Art(), parent)
{
    setObjectName(QStringLiteral("frmEingabe1"));
}
