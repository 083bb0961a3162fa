/*
 * Draws short formula texts character by character on a Canvas, where one-character mark-ups
 * raise, lower or switch the next character into the Symbol font. TermZeichnen and TermBreite
 * share one walk, TermSetzen, which draws only on request, so a measured width equals the advance
 * of the drawn term. FormelZeichnen is a simpler walk in which each mark-up affects only the next
 * character. Both walks leave the canvas font as their last step set it.
 */
#include <FontU.h>

#include "Numbers.h"
#include "Text.h"

// When true, a '|' in a term is not drawn: it advances by its width and turns the rest of the term
// black. When false, it is drawn like any other character.
bool StrichSchaltetSchwarz = true;

namespace {

enum class Zustand { Normal, Hoch, Tief, Symbol };

const QString Arial = QStringLiteral("Arial");
const QString Symbol = QStringLiteral("Symbol");

// Draws one character at (x, y) and returns its width in the font in force.
int Zeichen(Canvas* C, int x, int y, QChar c)
{
    C->TextOut(x, y, QString(c));
    return C->TextWidth(QString(c));
}

// TermZeichnen's walk over Text; draws only when `zeichnen`, returns the advance.
int TermSetzen(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse, bool zeichnen)
{
    C->Font.Name = Arial;
    C->Font.Bold = true;
    if (zeichnen)
        C->Font.Color = Farbe;
    C->Font.SetSize(Groesse);
    const int oben = Y - C->TextHeight(Text) / 2;
    // Raised and lowered characters use three quarters of the size: size 12 gives 9, so a raised
    // character sits 4 pixels above the top line and a lowered one 9 below it.
    const int klein = int(Round(0.75L * Groesse));
    const auto ausgeben = [&](int x, int y, QChar c) {
        if (zeichnen)
            C->TextOut(x, y, QString(c));
    };
    const auto zeichen = [&](int x, int y, QChar c) {
        ausgeben(x, y, c);
        return C->TextWidth(QString(c));
    };

    QString S = Text;
    S.replace(u'.', u',').replace(u'*', QChar(MiddleDot));

    Zustand zustand = Zustand::Normal;
    bool gruppe = false;
    int dx = 0;
    for (const QChar c : S) {
        if (c == u'^') {
            zustand = Zustand::Hoch;
            continue;
        }
        if (c == u'!') {
            zustand = Zustand::Tief;
            continue;
        }
        if (c == u'#') {
            zustand = Zustand::Symbol;
            continue;
        }
        switch (zustand) {
        case Zustand::Hoch:
            // '^(' opens a group: every character up to ')' stays raised, and neither bracket is
            // drawn.
            if (c == u'(') {
                gruppe = true;
            } else if (c == u')') {
                // The closing bracket ends the raised group.
                gruppe = false;
                zustand = Zustand::Normal;
            } else {
                C->Font.SetSize(klein);
                dx += zeichen(X + dx, oben - klein / 2, c);
                C->Font.SetSize(Groesse);
                if (!gruppe)
                    zustand = Zustand::Normal;
            }
            break;
        case Zustand::Tief:
            C->Font.SetSize(klein);
            dx += zeichen(X + dx, oben + klein, c);
            C->Font.SetSize(Groesse);
            if (!gruppe)
                zustand = Zustand::Normal;
            break;
        case Zustand::Symbol:
            C->Font.Name = Symbol;
            // Only these five letters and character 214 are drawn; any other character after '#'
            // is skipped but still advances by its width in the Symbol font.
            if (c == u'a' || c == u'e' || c == u'm' || c == u'p' || c == u'r') {
                C->Font.SetSize(Groesse + 2);
                ausgeben(X + dx, oben - 3, c);
            } else if (c == QChar(214)) {
                C->Font.SetSize(Groesse + 1);
                ausgeben(X + dx, oben, c);
            }
            dx += C->TextWidth(QString(c));
            C->Font.SetSize(Groesse);
            C->Font.Name = Arial;
            zustand = Zustand::Normal;
            break;
        case Zustand::Normal:
            if (c == u'(') {
                dx += 1 + zeichen(X + dx, oben, c);
            } else if (c == u')') {
                dx += 1 + zeichen(X + dx + 2, oben, c);
            } else if (c == u'+') {
                dx += 4 + zeichen(X + dx + 2, oben, c);
            } else if (c == u'-') {
                // A minus is drawn as an en dash one pixel higher, but it advances by the hyphen's
                // width plus 8.
                ausgeben(X + dx + 2, oben - 1, QChar(EnDash));
                dx += 8 + C->TextWidth(QStringLiteral("-"));
            } else if (c == u'|' && StrichSchaltetSchwarz) {
                if (zeichnen)
                    C->Font.Color = clBlack;
                dx += C->TextWidth(QStringLiteral("|"));
            } else {
                dx += zeichen(X + dx, oben, c);
            }
            break;
        }
    }
    return dx;
}

}  // namespace

void TermZeichnen(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse)
{
    TermSetzen(C, X, Y, Farbe, Text, Groesse, true);
}

int TermBreite(Canvas* C, const QString& Text, std::uint8_t Groesse)
{
    // Measures without drawing; the font is still set as for drawing, so the width matches what
    // TermZeichnen advances.
    return TermSetzen(C, 0, 0, clBlack, Text, Groesse, false);
}

void FormelZeichnen(Canvas* C, const QString& Text, int X, int Y, TColor Farbe, int Groesse, bool Fett)
{
    const int klein = int(Round(0.75L * Groesse));
    C->Font.Color = Farbe;
    C->Font.SetSize(Groesse);
    C->Font.Bold = Fett;

    Zustand zustand = Zustand::Normal;
    int dx = 0;
    for (const QChar c : Text) {
        // The name is reset for each character, so '!' puts only the next one into the Symbol
        // font.
        C->Font.Name = Arial;
        if (c == u'^') {
            zustand = Zustand::Hoch;
            continue;
        }
        if (c == u'!') {
            zustand = Zustand::Symbol;
            continue;
        }
        switch (zustand) {
        case Zustand::Hoch:
            C->Font.SetSize(klein);
            dx += Zeichen(C, X + dx, Y - klein / 2, c);
            C->Font.SetSize(Groesse);
            break;
        case Zustand::Symbol:
            C->Font.Name = Symbol;
            dx += Zeichen(C, X + dx, Y - 2, c);
            break;
        default:
            dx += Zeichen(C, X + dx, Y, c);
            break;
        }
        // Each mark-up holds for one character only; unlike TermSetzen, there are no groups, no
        // lowered text and no spacing rules.
        zustand = Zustand::Normal;
    }
}
