/*
 * Builds Kurvio1's start window with its title data and five scenario menu items, creates every
 * other window once, and frees them all in reverse order. Each menu handler passes its scenario
 * number and the window that shows it to TeilOeffnen. Scenarios 1, 2 and 4 use frmEinstieg1;
 * scenarios 3 and 5 use frmEinstieg2.
 */
#include "StartmenueU.h"

#include "EinfuegenU.h"
#include "Einstieg1U.h"
#include "Einstieg2U.h"
#include "ErgaenzungU.h"
#include "FktEinstellungenU.h"
#include "GlobalU.h"
#include "KoordinatenU.h"
#include "TextU.h"

#include <QDialog>

namespace {

TStartInhalt Inhalt()
{
    TStartInhalt i;
    i.Caption = QStringLiteral("Einstieg Funktionen");
    i.ClientBreite = 1016;
    i.ClientHoehe = 722;
    i.Kennung = QStringLiteral("Kurvio 1");
    i.Reihe = QStringLiteral("#Kurvio# – Funktionen im Mathematikunterricht");
    i.Titel = QStringLiteral("Funktionen – Einstieg");
    i.Farbe = RGB(255, 0, 102);
    i.Bild = QStringLiteral(":/bilder/Kurvio1.jpg");
    i.BildName = QStringLiteral("imgKurvio1");
    i.Autor = QStringLiteral("Ein Programm des Kurvio-Teams");
    return i;
}

}  // namespace

TfrmStart* StartfensterErzeugen()
{
    auto* frm = new TfrmStart(Inhalt());
    // Each item has an object name, a caption whose & marks the shortcut letter, and its handler.
    frm->MenuePunkt(QStringLiteral("Einstieg1"), QStringLiteral("&Wanderweg"), Einstieg1Click);
    frm->MenuePunkt(QStringLiteral("Einstieg2"), QStringLiteral("&Diskuswurf"), Einstieg2Click);
    frm->MenuePunkt(QStringLiteral("Einstieg3"), QStringLiteral("&Fitnesslauf"), Einstieg3Click);
    frm->MenuePunkt(QStringLiteral("Einstieg4"), QStringLiteral("&Rettungshubschrauber"), Einstieg4Click);
    frm->MenuePunkt(QStringLiteral("Einstieg5"), QStringLiteral("&Aktienumsatz"), Einstieg5Click);
    return frm;
}

void FensterErzeugen(bool StartZuerstZeigen)
{
    frmStart = StartfensterErzeugen();
    if (StartZuerstZeigen)
        frmStart->ZuerstZeigen();  // on the screen before the other windows are built
    frmEinfuegen = new TfrmEinfuegen;
    frmStarttext = new TfrmStarttext;
    frmEinstellungen = new TfrmEinstellungen;
    frmErgaenzung = new TfrmErgaenzung;
    frmKoordinaten = new TfrmKoordinaten;
    frmEinstieg1 = new TfrmEinstieg1;
    frmEinstieg2 = new TfrmEinstieg2;
}

namespace {

template <typename T>
void Freigeben(T*& Fenster)
{
    delete Fenster;
    Fenster = nullptr;
}

}  // namespace

void FensterFreigeben()
{
    // Reverse of the creation order, so the start window, created first, is freed last.
    Freigeben(frmEinstieg2);
    Freigeben(frmEinstieg1);
    Freigeben(frmKoordinaten);
    Freigeben(frmErgaenzung);
    Freigeben(frmEinstellungen);
    Freigeben(frmStarttext);
    Freigeben(frmEinfuegen);
    Freigeben(frmStart);
}

void Einstieg1Click()
{
    // Scenarios 1, 2 and 4 share the model window; the scenario number stored in Teil tells it
    // what to show.
    TeilOeffnen(Teil, 1, frmEinstieg1);
}

void Einstieg2Click()
{
    TeilOeffnen(Teil, 2, frmEinstieg1);
}

void Einstieg3Click()
{
    // Scenarios 3 and 5 use the point-plotting window.
    TeilOeffnen(Teil, 3, frmEinstieg2);
}

void Einstieg4Click()
{
    TeilOeffnen(Teil, 4, frmEinstieg1);
}

void Einstieg5Click()
{
    TeilOeffnen(Teil, 5, frmEinstieg2);
}
