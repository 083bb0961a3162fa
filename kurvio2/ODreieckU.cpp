#include "ODreieckU.h"

#include "GlobalU.h"
#include "Pause.h"

#include <cstdlib>

std::array<TDreieck*, MaxDreiecke + 1> Dreiecke{};
std::uint8_t AnzDreiecke = 0;
bool AutoModus = true;
bool ErsterPunkt = false;
bool ZweiterPunkt = false;
bool Ergaenzen = false;

namespace {

// "D" in the Symbol font (a capital delta) at x, then the letter right of it; Y is the
// top of a label HoeheD high. The delta's box may be taller than the letter's: above a
// leg (Oben) it ends where the letter's box ends, so it never covers the leg.
void DeltaText(Canvas* C, int X, int Y, int BreiteD, int HoeheD, bool Oben, const QString& Buchstabe)
{
    C->Font.Name = QStringLiteral("Symbol");
    const int yDelta = Oben ? Y + HoeheD - C->TextHeight(QStringLiteral("D")) : Y;
    C->TextOut(X, yDelta, QStringLiteral("D"));
    C->Font.Name = QStringLiteral("Tahoma");
    C->TextOut(X + BreiteD, Y, Buchstabe);
}

}  // namespace

void DreieckZeichnen(Canvas* C, int X1, int Y1, int X2, int Y2, unsigned PauseMs, float K, std::uint8_t Art)
{
    // A triangle needs its end right of its start; anything else would never end.
    if (X2 <= X1)
        return;

    C->Pen.Width = LinienStaerke <= 1 ? 1 : 2;
    C->Pen.Color = clRed;
    C->Pen.Style = PenStyle::Solid;
    C->Pen.Mode = PenMode::Copy;
    C->Brush = TBrush{clWhite, BrushStyle::Solid};
    const bool warTransparent = C->TransparentText;
    C->TransparentText = false;
    const QString schrift = C->Font.Name;

    const int wD = C->TextWidth(QStringLiteral("D"));
    const int wDx = C->TextWidth(QStringLiteral("Dx"));
    const int hD = C->TextHeight(QStringLiteral("D"));

    auto warten = [PauseMs] {
        if (PauseMs > 0)
            Pause(int(PauseMs));
    };

    // Horizontal leg, labelled at its middle below (rising) or above (falling) the leg.
    int h = std::abs(X2 - X1) / 2;
    C->MoveTo(X1, Y1);
    for (int x = X1; x != X2;) {
        C->LineTo(x, Y1);
        warten();
        ++x;
        if (x == X1 + h && h > 2) {
            const int oben = K >= 0 ? Y1 + 1 : Y1 - hD - 1;
            if (Art == 1)
                C->TextOut(x - wD / 2, oben, QStringLiteral("1"));
            else
                DeltaText(C, x - wDx / 2, oben, wD, hD, K < 0, QStringLiteral("x"));
            C->MoveTo(x - 1, Y1);
        }
    }

    // Vertical leg towards the end point, labelled at its middle on the right.
    h = std::abs(Y2 - Y1) / 2;
    const int schritt = Y2 < Y1 ? -1 : 1;
    for (int y = Y1; y != Y2;) {
        C->LineTo(X2, y);
        warten();
        y += schritt;
        if (std::abs(Y2 - y) == h && h > 2) {
            const int oben = y - hD / 2;
            if (Art == 1)
                C->TextOut(X2 + wD / 2, oben, QStringLiteral("k"));
            else
                DeltaText(C, X2 + wD / 2, oben, wD, hD, false, QStringLiteral("y"));
            C->MoveTo(X2, y - schritt);
        }
    }

    C->Font.Name = schrift;
    C->TransparentText = warTransparent;
}
