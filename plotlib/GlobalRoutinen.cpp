/*
 * Helpers shared by every window: the SchalterInit reset of the program's globals, edits of number
 * texts that use a decimal comma, plain and rotated text output, and dashed guide lines drawn dash
 * by dash with a pause so they appear animated. The number helpers only read their argument and
 * can be chained, for example NullenHintenWeg then KommaHintenWeg. The drawing helpers change the
 * canvas: TextGedreht puts the font back but leaves text transparent, and the guide lines restore
 * pen width and style but keep their colour.
 */
#include <GlobalRoutinen.h>

// SchalterInit resets the program's globals; the guide lines read its LinienStaerke.
#include <GlobalU.h>

#include "Keyboard.h"
#include "Numbers.h"
#include "Pause.h"

#include <cstdlib>

// Farben and the cursor, origin and marker globals are left alone; GlobalInit fills Farben right
// after this call.
void SchalterInit()
{
    AktFkt = 0;
    LinienStaerke = 1;
    AktFktAktiv = false;
    FktAnzeige = false;
    GleichungAnzeige = true;
    AnzTab = 0;
    TabAnzeige = false;
    OrdnerRichtung = 'S';
    OrdnerAnzeige = false;
    ErsteEingabe = true;
}

std::array<TColor, 9> StandardFarben()
{
    return {clBlack,
            RGB(153, 0, 153),
            RGB(102, 153, 51),
            RGB(255, 102, 51),
            RGB(153, 102, 51),
            RGB(255, 102, 153),
            RGB(51, 102, 102),
            RGB(255, 153, 102),
            RGB(0, 204, 255)};
}

void CapsLockAus()
{
    CapsLockOff();
}

// Strips every leading '0': "007" gives "7", "0,5" gives ",5" (NullVorKomma puts the zero back),
// and "000" gives an empty text.
QString NullenVorneWeg(const QString& S)
{
    qsizetype i = 0;
    while (i < S.size() && S[i] == u'0')
        ++i;
    return S.mid(i);
}

// Only a text with a comma loses trailing zeros, so "100" stays whole while "2,500" gives "2,5"
// and "3,000" gives "3,", which KommaHintenWeg finishes.
QString NullenHintenWeg(const QString& S)
{
    if (!HatKomma(S))
        return S;
    qsizetype n = S.size();
    while (n > 0 && S[n - 1] == u'0')
        --n;
    return S.left(n);
}

// A text whose value converts to zero comes back as "0"; any other text comes back exactly as
// given, not reformatted.
QString NullNormieren(const QString& S)
{
    if (S.isEmpty())
        return S;
    // A text that is no number raises the conversion error for the caller.
    float v = float(StrToFloat(S));
    return v == 0.0f ? QStringLiteral("0") : S;
}

QString NullVorKomma(const QString& S)
{
    return S.startsWith(u',') ? QStringLiteral("0") + S : S;
}

QString KommaHintenWeg(const QString& S)
{
    return S.endsWith(u',') ? S.left(S.size() - 1) : S;
}

bool HatKomma(const QString& S)
{
    return S.contains(u',');
}

// Counts the digits after the comma once trailing zeros are gone: "3,1400" gives 2, while "5" and
// "5,0" give 0.
std::uint8_t Nachkommastellen(const QString& S)
{
    QString t = NullenHintenWeg(S);
    qsizetype p = t.indexOf(u',');
    return p < 0 ? 0 : std::uint8_t(t.size() - p - 1);
}

// Example: Alt "." and Neu "," turn "1.5.2" into "1,5,2". The empty-Alt guard matters because an
// empty Alt would be found at every position and the loop would never end.
QString Ersetzen(const QString& Alt, const QString& Neu, const QString& S)
{
    // One pass from left to right: a Neu that contains Alt is not replaced again.
    if (Alt.isEmpty())
        return S;
    QString result;
    qsizetype from = 0;
    for (;;) {
        qsizetype p = S.indexOf(Alt, from);
        if (p < 0)
            break;
        result += S.mid(from, p - from);
        result += Neu;
        from = p + Alt.size();
    }
    result += S.mid(from);
    return result;
}

