/*
 * Second half's result dialog: counters from Zaehler2, plus a formula button that calls exec on
 * frmBedeutung when that dialog exists.
 */
#include "Ergebnis2U.h"

#include "Auswertung2U.h"
#include "BedeutungU.h"
#include "FormelU.h"
#include "Global2U.h"

#include <QPushButton>

TfrmErgebnis2* frmErgebnis2 = nullptr;

TfrmErgebnis2::TfrmErgebnis2(QWidget* parent)
    : TfrmErgebnisBasis(QStringLiteral("frmErgebnis2"), Zaehler2, true, parent)
{
    connect(btnFormel, &QPushButton::clicked, this, &TfrmErgebnis2::btnFormelClick);
}

void TfrmErgebnis2::FormActivate()
{
    TfrmErgebnisBasis::FormActivate();
    using namespace Global2U;
    // The range test comes first because ZerlegtKopf throws std::out_of_range otherwise; a formula
    // with an empty name also disables the button.
    const bool inPlay = Gruppe >= 1 && Gruppe <= FormelU::AnzGruppen && FormelNr >= 1 &&
                        FormelNr <= FormelU::AnzFormeln[Gruppe];
    if (!inPlay || FormelU::ZerlegtKopf(Gruppe, FormelNr).Name.isEmpty())
        btnFormel->setEnabled(false);
}

void TfrmErgebnis2::btnFormelClick()
{
    if (frmBedeutung)
        frmBedeutung->exec();
}
