/*
 * Font2U's routines forward to one constant formula setter on TFormelsatz with options of their
 * own; it adds a fraction with a two-row bar and a fraction whose parts may be roots. The Schwarz
 * variants differ only in the colour they pass on: black for the whole fraction, or for the root
 * signs. FormelZeichnen stands apart and sets text character by character, with its top at Y.
 */
#include "Font2U.h"

#include "Formelsatz.h"
#include "Numbers.h"

#include <algorithm>

namespace Font2U {

namespace {

class TSatz : public TFormelsatz {
public:
    TSatz() : TFormelsatz({true, true, 2, 3, 1, 1, 2, 4, false}) {}

    void BruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text,
                        std::uint8_t Groesse) const override
    {
        // Overrides the base routine so that it draws Bruch's two-row fraction.
        Bruch(C, X, Y, Farbe, Text, Groesse);
    }

    // The numerator centred above a two-row bar at rows Y - 1 and Y (raised further when
    // it has an index), the denominator below it (lower when it has an exponent).
    void Bruch(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse) const
    {
        QString z, n;
        BruchTeilen(Text, z, n);
        z = OhneKlammern(z);
        n = OhneKlammern(n);
        const int wZ = FormelBreite(C, z, Groesse);
        const int wN = FormelBreite(C, n, Groesse);
        const int w = std::max(wZ, wN);
        const int hZ = C->TextHeight(z) % 256;
        const int hN = C->TextHeight(n) % 256;

        // A numerator with an index ('!') is centred 0.75·hZ above Y instead of hZ/2: with hZ 16
        // that is Y - 12 instead of Y - 8.
        TermZeichnen(C, X + (w - wZ) / 2, z.contains(u'!') ? Y - int(Round(0.75L * hZ)) : Y - hZ / 2, Farbe, z,
                     Groesse);
        TermZeichnen(C, X + (w - wN) / 2, n.contains(u'^') ? Y + hN - hZ / 4 : Y + hN - hZ / 2, Farbe, n, Groesse);
        C->Pen.Color = Farbe;
        // Two lines one row apart in the current pen width, which Bruch does not set; the pen
        // colour is reset to black.
        C->MoveTo(X, Y - 1);
        C->LineTo(X + w, Y - 1);
        C->MoveTo(X, Y);
        C->LineTo(X + w, Y);
        C->Pen.Color = clBlack;
    }

    // Lead text (before the first '(' for one root, before the first "sqrt" for two),
    // then numerator over a 2-pixel bar over the root of the denominator.
    void BruchMitWurzel(Canvas* C, int X, int Y, TColor FarbeOben, TColor FarbeUnten, const QString& Text,
                        std::uint8_t Groesse, bool Schwarz) const
    {
        // The count of the letter 's' is taken as the number of roots; any count other than one or
        // two draws the whole text plain.
        const qsizetype s = Text.count(u's');
        if (s != 1 && s != 2) {
            TermZeichnen(C, X, Y, FarbeOben, Text, Groesse);
            return;
        }
        // A missing '(' or "sqrt" gives -1, clamped to 0, so the lead text is then empty; for "y!6
        // = k·(1)/sqrt(x)" the lead is "y!6 = k·".
        const qsizetype ende = std::max<qsizetype>(s == 1 ? Text.indexOf(u'(') : Text.indexOf(QStringLiteral("sqrt")), 0);
        const QString vorne = Text.left(ende);
        QString z, n;
        BruchTeilen(Text.mid(ende), z, n);
        const int w0 = FormelBreite(C, vorne, Groesse);
        // With one root the numerator is a bracketed plain text: "(1)" becomes "1".
        if (s == 1)
            z = z.mid(1, z.size() - 2);
        const int wZ = s == 1 ? FormelBreite(C, z, Groesse) : WurzelBreite(C, z, Groesse);
        const int wN = WurzelBreite(C, n, Groesse);
        const int w = std::max(wZ, wN);
        // Schwarz keeps the texts coloured but passes black as the root signs' colour.
        const TColor zeichenOben = Schwarz ? clBlack : FarbeOben;
        const TColor zeichenUnten = Schwarz ? clBlack : FarbeUnten;

        TermZeichnen(C, X, Y, FarbeOben, vorne, Groesse);
        // A 2-pixel bar starting one pixel after the lead text, as wide as the wider part.
        C->Pen.Width = 2;
        C->Pen.Color = FarbeOben == FarbeUnten ? FarbeOben : clBlack;
        C->MoveTo(X + 1 + w0, Y);
        C->LineTo(X + 1 + w0 + w, Y);
        const int x = X + 1 + w0;
        // Numerator at Y - Groesse, denominator at Y + Groesse, or at Y + 1.5·Groesse when it has
        // an exponent: Groesse 12 gives Y + 18.
        if (s == 1)
            TermZeichnen(C, x + (w - wZ) / 2, Y - Groesse, FarbeOben, z, Groesse);
        else
            WurzelSchreiben(C, x + (w - wZ) / 2, Y - Groesse, FarbeOben, z, Groesse, zeichenOben);
        WurzelSchreiben(C, x + (w - wN) / 2, n.contains(u'^') ? Y + Groesse + Groesse / 2 : Y + Groesse, FarbeUnten,
                        n, Groesse, zeichenUnten);
    }
};

const TSatz Satz;

}  // namespace

