#include "Typen2U.h"

#include "GlobalU.h"
#include "OEingabeU.h"

#include "PaintBox.h"

TfrmTypen2* frmTypen2 = nullptr;

namespace {

TStatusKarte Karte()
{
    TStatusKarte k;
    k.ErsteFkt = 0;
    k.Cursor = TfrmTypen1::PanelCursor;
    k.Schritt = TfrmTypen1::PanelSchritt;
    k.Punkt = TfrmTypen1::PanelPunkt;
    k.Fix = TfrmTypen1::PanelFix;
    k.Ordner = TfrmTypen1::PanelOrdner;
    k.OrdnerAn = TfrmTypen1::PanelOrdnerAn;
    k.Richtung = TfrmTypen1::PanelRichtung;
    k.Breiten = {25, 25, 25, 25, 25, 80, 50, 80, 50, 80, 50, 100, 50};
    k.Felder = {
        {2, 23, 0},    {27, 48, 1},   {52, 73, 2},   {76, 98, 3},   {102, 123, 4},
        {207, 253, TfrmTypen1::PanelSchritt},   {337, 383, TfrmTypen1::PanelFix},
        {467, 513, TfrmTypen1::PanelOrdnerAn},  {517, 613, TfrmTypen1::PanelRichtung},
    };
    return k;
}

}  // namespace

TfrmTypen2::TfrmTypen2(QWidget* parent) : TfrmTypen1(Karte(), parent)
{
    setObjectName(QStringLiteral("frmTypen2"));
}

void TfrmTypen2::FormActivate()
{
    // This window does not tell the argument list where it is.
    TfrmUebung::FormActivate();
}

void TfrmTypen2::PaarZeichnen(Canvas* C, const TFkt& F, int J)
{
    const TFktPunkt& vor = F.Punkte[J - 1];
    const TFktPunkt& hier = F.Punkte[J];
    const int x = J + 20;
    if (vor.Lage == 'N' && hier.Lage == 'F') {
        // Into the pole: on to the edge in the direction of the last value.
        C->LineTo(x, vor.Y >= 0 ? 20 : 620);
    } else if (vor.Lage == 'F' && hier.Lage == 'N') {
        // Out of the pole from the opposite edge; at the left border, where no column lies
        // before the undefined one, from the edge on the side of this column's own value.
        const bool vonOben = J >= 2 ? F.Punkte[J - 2].Y < 0 : hier.Y >= 0;
        C->MoveTo(x, vonOben ? 20 : 620);
        C->LineTo(x, hier.PixelY + 20);
    } else {
        TfrmUebung::PaarZeichnen(C, F, J);
    }
}

void TfrmTypen2::KoordinatensystemClick()
{
    if (!KoordinatenDialogZeigen())
        return;
    KoordinatenUebernehmen();
    pntBez->Repaint();
}
