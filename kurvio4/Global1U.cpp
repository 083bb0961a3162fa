/*
 * Defines the shared state of "Term – Graph", with its start values, and the helpers both halves
 * use: frame drawing, removing factors 1 from terms, the rule for joining samples, and random
 * placement.
 */
#include "Global1U.h"

#include "Random.h"

#include <QPoint>
#include <QVector>

bool Maximiert = false;
float SchriftFaktor = 1.0f;

namespace Global1U {

int YMin = 0, YMax = 0, Y0 = 0, EinheitY = 0, PixelY = 0;
std::array<float, 211> XWerte{};
bool ErsteEingabe = true;
bool AufgabeGestellt = false;
std::uint16_t Richtig = 0, Falsch = 0, Versuche = 0;
std::uint16_t GesamtRichtig = 0, GesamtFalsch = 0, GesamtVersuche = 0;
std::uint16_t Durchgaenge = 0;

void GlobalInit()
{
    // Only the two flags are reset; the counters keep their values.
    ErsteEingabe = true;
    AufgabeGestellt = false;
}

void RahmenZeichnen(Canvas* C, int X, int Y, int Breite, int Hoehe, TColor Farbe)
{
    C->Pen.Color = Farbe;
    C->Pen.Width = 2;
    C->Polyline({QPoint(X, Y), QPoint(X + Breite, Y), QPoint(X + Breite, Y + Hoehe), QPoint(X, Y + Hoehe),
                 QPoint(X, Y - 1)});
}

QString EinsenEntfernen(const QString& Term)
{
    static const QString eins = QStringLiteral("1\u00B7");
    QString t = Term;
    // The search restarts from the front after each removal, so "1·1·x" becomes "1·x" and then
    // "x".
    for (qsizetype p = t.indexOf(eins); p >= 0; p = t.indexOf(eins))
        t.remove(p, 2);
    return t;
}

bool Verbindbar(char LageVorher, char LageJetzt)
{
    if (LageVorher == 'N')
        return LageJetzt == 'N' || LageJetzt == 'U' || LageJetzt == 'O';
    return (LageVorher == 'U' || LageVorher == 'O') && LageJetzt == 'N';
}

void ZufallsZuordnung(std::span<int> Plaetze)
{
    const int n = int(Plaetze.size());
    // Pass i repeats the draw until it hits a place still 0 and writes i there, so no later pass
    // can take that place.
    for (int i = 1; i <= n; ++i) {
        int r;
        do
            r = Random(n);
        while (Plaetze[r] != 0);
        Plaetze[r] = i;
    }
}

}  // namespace Global1U
