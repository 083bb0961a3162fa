// Kurvio5, arbitrary function terms: sets up the application, creates every window once
// (the start window first, it is the main window) and runs until the start window closes.
#include "Application.h"
#include "EinfuegenU.h"
#include "EingabeU.h"
#include "ErgaenzungU.h"
#include "Help.h"
#include "KoordinatenU.h"
#include "StartmenueU.h"
#include "TermeU.h"

int main(int argc, char** argv)
{
    KurvioApplication Application(argc, argv);
    SetHelpFile(QStringLiteral("Kurvio5.HLP"));

    frmStart = StartfensterErzeugen();
    frmStart->ZuerstZeigen();  // on the screen before the other windows are built
    frmKoordinaten = new TfrmKoordinaten;
    frmEinfuegen = new TfrmEinfuegen;
    frmEingabe = new TfrmEingabe;
    frmTerme = new TfrmTerme;
    frmErgaenzung = new TfrmErgaenzung;

    frmStart->show();
    const int ergebnis = Application.exec();

    // Every window lives until here; the start window goes last.
    delete frmErgaenzung;
    delete frmTerme;
    delete frmEingabe;
    delete frmEinfuegen;
    delete frmKoordinaten;
    delete frmStart;
    return ergebnis;
}
