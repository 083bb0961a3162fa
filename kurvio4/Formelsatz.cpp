/*
 * Sets marked-up formula text on a canvas one character at a time, and measures it by the same
 * rules so that later pieces can be placed after earlier ones. TermZeichnen and FormelBreite each
 * run a small mode machine (normal, raised, index, symbol) over the text after '.' and '*' are
 * replaced. The two must stay in step, because callers add FormelBreite widths to find where the
 * next piece starts. bruchweg cuts a term into plain pieces and bracketed fractions, and
 * TermMitWurzelSchreiben cuts it into roots and the rest. Both hand the pieces down to
 * TermZeichnen or the unit's BruchSchreiben, with spacing taken from the TRegeln record in R_.
 */
#include "Formelsatz.h"

#include "Numbers.h"
#include "Text.h"

#include <QPoint>
#include <QVector>
#include <algorithm>

namespace {

enum class Modus { Normal, Hoch, Tief, Symbol };

const QString Arial = QStringLiteral("Arial");
const QString Wurzel = QStringLiteral("sqrt");

void Grundschrift(Canvas* C, std::uint8_t Groesse)
{
    C->Font.Name = Arial;
    C->Font.Bold = true;
    // Sets name, bold and size but leaves the colour alone, so TermZeichnen sets Farbe after
    // calling it.
    C->Font.SetSize(Groesse);
}

QString Ersetzt(const QString& Text)
{
    QString s = Text;
    // Done before both drawing and measuring, so a '.' is measured as the ',' that is drawn.
    s.replace(u'.', u',').replace(u'*', QChar(MiddleDot));
    return s;
}

int Klein(std::uint8_t Groesse)
{
    // Size for raised and index characters, three quarters of Groesse: 12 gives 9, 16 gives 12.
    return int(Round(0.75L * Groesse));
}

// Draws one character at (x, y) and returns its width in the font in force.
int Zeichen(Canvas* C, int x, int y, QChar c)
{
    C->TextOut(x, y, QString(c));
    return C->TextWidth(QString(c));
}

// In raised mode a '(' opens a raised group and its ')' ends it and the raised mode;
// neither is drawn. True when c was such a bracket.
bool Gruppenklammer(QChar c, bool& gruppe, Modus& modus)
{
    if (c == u'(') {
        gruppe = true;
        return true;
    }
    if (c == u')') {
        gruppe = false;
        modus = Modus::Normal;
        return true;
    }
    return false;
}

bool Griechisch(QChar c)
{
    return c == u'a' || c == u'e' || c == u'm' || c == u'p' || c == u'r';
}

}  // namespace

