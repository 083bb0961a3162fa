#include "Pause.h"

#include "PaintBox.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <qpa/qwindowsysteminterface.h>

namespace {
double pauseScale = 1;
PauseStats stats;
std::function<void()> pauseHook;
int waiting = 0;

// Mouse, keys and close requests wait in the window system's queue until the program's
// own loop takes them again.
constexpr auto nurFensterereignisse = QEventLoop::ExcludeUserInputEvents;

// Runs the window system's own events (expose and paint, the window manager's ping, moves)
// until `fertig` holds or `ms` milliseconds have passed.
template <class Fertig>
void FensterLebendigHalten(long ms, Fertig fertig)
{
    QElapsedTimer uhr;
    uhr.start();
    QTimer wecker;
    wecker.setSingleShot(true);
    wecker.setTimerType(Qt::PreciseTimer);
    for (long rest = ms; !fertig() && rest > 0; rest = ms - uhr.elapsed()) {
        wecker.start(int(rest));
        QCoreApplication::processEvents(nurFensterereignisse | QEventLoop::WaitForMoreEvents);
    }
}

// Counts the waits running, for InWindowWait. When a wait ends, the event loop is woken:
// input held back meanwhile is then taken at once, not at the window system's next event.
struct Warten {
    Warten() { ++waiting; }
    ~Warten()
    {
        --waiting;
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
            d->wakeUp();
    }
    Warten(const Warten&) = delete;
    Warten& operator=(const Warten&) = delete;
};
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
    if (wait > 0) {
        Warten laeuft;
        FensterLebendigHalten(wait, [] { return false; });
    }
}

bool InWindowWait()
{
    return waiting > 0;
}

void SetPauseHook(std::function<void()> hook)
{
    pauseHook = std::move(hook);
}

void WarteBisSichtbar(QWidget* w)
{
    QWidget* fenster = w ? w->window() : nullptr;
    // A minimised window is not waited for.
    const auto sichtbar = [fenster] {
        return !fenster->isVisible() || fenster->isMinimized() || !fenster->windowHandle() ||
               fenster->windowHandle()->isExposed();
    };
    if (!fenster || sichtbar())
        return;
    Warten laeuft;
    // What the window system has reported already (all of it, where it shows a window at
    // once) comes first, so that nothing else runs unless there is something to wait for.
    QWindowSystemInterface::flushWindowSystemEvents(nurFensterereignisse);
    if (sichtbar())
        return;
    FensterLebendigHalten(2000, sichtbar);
    QCoreApplication::processEvents(nurFensterereignisse);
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
