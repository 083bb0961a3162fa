#pragma once
// Runs `f` once the evaluation dialog's bars have run: events are handled only before
// the first step and after the last, so the first poll that sees a pause comes after the
// animation. Call with the pause statistics reset.
#include "Pause.h"

#include <QTimer>
#include <QWidget>
#include <functional>

inline void NachDenBalken(QWidget* dialog, std::function<void()> f)
{
    auto* uhr = new QTimer(dialog);
    QObject::connect(uhr, &QTimer::timeout, dialog, [uhr, f = std::move(f)] {
        if (GetPauseStats().Count == 0)
            return;
        uhr->stop();
        uhr->deleteLater();
        f();
    });
    uhr->start(5);
}
