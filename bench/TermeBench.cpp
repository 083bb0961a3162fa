// Speed of the term explorer's plot box with five terms at 50 samples per pixel column:
// a full repaint that samples every term anew (with pen width 1 and 3), the sampling alone,
// a repaint with the samples kept, a cursor step and a mouse move (both with the samples
// kept, as the window runs them); the scan of "Ergänzen" on terms that make it work hard.
#include "EinfuegenU.h"
#include "EingabeU.h"
#include "ErgaenzungU.h"
#include "GlobalU.h"
#include "KoordinatenU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "PaintBox.h"
#include "BoxBench.h"
#include "TermeU.h"
#include "VokParser.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

TfrmTerme* Fenster = nullptr;

// Five school terms, one of them with a pole, all at density 50.
void Einrichten()
{
    if (Fenster)
        return;
    frmKoordinaten = new TfrmKoordinaten;
    frmEinfuegen = new TfrmEinfuegen;
    frmEingabe = new TfrmEingabe;
    SchriftFaktor = 1;
    Maximiert = false;
    Fenster = new TfrmTerme;
    frmErgaenzung = new TfrmErgaenzung;
    Fenster->show();
    if (!QTest::qWaitForWindowExposed(Fenster))
        std::abort();
    const char* terme[MaxFkt] = {"3*x^2-2*x+1", "sin(x)*exp(-x/4)", "sqrt(abs(x))+ln(x^2+1)", "(x^3-4*x)/(x^2-1)",
                                 "lg(x^2+1)*cos(pi*x)"};
    for (int i = 1; i <= MaxFkt; ++i) {
        TFkt* f = Fkt[i];
        f->Aktiv = true;
        f->Rechenterm = QString::fromLatin1(terme[i - 1]);
        f->Term = Anzeigeform(f->Rechenterm);
        f->SetDichte(50);
        KoordSys->XWerteBerechnen(i, 50);
        f->Geaendert = true;
    }
    LinienStaerke = 1;
    AktFkt = 1;
    AktFktAktiv = true;
    EingabeBeendet = true;
    Fenster->FunktionenUebernehmen();
    QApplication::processEvents();
}

void NeuzeichnenMitAbtastung(benchmark::State& State)
{
    Einrichten();
    for (auto _ : State) {
        for (std::uint8_t i = 1; i <= MaxFkt; ++i)
            Fenster->FktWerteBerechnen(i);
        Fenster->pntFkt->Repaint();
        benchmark::ClobberMemory();
    }
}

// The same with the widest pen, whose lines go through QPainter.
void NeuzeichnenMitAbtastungBreit(benchmark::State& State)
{
    Einrichten();
    LinienStaerke = 3;
    for (auto _ : State) {
        for (std::uint8_t i = 1; i <= MaxFkt; ++i)
            Fenster->FktWerteBerechnen(i);
        Fenster->pntFkt->Repaint();
        benchmark::ClobberMemory();
    }
    LinienStaerke = 1;
}

// The sampling of a full repaint alone.
void Abtastung(benchmark::State& State)
{
    Einrichten();
    for (auto _ : State) {
        for (std::uint8_t i = 1; i <= MaxFkt; ++i)
            Fenster->FktWerteBerechnen(i);
        benchmark::ClobberMemory();
    }
}

void Neuzeichnen(benchmark::State& State)
{
    Einrichten();
    for (auto _ : State) {
        Fenster->pntFkt->Repaint();
        benchmark::ClobberMemory();
    }
}

void CursorTaste(benchmark::State& State)
{
    Einrichten();
    CursorSchritte(State, Fenster);
}

void MausBewegung(benchmark::State& State)
{
    Einrichten();
    MausBewegungen(State, Fenster->pntFkt);
}

// The scan of "Ergänzen" at density 50 from -15 to 15 for the value at x = 0,1: many
// poles, a stretch where f is not defined between every two samples, a smooth term.
void ErgaenzenSuche(benchmark::State& State)
{
    const char* terme[] = {"1/sin(1000*x)", "sqrt(sin(100000*x))-x", "sin(x)"};
    auto term = std::make_shared<TFunktion>(terme[State.range(0)]);
    State.SetLabel(terme[State.range(0)]);
    std::vector<float> x, y;
    std::vector<char> lage;
    for (int j = 0; j <= 30000; ++j) {
        x.push_back(-15 + float(j) / 1000);
        const double w = term->Wert(x.back());
        y.push_back(float(w));
        lage.push_back(!std::isfinite(w) ? 'F' : std::fabs(w) > 15 ? 'O' : 'N');
    }
    TErgFunktion F;
    F.Letzte = 30000;
    F.Dichte = 50;
    F.Lage = [&](int j) { return lage[std::size_t(j)]; };
    F.Y = [&](int j) { return y[std::size_t(j)]; };
    F.X = [&](int j) { return x[std::size_t(j)]; };
    F.Wert = [term](long double X, long double& Y) {
        Y = term->Wert(double(X));
        return std::isfinite(Y);
    };
    TErgVariante v;
    v.MaxZeilen = 30;
    v.TextGleich = true;
    v.EndeNachProben = true;
    for (auto _ : State)
        benchmark::DoNotOptimize(ArgumenteSuchen(F, 15100, v));
}

}  // namespace

BENCHMARK(ErgaenzenSuche)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(NeuzeichnenMitAbtastung)->Unit(benchmark::kMillisecond);
BENCHMARK(NeuzeichnenMitAbtastungBreit)->Unit(benchmark::kMillisecond);
BENCHMARK(Abtastung)->Unit(benchmark::kMillisecond);
BENCHMARK(Neuzeichnen)->Unit(benchmark::kMillisecond);
BENCHMARK(CursorTaste)->Unit(benchmark::kMillisecond);
BENCHMARK(MausBewegung)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
