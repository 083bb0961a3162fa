#pragma once
// The few calls that go to the X server itself, where Qt has no interface for them. Each
// returns false (and does nothing) when the program does not run on X11.
#include <QMargins>

// Switches Caps Lock off when it is on.
bool X11CapsLockOff();

// The frame the window manager will put around the not yet shown window `window`, as it
// answers a frame-extents request.
bool X11FrameExtents(unsigned long window, QMargins& margins);
