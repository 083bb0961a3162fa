#pragma once
// The value table: rows Tab[1..AnzTab] in display order, and the routines that keep the
// rows and the samples' InTabelle marks in step. "The current point" is the sample of
// Fkt[AktFkt] in column CursorX.
#include "Color.h"

#include <array>
#include <cstdint>

class TTab {
public:
    TTab(int FktNr, TColor Farbe, int Spalte, float X, float Y)
        : FktNr(FktNr), Farbe(Farbe), Spalte(Spalte), X(X), Y(Y)
    {
    }

    int FktNr;     // function 1..8
    TColor Farbe;  // colour of that function
    int Spalte;    // plot column 0..600
    float X;       // argument
    float Y;       // function value

    void SetFktNr(int N) { FktNr = N; }
    void SetFarbe(TColor F) { Farbe = F; }
    void SetSpalte(int S) { Spalte = S; }
    void SetX(float W) { X = W; }
    void SetY(float W) { Y = W; }
    int GetFktNr() const { return FktNr; }
    TColor GetFarbe() const { return Farbe; }
    int GetSpalte() const { return Spalte; }
    float GetX() const { return X; }
    float GetY() const { return Y; }
};

inline constexpr int MaxTab = 16;

// The table rows of the open window, Tab[1..MaxTab]; index 0 is unused.
extern std::array<TTab*, MaxTab + 1> Tab;

// True when no row holds the current point; otherwise says so and returns false.
bool PunktNeu();
// Appends the current point. Does nothing when the table is full or already holds it.
void TabAnhaengen();
// Inserts the current point as row Zeile, 1 <= Zeile <= AnzTab + 1. Does nothing when
// Zeile lies outside, the table is full or already holds the point.
void TabEinfuegen(std::uint8_t Zeile);
// Deletes the row of the current point; nothing when there is none.
void TabPunktLoeschen();
// Deletes every row of function Nr.
void TabFktLoeschen(std::uint8_t Nr);
// Empties the table and clears every InTabelle mark.
void TabLeeren();

// Set by a program whose table routines also write the rows they change onto TabCanvas:
// called with the first and the last row to write (nothing to write when Von > Bis).
extern void (*TabZeilenSchreiben)(int Von, int Bis);
// Rows Von..Bis onto TabCanvas: Arial 12 bold in the row's colour, the argument ending at
// x 110 and the value at x 290, row i with its top at 19·i + 10 (a TabZeilenSchreiben).
void TabZeilenMalen(int Von, int Bis);

// Set by a program whose functions have several samples per column: the index of the
// sample of function Nr that column Spalte stands for (the column itself without it).
extern long (*TabProbe)(int Nr, int Spalte);
// Set by a program whose functions have arguments of their own: the argument of sample
// Probe of function Nr (XWerte[Probe] without it).
extern float (*TabArgument)(int Nr, long Probe);
