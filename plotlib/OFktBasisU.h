#pragma once
// One sample of a function: the graph's row in one plot column, the value there, where it
// lies relative to the visible range and the marks a learner set on it.

struct TFktPunkt {
    int PixelY = 0;     // plot row of the graph (may lie outside 0..600)
    int FixPixelY = 0;  // plot row of a free point fixed in this column
    float Y = 0;        // function value at XWerte[column]
    char Lage = 'N';    // 'N' inside the visible range, 'O' above, 'U' below, 'F' undefined
    bool Fixpunkt = false;
    bool Ordnerpunkt = false;  // guide lines shown
    bool InTabelle = false;
};
