// Speed of the plot box of the linear-functions window: a full repaint with eight
// graphs at line widths 1, 2 and 3, a cursor step, a mouse move and a drag move, each
// beside a bare QPainter drawing the same polylines on an image of the same size.
#include "AchtGeraden.h"
#include "BoxBench.h"
#include "PaintBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

TfrmLinear1* Fenster = nullptr;
int Breite = 0;

// The eight lines at the given line width.
void Einrichten(int linienStaerke)
{
    if (!Fenster) {
        Linear1Umgebung();
        Teil = 3;
        Fenster = new TfrmLinear1;
        Fenster->show();
        if (!QTest::qWaitForWindowExposed(Fenster))
            std::abort();
    }
    if (Breite == linienStaerke)
        return;
    Breite = linienStaerke;
    LinienStaerke = std::uint8_t(linienStaerke);
    AchtGeradenUebernehmen(Fenster);
    for (int i = 1; i <= MaxFkt; ++i)
        Fkt[i]->Geaendert = false;
    QApplication::processEvents();
}

// The runs of the graphs as the window draws them: inside the box, cut at the edges.
std::vector<QPolygon> Linienzuege()
{
    std::vector<QPolygon> zuege;
    for (int i = 1; i <= MaxFkt; ++i) {
        QPolygon zug;
        for (int j = 0; j <= 600; ++j) {
            const auto& p = Fkt[i]->Punkte[j];
            if (p.Lage == 'N') {
                zug << QPoint(j + 20, p.PixelY + 20);
            } else if (zug.size() > 1) {
                zuege.push_back(zug);
                zug.clear();
            } else {
                zug.clear();
            }
        }
        if (zug.size() > 1)
            zuege.push_back(zug);
    }
    return zuege;
}

void BoxNeuzeichnen(benchmark::State& State)
{
    Einrichten(int(State.range(0)));
    for (auto _ : State) {
        Fenster->pntFkt->Repaint();
        benchmark::ClobberMemory();
    }
}

void BoxBasis(benchmark::State& State)
{
    Einrichten(int(State.range(0)));
    const std::vector<QPolygon> zuege = Linienzuege();
    QImage bild(640, 640, QImage::Format_RGB32);
    for (auto _ : State) {
        bild.fill(Qt::white);
        QPainter p(&bild);
        for (std::size_t i = 0; i < zuege.size(); ++i) {
            p.setPen(QPen(QColor::fromHsv(int(i * 40 % 360), 255, 200), int(State.range(0)), Qt::SolidLine,
                          Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(zuege[i]);
        }
        p.end();
        benchmark::ClobberMemory();
    }
}

void BoxCursorSchritt(benchmark::State& State)
{
    Einrichten(int(State.range(0)));
    CursorSchritte(State, Fenster);
}

void BoxMausBewegung(benchmark::State& State)
{
    Einrichten(int(State.range(0)));
    MausBewegungen(State, Fenster->pntFkt);
}

// The cursor dragged by the mouse, one column to the right and back per iteration.
void BoxZiehen(benchmark::State& State)
{
    Einrichten(int(State.range(0)));
    PaintBox* box = Fenster->pntFkt;
    Fenster->activateWindow();
    if (!QTest::qWaitForWindowActive(Fenster))
        std::abort();
    // The mouse over the box, where dragging keeps it.
    QCursor::setPos(box->mapToGlobal(QPoint(200, 300)));
    QApplication::processEvents();
    Maus(box, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 200);
    int x = 200;
    for (auto _ : State) {
        x = x == 200 ? 201 : 200;
        Maus(box, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, x);
        QApplication::processEvents();
    }
    if (!Fenster->Ziehen())
        State.SkipWithError("the drag ended");
    Maus(box, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x);
}

}  // namespace

BENCHMARK(BoxNeuzeichnen)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BoxBasis)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BoxCursorSchritt)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BoxMausBewegung)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BoxZiehen)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Fenster;
    return 0;
}
