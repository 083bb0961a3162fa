// Kurvio4, matching function types: sets up the application, creates the start window
// (the main window) and runs until it closes.
#include "Application.h"
#include "Help.h"
#include "StartmenueU.h"

int main(int argc, char** argv)
{
    KurvioApplication Application(argc, argv);
    SetHelpFile(QStringLiteral("Kurvio4.HLP"));

    frmStart = StartfensterErzeugen();

    frmStart->show();
    const int ergebnis = Application.exec();

    delete frmStart;
    return ergebnis;
}
