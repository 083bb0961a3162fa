/*
 * Builds Kurvio3's start window from a filled TStartInhalt and four menu items. Each item is bound
 * to a handler that passes its type number to TeilOeffnen. Types 1 and 3 share frmTypen1 and types
 * 2 and 4 share frmTypen2, so every handler needs the windows that main creates.
 */
#include "StartmenueU.h"

#include "GlobalU.h"
#include "Typen1U.h"
#include "Typen2U.h"

#include <QDialog>

namespace {

TStartInhalt Inhalt()
{
    TStartInhalt i;
    i.Caption = QStringLiteral("Einfache Funktionstypen");
    // Client area 1016 by 714, the same height the explorer windows set with ClientHoeheSetzen.
    i.ClientBreite = 1016;
    i.ClientHoehe = 714;
    i.Kennung = QStringLiteral("Kurvio 3");
    i.Reihe = QStringLiteral("#Kurvio# – Funktionen im Mathematikunterricht");
    i.Titel = QStringLiteral("Einfache Funktionstypen");
    i.Farbe = RGB(204, 255, 204);
    i.Bild = QStringLiteral(":/bilder/Kurvio3.jpg");
    i.BildName = QStringLiteral("imgKurvio3");
    i.Autor = QStringLiteral("Ein Programm des Kurvio-Teams");
    i.BeendenText = QStringLiteral("&Beenden");
    return i;
}

}  // namespace

TfrmStart* StartfensterErzeugen()
{
    auto* frm = new TfrmStart(Inhalt());
    // The blanks belong to the captions.
    frm->MenuePunkt(QStringLiteral("Typ1"), QStringLiteral("Typ &1:  y = a·x² + b·x + c  "), Typ1Click);
    frm->MenuePunkt(QStringLiteral("Typ2"), QStringLiteral("Typ &2:  y = a/x  "), Typ2Click);
    frm->MenuePunkt(QStringLiteral("Typ3"), QStringLiteral("  Typ &3: y = a/x²  "), Typ3Click);
    frm->MenuePunkt(QStringLiteral("Typ4"), QStringLiteral("Typ &4:  y = a/(b·x+c)  "), Typ4Click);
    return frm;
}

void Typ1Click()
{
    TeilOeffnen(Teil, 1, frmTypen1);
}

void Typ2Click()
{
    TeilOeffnen(Teil, 2, frmTypen2);
}

void Typ3Click()
{
    // Type 3 opens the same window as type 1; ModusEinrichten and HilfeKontext tell the two apart
    // by Teil.
    TeilOeffnen(Teil, 3, frmTypen1);
}

void Typ4Click()
{
    TeilOeffnen(Teil, 4, frmTypen2);
}
