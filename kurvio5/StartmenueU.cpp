/*
 * Builds Kurvio5's start window from its fixed texts, colour and picture, and adds one menu item
 * that opens the term explorer through TermmenueClick.
 */
#include "StartmenueU.h"

#include "TermeU.h"

namespace {

TStartInhalt Inhalt()
{
    TStartInhalt i;
    i.Caption = QStringLiteral("Beliebige Funktionen");
    i.ClientBreite = 1016;
    i.ClientHoehe = 722;
    i.Kennung = QStringLiteral("Kurvio 5");
    i.Reihe = QStringLiteral("#Kurvio# – Funktionen im Mathematikunterricht");
    i.Titel = QStringLiteral("Beliebige Funktionen");
    i.Farbe = RGB(255, 204, 102);
    i.Bild = QStringLiteral(":/bilder/Kurvio5.jpg");
    i.BildName = QStringLiteral("imgKurvio5");
    i.Autor = QStringLiteral("Ein Programm des Kurvio-Teams");
    return i;
}

}  // namespace

TfrmStart* StartfensterErzeugen()
{
    auto* frm = new TfrmStart(Inhalt());
    frm->MenuePunkt(QStringLiteral("Termmenue"), QStringLiteral("&Funktionsterme"), TermmenueClick);
    return frm;
}

void TermmenueClick()
{
    // Does nothing until both windows exist; main creates the start window before frmTerme.
    if (frmStart && frmTerme)
        frmStart->Oeffnen(frmTerme);
}
