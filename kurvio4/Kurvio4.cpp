// Kurvio4, matching function types: sets up the application, creates every window once
// (the start window first, it is the main window) and runs until the start window closes.
#include "Application.h"
#include "Auswertung1U.h"
#include "Auswertung2U.h"
#include "BedeutungU.h"
#include "Ergebnis1U.h"
#include "Ergebnis2U.h"
#include "Help.h"
#include "StartmenueU.h"
#include "Typeingabe1U.h"
#include "Typeingabe2U.h"
#include "Zuordnen1U.h"
#include "Zuordnen2U.h"

int main(int argc, char** argv)
{
    KurvioApplication Application(argc, argv);
    SetHelpFile(QStringLiteral("Kurvio4.HLP"));

    frmStart = StartfensterErzeugen();
    frmStart->ZuerstZeigen();  // on the screen before the other windows are built
    frmZuordnen1 = new TfrmZuordnen1;
    frmZuordnen2 = new TfrmZuordnen2;
    frmTypeingabe1 = new TfrmTypeingabe1;
    frmErgebnis1 = new TfrmErgebnis1;
    frmErgebnis2 = new TfrmErgebnis2;
    frmTypeingabe2 = new TfrmTypeingabe2;
    frmAuswertung1 = new TfrmAuswertung1;
    frmAuswertung2 = new TfrmAuswertung2;
    frmBedeutung = new TfrmBedeutung;

    frmStart->show();
    const int ergebnis = Application.exec();

    delete frmBedeutung;
    delete frmAuswertung2;
    delete frmAuswertung1;
    delete frmTypeingabe2;
    delete frmErgebnis2;
    delete frmErgebnis1;
    delete frmTypeingabe1;
    delete frmZuordnen2;
    delete frmZuordnen1;
    delete frmStart;
    return ergebnis;
}