void TFormelsatz::TermZeichnen(Canvas* C, int X, int Y, TColor Farbe, const QString& Text,
                               std::uint8_t Groesse) const
{
    Grundschrift(C, Groesse);
    C->Font.Color = Farbe;
    // oben is the top edge for text centred on Y: half the text height is taken off Y.
    const int oben = Y - (C->TextHeight(Text) % 256) / 2;
    const int k = Klein(Groesse);

    Modus modus = Modus::Normal;
    bool gruppe = false;
    int w = 0;
    for (const QChar c : Ersetzt(Text)) {
        // The three markers are tested before the mode switch, so they are never drawn and each
        // overrides the mode in force, even inside a raised group.
        if (c == u'^') {
            modus = Modus::Hoch;
            continue;
        }
        if (c == u'!') {
            modus = Modus::Tief;
            continue;
        }
        if (c == u'#') {
            modus = Modus::Symbol;
            continue;
        }
        switch (modus) {
        case Modus::Hoch:
            if (!Gruppenklammer(c, gruppe, modus)) {
                C->Font.SetSize(k);
                // At Groesse 12 the character is set at 9 pt, 9 / HochTeiler pixels above the top.
                // The size is restored at once so that the next normal character is full size.
                w += R_.KleinZusatz + Zeichen(C, X + w + R_.HochX, oben - k / R_.HochTeiler, c);
                C->Font.SetSize(Groesse);
                // Outside a group the raised mode covers one character; after "^(" it lasts until
                // the ')'.
                if (!gruppe)
                    modus = Modus::Normal;
            }
            break;
        case Modus::Tief:
            C->Font.SetSize(k);
            // The index character hangs k pixels below the top, e.g. 9 pixels at 12 pt.
            w += R_.KleinZusatz + Zeichen(C, X + w + R_.TiefX, oben + k, c);
            C->Font.SetSize(Groesse);
            if (!gruppe)
                modus = Modus::Normal;
            break;
        case Modus::Symbol:
            // The Symbol font is set for one character only; font and size go back to Arial and
            // Groesse before the next one.
            C->Font.Name = QStringLiteral("Symbol");
            if (Griechisch(c)) {
                C->Font.SetSize(Groesse + 2);
                C->TextOut(X + w, oben - R_.GriechHoch, QString(c));
            } else if (c == QChar(214)) {
                C->Font.SetSize(Groesse + 1);
                C->TextOut(X + w, oben, QString(c));
            }
            w += C->TextWidth(QString(c));
            C->Font.SetSize(Groesse);
            C->Font.Name = Arial;
            modus = Modus::Normal;
            break;
        case Modus::Normal:
            if (c == u'I') {
                C->Font.Name = R_.ITimes ? QStringLiteral("Times New Roman") : QStringLiteral("Symbol");
                C->TextOut(X + w, oben, QString(c));
                C->Font.Name = Arial;
                w += C->TextWidth(QString(c));
            } else if (c == u'|' && R_.StrichSchwarz) {
                // Only the colour changes: nothing is drawn and w does not move, and the rest of
                // the text is black.
                C->Font.Color = clBlack;
            } else if (c == u'(') {
                // The extra pixels after brackets, '+' and '-' (1, 1, 4, 8) are the same ones
                // FormelBreite adds; change them in both places.
                w += 1 + Zeichen(C, X + w, oben, c);
            } else if (c == u')') {
                w += 1 + Zeichen(C, X + w + 2, oben, c);
            } else if (c == u'+') {
                w += 4 + Zeichen(C, X + w + 2, oben, c);
            } else if (c == u'-') {
                // The en dash is drawn StrichHoch pixels higher, but the advance is the width of a
                // plain '-' plus 8, as FormelBreite counts it.
                C->TextOut(X + w + 2, oben - R_.StrichHoch, QString(QChar(EnDash)));
                w += 8 + C->TextWidth(QStringLiteral("-"));
            } else {
                w += Zeichen(C, X + w, oben, c);
            }
            break;
        }
    }
}

int TFormelsatz::FormelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse) const
{
    Grundschrift(C, Groesse);
    const int k = Klein(Groesse);
    Modus modus = Modus::Normal;
    bool gruppe = false;
    int w = 0;
    // Captures modus and gruppe by reference, so ending the mode here has the same effect as in
    // TermZeichnen and the group state carries over to the next character.
    const auto klein = [&](QChar c) {
        C->Font.SetSize(k);
        w += R_.KleinZusatz + C->TextWidth(QString(c));
        C->Font.SetSize(Groesse);
        if (!gruppe)
            modus = Modus::Normal;
    };
    for (const QChar c : Ersetzt(Text)) {
        if (c == u'!') {
            modus = Modus::Tief;
        } else if (c == u'#') {
            w += 3;
            modus = Modus::Normal;
        } else if (c == u'^') {
            modus = Modus::Hoch;
        } else if (modus == Modus::Hoch) {
            // A group bracket in raised mode adds no width, since TermZeichnen does not draw it.
            if (!Gruppenklammer(c, gruppe, modus))
                klein(c);
        } else if (modus == Modus::Tief) {
            klein(c);
        } else {
            if (c == u'(' || c == u')')
                w += 1;
            else if (c == u'+')
                w += 4;
            else if (c == u'-')
                w += 8;
            // Normal characters add their extra spacing first, then their own width at full size.
            w += C->TextWidth(QString(c));
        }
    }
    return w;
}

