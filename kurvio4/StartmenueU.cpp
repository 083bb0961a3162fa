/*
 * Builds Kurvio4's start window from a filled-in content record and adds two menu items whose
 * handlers open the exercise windows. main shows the start window before it creates the exercise
 * windows, so both handlers check their pointers first.
 */
#include "StartmenueU.h"

#include "Global1U.h"
#include "Zuordnen1U.h"
#include "Zuordnen2U.h"

namespace {

// The texts, colour and picture resource that the library's start window shows.
TStartInhalt Inhalt()
{
    TStartInhalt i;
    i.Caption = QStringLiteral("Zuordnen von Funktionstypen");
    i.ClientBreite = 1016;
    i.ClientHoehe = 714;
    i.Kennung = QStringLiteral("Kurvio 4");
    i.Reihe = QStringLiteral("#Kurvio# – Funktionen im Mathematikunterricht");
    i.Titel = QStringLiteral("Zuordnen von Funktionstypen");
    i.Farbe = RGB(255, 255, 153);
    i.Bild = QStringLiteral(":/bilder/Kurvio4.jpg");
    i.BildName = QStringLiteral("imgKurvio4");
    i.Autor = QStringLiteral("Ein Programm des Kurvio-Teams");
    return i;
}

}  // namespace

TfrmStart* StartfensterErzeugen()
{
    auto* frm = new TfrmStart(Inhalt());
    frm->MenuePunkt(QStringLiteral("Typ1"), QStringLiteral("Term – Graph"), Typ1Click);
    frm->MenuePunkt(QStringLiteral("Typ2"), QStringLiteral("Typ – Formel"), Typ2Click);
    return frm;
}

void Typ1Click()
{
    // Does nothing while either window pointer is still null.
    if (frmStart && frmZuordnen1)
        frmStart->Oeffnen(frmZuordnen1);
}

void Typ2Click()
{
    if (frmStart && frmZuordnen2)
        frmStart->Oeffnen(frmZuordnen2);
}
