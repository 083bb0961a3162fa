/*
 * Holds the global cursor and draws its mark in the plot box, 20 pixels in from the plot column
 * and row. Codes it does not draw itself go to the CursorSonderMarke hook when one is set.
 */
#include <OCursorU.h>

#include <GlobalU.h>

#include <QPoint>
#include <QVector>

TCursor* Cursor = nullptr;
void (*CursorSonderMarke)(Canvas* C, int X, int Y, char Art) = nullptr;

void TCursor::Zeichnen(Canvas* C, int X, int Y, TColor Farbe, char Art) const
{
    C->Pen.Color = Farbe;
    C->Brush.Style = BrushStyle::Clear;

    // Half size s and shift o of the mark.
    int s = 4;
    int o = 0;
    C->Pen.Width = 1;
    // Line strength 2 gives pen 2, half size 5 and shift 1, so the 'N' square spans x-4..x+6; any
    // other strength keeps pen 1 and a square of x-4..x+4.
    if (LinienStaerke == 2 || LinienStaerke == 3) {
        C->Pen.Width = 2;
        s = LinienStaerke == 2 ? 5 : 6;
        o = 1;
    }

    const int x = X + 20;
    const int y = Y + 20;
    switch (Art) {
    case 'N':
        C->Polygon({QPoint(x - s + o, y - s + o), QPoint(x + s + o, y - s + o),
                    QPoint(x + s + o, y + s + o), QPoint(x - s + o, y + s + o)});
        break;
    case 'O':
        // The base lies on row 20, the plot area's top edge, and the apex is above it at 16 - s +
        // o, which is row 12 for the thin mark.
        C->Polygon({QPoint(x - s + o, 20), QPoint(x + s + o, 20), QPoint(x, 16 - s + o)});
        break;
    case 'U':
        C->Polygon({QPoint(x - s + o, 620), QPoint(x + s + o, 620), QPoint(x, 624 + s + o)});
        break;
    default:
        if (CursorSonderMarke)
            CursorSonderMarke(C, X, Y, Art);
        break;
    }
}

void KreisAufAchse(Canvas* C, int X, int /*Y*/, char Art)
{
    // Y0 stands in for the passed row, so the circle sits on the x axis.
    if (Art == 'F')
        C->Ellipse(X + 15, Y0 + 15, X + 26, Y0 + 26);
}