void TFormelsatz::BruchTeilen(const QString& Text, QString& Zaehler, QString& Nenner)
{
    // Only the first '/' splits: "(a/b/c)" gives "(a" and "b/c)".
    const qsizetype p = Text.indexOf(u'/');
    Zaehler = p < 0 ? QString() : Text.left(p);
    Nenner = p < 0 ? Text : Text.mid(p + 1);
}

QString TFormelsatz::OhneKlammern(const QString& Text)
{
    QString s = Text;
    // Each end is checked on its own, so "(a" loses its '(' and "b)" its ')'; this is how the two
    // halves from BruchTeilen lose the fraction's outer brackets.
    if (s.startsWith(u'('))
        s.remove(0, 1);
    if (s.endsWith(u')'))
        s.chop(1);
    return s;
}

int TFormelsatz::BruchBreite(Canvas* C, const QString& Text, std::uint8_t Groesse) const
{
    QString z, n;
    BruchTeilen(Text, z, n);
    // "(x+1/2)" gives "x+1" and "2", and the wider of the two is returned.
    return std::max(FormelBreite(C, OhneKlammern(z), Groesse), FormelBreite(C, OhneKlammern(n), Groesse));
}

// Pieces: a bracketed part up to its ')' (a fraction when it holds a '/'), or plain text
// up to the next '('. A '(' without a ')' behind it makes the rest one plain piece.
int TFormelsatz::bruchweg(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse,
                          bool Zeichnen) const
{
    // This is done only when drawing, so a pure measurement leaves the pen untouched.
    if (Zeichnen && R_.PenEins)
        C->Pen.Width = 1;
    int w = 0;
    QString s = Text;
    while (!s.isEmpty()) {
        const qsizetype auf = s.indexOf(u'(');
        // A ')' is looked for only when the text starts with '('. Otherwise zu stays -1 and the
        // piece ends just before the next '('.
        const qsizetype zu = auf == 0 ? s.indexOf(u')') : -1;
        // "a(x/3)+1" gives the plain piece "a", then the fraction "(x/3)", then the rest "+1"
        // through the else branch. A leading '(' with no ')' also ends up there.
        if (auf > 0 || zu >= 0) {
            const QString teil = s.left(auf > 0 ? auf : zu + 1);
            if (auf == 0 && teil.contains(u'/')) {
                if (Zeichnen)
                    BruchSchreiben(C, X + w, Y, Farbe, teil, Groesse);
                w += BruchBreite(C, teil, Groesse) + 2;
            } else {
                if (Zeichnen)
                    TermZeichnen(C, X + w, Y, Farbe, teil, Groesse);
                // Plain text before a '(' gets a 2-pixel gap; a bracket without '/' gets none.
                w += FormelBreite(C, teil, Groesse) + (auf > 0 ? 2 : 0);
            }
            s.remove(0, teil.size());
        } else {
            if (Zeichnen)
                TermZeichnen(C, X + w, Y, Farbe, s, Groesse);
            w += FormelBreite(C, s, Groesse) + 2;
            break;
        }
    }
    return w;
}

int TFormelsatz::TermMitBruchSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text,
                                       std::uint8_t Groesse) const
{
    return bruchweg(C, X, Y, Farbe, Text, Groesse, true);
}

int TFormelsatz::KlammerBreite(Canvas* C, const QString& Text, std::uint8_t Groesse) const
{
    // Measures without drawing; position and colour have no effect on the width.
    return bruchweg(C, 0, 0, clBlack, Text, Groesse, false);
}

