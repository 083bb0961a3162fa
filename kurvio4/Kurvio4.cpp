// Kurvio4, matching function types: sets up the application, creates the start window
// (the main window) and runs until it closes.
#include "Application.h"
#include "BedeutungU.h"
#include "Help.h"
#include "StartmenueU.h"
#include "Typeingabe2U.h"

int main(int argc, char** argv)
{
    KurvioApplication Application(argc, argv);
    SetHelpFile(QStringLiteral("Kurvio4.HLP"));

    frmStart = StartfensterErzeugen();
    frmTypeingabe2 = new TfrmTypeingabe2;
    frmBedeutung = new TfrmBedeutung;

    frmStart->show();
    const int ergebnis = Application.exec();

    delete frmBedeutung;
    delete frmTypeingabe2;
    delete frmStart;
    return ergebnis;
}
