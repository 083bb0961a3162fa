// Samples five school terms as densely as the term explorer does (50 samples per pixel
// column, 30,001 arguments per term), with TFunktion::Werte (all arguments in one call, as
// the explorer samples), with TFunktion::Wert (one call per argument) and with muparser,
// and prints how they compare.
#include "VokParser.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct Term {
    const char* Kurvio;
    const char* MuParser;
};

const Term Terme[] = {
    {"3*X^2-2*X+1", "3*x^2-2*x+1"},
    {"SIN(X)*EXP(-X/4)", "sin(x)*exp(-x/4)"},
    {"SQRT(ABS(X))+LN(X^2+1)", "sqrt(abs(x))+ln(x^2+1)"},
    {"(X^3-4*X)/(X^2-1)", "(x^3-4*x)/(x^2-1)"},
    {"LG(X^2+1)*COS(PI*X)", "log10(x^2+1)*cos(3.141592653589793*x)"},
};
constexpr int AnzahlTerme = std::size(Terme);

// The arguments of the densest sampling over -7.5 .. 7.5, single precision widened to
// double as the explorer keeps them.
const std::vector<double>& Argumente()
{
    static const std::vector<double> X = [] {
        std::vector<double> V(600 * 50 + 1);
        for (std::size_t j = 0; j < V.size(); ++j)
            V[j] = static_cast<float>(-7.5 + 15.0 * j / (V.size() - 1));
        return V;
    }();
    return X;
}

using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::duration Dauer)
{
    return std::chrono::duration<double>(Dauer).count();
}

// The two evaluators take turns within each iteration, and the fastest turn of each
// counts: under other load on the machine both see the same conditions, and the
// fastest turn is the one least disturbed.
void Ergebnis(benchmark::State& State, double Kurvio, double Einzeln, double MuParser, double Proben)
{
    State.counters["Werte_ns"] = Kurvio / Proben * 1e9;
    State.counters["Wert_ns"] = Einzeln / Proben * 1e9;
    State.counters["muparser_ns"] = MuParser / Proben * 1e9;
    State.counters["ratio"] = Kurvio / MuParser;
}

struct Probe {
    double Y;
    TRechenfehler Fehler;
};

// One full sampling of all terms as the explorer does it on a repaint: parse, then
// evaluate at every argument, keeping value and fault state.
void Abtastung(benchmark::State& State)
{
    const std::vector<double>& X = Argumente();
    std::vector<Probe> Proben(X.size());
    std::vector<double> Y(X.size());
    std::vector<TRechenfehler> Fehler(X.size());
    double Kurvio = INFINITY, Einzeln = INFINITY, MuParser = INFINITY;
    for (auto _ : State) {
        const Uhr::time_point t0 = Uhr::now();
        for (const Term& T : Terme) {
            TFunktion F(T.Kurvio);
            F.Werte(X.data(), X.size(), Y.data(), Fehler.data());
            benchmark::DoNotOptimize(Y.data());
            benchmark::DoNotOptimize(Fehler.data());
        }
        const Uhr::time_point t01 = Uhr::now();
        for (const Term& T : Terme) {
            TFunktion F(T.Kurvio);
            for (std::size_t j = 0; j < X.size(); ++j)
                Proben[j] = {F.Wert(X[j]), F.Rechenfehler()};
            benchmark::DoNotOptimize(Proben.data());
        }
        const Uhr::time_point t1 = Uhr::now();
        for (const Term& T : Terme) {
            double x = 0;
            mu::Parser P;
            P.DefineVar("x", &x);
            P.SetExpr(T.MuParser);
            for (std::size_t j = 0; j < X.size(); ++j) {
                x = X[j];
                Y[j] = P.Eval();
            }
            benchmark::DoNotOptimize(Y.data());
        }
        const Uhr::time_point t2 = Uhr::now();
        Kurvio = std::min(Kurvio, Sekunden(t01 - t0));
        Einzeln = std::min(Einzeln, Sekunden(t1 - t01));
        MuParser = std::min(MuParser, Sekunden(t2 - t1));
    }
    Ergebnis(State, Kurvio, Einzeln, MuParser, AnzahlTerme * X.size());
    State.counters["Werte_us"] = Kurvio * 1e6;
    State.counters["Wert_us"] = Einzeln * 1e6;
    State.counters["muparser_us"] = MuParser * 1e6;
}

