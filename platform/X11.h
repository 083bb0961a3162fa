#pragma once
// The few calls that go to the X server itself, where Qt has no interface for them. Each
// returns false (and does nothing) when the program does not run on X11.
#include <QMargins>
#include <QRect>

// Switches Caps Lock off when it is on.
bool X11CapsLockOff();

// The rectangle on the screen of the shown window `window` with the frame the window
// manager has put around it, as the X server has them now.
bool X11FrameRect(unsigned long window, QRect& frame);

// The frame the window manager will put around the not yet shown window `window`, as it
// answers a frame-extents request.
bool X11FrameExtents(unsigned long window, QMargins& margins);

// Makes the title of the window `window` empty for the window manager (_NET_WM_NAME and
// WM_NAME), where the toolkit would put the program's name in place of an empty title.
bool X11ClearTitle(unsigned long window);
