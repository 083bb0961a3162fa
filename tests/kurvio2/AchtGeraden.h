#pragma once
// The plot box of the linear-functions window with eight graphs, shared by the picture
// test and the plot-box benchmark.
#include "EinfuegenU.h"
#include "Eingabe2U.h"
#include "GlobalU.h"
#include "KoordinatenU.h"
#include "Linear1U.h"
#include "OEingabeU.h"

// The dialogs the window opens, created once as the program body does.
inline void Linear1DialogeAnlegen()
{
    if (!frmKoordinaten)
        frmKoordinaten = new TfrmKoordinaten;
    if (!frmEinfuegen)
        frmEinfuegen = new TfrmEinfuegen;
    if (!frmEingabe2)
        frmEingabe2 = new TfrmEingabe2;
}

// The dialogs the window opens; font factor 1, not maximised.
inline void Linear1Umgebung()
{
    Linear1DialogeAnlegen();
    SchriftFaktor = 1;
    Maximiert = false;
}

// Eight lines y = k·x + d taken into the window: they cross the box, leave it at the top
// or bottom edge and come back.
inline void AchtGeradenUebernehmen(TfrmLinear1* Fenster)
{
    const float k[MaxFkt] = {0.25f, -0.5f, 1.0f, -1.5f, 2.0f, -3.0f, 0.75f, -0.125f};
    const float d[MaxFkt] = {1.0f, -2.0f, 3.5f, 0.5f, -4.0f, 6.0f, -7.0f, 2.5f};
    for (int i = 1; i <= MaxFkt; ++i) {
        Fkt[i]->Aktiv = true;
        Fkt[i]->K = k[i - 1];
        Fkt[i]->D = d[i - 1];
        Fkt[i]->Term = QStringLiteral("x");
        Fkt[i]->Geaendert = true;
    }
    AktFkt = 1;
    AktFktAktiv = true;
    EingabeBeendet = true;
    Fenster->FunktionenUebernehmen();
}
