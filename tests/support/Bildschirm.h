#pragma once
// Helpers for the desktop tests, which run on a real X server with a window manager
// (tests/desktop/xsitzung.sh): only there is what depends on mapping, exposure, the
// window manager and the screen to be seen.
#include <QImage>
#include <QRect>

class QWidget;

// True when the tests run on the xcb platform; the desktop tests skip themselves
// otherwise.
bool AufEchtemBildschirm();

// The screen as the X server holds it, read over a connection of its own: drawing that
// the program has not yet sent to the server is not in it.
QImage BildschirmFoto();

// Waits (at most 5 s) until the window manager has shown `w`'s window and the program has
// painted it; returns false when that does not happen.
bool WarteAufFenster(QWidget* w);

// `w`'s rectangle in screen coordinates.
QRect AufDemSchirm(const QWidget* w);
