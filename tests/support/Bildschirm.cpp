#include "Bildschirm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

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
