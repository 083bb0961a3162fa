#pragma once
#include <functional>

// Switches Caps Lock off when it is on (X11 only; nothing elsewhere).
void CapsLockOff();
// Tests replace what CapsLockOff does; nullptr restores the real one.
std::function<void()> SetCapsLockHook(std::function<void()> hook);
