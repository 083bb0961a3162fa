#include "Keyboard.h"

#include <QGuiApplication>

// X11 last: its macros (None, Bool, Status, Cursor) clash with Qt and the units.
#ifdef KURVIO_HAVE_X11
#include <X11/XKBlib.h>
#endif

namespace {

std::function<void()> capsLockHook;

void realCapsLockOff()
{
#ifdef KURVIO_HAVE_X11
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) == Success && (state.locked_mods & LockMask)) {
        XkbLockModifiers(display, XkbUseCoreKbd, LockMask, 0);
        XFlush(display);
    }
    XCloseDisplay(display);
#endif
}

}  // namespace

void CapsLockOff()
{
    std::function<void()> hook = capsLockHook;
    if (hook)
        hook();
    else
        realCapsLockOff();
}

std::function<void()> SetCapsLockHook(std::function<void()> hook)
{
    std::function<void()> previous = std::move(capsLockHook);
    capsLockHook = std::move(hook);
    return previous;
}