int TFormelsatz::WurzelBreite(Canvas* C, const QString& Text, std::uint8_t Groesse) const
{
    QString s = Text;
    // The ')' is looked for from "sqrt" onward, then five characters are dropped as "sqrt(":
    // "sqrt(x+1)" leaves "x+1", whose width gets 12 added for the sign.
    const qsizetype zu = s.indexOf(u')', std::max<qsizetype>(s.indexOf(Wurzel), 0));
    if (zu >= 0)
        s.remove(zu, 1);
    s.remove(0, 5);
    return FormelBreite(C, s, Groesse) + 12;
}

void TFormelsatz::WurzelSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text,
                                  std::uint8_t Groesse, TColor Zeichenfarbe) const
{
    const qsizetype p = Text.indexOf(Wurzel);
    if (p < 0) {
        TermZeichnen(C, X, Y, Farbe, Text, Groesse);
        return;
    }
    const QString v = Text.left(p);
    QString r = Text.mid(p);
    C->Pen.Width = 1;
    // r starts at "sqrt", so its first ')' closes the root: "a·sqrt(x+b)" gives v = "a·" and r =
    // "x+b".
    const qsizetype zu = r.indexOf(u')');
    if (zu >= 0)
        r.remove(zu, 1);
    r.remove(0, 5);

    const int wR = FormelBreite(C, r, Groesse);
    const int wV = FormelBreite(C, v, Groesse);
    TermZeichnen(C, X, Y, Farbe, v, Groesse);
    // The radicand starts 12 pixels after the prefix, the room the sign takes; the 12 in
    // WurzelBreite must match.
    TermZeichnen(C, X + 12 + wV, Y, Farbe, r, Groesse);
    const int h = C->TextHeight(r) % 256;
    // A raised character in the radicand lifts the bar: with h = 20, u is 14 instead of 10.
    const int u = r.contains(u'^') ? int(Round(0.7L * h)) : h / 2;

    const int x = X + wV;
    C->Pen.Width = 2;
    C->Pen.Color = Zeichenfarbe;
    // The sign runs from a short tick down to half the text height below Y, then up to the bar,
    // which spans the radicand.
    C->Polyline({QPoint(x + 2, Y), QPoint(x + 5, Y + h / 2), QPoint(x + 8, Y - u), QPoint(x + 12 + wR, Y - u)});
    C->Pen.Width = 1;
    C->Pen.Color = clBlack;
}

// Pieces: a root up to its ')', plain text or fractions up to the next "sqrt", or the rest
// through the fraction walk. A "sqrt" without a ')' behind it makes the rest one plain piece.
int TFormelsatz::TermMitWurzelSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text,
                                        std::uint8_t Groesse) const
{
    int w = 0;
    QString s = Text;
    while (!s.isEmpty()) {
        const qsizetype p = s.indexOf(Wurzel);
        if (p < 0) {
            // With no root left, the rest goes through the fraction walk, which adds its own
            // widths.
            w += TermMitBruchSchreiben(C, X + w, Y, Farbe, s, Groesse);
            break;
        }
        if (p == 0) {
            const qsizetype zu = s.indexOf(u')');
            if (zu < 0) {
                // A "sqrt" with no ')' after it is set as plain text.
                TermZeichnen(C, X + w, Y, Farbe, s, Groesse);
                w += FormelBreite(C, s, Groesse);
                break;
            }
            const QString teil = s.left(zu + 1);
            // The sign takes the term's own colour.
            WurzelSchreiben(C, X + w, Y, Farbe, teil, Groesse, Farbe);
            w += WurzelBreite(C, teil, Groesse);
            s.remove(0, teil.size());
        } else {
            const QString teil = s.left(p);
            // Text before a root goes through the fraction walk only when it holds a '/'.
            if (teil.contains(u'/')) {
                w += TermMitBruchSchreiben(C, X + w, Y, Farbe, teil, Groesse);
            } else {
                TermZeichnen(C, X + w, Y, Farbe, teil, Groesse);
                w += FormelBreite(C, teil, Groesse);
            }
            s.remove(0, teil.size());
        }
    }
    return w;
}
