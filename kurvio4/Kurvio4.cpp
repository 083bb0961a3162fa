// Kurvio4, matching function types: sets up the application, creates every window once
// (the start window first, it is the main window) and runs until the start window closes.
#include "Application.h"
#include "Auswertung1U.h"
#include "Auswertung2U.h"
#include "Ergebnis1U.h"
#include "Ergebnis2U.h"
#include "Help.h"
#include "StartmenueU.h"
#include "Typeingabe1U.h"
#include "Zuordnen1U.h"

int main(int argc, char** argv)
{
    KurvioApplication Application(argc, argv);
    SetHelpFile(QStringLiteral("Kurvio4.HLP"));

    frmStart = StartfensterErzeugen();
    frmZuordnen1 = new TfrmZuordnen1;
    frmTypeingabe1 = new TfrmTypeingabe1;
    frmErgebnis1 = new TfrmErgebnis1;
    frmErgebnis2 = new TfrmErgebnis2;
    frmAuswertung1 = new TfrmAuswertung1;
    frmAuswertung2 = new TfrmAuswertung2;

    frmStart->show();
    const int ergebnis = Application.exec();

    delete frmAuswertung2;
    delete frmAuswertung1;
    delete frmErgebnis2;
    delete frmErgebnis1;
    delete frmTypeingabe1;
    delete frmZuordnen1;
    delete frmStart;
    return ergebnis;
}
