#pragma once
// What the two exercise windows of Kurvio4 share: the frame (font Arial bold 16 pixels,
// the button-face colour, a menu bar over a client area of 1016 x 714 pixels); the menu
// "Schließen", "&Formular" with the picture commands, the choice dialog, "&Zuordnen",
// "&Gesamtauswertung" and "&Hilfe"; keys and mouse presses passed to the window's
// handlers; the picture commands with the window's selection frames drawn around them;
// the marks and the messages of the judging.
#include "Form.h"

#include <QPixmap>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

class TZuordnenBasis : public TForm {
    Q_OBJECT
public:
    // Object names of the items that differ between the windows, and the caption of the
    // choice item.
    struct TMenueNamen {
        QString Schliessen, Wahl, WahlText, Auswertung;
    };
    TZuordnenBasis(const QString& Name, int Hilfekontext, const TMenueNamen& Namen, QWidget* parent);

    QMenuBar* MainMenu = nullptr;
    QWidget* Client = nullptr;
    QMenu* Formular = nullptr;
    QAction* Zwischenablage = nullptr;
    QAction* Bitmap = nullptr;
    QAction* Drucken = nullptr;
    QAction* Zuordnen = nullptr;
    QAction* Hilfe = nullptr;

    // The whole window to the clipboard; as a JPEG file (then NachBitmap).
    void ZwischenablageClick();
    void BitmapClick();
    virtual void DruckenClick() = 0;
    void HilfeClick();

    virtual void FormKeyDown(int Key) = 0;
    virtual void MouseDownVok(Qt::MouseButton Button) = 0;

    // The 30 x 30 mark pictures: a green tick, a red cross.
    static QPixmap MarkenBild(bool Haken);
    // The messages of a check (information, two lines joined by a carriage return): the
    // item is already solved; right; wrong answer number Fehler (1..3).
    static void MeldungGeloest();
    static void MeldungRichtig();
    static void MeldungFalsch(int Fehler);

protected:
    // The items under the names of TMenueNamen.
    QAction* SchliessenPunkt = nullptr;
    QAction* WahlPunkt = nullptr;
    QAction* AuswertungPunkt = nullptr;

    // The selection frames, drawn anew right before and after a picture is taken.
    virtual void RahmenNachziehen() = 0;
    virtual void NachBitmap() {}

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
