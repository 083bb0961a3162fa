#pragma once
// The five scenarios of Kurvio1, chosen by Teil 1..5: their windows, captions, help
// contexts and initial coordinate systems; the three model functions and the two tables
// of reference points.
#include <QChar>
#include <QString>
#include <array>

class TKoordSys;

struct TSzenario {
    QString Caption;
    int Fenster;      // 1: the model window TfrmEinstieg1, 2: the point-plotting window TfrmEinstieg2
    int HelpContext;
    int EinheitX;
    int EinheitY;
    int Pixel;        // pixels per grid step on both axes
    QChar NameX;
    QChar NameY;
    QString MassX;
    QString MassY;
};

inline constexpr int AnzSzenarien = 5;

// Scenario Nr, 1 <= Nr <= AnzSzenarien.
const TSzenario& Szenario(int Nr);

// A new coordinate system of scenario Nr: origin at the bottom left, grid of points.
TKoordSys* SzenarioKoordSys(int Nr);

// X to the power N in extended precision.
long double IntPotenz(int N, long double X);

// The model functions, computed in extended precision and rounded to single.
float WanderwegFkt(float X);     // height in m after X hours, never below 0
float DiskuswurfFkt(float X);    // flight height in m at X m, never below 0
float HubschrauberFkt(float X);  // height in m X minutes after 17.00

// The model of scenario Nr (1, 2, 4); nullptr for the scenarios without one.
using TModell = float (*)(float X);
TModell Modell(int Nr);

struct TPunkt {
    float X;
    float Y;
};

// Reference points, numbered from 1; index 0 is unused.
inline constexpr int AnzFitnesslauf = 19;
inline constexpr int AnzAktienumsatz = 12;
extern const std::array<TPunkt, AnzFitnesslauf + 1> FitnesslaufPunkte;   // minute after 9.00, heart rate
extern const std::array<TPunkt, AnzAktienumsatz + 1> AktienumsatzPunkte; // month, turnover in 100 €
