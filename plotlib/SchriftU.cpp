/*
 * Draws one line of text character by character through a single layout routine, Setzen, which
 * either draws or only measures. Each character is placed at a running offset dx. A '^' raises the
 * next character at three quarters size, and in titles each '#' switches colour without taking any
 * width. The centred forms measure first, then draw from half the width left of the pixel
 * WeltZuPixel gives for the world point.
 */
#include <SchriftU.h>

#include <KoordU.h>
#include "Numbers.h"

namespace {

enum class Art { Breite, Schrift, Titel };

// Lays out Text from (X, Y) and returns its width; draws unless only the width is asked.
int Setzen(Canvas* C, const QString& Text, int X, int Y, TColor Farbe1, TColor Farbe2, int Groesse, bool Fett,
           Art art)
{
    C->Font.Name = QStringLiteral("Arial");
    C->Font.SetSize(Groesse);
    C->Font.Bold = Fett;
    C->Font.Color = Farbe1;
    // Size of raised characters: 16 gives 12.
    const int klein = int(Round(0.75L * Groesse));
    const bool zeichnen = art != Art::Breite;

    bool hoch = false;
    bool zweiteFarbe = false;
    int dx = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QString c(Text[i]);
        // The '^' itself is neither drawn nor measured; a '^' at the end of the text has no
        // effect.
        if (c == u'^') {
            hoch = true;
        } else if (hoch) {
            hoch = false;
            // "f^2": the exponent keeps clear of the f's overhang.
            const int abstand = zeichnen && c == u'2' && i >= 2 && Text[i - 2] == u'f' ? 3 : 0;
            C->Font.SetSize(klein);
            if (zeichnen)
                C->TextOut(X + dx + abstand, Y - klein, c);
            dx += abstand + C->TextWidth(c);
            // The normal size comes back for the next character.
            C->Font.SetSize(Groesse);
        } else if (art == Art::Titel && c == u'#') {
            zweiteFarbe = !zweiteFarbe;
            C->Font.Color = zweiteFarbe ? Farbe2 : Farbe1;
        } else {
            if (zeichnen)
                C->TextOut(X + dx, Y, c);
            dx += C->TextWidth(c);
        }
    }
    return dx;
}

}  // namespace

int SchriftBreite(Canvas* C, const QString& Text, int Groesse, bool Fett)
{
    // Nothing is drawn, but the canvas keeps the font name, size and bold that Setzen set.
    return Setzen(C, Text, 0, 0, C->Font.Color, C->Font.Color, Groesse, Fett, Art::Breite);
}

void SchriftZeichnen(Canvas* C, const QString& Text, int X, int Y, TColor Farbe, int Groesse, bool Fett)
{
    Setzen(C, Text, X, Y, Farbe, Farbe, Groesse, Fett, Art::Schrift);
}

void TitelZeichnen(Canvas* C, const QString& Text, int X, int Y, TColor Farbe1, TColor Farbe2, int Groesse,
                   bool Fett)
{
    Setzen(C, Text, X, Y, Farbe1, Farbe2, Groesse, Fett, Art::Titel);
}

void SchriftZentriert(Canvas* C, const QString& Text, TColor Farbe, float WeltX, float WeltY, int Groesse,
                      bool Fett)
{
    C->Brush.Style = BrushStyle::Clear;
    int px = 0, py = 0;
    WeltZuPixel(WeltX, WeltY, px, py);
    const int w = SchriftBreite(C, Text, Groesse, Fett);
    SchriftZeichnen(C, Text, px - w / 2, py, Farbe, Groesse, Fett);
}

void TitelZentriert(Canvas* C, const QString& Text, TColor Farbe1, float WeltX, float WeltY, TColor Farbe2,
                    int Groesse, bool Fett)
{
    C->Brush.Style = BrushStyle::Clear;
    int px = 0, py = 0;
    WeltZuPixel(WeltX, WeltY, px, py);
    // The '#' signs are removed before measuring, because in width mode Setzen would count each as
    // a character.
    const int w = SchriftBreite(C, QString(Text).remove(u'#'), Groesse, Fett);
    C->Pen.Style = PenStyle::Clear;
    TitelZeichnen(C, Text, px - w / 2, py, Farbe1, Farbe2, Groesse, Fett);
}