void TextGedreht(Canvas* C, int X, int Y, int Winkel, int Groesse, TColor Farbe,
                 const QString& Text, const QString& Schrift)
{
    if (Text.isEmpty())
        return;
    // TFont{} clears any bold, italic or other setting left on the canvas before name, height and
    // colour are set; restoring previous keeps the rotated text's font from leaking to later
    // output.
    const TFont previous = C->Font;
    // The background mode stays transparent afterwards.
    C->TransparentText = true;
    C->Font = TFont{};
    C->Font.Name = Schrift;
    C->Font.PixelHeight = Groesse;
    C->Font.Color = Farbe;
    C->TextOutRotated(X, Y, Winkel, Text);
    C->Font = previous;
}

// X is the right end of the text: a 40-pixel-wide text at X = 200 starts at column 160.
void TextRechts(Canvas* C, int X, int Y, const QString& Text)
{
    C->TextOut(X - C->TextWidth(Text), Y, Text);
}

namespace {

struct Strich {
    int laenge;
    int breite;
};

// LinienStaerke 2 and 3 give longer dashes 2 pixels wide; 1 and any other value give 4-pixel
// dashes 1 pixel wide.
Strich StrichFuerLinienStaerke()
{
    switch (LinienStaerke) {
    case 2: return {8, 2};
    case 3: return {10, 2};
    default: return {4, 1};
    }
}

// Draws the dashes along one axis; `punkt` maps a position on the line to a pixel.
template <class Punkt>
void Ordnerlinie(Canvas* C, int start, int ende, int s, TColor Farbe, std::uint8_t pause, Punkt punkt)
{
    // The caller's pen width is kept and put back at the end; the pen colour stays Farbe
    // afterwards.
    const int breite = C->Pen.Width;
    C->Pen.Color = Farbe;
    const Strich strich = StrichFuerLinienStaerke();
    const int L = strich.laenge;
    C->Pen.Width = strich.breite;
    C->Pen.Style = PenStyle::Dot;
    // n counts whole dash-plus-gap periods and the loop runs n + 1 times so the shorter rest is
    // drawn too. Example: start 0, ende 50, L = 4 gives n = 6; rounds at pos 0 to 40 each draw a
    // 4-pixel dash and jump the gap, and at pos 48 only 2 pixels remain, so the last round draws
    // straight to 50.
    const int n = std::abs(start - ende) / (2 * L);
    int pos = start;
    QPoint p = punkt(pos);
    C->MoveTo(p.x(), p.y());
    for (int runde = 0; runde <= n; ++runde) {
        const int r = std::abs(ende - pos);
        // A rest of at least L but under 2L gets one full dash and no gap; a rest under L is drawn
        // exactly to ende so the line ends on its end point.
        if (r >= 2 * L) {
            p = punkt(pos + L * s);
            C->LineTo(p.x(), p.y());
            p = punkt(pos + 2 * L * s);
            C->MoveTo(p.x(), p.y());
        } else if (r >= L) {
            p = punkt(pos + L * s);
            C->LineTo(p.x(), p.y());
        } else {
            p = punkt(ende);
            C->LineTo(p.x(), p.y());
        }
        ::Pause(pause);
        pos += 2 * L * s;
    }
    C->Pen.Style = PenStyle::Solid;
    C->Pen.Width = breite;
}

} // namespace

void LinieWaagrecht(Canvas* C, int X1, int X2, int Y, TColor Farbe, char Richtung, std::uint8_t Pause)
{
    // 'L' starts at X1 and steps +1 towards X2, any other letter starts at X2 and steps -1; the
    // dashes head towards the end point only when X1 <= X2.
    const bool rechts = Richtung == 'L';
    Ordnerlinie(C, rechts ? X1 : X2, rechts ? X2 : X1, rechts ? 1 : -1, Farbe, Pause,
                [Y](int x) { return QPoint(x, Y); });
}

void LinieSenkrecht(Canvas* C, int Y1, int Y2, int X, TColor Farbe, char Richtung, std::uint8_t Pause)
{
    // 'U' starts at Y1 and steps down towards Y2, any other letter starts at Y2 and steps up; this
    // needs Y1 <= Y2.
    const bool runter = Richtung == 'U';
    Ordnerlinie(C, runter ? Y1 : Y2, runter ? Y2 : Y1, runter ? 1 : -1, Farbe, Pause,
                [X](int y) { return QPoint(X, y); });
}
