#pragma once
// Helpers for the desktop tests, which run on a real X server with a window manager
// (tests/desktop/xsitzung.sh): only there is what depends on mapping, exposure, the
// window manager and the screen to be seen.
#include <QImage>
#include <QByteArray>
#include <QRect>
#include <functional>

class QWidget;
struct _XDisplay;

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

// `w`'s X window.
unsigned long XFenster(const QWidget* w);

// The bytes of the property `name` of `w`'s X window, as the window manager reads it
// (empty when the window has none).
QByteArray FensterEigenschaft(const QWidget* w, const char* name);

// The rectangle of the frame that the window manager put around `w`'s window, as the X
// server holds it (not the toolkit's idea of it).
QRect RahmenAufDemSchirm(const QWidget* w);

// The X window that `w`'s window is transient for (WM_TRANSIENT_FOR), as the window manager
// reads it; 0 when it has none.
unsigned long TransientFuer(const QWidget* w);

// A key pressed and released through the X server, as on the keyboard (XTest): a letter
// (Qt::Key_A ... Qt::Key_Z), an arrow key or Return; `alt` holds the left Alt key meanwhile. The
// program sees it once it takes events.
void EchteTaste(int taste, bool alt = false);

// The window manager asked to close `w`'s window, as its close button does.
void FensterverwalterSchliessen(QWidget* w);

// A _NET_WM_PING sent to `w`'s window as the window manager sends it; Beantwortet tells
// whether the program has answered it yet.
class Ping {
public:
    explicit Ping(QWidget* w);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;
    bool Beantwortet();

private:
    _XDisplay* d_ = nullptr;
    unsigned long fenster_ = 0;
    long zeit_ = 0;
    bool beantwortet_ = false;
};

// Opens the argument list three times with `ergaenzen` and checks that every showing lands
// at the same place: `oben` pixels below the top edge of `fenster`'s frame, 5 pixels in from
// its right edge.
void PruefeListeAmSelbenOrt(QWidget* fenster, int oben, const std::function<void()>& ergaenzen);
