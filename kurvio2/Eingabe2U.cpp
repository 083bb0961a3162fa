/*
 * Configures the shared input dialog for real slopes in one column, from -100 to 100, where a sign
 * and one comma are allowed.
 */
#include "Eingabe2U.h"

TfrmEingabe2* frmEingabe2 = nullptr;

namespace {

TEingabeArt Eingabe2Art()
{
    TEingabeArt a;
    a.Caption = QStringLiteral(" Funktionseingabe ");
    a.ClientWidth = 427;
    a.Ueberschrift = QStringLiteral("Steigung (reelle Zahlen)");
    a.Spalten = 1;
    a.Bereiche = {QStringLiteral("–100 !£ k !£ 100")};
    a.Reell = true;
    a.Min = -100;
    a.Max = 100;
    // Duplicates are checked in EditExit as each edit is left, and again per row in
    // eingabenPruefen.
    a.DoppeltBeimVerlassen = true;
    a.BeendetBeiAbbrechen = true;
    a.HelpContext = 230;
    return a;
}

}  // namespace

TfrmEingabe2::TfrmEingabe2(QWidget* parent) : TfrmEingabeBasis(Eingabe2Art(), parent)
{
    setObjectName(QStringLiteral("frmEingabe2"));
}