void BruchTeilen(const QString& Text, QString& Zaehler, QString& Nenner)
{
    TFormelsatz::BruchTeilen(Text, Zaehler, Nenner);
}

int FormelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse)
{
    return Satz.FormelBreite(C, Text, Groesse);
}

int KlammerBreite(Canvas* C, const QString& Text, std::uint8_t Groesse)
{
    return Satz.KlammerBreite(C, Text, Groesse);
}

int BruchBreite(Canvas* C, const QString& Text, std::uint8_t Groesse)
{
    return Satz.BruchBreite(C, Text, Groesse);
}

int WurzelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse)
{
    return Satz.WurzelBreite(C, Text, Groesse);
}

int BruchWurzelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse)
{
    QString z, n;
    BruchTeilen(Text, z, n);
    // Each part is measured as a root if it contains "sqrt", else as plain text; the wider part
    // gives the width.
    const auto breite = [&](const QString& t) {
        return t.contains(QStringLiteral("sqrt")) ? WurzelBreite(C, t, Groesse) : FormelBreite(C, t, Groesse);
    };
    return std::max(breite(z), breite(n));
}

void TermZeichnen(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse)
{
    Satz.TermZeichnen(C, X, Y, Farbe, Text, Groesse);
}

void FormelZeichnen(Canvas* C, const QString& Text, int X, int Y, TColor Farbe, std::uint8_t Groesse, bool Fett)
{
    // Raised characters use k = 0.75·Groesse: Groesse 12 gives size 9, with the top at Y - 4.
    const int k = int(Round(0.75L * Groesse));
    C->Font.Color = Farbe;
    C->Font.SetSize(Groesse);
    C->Font.Bold = Fett;
    // A '^' or '!' only sets the mode for the next character, after which mode, size and font name
    // reset; of two markers in a row the later one wins, and a trailing marker draws nothing.
    QChar modus = u' ';
    int x = 0;
    for (const QChar c : Text) {
        C->Font.Name = QStringLiteral("Arial");
        if (c == u'!' || c == u'^') {
            modus = c;
            continue;
        }
        int y = Y;
        if (modus == u'^') {
            C->Font.SetSize(k);
            y = Y - k / 2;
        } else if (modus == u'!') {
            // Here '!' selects the Symbol font, 2 px higher, rather than lowering the character as
            // in Font1U.
            C->Font.Name = QStringLiteral("Symbol");
            y = Y - 2;
        }
        C->TextOut(X + x, y, QString(c));
        // x advances by the width in the font just used, before the size is reset.
        x += C->TextWidth(QString(c));
        C->Font.SetSize(Groesse);
        modus = u' ';
    }
}

void BruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse)
{
    Satz.Bruch(C, X, Y, Farbe, Text, Groesse);
}

// The Farbe argument is ignored; numerator, denominator and bar are all black.
void BruchSchreibenSchwarz(Canvas* C, int X, int Y, TColor, const QString& Text, std::uint8_t Groesse)
{
    Satz.Bruch(C, X, Y, clBlack, Text, Groesse);
}

void TermMitBruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse,
                           int& Breite)
{
    Breite = Satz.TermMitBruchSchreiben(C, X, Y, Farbe, Text, Groesse);
}

void WurzelSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse)
{
    Satz.WurzelSchreiben(C, X, Y, Farbe, Text, Groesse, Farbe);
}

void WurzelSchreibenSchwarz(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse)
{
    // Passes clBlack as the sign colour; the inner text keeps Farbe.
    Satz.WurzelSchreiben(C, X, Y, Farbe, Text, Groesse, clBlack);
}

void TermMitWurzelSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse,
                            int& Breite)
{
    Breite = Satz.TermMitWurzelSchreiben(C, X, Y, Farbe, Text, Groesse);
}

void BruchMitWurzelSchreiben(Canvas* C, int X, int Y, TColor FarbeOben, TColor FarbeUnten, const QString& Text,
                             std::uint8_t Groesse)
{
    Satz.BruchMitWurzel(C, X, Y, FarbeOben, FarbeUnten, Text, Groesse, false);
}

void BruchMitWurzelSchreibenSchwarz(Canvas* C, int X, int Y, TColor FarbeOben, TColor FarbeUnten,
                                    const QString& Text, std::uint8_t Groesse)
{
    Satz.BruchMitWurzel(C, X, Y, FarbeOben, FarbeUnten, Text, Groesse, true);
}

}  // namespace Font2U
