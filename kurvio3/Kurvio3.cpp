// Kurvio3, simple function types: sets up the application, creates every window once (the
// start window first, it is the main window) and runs until the start window closes.
#include "Application.h"
#include "EinfuegenU.h"
#include "Eingabe1U.h"
#include "Eingabe2U.h"
#include "Eingabe3U.h"
#include "Eingabe4U.h"
#include "Help.h"
#include "KoordinatenU.h"
#include "ErgaenzungU.h"
#include "StartmenueU.h"
#include "Typen1U.h"
#include "Typen2U.h"

int main(int argc, char** argv)
{
    KurvioApplication Application(argc, argv);
    SetHelpFile(QStringLiteral("Kurvio3.HLP"));

    frmStart = StartfensterErzeugen();
    frmStart->ZuerstZeigen();  // on the screen before the other windows are built
    frmTypen2 = new TfrmTypen2;
    frmKoordinaten = new TfrmKoordinaten;
    frmEingabe2 = new TfrmEingabe2;
    frmEinfuegen = new TfrmEinfuegen;
    frmEingabe1 = new TfrmEingabe1;
    frmEingabe4 = new TfrmEingabe4;
    frmTypen1 = new TfrmTypen1;
    frmEingabe3 = new TfrmEingabe3;
    frmErgaenzung = new TfrmErgaenzung;

    frmStart->show();
    const int ergebnis = Application.exec();

    // Every window lives until here; the start window goes last.
    delete frmErgaenzung;
    delete frmEingabe3;
    delete frmTypen1;
    delete frmEingabe4;
    delete frmEingabe1;
    delete frmEinfuegen;
    delete frmEingabe2;
    delete frmKoordinaten;
    delete frmTypen2;
    delete frmStart;
    return ergebnis;
}
