#include <KoordinatenU.h>

#include <OKoordinatenU.h>

TfrmKoordinaten* frmKoordinaten = nullptr;

namespace {

TKoordinatenArt KoordinatenArt()
{
    TKoordinatenArt a;
    a.Breite = 550;
    a.Hoehe = 323;
    a.HelpContext = 120;
    a.Einheiten = {QStringLiteral("1"),  QStringLiteral("5"),   QStringLiteral("10"),
                   QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("Wahl")};
    a.Werte = {1, 5, 10, 50, 100};
    a.EinheitSpalten = 3;
    a.Urspruenge = {QStringLiteral("Mitte"), QStringLiteral("Links-Unten"), QStringLiteral("Unten-Mitte")};
    a.UrsprungCodes = QStringLiteral("MLU");
    a.FktLinks = 280;
    a.Achsen = QRect(8, 174, 262, 100);
    a.Raster = QRect(280, 174, 262, 100);
    a.Help = QRect(8, 282, 104, 33);
    a.Abbrechen = QRect(326, 282, 104, 33);
    a.Ok = QRect(438, 282, 104, 33);
    return a;
}

}  // namespace

TfrmKoordinaten::TfrmKoordinaten(QWidget* parent) : TfrmKoordinatenBasis(KoordinatenArt(), parent) {}

void TfrmKoordinaten::NachOk()
{
    KoordSys->XWerteBerechnen();
}
