#pragma once
// The point cursor: position, key step and its mark.
#include "Canvas.h"
#include "Color.h"

#include <cstdint>

class TCursor {
public:
    TCursor(int X, int Y, int Schritt) : X(X), Y(Y), Schritt(Schritt) {}

    int X;        // plot column 0..600
    int Y;        // plot row
    int Schritt;  // pixels per key press

    void SetPos(int NX, int NY)
    {
        X = NX;
        Y = NY;
    }
    void GetPos(int& AX, int& AY) const
    {
        AX = X;
        AY = Y;
    }
    void SetSchritt(int N) { Schritt = N; }
    std::uint8_t GetSchritt() const { return std::uint8_t(Schritt); }

    // Mark for plot column X and row Y by Art, the position code of the sample:
    // 'N' a square around the point, 'O' a triangle out of the top edge, 'U' one out of
    // the bottom edge, anything else nothing. Size by LinienStaerke; leaves a clear brush.
    void Zeichnen(Canvas* C, int X, int Y, TColor Farbe, char Art) const;
};

// The cursor of the open window; nullptr while none is open.
extern TCursor* Cursor;

// Set by a program whose samples know more position codes: draws the mark of such an
// Art with the pen and clear brush that Zeichnen has set up.
extern void (*CursorSonderMarke)(Canvas* C, int X, int Y, char Art);
// Such a mark for Art 'F', a sample where the function is not defined: a small open circle
// on the x axis in the cursor's column, whatever row is passed.
void KreisAufAchse(Canvas* C, int X, int Y, char Art);
