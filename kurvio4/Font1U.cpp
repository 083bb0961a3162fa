/*
 * Font1U's routines forward to one constant formula setter built on TFormelsatz with fixed
 * options, so measuring and drawing use the same settings; the only routine the setter supplies
 * itself is the fraction with a prefix.
 */
#include "Font1U.h"

#include "Formelsatz.h"

#include <algorithm>

namespace Font1U {

namespace {

class TSatz : public TFormelsatz {
public:
    TSatz() : TFormelsatz({false, false, 0, 2, 0, 0, 1, 3, true}) {}

    // The prefix before the first '(' at the centre line, the numerator centred above a
    // one-pixel bar at row Y - 1, the denominator below it.
    void BruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text,
                        std::uint8_t Groesse) const override
    {
        C->Pen.Width = 1;
        // Without a '(' the prefix is empty and the whole text is split; "y = (a/b)" gives prefix
        // "y = " and splits "(a/b)" at its '/'.
        const qsizetype p = Text.indexOf(u'(');
        const QString v = p < 0 ? QString() : Text.left(p);
        QString z, n;
        BruchTeilen(p < 0 ? Text : Text.mid(p), z, n);
        z = OhneKlammern(z);
        n = OhneKlammern(n);

        const int wV = FormelBreite(C, v, Groesse);
        const int wZ = FormelBreite(C, z, Groesse);
        const int wN = FormelBreite(C, n, Groesse);
        // The bar spans the wider part and the narrower part is centred in it: wZ 30 and wN 20
        // shift the denominator 5 px right.
        const int wB = std::max(wZ, wN);
        const int hZ = C->TextHeight(z) % 256;
        const int hN = C->TextHeight(n) % 256;

        TermZeichnen(C, X + wV + (wB - wZ) / 2, Y - hZ / 2, Farbe, z, Groesse);
        TermZeichnen(C, X, Y, Farbe, v, Groesse);
        // A denominator containing '^' is set lower: with hZ 16 and hN 16 it is centred on Y + 12
        // instead of Y + 8.
        TermZeichnen(C, X + wV + (wB - wN) / 2, n.contains(u'^') ? Y + hN - hZ / 4 : Y + hN - hZ / 2, Farbe, n,
                     Groesse);
        // The bar is drawn at row Y - 1 in Farbe with the width-1 pen set above, and the pen ends
        // black.
        C->Pen.Color = Farbe;
        C->MoveTo(X + wV, Y - 1);
        C->LineTo(X + wV + wB, Y - 1);
        C->Pen.Color = clBlack;
    }
};

const TSatz Satz;

}  // namespace

void TermZeichnen(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse)
{
    Satz.TermZeichnen(C, X, Y, Farbe, Text, Groesse);
}

int FormelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse)
{
    return Satz.FormelBreite(C, Text, Groesse);
}

void BruchTeilen(const QString& Text, QString& Zaehler, QString& Nenner)
{
    TFormelsatz::BruchTeilen(Text, Zaehler, Nenner);
}

int BruchBreite(Canvas* C, const QString& Text, std::uint8_t Groesse)
{
    return Satz.BruchBreite(C, Text, Groesse);
}

void BruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse)
{
    Satz.BruchSchreiben(C, X, Y, Farbe, Text, Groesse);
}

int KlammerBreite(Canvas* C, const QString& Text, std::uint8_t Groesse)
{
    return Satz.KlammerBreite(C, Text, Groesse);
}

void TermMitBruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse,
                           int& Breite)
{
    Breite = Satz.TermMitBruchSchreiben(C, X, Y, Farbe, Text, Groesse);
}

int WurzelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse)
{
    return Satz.WurzelBreite(C, Text, Groesse);
}

void WurzelSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse)
{
    // The root sign takes Farbe too, unlike Font2U's Schwarz form, which passes clBlack here.
    Satz.WurzelSchreiben(C, X, Y, Farbe, Text, Groesse, Farbe);
}

void TermMitWurzelSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse,
                            int& Breite)
{
    Breite = Satz.TermMitWurzelSchreiben(C, X, Y, Farbe, Text, Groesse);
}

}  // namespace Font1U
