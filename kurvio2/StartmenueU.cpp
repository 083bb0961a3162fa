/*
 * Builds the start window of Kurvio2 from a fixed content record and six menu items, each tied to
 * a handler. Every handler opens an exercise window through TeilOeffnen, passing a part number and
 * a window. Parts 1 to 3 share frmLinear1, and the parameter-change window reuses part number 5.
 */
#include "StartmenueU.h"

#include "GlobalU.h"
#include "Linear1U.h"
#include "Linear4U.h"
#include "Linear5U.h"
#include "Linear6U.h"

#include <QDialog>

namespace {

// Content of the start window: its caption, a client area of 1016 by 716 pixels, the series and
// title texts, a background colour and a picture loaded from the Qt resources.
TStartInhalt Inhalt()
{
    TStartInhalt i;
    i.Caption = QStringLiteral("Lineare Funktionen");
    i.ClientBreite = 1016;
    i.ClientHoehe = 716;
    i.Kennung = QStringLiteral("Kurvio 2");
    i.Reihe = QStringLiteral("#Kurvio# – Funktionen im Mathematikunterricht");
    i.Titel = QStringLiteral("Lineare Funktionen");
    i.Farbe = RGB(204, 204, 255);
    i.Bild = QStringLiteral(":/bilder/Kurvio2.jpg");
    i.BildName = QStringLiteral("imgKurvio2");
    i.Autor = QStringLiteral("Ein Programm des Kurvio-Teams");
    i.BeendenText = QStringLiteral("B&eenden");
    return i;
}

}  // namespace

TfrmStart* StartfensterErzeugen()
{
    // The menu items are added after the window is built, in the order they are listed.
    auto* frm = new TfrmStart(Inhalt());
    frm->MenuePunkt(QStringLiteral("Linear1"), QStringLiteral("&Geschwindigkeit"), Linear1Click);
    frm->MenuePunkt(QStringLiteral("Linear2"), QStringLiteral("&Homogen"), Linear2Click);
    frm->MenuePunkt(QStringLiteral("Linear3"), QStringLiteral("&Inhomogen"), Linear3Click);
    frm->MenuePunkt(QStringLiteral("Linear4"), QStringLiteral("&Steigungsdreieck"), Linear4Click);
    frm->MenuePunkt(QStringLiteral("Linear5"), QStringLiteral("&Textaufgaben"), Linear5Click);
    frm->MenuePunkt(QStringLiteral("menParameter"), QStringLiteral("Parameteränderung"), menParameterClick);
    return frm;
}

// Parts 1, 2 and 3 all open frmLinear1, so only the number stored in Teil tells them apart.
void Linear1Click()
{
    TeilOeffnen(Teil, 1, frmLinear1);
}

void Linear2Click()
{
    TeilOeffnen(Teil, 2, frmLinear1);
}

void Linear3Click()
{
    TeilOeffnen(Teil, 3, frmLinear1);
}

void Linear4Click()
{
    TeilOeffnen(Teil, 4, frmLinear4);
}

void Linear5Click()
{
    TeilOeffnen(Teil, 5, frmLinear5);
}

// The parameter-change window shares the number of the word problems.
void menParameterClick()
{
    TeilOeffnen(Teil, 5, frmLinear6);
}
