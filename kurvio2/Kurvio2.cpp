// Kurvio2, linear functions: sets up the application, creates every window once (the
// start window first, it is the main window) and runs until the start window closes.
#include "Application.h"
#include "EinfuegenU.h"
#include "Eingabe1U.h"
#include "Eingabe2U.h"
#include "Eingabe3U.h"
#include "Eingabe4U.h"
#include "Eingabe5U.h"
#include "Eingabe6U.h"
#include "ErklaerungU.h"
#include "GeradenU.h"
#include "Help.h"
#include "KoordinatenU.h"
#include "Koordinaten4U.h"
#include "Koordinaten5U.h"
#include "Koordinaten6U.h"
#include "Linear1U.h"
#include "Linear4U.h"
#include "Linear5U.h"
#include "Linear6U.h"
#include "StartmenueU.h"

int main(int argc, char** argv)
{
    KurvioApplication Application(argc, argv);
    SetHelpFile(QStringLiteral("Kurvio2.HLP"));

    frmStart = StartfensterErzeugen();
    frmStart->ZuerstZeigen();  // on the screen before the other windows are built
    frmLinear1 = new TfrmLinear1;
    frmKoordinaten = new TfrmKoordinaten;
    frmEingabe1 = new TfrmEingabe1;
    frmEinfuegen = new TfrmEinfuegen;
    frmEingabe2 = new TfrmEingabe2;
    frmEingabe3 = new TfrmEingabe3;
    frmLinear4 = new TfrmLinear4;
    frmEingabe4 = new TfrmEingabe4;
    frmErklaerung = new TfrmErklaerung;
    frmKoordinaten4 = new TfrmKoordinaten4;
    frmLinear5 = new TfrmLinear5;
    frmEingabe5 = new TfrmEingabe5;
    frmGeraden = new TfrmGeraden;
    frmKoordinaten5 = new TfrmKoordinaten5;
    frmLinear6 = new TfrmLinear6;
    frmEingabe6 = new TfrmEingabe6;
    frmKoordinaten6 = new TfrmKoordinaten6;

    frmStart->show();
    const int ergebnis = Application.exec();

    // Every window lives until here; the start window goes last.
    delete frmKoordinaten6;
    delete frmEingabe6;
    delete frmLinear6;
    delete frmKoordinaten5;
    delete frmGeraden;
    delete frmEingabe5;
    delete frmLinear5;
    delete frmKoordinaten4;
    delete frmErklaerung;
    delete frmEingabe4;
    delete frmLinear4;
    delete frmEingabe3;
    delete frmEingabe2;
    delete frmEinfuegen;
    delete frmEingabe1;
    delete frmKoordinaten;
    delete frmLinear1;
    delete frmStart;
    return ergebnis;
}