// Evaluation alone, one term.
void Auswertung(benchmark::State& State)
{
    const std::vector<double>& X = Argumente();
    const Term& T = Terme[State.range(0)];
    TFunktion F(T.Kurvio);
    double x = 0;
    mu::Parser P;
    P.DefineVar("x", &x);
    P.SetExpr(T.MuParser);
    std::vector<double> Y(X.size());
    std::vector<TRechenfehler> Fehler(X.size());
    double Kurvio = INFINITY, Einzeln = INFINITY, MuParser = INFINITY;
    for (auto _ : State) {
        const Uhr::time_point t0 = Uhr::now();
        F.Werte(X.data(), X.size(), Y.data(), Fehler.data());
        benchmark::DoNotOptimize(Y.data());
        benchmark::DoNotOptimize(Fehler.data());
        const Uhr::time_point t01 = Uhr::now();
        for (double Arg : X) {
            benchmark::DoNotOptimize(F.Wert(Arg));
            benchmark::DoNotOptimize(F.Rechenfehler());
        }
        const Uhr::time_point t1 = Uhr::now();
        for (double Arg : X) {
            x = Arg;
            benchmark::DoNotOptimize(P.Eval());
        }
        const Uhr::time_point t2 = Uhr::now();
        Kurvio = std::min(Kurvio, Sekunden(t01 - t0));
        Einzeln = std::min(Einzeln, Sekunden(t1 - t01));
        MuParser = std::min(MuParser, Sekunden(t2 - t1));
    }
    Ergebnis(State, Kurvio, Einzeln, MuParser, X.size());
    State.SetLabel(T.Kurvio);
}

BENCHMARK(Abtastung)->Unit(benchmark::kMicrosecond);
BENCHMARK(Auswertung)->DenseRange(0, AnzahlTerme - 1)->Unit(benchmark::kMicrosecond);

// Keeps the counters of every run for the summary at the end; with repetitions, their
// median.
class Vergleich : public benchmark::ConsoleReporter {
public:
    std::map<std::string, benchmark::UserCounters> Zaehler;

    void ReportRuns(const std::vector<Run>& Runs) override
    {
        for (const Run& R : Runs)
            if (!R.error_occurred && (R.run_type == Run::RT_Iteration || R.aggregate_name == "median"))
                Zaehler[R.run_name.args] = R.counters;
        ConsoleReporter::ReportRuns(Runs);
    }
};

// The evaluators must agree before their speed is worth comparing: Werte with Wert bit for
// bit, Wert with muparser within rounding.
int Abweichungen()
{
    int Anzahl = 0;
    const std::vector<double>& X = Argumente();
    std::vector<double> Y(X.size());
    std::vector<TRechenfehler> Fehler(X.size());
    for (const Term& T : Terme) {
        TFunktion F(T.Kurvio);
        F.Werte(X.data(), X.size(), Y.data(), Fehler.data());
        double x = 0;
        mu::Parser P;
        P.DefineVar("x", &x);
        P.SetExpr(T.MuParser);
        for (std::size_t j = 0; j < X.size(); ++j) {
            x = X[j];
            const double A = F.Wert(X[j]), B = P.Eval();
            const bool Ok = F.Rechenfehler() == TRechenfehler::Keiner;
            if (Ok != std::isfinite(B) || (Ok && std::fabs(A - B) > 1e-12 * (1 + std::fabs(B))))
                ++Anzahl;
            if (Fehler[j] != F.Rechenfehler() || (Ok && std::memcmp(&A, &Y[j], sizeof A) != 0))
                ++Anzahl;
        }
    }
    return Anzahl;
}

}  // namespace

int main(int argc, char** argv)
{
    const int Falsch = Abweichungen();
    std::printf("Samples where Werte, Wert and muparser disagree: %d\n", Falsch);
    benchmark::Initialize(&argc, argv);
    Vergleich Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();

    const auto Wert = [&](const std::string& Lauf, const char* Name) {
        const auto It = Reporter.Zaehler.find(Lauf);
        return It == Reporter.Zaehler.end() ? NAN : It->second[Name].value;
    };
    std::printf("\nFull sampling, %d terms x %zu arguments, parsing included:\n", AnzahlTerme,
                Argumente().size());
    std::printf("  Werte %.0f us (%.1f ns per sample), Wert %.0f us (%.1f ns), muparser %.0f us (%.1f ns), "
                "ratio Werte/muparser %.2f\n",
                Wert("", "Werte_us"), Wert("", "Werte_ns"), Wert("", "Wert_us"), Wert("", "Wert_ns"),
                Wert("", "muparser_us"), Wert("", "muparser_ns"), Wert("", "ratio"));
    std::printf("Evaluation alone, ns per sample: Werte, Wert, muparser, ratio Werte/muparser\n");
    for (int i = 0; i < AnzahlTerme; ++i) {
        const std::string Lauf = std::to_string(i);
        std::printf("  %-24s %6.1f %6.1f %6.1f %6.2f\n", Terme[i].Kurvio, Wert(Lauf, "Werte_ns"),
                    Wert(Lauf, "Wert_ns"), Wert(Lauf, "muparser_ns"), Wert(Lauf, "ratio"));
    }
    return Falsch == 0 ? 0 : 1;
}
