/*
 * Supplies the concrete coordinate-system dialog: the base dialog with three origin items and a
 * fixed layout, with hooks that pass the chosen origin to KoordSys and recompute its argument
 * values after OK.
 */
#include <KoordinatenU.h>

#include <OKoordinatenU.h>

TfrmKoordinaten* frmKoordinaten = nullptr;

namespace {

TKoordinatenArt KoordinatenArt()
{
    TKoordinatenArt a;
    a.Urspruenge = {QStringLiteral("Mitte"), QStringLiteral("Links-Unten"), QStringLiteral("Unten-Mitte")};
    // One code per item in item order, so "Mitte" gives 'M', "Links-Unten" 'L' and "Unten-Mitte"
    // 'U', the codes TKoordSys::SetUrsprung acts on.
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

void TfrmKoordinaten::UrsprungSetzen(char Ursprung)
{
    KoordSys->SetUrsprung(Ursprung);
}

void TfrmKoordinaten::NachOk()
{
    KoordSys->XWerteBerechnen();
}
