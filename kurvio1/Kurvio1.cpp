// Kurvio1, introduction to functions through five scenarios: sets up the application,
// creates every window once (the start window first, it is the main window) and runs until
// the start window closes.
#include "Application.h"
#include "Help.h"
#include "StartmenueU.h"

int main(int argc, char** argv)
{
    KurvioApplication Application(argc, argv);
    SetHelpFile(QStringLiteral("Kurvio1.HLP"));

    FensterErzeugen(true);
    const int ergebnis = Application.exec();

    // Every window lives until here.
    FensterFreigeben();
    return ergebnis;
}
