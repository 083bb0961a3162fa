// Kurvio1, introduction to functions through five scenarios: sets up the application,
// creates every window once (the start window first, it is the main window) and runs until
// the start window closes.
#include "../kurvio3/ErgaenzungU.h"
#include "Application.h"
#include "EinfuegenU.h"
#include "Einstieg1U.h"
#include "Einstieg2U.h"
#include "FktEinstellungenU.h"
#include "Help.h"
#include "KoordinatenU.h"
#include "StartmenueU.h"
#include "TextU.h"

int main(int argc, char** argv)
{
    KurvioApplication Application(argc, argv);
    SetHelpFile(QStringLiteral("Kurvio1.HLP"));

    frmStart = StartfensterErzeugen();
    frmEinfuegen = new TfrmEinfuegen;
    frmStarttext = new TfrmStarttext;
    frmEinstellungen = new TfrmEinstellungen;
    frmErgaenzung = new TfrmErgaenzung;
    frmKoordinaten = new TfrmKoordinaten;
    frmEinstieg1 = new TfrmEinstieg1;
    frmEinstieg2 = new TfrmEinstieg2;

    frmStart->show();
    const int ergebnis = Application.exec();

    // Every window lives until here; the start window goes last.
    delete frmEinstieg2;
    delete frmEinstieg1;
    delete frmKoordinaten;
    delete frmErgaenzung;
    delete frmEinstellungen;
    delete frmStarttext;
    delete frmEinfuegen;
    delete frmStart;
    return ergebnis;
}
