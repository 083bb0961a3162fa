/*
 * Holds the table of the five scenarios and the model functions of scenarios 1, 2 and 4, computed
 * as long double polynomials and returned as float. Szenario reads a table row by number, and
 * SzenarioKoordSys builds a new coordinate system from that row. Modell maps a scenario number to
 * its function. The reference-point tables are numbered from 1, like the table rows.
 */
#include "SzenarienU.h"

#include "OKoordinatenU.h"

namespace {

// Row 0 is empty so the rows are indexed by Teil 1..5. The fields are caption, window, help
// context, x unit, y unit, pixels per step, axis names and unit texts.
const std::array<TSzenario, AnzSzenarien + 1> Szenarien = {{
    {},
    {QStringLiteral("Wanderweg"), 1, 100, 1, 100, 50, u't', u'h', QStringLiteral("h"), QStringLiteral("m")},
    {QStringLiteral("Diskuswurf"), 1, 200, 1, 100, 40, u's', u'h', QStringLiteral("m"), QStringLiteral("m")},
    {QStringLiteral("Fitnesslauf"), 2, 300, 1, 1, 40, u't', u'f', QStringLiteral("min"), QStringLiteral("1/min")},
    {QStringLiteral("Rettungshubschrauber"), 1, 400, 1, 100, 40, u't', u'h', QStringLiteral("min"),
     QStringLiteral("m")},
    {QStringLiteral("Aktienumsatz"), 2, 500, 1, 1, 40, u't', u'p', QStringLiteral("Monate"),
     QStringLiteral("100 €")},
}};

// A sum rounded to single, 0 in place of a negative one.
float NichtNegativ(long double Summe)
{
    const float v = float(Summe);
    return v >= 0 ? v : 0;
}

}  // namespace

const TSzenario& Szenario(int Nr)
{
    // at() throws std::out_of_range for Nr outside 0..5; Nr 0 returns the empty row.
    return Szenarien.at(Nr);
}

TKoordSys* SzenarioKoordSys(int Nr)
{
    const TSzenario& s = Szenario(Nr);
    // Returns a new object the caller must delete. The origin is 'L' at pixel (0, 600) with grid
    // 'P'; for example, Wanderweg gives EinheitX 1, EinheitY 100 and 50 pixels per step.
    return new TKoordSys('L', 'P', 0, 600, s.EinheitX, s.EinheitY, s.Pixel, s.Pixel, s.NameX, s.NameY, s.MassX,
                         s.MassY);
}

long double IntPotenz(int N, long double X)
{
    long double p = 1;
    // Makes |N| multiplications: N 0 gives 1, and N -2 with X 2 gives 1/4.
    for (int i = 0; i < (N < 0 ? -N : N); ++i)
        p *= X;
    return N < 0 ? 1 / p : p;
}

float WanderwegFkt(float X)
{
    const long double x = X;
    // At X 0 the sum is 200; at X 1 it is -5 + 80 - 412 + 715 + 200 = 578.
    return NichtNegativ(-5 * IntPotenz(4, x) + 80 * IntPotenz(3, x) - 412 * IntPotenz(2, x) + 715 * x + 200);
}

float DiskuswurfFkt(float X)
{
    const long double x = X;
    return NichtNegativ(-0.011L * IntPotenz(2, x) + 0.8L * x + 1.5L);
}

float HubschrauberFkt(float X)
{
    // Written as !(X > 18) so that a NaN argument also gets the start height 285.
    if (!(X > 18))
        return 285;
    if (X >= 54)
        return 760;
    const long double x = X;
    // For example, X 30 gives 2700 - 10350 + 12600 - 4130 = 820.
    return float(0.1L * IntPotenz(3, x) - 11.5L * IntPotenz(2, x) + 420 * x - 4130);
}

TModell Modell(int Nr)
{
    switch (Nr) {
    case 1: return WanderwegFkt;
    case 2: return DiskuswurfFkt;
    case 4: return HubschrauberFkt;
    // Scenarios 3 and 5 have point tables instead of a model, so they get nullptr.
    default: return nullptr;
    }
}

// Entry 0 is unused; entries 1..19 hold minutes 0..18 after 9.00.
const std::array<TPunkt, AnzFitnesslauf + 1> FitnesslaufPunkte = {{
    {0, 0},
    {0, 72},    {1, 72},    {2, 66},    {3, 132},   {4, 174},   {5, 180},   {6, 180},
    {7, 185},   {8, 185},   {9, 190},   {10, 190},  {11, 190},  {12, 197},  {13, 199},
    {14, 167},  {15, 150},  {16, 142},  {17, 138},  {18, 131},
}};

const std::array<TPunkt, AnzAktienumsatz + 1> AktienumsatzPunkte = {{
    {0, 0},
    {1, 22},  {2, 29},  {3, 40},  {4, 62},   {5, 51},   {6, 47},
    {7, 52},  {8, 58},  {9, 83},  {10, 168}, {11, 156}, {12, 138},
}};
