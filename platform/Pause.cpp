#include "Pause.h"

#include "PaintBox.h"

#include <QThread>
#include <cmath>

namespace {
double pauseScale = 1;
PauseStats stats;
}  // namespace

void Pause(int ms)
{
    if (ms < 0)
        ms = 0;
    ++stats.Count;
    stats.TotalMs += ms;
    // Only a real wait needs the drawing on the screen first.
    long wait = std::lround(ms * pauseScale);
    if (wait > 0) {
        PaintBox::FlushAll();
        QThread::msleep(wait);
    }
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
