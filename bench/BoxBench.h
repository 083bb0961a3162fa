#pragma once
// What the plot-box benchmarks of the explorer windows share: a cursor step as the learner
// presses the keys, and a mouse move over the plot box without a button.
#include "PaintBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// One cursor step to the right and one back per iteration.
inline void CursorSchritte(benchmark::State& State, QWidget* Fenster)
{
    for (auto _ : State) {
        QTest::keyClick(Fenster, Qt::Key_Right);
        QTest::keyClick(Fenster, Qt::Key_Left);
        QApplication::processEvents();
    }
    State.SetItemsProcessed(State.iterations() * 2);
}

// A mouse event on the box at (x, 300).
inline void Maus(PaintBox* Box, QEvent::Type Typ, Qt::MouseButton Knopf, Qt::MouseButtons Gehalten, int X)
{
    QMouseEvent e(Typ, QPointF(X, 300), Box->mapToGlobal(QPointF(X, 300)), Knopf, Gehalten, Qt::NoModifier);
    QApplication::sendEvent(Box, &e);
}

// A mouse move over the box without a button, back and forth by one pixel.
inline void MausBewegungen(benchmark::State& State, PaintBox* Box)
{
    int x = 200;
    for (auto _ : State) {
        x = x == 200 ? 201 : 200;
        Maus(Box, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, x);
        QApplication::processEvents();
    }
}
