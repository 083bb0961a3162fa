#pragma once
// The start window of every program: striped background, title lettering, a picture,
// version and author lines, and a main menu whose first item "Beenden" ends the program.
// Each program gives its texts, colour, picture and further menu items.
#include "Canvas.h"
#include "Color.h"

#include <QImage>
#include <QMainWindow>
#include <QSize>
#include <functional>

class QAction;
class QDialog;
class QLabel;
class QMenuBar;

// What a program shows on its start window.
struct TStartInhalt {
    QString Caption;               // window caption
    int ClientBreite = 1016;       // client area below the menu
    int ClientHoehe = 716;
    QString Kennung;               // program tag, size 36, in Farbe
    QString Reihe;                 // series title, size 24, Farbe and white switched at each '#'
    QString Titel;                 // program title, size 24, black
    TColor Farbe = clWhite;
    QString Bild;                  // resource path of the JPEG picture
    QString BildName;              // component name of the picture ("imgKurvio2")
    QString Autor;                 // author line
    QString BeendenText = QStringLiteral("&Beenden");
};

// Canvas of the lettering box pntText (while the start window paints).
extern Canvas* TextCanvas;

// The screen size and the window's pixels per inch as the activation reads them; tests
// replace them.
extern std::function<QSize(const QWidget*)> BildschirmGroesse;
extern std::function<double(const QWidget*)> BildschirmDpi;

class TfrmStart : public QMainWindow {
public:
    explicit TfrmStart(const TStartInhalt& Inhalt, QWidget* parent = nullptr);
    ~TfrmStart() override;

    QWidget* pntText = nullptr;
    QLabel* img = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblAutor = nullptr;
    QMenuBar* MainMenu = nullptr;
    QAction* Beenden = nullptr;

    // A menu item right of the present ones.
    QAction* MenuePunkt(const QString& Name, const QString& Caption, std::function<void()> OnClick);
    // Shows the window and lets it paint before the program goes on to create its other
    // windows; input waits for the program's event loop.
    void ZuerstZeigen();
    // Hides the start window, shows Fenster modally, shows the start window again.
    void Oeffnen(QDialog* Fenster);

    void FormActivate();
    void FormPaint();
    void BeendenClick();

    // The window's own canvas (client area) while it paints, and the client area's
    // background with the lettering as a paint draws it.
    Canvas* GetCanvas() { return &formCanvas_; }
    QImage FormBild();
    // The lettering alone on a transparent surface of the lettering box's size.
    QImage TextBild() const;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class TStartFlaeche;
    void createComponents();
    void anordnen();
    void schriftZeichnen(Canvas* T) const;

    TStartInhalt inhalt_;
    QImage formBild_;
    Canvas formCanvas_;
    // While the lettering is drawn: the lettering box's part of formBild_.
    QImage textBild_;
    Canvas textCanvas_;
    bool zentriert_ = false;
    QSize feste_;  // the size outside the maximised state
};

extern TfrmStart* frmStart;

// Stores Nr in the program's part number, which the window reads when it opens, and opens
// Fenster from the start window.
void TeilOeffnen(int& TeilNr, int Nr, QDialog* Fenster);
