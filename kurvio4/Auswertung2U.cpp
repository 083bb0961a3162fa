/*
 * Binds the evaluation dialog to Global2U's counters, which Zaehler2 reads afresh each time it is
 * called.
 */
#include "Auswertung2U.h"

#include "Global2U.h"

TfrmAuswertung2* frmAuswertung2 = nullptr;

TZaehler Zaehler2()
{
    using namespace Global2U;
    return {Richtig, Falsch, Versuche, GesamtRichtig, GesamtFalsch, GesamtVersuche, Durchgaenge};
}

TfrmAuswertung2::TfrmAuswertung2(QWidget* parent)
    : TfrmAuswertungBasis(QStringLiteral("frmAuswertung2"), Zaehler2, parent)
{
}
