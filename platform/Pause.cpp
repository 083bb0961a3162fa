#include "Pause.h"

#include "PaintBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace {
double pauseScale = 1;
PauseStats stats;
std::function<void()> pauseHook;
}  // namespace

void Pause(int ms)
{
    if (ms < 0)
        ms = 0;
    ++stats.Count;
    stats.TotalMs += ms;
    // Only a real wait needs the drawing on the screen first.
    long wait = std::lround(ms * pauseScale);
    if (wait > 0)
        PaintBox::FlushAll();
    if (pauseHook)
        pauseHook();
    if (wait > 0)
        QThread::msleep(wait);
}

void SetPauseHook(std::function<void()> hook)
{
    pauseHook = std::move(hook);
}

void WarteBisSichtbar(QWidget* w)
{
    QWidget* fenster = w ? w->window() : nullptr;
    if (!fenster || !fenster->isVisible() || !fenster->windowHandle() || fenster->windowHandle()->isExposed())
        return;
    const auto flags = QEventLoop::ExcludeUserInputEvents;
    QElapsedTimer uhr;
    uhr.start();
    QTimer wecker;
    wecker.start(20);
    while (fenster->windowHandle() && !fenster->windowHandle()->isExposed() && uhr.elapsed() < 2000)
        QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents(flags);
}

void SetPauseScale(double scale)
{
    pauseScale = scale > 0 ? scale : 0;
}

PauseStats GetPauseStats()
{
    return stats;
}

void ResetPauseStats()
{
    stats = PauseStats{};
}
