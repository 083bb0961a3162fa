/*
 * Binds the evaluation dialog to Global1U's counters, which Zaehler1 reads afresh each time it is
 * called.
 */
#include "Auswertung1U.h"

#include "Global1U.h"

TfrmAuswertung1* frmAuswertung1 = nullptr;

TZaehler Zaehler1()
{
    using namespace Global1U;
    return {Richtig, Falsch, Versuche, GesamtRichtig, GesamtFalsch, GesamtVersuche, Durchgaenge};
}

TfrmAuswertung1::TfrmAuswertung1(QWidget* parent)
    : TfrmAuswertungBasis(QStringLiteral("frmAuswertung1"), Zaehler1, parent)
{
}
