/*
 * Each table change first finds the current sample through Stelle and Punkt and any existing row
 * through ZeileVon. It then copies values into the TTab objects Tab[1..MaxTab] and updates the
 * InTabelle marks, and finally hands the changed row range to the optional TabZeilenSchreiben hook
 * through Schreiben. Rows move by copying contents between those objects, never by swapping
 * pointers, so the objects must exist before any row is written.
 */
#include <OTabelleU.h>

#include <GlobalU.h>
#include "Messages.h"
#include "Numbers.h"
#include <OEingabeU.h>
#include "Text.h"

#include <algorithm>

std::array<TTab*, MaxTab + 1> Tab{};
void (*TabZeilenSchreiben)(int Von, int Bis) = nullptr;
long (*TabProbe)(int Nr, int Spalte) = nullptr;
float (*TabArgument)(int Nr, long Probe) = nullptr;

namespace {

// Index of the sample of function Nr in column Spalte, -1 when there is none.
long Stelle(int Nr, int Spalte)
{
    const TFkt* f = Funktion(Nr);
    if (!f || Spalte < 0 || Spalte > 600)
        return -1;
    // Without TabProbe the column is the sample index; an index outside Punkte, as a hook may
    // return, counts as no sample.
    const long j = TabProbe ? TabProbe(Nr, Spalte) : Spalte;
    return j >= 0 && j < long(f->Punkte.size()) ? j : -1;
}

// The sample of function Nr in column Spalte, or nullptr when there is none.
TFktPunkt* Punkt(int Nr, int Spalte)
{
    const long j = Stelle(Nr, Spalte);
    return j < 0 ? nullptr : &Funktion(Nr)->Punkte[std::size_t(j)];
}

// Number of the row that holds function Nr in column Spalte, 0 when none does.
int ZeileVon(int Nr, int Spalte)
{
    // The MaxTab bound keeps the search inside Tab even if AnzTab were larger.
    for (int r = 1; r <= AnzTab && r <= MaxTab; ++r)
        if (Tab[r] && Tab[r]->FktNr == Nr && Tab[r]->Spalte == Spalte)
            return r;
    return 0;
}

// The current point may become a new row.
bool Eintragbar()
{
    // Full table, missing sample and an existing row each refuse; TabAnhaengen and TabEinfuegen
    // rely on this check before ZeileSchreiben.
    return AnzTab < MaxTab && Punkt(AktFkt, CursorX) && ZeileVon(AktFkt, CursorX) == 0;
}

void ZeileSchreiben(int r)
{
    TFkt* f = Funktion(AktFkt);
    // j is valid only because Eintragbar passed first; ZeileSchreiben does no checks of its own.
    const long j = Stelle(AktFkt, CursorX);
    TFktPunkt& p = f->Punkte[std::size_t(j)];
    const float x = TabArgument ? TabArgument(AktFkt, j) : XWerte[std::size_t(j)];
    *Tab[r] = TTab(AktFkt, f->Farbe, CursorX, x, p.Y);
    p.InTabelle = true;
}

// Removes row r; the rows below move up one place.
void ZeileEntfernen(int r)
{
    // With AnzTab 4, removing row 2 copies row 3 to 2 and row 4 to 3, then AnzTab becomes 3;
    // object 4 keeps a copy beyond the end.
    for (int j = r; j < AnzTab; ++j)
        *Tab[j] = *Tab[j + 1];
    --AnzTab;
}

void Schreiben(int Von, int Bis)
{
    if (TabZeilenSchreiben)
        TabZeilenSchreiben(Von, Bis);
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
    // The count grows first so the new row lands at the new end, and only that row is written.
    ++AnzTab;
    ZeileSchreiben(AnzTab);
    Schreiben(AnzTab, AnzTab);
}

void TabEinfuegen(std::uint8_t Zeile)
{
    if (Zeile < 1 || Zeile > AnzTab + 1 || !Eintragbar())
        return;
    ++AnzTab;
    // With AnzTab 3, inserting at 2 raises AnzTab to 4, copies row 3 to 4 and row 2 to 3, then
    // writes row 2 and passes every row to Schreiben.
    for (int j = AnzTab - 1; j >= Zeile; --j)
        *Tab[j + 1] = *Tab[j];
    ZeileSchreiben(Zeile);
    Schreiben(1, AnzTab);
}

void TabPunktLoeschen()
{
    TFktPunkt* p = Punkt(AktFkt, CursorX);
    const int r = ZeileVon(AktFkt, CursorX);
    if (!p || r == 0)
        return;
    p->InTabelle = false;
    ZeileEntfernen(r);
    // Rows from r to the new end are written; deleting the last row gives Von > Bis, so nothing is
    // written.
    Schreiben(r, AnzTab);
}

void TabFktLoeschen(std::uint8_t Nr)
{
    int r = 1;
    // r does not advance after a removal, because the next row has moved into place r.
    while (r <= AnzTab) {
        if (Tab[r]->FktNr == Nr) {
            if (TFktPunkt* p = Punkt(Nr, Tab[r]->Spalte))
                p->InTabelle = false;
            ZeileEntfernen(r);
        } else {
            ++r;
        }
    }
    Schreiben(1, AnzTab);
}

void TabLeeren()
{
    // Clears the marks of every function, not only of rows in the table, and writes nothing, so
    // the caller redraws.
    for (int n = 1; n <= MaxFkt; ++n)
        if (TFkt* f = Funktion(n))
            for (TFktPunkt& p : f->Punkte)
                p.InTabelle = false;
    AnzTab = 0;
}

void TabZeilenMalen(int Von, int Bis)
{
    Canvas* C = TabCanvas;
    if (!C)
        return;
    C->Font.Name = QStringLiteral("Arial");
    C->Font.SetSize(12);
    C->Font.Bold = true;
    // Each hyphen in FormatFixed's three-place text is replaced by the EnDash character.
    const auto zahl = [](float W) { return Ersetzen(QStringLiteral("-"), QString(QChar(EnDash)), FormatFixed(W, 3)); };
    // Von below 1 starts at row 1, Bis is capped at MaxTab, and empty slots are skipped.
    for (int i = std::max(Von, 1); i <= Bis && i <= MaxTab; ++i) {
        if (!Tab[i])
            continue;
        C->Font.Color = Tab[i]->Farbe;
        TextRechts(C, 110, 19 * i + 10, zahl(Tab[i]->X));
        TextRechts(C, 290, 19 * i + 10, zahl(Tab[i]->Y));
    }
}
