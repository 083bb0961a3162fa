#include "Bildschirm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QScreen>
#include <QWindow>
#include "Recorders.h"
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

bool AufEchtemBildschirm()
{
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
    XImage* x = XGetImage(d, root, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    QImage bild;
    if (x) {
        bild = QImage(a.width, a.height, QImage::Format_RGB32);
        for (int y = 0; y < a.height; ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
            for (int px = 0; px < a.width; ++px) {
                const unsigned long p = XGetPixel(x, px, y);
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
    while (!fenster->isMaximized() && uhr.elapsed() < 3000)
        QTest::qWait(10);
    QTest::qWait(200);
    const QString name = fenster->objectName();
    ASSERT_TRUE(fenster->isMaximized()) << name.toStdString();
    const QRect innen = AufDemSchirm(fenster);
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
