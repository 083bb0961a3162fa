/*
 * Test helpers that talk to the X server directly, each opening its own Xlib connection and
 * closing it before returning, so they see what the server and the window manager hold instead of
 * Qt's view of it. Some send EWMH client messages or XTest key events, others read properties,
 * size hints, frame geometry or the root window's pixels. The waiting helpers poll with
 * QTest::qWait so the program keeps handling events while the window manager acts.
 */
#include "Bildschirm.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QScreen>
#include <QWindow>
#include "Recorders.h"
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

bool AufEchtemBildschirm()
{
    // Only the xcb platform has an X server behind it; under offscreen the Xlib helpers below have
    // no display to talk to.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QImage BildschirmFoto()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return {};
    const Window root = DefaultRootWindow(d);
    XWindowAttributes a{};
    XGetWindowAttributes(d, root, &a);
    // Reads the whole root window, sized from its attributes, in ZPixmap form so that XGetPixel
    // returns one packed value per pixel.
    XImage* x = XGetImage(d, root, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    QImage bild;
    if (x) {
        bild = QImage(a.width, a.height, QImage::Format_RGB32);
        for (int y = 0; y < a.height; ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
            for (int px = 0; px < a.width; ++px) {
                const unsigned long p = XGetPixel(x, px, y);
                // Each channel is masked and shifted down by a fixed amount: with masks 0xff0000,
                // 0xff00 and 0xff, a pixel 0x102030 gives red 0x10, green 0x20 and blue 0x30.
                zeile[px] = qRgb(int((p & x->red_mask) >> 16), int((p & x->green_mask) >> 8), int(p & x->blue_mask));
            }
        }
        XDestroyImage(x);
    }
    XCloseDisplay(d);
    return bild;
}

bool WarteAufFenster(QWidget* w)
{
    QWidget* fenster = w->window();
    QElapsedTimer uhr;
    uhr.start();
    // Polls every 10 ms for up to 5 s; qWait keeps the event loop running so that mapping,
    // exposure and the first paint can actually happen.
    while (uhr.elapsed() < 5000) {
        QWindow* h = fenster->windowHandle();
        if (h && h->isExposed() && fenster->isVisible())
            break;
        QTest::qWait(10);
    }
    // Give the window manager's placement and the first paint a moment to settle.
    QTest::qWait(200);
    QApplication::processEvents();
    QWindow* h = fenster->windowHandle();
    return h && h->isExposed();
}

QRect AufDemSchirm(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

void FensterverwalterMaximieren(QWidget* w, bool maximieren)
{
    QWidget* fenster = w->window();
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Window(fenster->winId());
    // An EWMH _NET_WM_STATE request names the client window but is sent to the root window with
    // the substructure masks, where the window manager listens for it.
    e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = maximieren ? 1 : 0;  // add or remove
    e.xclient.data.l[1] = long(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    e.xclient.data.l[2] = long(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    e.xclient.data.l[3] = 1;  // from an application
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
    XCloseDisplay(d);
    QElapsedTimer uhr;
    uhr.start();
    // Waits up to 3 s for Qt to report the requested state, then 200 ms more; a timeout is not
    // reported here, so the caller's own checks must catch it.
    while (fenster->isMaximized() != maximieren && uhr.elapsed() < 3000)
        QTest::qWait(10);
    QTest::qWait(200);
}

bool FesteGroesseFuerFensterverwalter(QWidget* w)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return false;
    XSizeHints h{};
    long geliefert = 0;
    bool fest = false;
    // Without WM_NORMAL_HINTS the answer is false; with them, both PMinSize and PMaxSize must be
    // set and equal, e.g. min 400x300 and max 400x300 gives true, max 400x301 gives false.
    if (XGetWMNormalHints(d, Window(w->window()->winId()), &h, &geliefert))
        fest = (h.flags & PMinSize) && (h.flags & PMaxSize) && h.min_width == h.max_width &&
               h.min_height == h.max_height;
    XCloseDisplay(d);
    return fest;
}

void PruefeStatusleisteUnten(QWidget* fenster, QWidget* leiste)
{
    ASSERT_TRUE(WarteAufFenster(fenster));
    QElapsedTimer uhr;
    uhr.start();
    // Nothing here requests maximising: the window must reach that state on its own, and this
    // waits up to 3 s for it.
    while (!fenster->isMaximized() && uhr.elapsed() < 3000)
        QTest::qWait(10);
    QTest::qWait(200);
    const QString name = fenster->objectName();
    ASSERT_TRUE(fenster->isMaximized()) << name.toStdString();
    const QRect innen = AufDemSchirm(fenster);
    // The 40 pixel tolerance leaves room for the frame: with a work area 740 pixels high, the
    // client area must be at least 700 pixels high.
    const QRect screen = fenster->screen()->availableGeometry();
    // The window manager gave it the work area (less its frame) ...
    EXPECT_GE(innen.height(), screen.height() - 40) << name.toStdString();
    // ... and the status bar is at its bottom edge, across its width.
    const QRect unten = AufDemSchirm(leiste);
    EXPECT_TRUE(leiste->isVisible()) << name.toStdString();
    EXPECT_EQ(unten.bottom(), innen.bottom()) << name.toStdString();
    EXPECT_EQ(unten.left(), innen.left()) << name.toStdString();
    EXPECT_EQ(unten.right(), innen.right()) << name.toStdString();
    SaveGrab(BildschirmFoto(), QStringLiteral("Maximiert_") + name);
}

unsigned long XFenster(const QWidget* w)
{
    return static_cast<unsigned long>(w->window()->winId());
}

unsigned long TransientFuer(const QWidget* w)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 0;
    Window fuer = 0;
    if (!XGetTransientForHint(d, Window(XFenster(w)), &fuer))
        fuer = 0;
    XCloseDisplay(d);
    return fuer;
}

void EchteTaste(int qtTaste, bool alt)
{
    KeySym keysym = NoSymbol;
    // Letters map by offset onto the lower-case keysyms, e.g. Qt::Key_C is two past Qt::Key_A and
    // gives XK_c; any key outside this list leaves NoSymbol and fails the test.
    if (qtTaste >= Qt::Key_A && qtTaste <= Qt::Key_Z)
        keysym = XK_a + (qtTaste - Qt::Key_A);
    else if (qtTaste == Qt::Key_Right)
        keysym = XK_Right;
    else if (qtTaste == Qt::Key_Left)
        keysym = XK_Left;
    else if (qtTaste == Qt::Key_Return)
        keysym = XK_Return;
    Display* d = XOpenDisplay(nullptr);
    if (!d || keysym == NoSymbol) {
        ADD_FAILURE() << "keine Taste " << qtTaste;
        if (d)
            XCloseDisplay(d);
        return;
    }
    const KeyCode taste = XKeysymToKeycode(d, keysym);
    const KeyCode altTaste = XKeysymToKeycode(d, XK_Alt_L);
    if (alt)
        XTestFakeKeyEvent(d, altTaste, True, CurrentTime);
    XTestFakeKeyEvent(d, taste, True, CurrentTime);
    XTestFakeKeyEvent(d, taste, False, CurrentTime);
    if (alt)
        XTestFakeKeyEvent(d, altTaste, False, CurrentTime);
    // XSync waits until the server has processed the fake events; the program receives them only
    // when it next handles events.
    XSync(d, False);
    XCloseDisplay(d);
}

void FensterverwalterSchliessen(QWidget* w)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Window(XFenster(w));
    e.xclient.message_type = XInternAtom(d, "_NET_CLOSE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = CurrentTime;
    e.xclient.data.l[1] = 2;  // from a pager, as a user's request
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(d, False);
    XCloseDisplay(d);
}

Ping::Ping(QWidget* w) : d_(XOpenDisplay(nullptr)), fenster_(XFenster(w))
{
    // A counter shared by all Ping objects gives each one a timestamp no other Ping in the process
    // has, so an answer to an earlier ping never counts for a later one.
    static long zaehler = 0;
    zeit_ = 424242 + ++zaehler;
    if (!d_)
        return;
    // The answer goes to the root window.
    XSelectInput(d_, DefaultRootWindow(d_), StructureNotifyMask | SubstructureNotifyMask);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Window(fenster_);
    e.xclient.message_type = XInternAtom(d_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(d_, "_NET_WM_PING", False));
    e.xclient.data.l[1] = zeit_;
    e.xclient.data.l[2] = long(fenster_);
    XSendEvent(d_, Window(fenster_), False, NoEventMask, &e);
    XSync(d_, False);
}

Ping::~Ping()
{
    if (d_)
        XCloseDisplay(d_);
}

bool Ping::Beantwortet()
{
    if (!d_ || beantwortet_)
        return beantwortet_;
    const Atom ping = XInternAtom(d_, "_NET_WM_PING", False);
    XSync(d_, False);
    // Every pending event is consumed; only a client message on the root window that carries the
    // ping atom and this object's timestamp marks the ping answered, and everything else is
    // dropped.
    while (XPending(d_) > 0) {
        XEvent e;
        XNextEvent(d_, &e);
        if (e.type == ClientMessage && e.xclient.window == DefaultRootWindow(d_) &&
            Atom(e.xclient.data.l[0]) == ping && e.xclient.data.l[1] == zeit_)
            beantwortet_ = true;
    }
    return beantwortet_;
}

void PruefeListeAmSelbenOrt(QWidget* fenster, int oben, const std::function<void()>& ergaenzen)
{
    ASSERT_TRUE(WarteAufFenster(fenster));
    std::vector<QRect> orte;
    for (int mal = 0; mal < 3; ++mal) {
        // The callback is registered before ergaenzen runs the command that opens the list; it
        // records the frame, saves a screenshot in the first round only, and accepts the dialog so
        // that the command returns.
        ImDialog([&](QWidget* liste) {
            EXPECT_TRUE(WarteAufFenster(liste));
            orte.push_back(RahmenAufDemSchirm(liste));
            if (mal == 0)
                SaveGrab(BildschirmFoto(), QStringLiteral("Liste_") + fenster->objectName());
            static_cast<QDialog*>(liste)->accept();
        });
        ergaenzen();
        fenster->activateWindow();
        QTest::qWait(100);
    }
    ASSERT_EQ(orte.size(), 3u);
    // The frames as the screen shows them.
    const QRect f = RahmenAufDemSchirm(fenster);
    for (const QRect& r : orte) {
        EXPECT_EQ(r, orte[0]);
        EXPECT_EQ(r.top(), f.top() + oben);
        EXPECT_EQ(r.right(), f.right() - 5);
    }
}

QByteArray FensterEigenschaft(const QWidget* w, const char* name)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return {};
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QByteArray wert;
    if (XGetWindowProperty(d, Window(w->window()->winId()), XInternAtom(d, name, False), 0, 1024, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        data) {
        if (format == 8)
            wert = QByteArray(reinterpret_cast<const char*>(data), int(count));
        XFree(data);
    }
    XCloseDisplay(d);
    return wert;
}

QRect RahmenAufDemSchirm(const QWidget* w)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return {};
    // The frame is the ancestor of the window that is a child of the root window.
    const Window root = DefaultRootWindow(d);
    Window fenster = Window(w->window()->winId());
    for (;;) {
        Window r = 0, eltern = 0;
        Window* kinder = nullptr;
        unsigned int n = 0;
        // Climbs parent by parent until the parent is the root; the frame is then the last window
        // reached, or the client window itself when nothing reparented it.
        if (!XQueryTree(d, fenster, &r, &eltern, &kinder, &n))
            break;
        if (kinder)
            XFree(kinder);
        if (eltern == root || eltern == 0)
            break;
        fenster = eltern;
    }
    XWindowAttributes a{};
    QRect rahmen;
    if (XGetWindowAttributes(d, fenster, &a))
        rahmen = QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
    XCloseDisplay(d);
    return rahmen;
}
