#pragma once
// The animation wait: shows pending drawing, then waits. Tests scale the waits to 0 and
// read how many were asked for and how long they would have been.
#include <functional>

class QWidget;

struct PauseStats {
    long long Count = 0;
    long long TotalMs = 0;
};

void Pause(int ms);
void SetPauseScale(double scale);  // 1 = real time, 0 = no waiting
PauseStats GetPauseStats();
void ResetPauseStats();

// Called by every Pause once the drawing is shown, before the wait (tests look at the
// screen partway through an animation); an empty function removes it.
void SetPauseHook(std::function<void()> hook);

// Waits until the window system shows `w`'s window and it is painted (at most 2 s), so
// that an animation started right after showing it is seen from its first step. Only
// the window system's own events run meanwhile: mouse and keys wait.
void WarteBisSichtbar(QWidget* w);
