/*
 * Fills the library's coordinate dialog with Kurvio5's sizes, unit choices and origins; a chosen
 * origin goes straight to the shared KoordSys, and a unit is mapped back to its list index.
 */
#include "KoordinatenU.h"

#include <OKoordinatenU.h>

#include "Numbers.h"

TfrmKoordinaten* frmKoordinaten = nullptr;

namespace {

TKoordinatenArt KoordinatenArt()
{
    TKoordinatenArt a;
    a.Breite = 548;
    a.Hoehe = 336;
    a.HelpContext = 102;
    a.Einheiten = {QStringLiteral("0,1"), QStringLiteral("0,5"), QStringLiteral("1"),   QStringLiteral("5"),
                   QStringLiteral("10"),  QStringLiteral("50"),  QStringLiteral("100"), QStringLiteral("Wahl")};
    a.Werte = {0.1f, 0.5f, 1, 5, 10, 50, 100};
    a.EinheitSpalten = 4;
    a.Urspruenge = {QStringLiteral("Mitte"), QStringLiteral("Links-Unten"), QStringLiteral("Unten-Mitte"),
                    QStringLiteral("Links-Mitte")};
    // Codes pair by position with Urspruenge: Mitte M, Links-Unten L, Unten-Mitte U, Links-Mitte
    // O.
    a.UrsprungCodes = QStringLiteral("MLUO");
    a.FktLinks = 278;
    a.Achsen = QRect(8, 174, 170, 137);
    a.Raster = QRect(186, 174, 170, 137);
    a.Help = QRect(372, 182, 168, 33);
    a.Abbrechen = QRect(372, 228, 168, 33);
    a.Ok = QRect(372, 274, 168, 33);
    return a;
}

}  // namespace

TfrmKoordinaten::TfrmKoordinaten(QWidget* parent) : TfrmKoordinatenBasis(KoordinatenArt(), parent) {}

void TfrmKoordinaten::UrsprungSetzen(char Ursprung)
{
    KoordSys->SetUrsprung(Ursprung);
}

int TfrmKoordinaten::EinheitIndex(float Einheit) const
{
    if (FloatToStrF(Einheit, 7, 1) == QStringLiteral("0,1"))
        return 0;
    const int i = TfrmKoordinatenBasis::EinheitIndex(Einheit);
    // A base result of 0 becomes 7, the Wahl entry after the seven values, so index 0 comes only
    // from the text test.
    return i == 0 ? int(Art().Werte.size()) : i;
}
