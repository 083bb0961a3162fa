#include "Typen2U.h"

#include "GlobalU.h"
#include "OEingabeU.h"

#include "PaintBox.h"

TfrmTypen2* frmTypen2 = nullptr;

TfrmTypen2::TfrmTypen2(QWidget* parent) : TfrmTypen1(TypenKarte(false), parent)
{
    setObjectName(QStringLiteral("frmTypen2"));
    BezNachKoordinaten = true;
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
