/*
 * Configures the shared input dialog with two real columns, slope k and intercept d, each from
 * -100 to 100.
 */
#include "Eingabe3U.h"

TfrmEingabe3* frmEingabe3 = nullptr;

namespace {

TEingabeArt Eingabe3Art()
{
    TEingabeArt a;
    a.Caption = QStringLiteral("Funktionseingabe");
    a.ClientWidth = 561;
    a.Ueberschrift = QStringLiteral("Steigung und Abstand (reelle Zahlen)");
    a.Spalten = 2;
    a.Bereiche = {QStringLiteral("–100 !£ k !£ 100"), QStringLiteral("–100 !£ d !£ 100")};
    a.Reell = true;
    a.Min = -100;
    a.Max = 100;
    // With this false, EditExit skips the duplicate test, and eingabenPruefen compares the built
    // terms of the checked rows pairwise instead.
    a.DoppeltBeimVerlassen = false;
    a.BeendetBeiAbbrechen = true;
    a.HelpContext = 330;
    return a;
}

}  // namespace

TfrmEingabe3::TfrmEingabe3(QWidget* parent) : TfrmEingabeBasis(Eingabe3Art(), parent)
{
    setObjectName(QStringLiteral("frmEingabe3"));
}
