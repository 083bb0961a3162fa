#include "OTabelleU.h"

#include "GlobalU.h"
#include "Messages.h"
#include "Numbers.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "Text.h"

#include <cfloat>
#include <cmath>
#include <limits>

std::array<TTab*, MaxTab + 1> Tab{};

namespace {

// Index of column Spalte in the samples of function Nr, or -1 when there is no such sample.
long Stelle(int Nr, int Spalte)
{
    if (Nr < 1 || Nr > MaxFkt || !Fkt[Nr] || Spalte < 0 || Spalte > 600)
        return -1;
    const long j = long(Spalte) * Fkt[Nr]->Dichte;
    return j < long(Fkt[Nr]->Punkte.size()) ? j : -1;
}

TFktPunkt* Punkt(int Nr, int Spalte)
{
    const long j = Stelle(Nr, Spalte);
    return j < 0 ? nullptr : &Fkt[Nr]->Punkte[std::size_t(j)];
}

// Number of the row that holds function Nr in column Spalte, 0 when none does.
int ZeileVon(int Nr, int Spalte)
{
    for (int r = 1; r <= AnzTab && r <= MaxTab; ++r)
        if (Tab[r] && Tab[r]->FktNr == Nr && Tab[r]->Spalte == Spalte)
            return r;
    return 0;
}

// A double value held as a single; beyond the single range it becomes infinite.
float AlsSingle(double Y)
{
    if (std::isfinite(Y) && std::fabs(Y) > FLT_MAX)
        return Y > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return float(Y);
}

// The current point may become a new row.
bool Eintragbar()
{
    return AnzTab >= 0 && AnzTab < MaxTab && Punkt(AktFkt, CursorX) && ZeileVon(AktFkt, CursorX) == 0;
}

void ZeileSchreiben(int r)
{
    const long j = Stelle(AktFkt, CursorX);
    TFktPunkt& p = Fkt[AktFkt]->Punkte[std::size_t(j)];
    // The arguments of the current function's own slot.
    if (KoordSys)
        KoordSys->GetXWerte(AktFkt, XWerte);
    const float x = j < long(XWerte.size()) ? XWerte[std::size_t(j)] : 0.0f;
    *Tab[r] = TTab(AktFkt, Fkt[AktFkt]->Farbe, CursorX, x, AlsSingle(p.Y));
    p.InTabelle = true;
}

// Removes row r; the rows below move up one place.
void ZeileEntfernen(int r)
{
    for (int j = r; j < AnzTab; ++j)
        *Tab[j] = *Tab[j + 1];
    --AnzTab;
}

QString Zahl(float W)
{
    return Ersetzen(QStringLiteral("-"), QString(QChar(EnDash)), FloatToStrF(W, 7, 3));
}

// Draws rows Von..Bis onto the table box.
void ZeilenZeichnen(int Von, int Bis)
{
    if (!TabCanvas)
        return;
    Canvas* C = TabCanvas;
    C->Font.Name = QStringLiteral("Arial");
    C->Font.SetSize(12);
    C->Font.Bold = true;
    for (int i = std::max(Von, 1); i <= Bis && i <= MaxTab; ++i) {
        if (!Tab[i])
            continue;
        C->Font.Color = Tab[i]->Farbe;
        TextRechts(C, 110, 19 * i + 10, Zahl(Tab[i]->X));
        TextRechts(C, 290, 19 * i + 10, Zahl(Tab[i]->Y));
    }
}

}  // namespace

bool PunktNeu()
{
    if (ZeileVon(AktFkt, CursorX) == 0)
        return true;
    ShowMessage(MsgKind::Information, QStringLiteral("Der Punkt ist bereits in der Tabelle eingetragen!"));
    return false;
}

void TabAnhaengen()
{
    if (!Eintragbar())
        return;
    ++AnzTab;
    ZeileSchreiben(AnzTab);
    ZeilenZeichnen(AnzTab, AnzTab);
}

void TabEinfuegen(std::uint8_t Zeile)
{
    if (Zeile < 1 || Zeile > AnzTab + 1 || !Eintragbar())
        return;
    ++AnzTab;
    for (int j = AnzTab - 1; j >= Zeile; --j)
        *Tab[j + 1] = *Tab[j];
    ZeileSchreiben(Zeile);
    ZeilenZeichnen(1, AnzTab);
}

void TabPunktLoeschen()
{
    TFktPunkt* p = Punkt(AktFkt, CursorX);
    const int r = ZeileVon(AktFkt, CursorX);
    if (!p || r == 0)
        return;
    p->InTabelle = false;
    ZeileEntfernen(r);
    ZeilenZeichnen(r, AnzTab);
}

void TabFktLoeschen(std::uint8_t Nr)
{
    int r = 1;
    while (r <= AnzTab) {
        if (Tab[r]->FktNr == Nr) {
            if (TFktPunkt* p = Punkt(Nr, Tab[r]->Spalte))
                p->InTabelle = false;
            ZeileEntfernen(r);
        } else {
            ++r;
        }
    }
    ZeilenZeichnen(1, AnzTab);
}

void TabLeeren()
{
    for (int f = 1; f <= MaxFkt; ++f)
        if (Fkt[f])
            for (TFktPunkt& p : Fkt[f]->Punkte)
                p.InTabelle = false;
    AnzTab = 0;
}
