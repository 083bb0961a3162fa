/*
 * Wraps direct Xlib calls. Without KURVIO_HAVE_X11, or when Qt's platform is not "xcb", every
 * function returns false. X11CapsLockOff, X11FrameRect and X11FrameExtents each open and close a
 * display connection of their own, while X11ClearTitle uses Qt's connection. Frame sizes come from
 * the window manager's _NET_FRAME_EXTENTS property, read by readExtents. X11FrameExtents first
 * requests that property with a _NET_REQUEST_FRAME_EXTENTS client message, and only when
 * _NET_SUPPORTED lists that request.
 */
#include "X11.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <chrono>
#include <thread>

// X11 last: its macros (None, Bool, Status, Cursor) clash with Qt and the units.
#ifdef KURVIO_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#endif

namespace {
bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
}  // namespace

bool X11CapsLockOff()
{
#ifdef KURVIO_HAVE_X11
    if (!onX11())
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XkbStateRec state;
    // Only a locked Caps Lock is changed. The function returns true whenever the display opened,
    // whether Caps Lock was on or not.
    if (XkbGetState(display, XkbUseCoreKbd, &state) == Success && (state.locked_mods & LockMask)) {
        // Mask LockMask with value 0 clears just the lock modifier and leaves the others.
        XkbLockModifiers(display, XkbUseCoreKbd, LockMask, 0);
        XFlush(display);
    }
    XCloseDisplay(display);
    return true;
#else
    return false;
#endif
}

#ifdef KURVIO_HAVE_X11
namespace {

bool supportedByWindowManager(Display* d, Atom atom)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom supported = XInternAtom(d, "_NET_SUPPORTED", False);
    // The length is counted in 32-bit units, so up to 4096 atoms of the supported list are read.
    if (XGetWindowProperty(d, DefaultRootWindow(d), supported, 0, 4096, False, XA_ATOM, &type, &format, &count,
                           &after, &data) != Success || !data)
        return false;
    bool found = false;
    // Xlib hands back format-32 items as long-sized values, which is why the data is indexed as
    // Atom.
    if (format == 32)
        for (unsigned long i = 0; i < count && !found; ++i)
            found = reinterpret_cast<Atom*>(data)[i] == atom;
    XFree(data);
    return found;
}

// A connection of its own to the X server of `window`; none off X11 or without a window.
Display* openFor(unsigned long window)
{
    return onX11() && window ? XOpenDisplay(nullptr) : nullptr;
}

// _NET_FRAME_EXTENTS of `w`: left, right, top, bottom.
bool readExtents(Display* d, Window w, Atom extents, QMargins& margins)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) != Success
        || !data)
        return false;
    const bool ok = format == 32 && count == 4;
    if (ok) {
        const long* v = reinterpret_cast<long*>(data);
        // The property holds left, right, top, bottom, but QMargins takes left, top, right,
        // bottom. Example: 4, 4, 30, 4 becomes QMargins(4, 30, 4, 4).
        margins = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    XFree(data);
    return ok;
}

}  // namespace
#endif

bool X11FrameRect(unsigned long window, QRect& frame)
{
#ifdef KURVIO_HAVE_X11
    Display* d = openFor(window);
    if (!d)
        return false;
    Window root = 0, kind = 0;
    int x = 0, y = 0, links = 0, oben = 0;
    unsigned int breite = 0, hoehe = 0, rand = 0, tiefe = 0;
    QMargins m;
    // XGetGeometry gives the client size, but its x and y are relative to the parent.
    // XTranslateCoordinates gives the position on the root window instead.
    const bool ok = XGetGeometry(d, Window(window), &root, &x, &y, &breite, &hoehe, &rand, &tiefe) &&
                    XTranslateCoordinates(d, Window(window), root, 0, 0, &links, &oben, &kind) &&
                    readExtents(d, Window(window), XInternAtom(d, "_NET_FRAME_EXTENTS", False), m);
    if (ok)
        frame = QRect(links, oben, int(breite), int(hoehe)).marginsAdded(m);
    XCloseDisplay(d);
    return ok;
#else
    (void)window;
    (void)frame;
    return false;
#endif
}

bool X11FrameExtents(unsigned long window, QMargins& margins)
{
#ifdef KURVIO_HAVE_X11
    Display* d = openFor(window);
    if (!d)
        return false;
    const Atom request = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    bool ok = false;
    if (supportedByWindowManager(d, request)) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = Window(window);
        e.xclient.message_type = request;
        e.xclient.format = 32;
        // The request goes to the root window with the redirect and notify masks, where the window
        // manager receives it.
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        // XSync makes sure the request has reached the server before the property is polled.
        XSync(d, False);
        // The window manager answers at once; a moment at most is waited for it.
        for (int i = 0; i < 50 && !ok; ++i) {
            // At most 50 tries with 2 ms between them, about 100 ms in all.
            ok = readExtents(d, Window(window), extents, margins);
            if (!ok)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    XCloseDisplay(d);
    return ok;
#else
    (void)window;
    (void)margins;
    return false;
#endif
}

bool X11ClearTitle(unsigned long window)
{
#ifdef KURVIO_HAVE_X11
    if (!onX11() || !window)
        return false;
    // The program's own connection, so that this comes after the toolkit's own title.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* d = x11 ? x11->display() : nullptr;
    if (!d)
        return false;
    static const unsigned char leer[] = "";
    // Zero-length values replace both title properties, so none of leer's bytes are read.
    XChangeProperty(d, Window(window), XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False), 8,
                    PropModeReplace, leer, 0);
    XChangeProperty(d, Window(window), XA_WM_NAME, XA_STRING, 8, PropModeReplace, leer, 0);
    XFlush(d);
    return true;
#else
    (void)window;
    return false;
#endif
}
