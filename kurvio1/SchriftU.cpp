/*
 * Places Kurvio1's scenario texts and lines at world points. Each routine turns a world point into
 * a pixel with WeltZuPixel and passes it to the library's pixel-based drawing. The shifted forms
 * measure the text first and pass on a moved world point, so SchriftMitte runs through
 * TitelLinksVersetzt and then TitelLinks. SchriftFarbe1 and SchriftFarbe2 start black until
 * SchriftFarbenSetzen runs.
 */
#include "SchriftU.h"

#include <KoordU.h>

TColor SchriftFarbe1 = clBlack;
TColor SchriftFarbe2 = clBlack;

void SchriftFarbenSetzen()
{
    SchriftFarbe1 = RGB(255, 102, 153);
    SchriftFarbe2 = RGB(204, 153, 51);
}

void LinieZeichnen(Canvas* C, int Breite, TColor Farbe, float X1, float Y1, float X2, float Y2, int Art)
{
    // Any Art other than 1 or 2 keeps whatever pen style the canvas last had.
    if (Art == 1)
        C->Pen.Style = PenStyle::Solid;
    else if (Art == 2)
        C->Pen.Style = PenStyle::Dot;
    C->Pen.Width = Breite;
    C->Pen.Color = Farbe;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    WeltZuPixel(X1, Y1, x1, y1);
    WeltZuPixel(X2, Y2, x2, y2);
    C->MoveTo(x1, y1);
    C->LineTo(x2, y2);
}

void SchriftLinks(Canvas* C, const QString& Text, TColor Farbe, float WeltX, float WeltY, int Groesse, bool Fett)
{
    C->Brush.Style = BrushStyle::Clear;
    int px = 0, py = 0;
    WeltZuPixel(WeltX, WeltY, px, py);
    SchriftZeichnen(C, Text, px, py, Farbe, Groesse, Fett);
}

void SchriftLinksVersetzt(Canvas* C, const QString& Text, TColor Farbe, float WeltX, float WeltY, int Groesse,
                          bool Fett)
{
    const int h = C->TextHeight(Text);
    // The pixel height over 40 is added in world units; for example, a 20 px high text is raised
    // by 0.5.
    SchriftLinks(C, Text, Farbe, WeltX, float(WeltY + h / 40.0L), Groesse, Fett);
}

void TitelLinks(Canvas* C, const QString& Text, TColor Farbe1, float WeltX, float WeltY, TColor Farbe2,
                int Groesse, bool Fett)
{
    C->Brush.Style = BrushStyle::Clear;
    int px = 0, py = 0;
    WeltZuPixel(WeltX, WeltY, px, py);
    TitelZeichnen(C, Text, px, py, Farbe1, Farbe2, Groesse, Fett);
}

void TitelLinksVersetzt(Canvas* C, const QString& Text, TColor Farbe1, float WeltX, float WeltY, TColor Farbe2,
                        int Groesse, bool Fett)
{
    const int h = C->TextHeight(Text);
    // Here the divisor is 80: a 20 px high text goes up 0.25 world units.
    TitelLinks(C, Text, Farbe1, WeltX, float(WeltY + h / 80.0L), Farbe2, Groesse, Fett);
}

void SchriftMitte(Canvas* C, const QString& Text, TColor Farbe, float WeltX, float WeltY, int Groesse, bool Fett)
{
    const int w = C->TextWidth(Text);
    // Goes through the title path with both colours equal, so a '#' switches to the same colour; a
    // 160 px wide text moves 2 world units left.
    TitelLinksVersetzt(C, Text, Farbe, float(WeltX - w / 80.0L), WeltY, Farbe, Groesse, Fett);
}
