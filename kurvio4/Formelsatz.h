#pragma once
// Lettering of marked-up terms and formulas, shared by the program's two formula units
// (Font1U for terms and general formulas, Font2U for physics formulas). Markup:
// '^' raises the next character or a group "^(...)", '!' lowers the next character,
// '#' takes it from the Symbol font (a, e, m, p, r and the root sign 214); '.' is shown
// as ',', '*' as '·', '-' as an en dash; "(num/den)" is a stacked fraction, "sqrt(...)" a
// square root. The two units differ in how single characters and fractions are set.
#include "Canvas.h"
#include "Color.h"

#include <QString>
#include <cstdint>

class TFormelsatz {
public:
    // How single characters are set.
    struct TRegeln {
        bool ITimes;         // 'I' in Times New Roman, else the Symbol font's Iota
        bool StrichSchwarz;  // '|' turns the rest black and takes no room, else it is drawn
        int HochX;           // raised character: x offset
        int HochTeiler;      // raised by the small size div HochTeiler
        int TiefX;           // index character: x offset
        int KleinZusatz;     // extra advance after a raised or index character
        int StrichHoch;      // en dash this many pixels above the top
        int GriechHoch;      // Greek letters this many pixels above the top
        bool PenEins;        // the fraction walk sets the pen width to 1 first
    };

    explicit TFormelsatz(const TRegeln& Regeln) : R_(Regeln) {}
    virtual ~TFormelsatz() = default;

    // Text from x = X, vertically centred on Y, Arial bold, Groesse points.
    void TermZeichnen(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse) const;
    // Width of a text as TermZeichnen advances, with '#' counted as 3 pixels and the
    // Greek letter after it as an Arial character.
    int FormelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse) const;

    // Splits at the first '/'; without one, Zaehler is empty and Nenner the whole text.
    static void BruchTeilen(const QString& Text, QString& Zaehler, QString& Nenner);
    // The wider of numerator and denominator, each without its outer bracket.
    int BruchBreite(Canvas* C, const QString& Text, std::uint8_t Groesse) const;
    // One fraction "(num/den)", as the unit sets it.
    virtual void BruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text,
                                std::uint8_t Groesse) const = 0;

    // A term of plain pieces and bracketed fractions; returns its width. KlammerBreite
    // makes the same walk without drawing.
    int TermMitBruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text,
                              std::uint8_t Groesse) const;
    int KlammerBreite(Canvas* C, const QString& Text, std::uint8_t Groesse) const;

    // Width of a text beginning with "sqrt(": the radicand's width + 12.
    int WurzelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse) const;
    // An optional prefix and one root "sqrt(...)", the sign in Zeichenfarbe.
    void WurzelSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse,
                         TColor Zeichenfarbe) const;
    // A term of plain pieces, fractions and roots; returns its width.
    int TermMitWurzelSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text,
                               std::uint8_t Groesse) const;

protected:
    // The text without one leading '(' and one trailing ')'.
    static QString OhneKlammern(const QString& Text);

private:
    int bruchweg(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse,
                 bool Zeichnen) const;

    TRegeln R_;
};
