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

// The window manager asked, as a user asks it with the title bar's button, to maximise
// `w`'s window or to give it back its normal size; waits until the program has seen it.
void FensterverwalterMaximieren(QWidget* w, bool maximieren);

// True when the window manager is told that `w`'s window cannot be resized: its size
// hints give one minimum and maximum size.
bool FesteGroesseFuerFensterverwalter(QWidget* w);

// Checks on a maximised exercise window that its client area fills the window and the
// status bar `leiste` lies on the window's bottom edge, on the screen.
void PruefeStatusleisteUnten(QWidget* fenster, QWidget* leiste);
