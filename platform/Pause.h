#pragma once
// The animation wait: shows pending drawing, then waits. While it waits the window system's
// own events run (expose and paint, moves, the window manager's ping), so the program stays
// alive on the desktop; mouse, keys and close requests wait until the animation is over.
// Tests scale the waits to 0 and read how many were asked for and how long they would have
// been.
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
// that an animation started right after showing it, or a dialog opened over it, is seen
// with it. As in Pause, only the window system's own events run meanwhile.
void WarteBisSichtbar(QWidget* w);

// True while Pause or WarteBisSichtbar lets the window system's events run: the program
// takes no input then (tests that act as the learner wait for its end).
bool InWindowWait();
