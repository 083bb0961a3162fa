/*
 * Splits fraction texts at '/' and draws terms in which bracketed fraction pieces become stacked
 * fractions. TermMitBruchSchreiben walks the term, sends each piece to BruchSchreiben or
 * TermZeichnen, and advances by BruchBreite or FormelBreite. BruchTeile removes one outer bracket
 * from each half, so that the text above and below the bar has no bracket.
 */
#include "FontU.h"

#include <algorithm>

namespace {

// Numerator and denominator of a fraction piece without its outer brackets.
void BruchTeile(const QString& Text, QString& z, QString& n)
{
    // For example "(3/x^2)" first splits into "(3" and "x^2)", and then becomes "3" and "x^2".
    BruchTeilen(Text, z, n);
    for (QString* t : {&z, &n}) {
        if (t->startsWith(u'('))
            t->remove(0, 1);
        if (t->endsWith(u')'))
            t->chop(1);
    }
}

}  // namespace

void BruchTeilen(const QString& S, QString& Zaehler, QString& Nenner)
{
    const qsizetype p = S.indexOf(u'/');
    // Without a '/', p is -1, so mid(0) returns all of S.
    Zaehler = p < 0 ? QString() : S.left(p);
    Nenner = S.mid(p + 1);
}

int FormelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse)
{
    return TermBreite(C, Text, Groesse);
}

int BruchBreite(Canvas* C, const QString& Text, std::uint8_t Groesse)
{
    QString z, n;
    BruchTeile(Text, z, n);
    return std::max(FormelBreite(C, z, Groesse), FormelBreite(C, n, Groesse));
}

void BruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse)
{
    QString z, n;
    BruchTeile(Text, z, n);
    const int bz = FormelBreite(C, z, Groesse);
    const int bn = FormelBreite(C, n, Groesse);
    const int B = std::max(bz, bn);

    C->Pen.Color = Farbe;
    C->Pen.Width = 1;
    C->Pen.Style = PenStyle::Solid;
    C->MoveTo(X, Y - 1);
    C->LineTo(X + B, Y - 1);
    C->MoveTo(X, Y);
    C->LineTo(X + B, Y);

    // Each half is centred by half the difference in width. With both heights at 16, the numerator
    // is drawn at Y - 8 and the denominator at Y + 8, or at Y + 12 when it holds a '^'.
    const int hz = C->TextHeight(z);
    TermZeichnen(C, X + (B - bz) / 2, Y - hz / 2, Farbe, z, Groesse);
    const int hn = C->TextHeight(n);
    // A raised exponent in the denominator needs more room below the bar.
    const int zeile = n.contains(u'^') ? Y + hn - hz / 4 : Y + hn - hz / 2;
    TermZeichnen(C, X + (B - bn) / 2, zeile, Farbe, n, Groesse);
    C->Pen.Color = clBlack;
}

void TermMitBruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse,
                           int& Breite)
{
    int x = 0;
    QString R = Text;
    while (!R.isEmpty()) {
        const qsizetype p = R.indexOf(u'(');
        // Only a '(' at the very start opens a bracket piece, and the first ')' found closes it.
        const qsizetype q = p == 0 ? R.indexOf(u')') : -1;
        if (q > 0) {
            const QString Stueck = R.left(q + 1);
            if (Stueck.contains(u'/')) {
                BruchSchreiben(C, X + x, Y, Farbe, Stueck, Groesse);
                // A fraction is followed by a 2-pixel gap; a bracket piece without '/' gets no
                // gap.
                x += BruchBreite(C, Stueck, Groesse) + 2;
            } else {
                TermZeichnen(C, X + x, Y, Farbe, Stueck, Groesse);
                x += FormelBreite(C, Stueck, Groesse);
            }
            R.remove(0, q + 1);
            continue;
        }
        // A plain piece up to the next "(", or the rest (also a "(" without ")").
        const QString Stueck = p > 0 ? R.left(p) : R;
        TermZeichnen(C, X + x, Y, Farbe, Stueck, Groesse);
        x += FormelBreite(C, Stueck, Groesse) + 2;
        // Each pass removes at least one character: when p > 0 the piece ends before the '(', and
        // otherwise it is all of R.
        R.remove(0, Stueck.size());
    }
    // Breite includes the gap after the last piece.
    Breite = x;
}
