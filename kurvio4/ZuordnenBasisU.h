#pragma once
// What the two exercise windows of Kurvio4 share: the frame (font Arial bold 16 pixels,
// the button-face colour, a menu bar over a client area of 1016 x 714 pixels); the menu
// "Schließen", "&Formular" with the picture commands, the choice dialog, "&Zuordnen",
// "&Gesamtauswertung" and "&Hilfe"; keys and mouse presses passed to the window's
// handlers; the picture commands with the window's selection frames drawn around them;
// the marks, the messages and the counting of the judging, the start and end of a run.
#include "Color.h"
#include "Form.h"

#include <QPixmap>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class PaintBox;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class QMenuBar;

// Judging state of one item of a task (a graph, a cell).
struct TPruefStatus {
    bool Geloest = false;     // finished, by a right answer or the third wrong one
    std::uint8_t Fehler = 0;  // wrong attempts in this task
    // Tick, first, second and third cross.
    std::array<QLabel*, 4> Marken{};
};

// Writes the counters of one half: the current run's and those of all runs since the
// window opened (Global1U keeps them as 16-bit numbers, Global2U as int).
class TZaehlwerk {
public:
    virtual ~TZaehlwerk() = default;
    // One judged attempt, right or wrong.
    virtual void Versuch(bool Treffer) = 0;
    // The run's counters to 0, one run more.
    virtual void NeuerDurchgang() = 0;
    // All counters and the runs to 0.
    virtual void Zuruecksetzen() = 0;
    virtual int Durchgaenge() const = 0;
};

template <typename Z>
class TZaehlwerkVon final : public TZaehlwerk {
public:
    TZaehlwerkVon(Z& Richtig, Z& Falsch, Z& Versuche, Z& GesamtRichtig, Z& GesamtFalsch, Z& GesamtVersuche,
                  Z& Durchgaenge)
        : R(Richtig), F(Falsch), V(Versuche), GR(GesamtRichtig), GF(GesamtFalsch), GV(GesamtVersuche), D(Durchgaenge)
    {
    }
    void Versuch(bool Treffer) override
    {
        ++(Treffer ? R : F);
        ++(Treffer ? GR : GF);
        ++V;
        ++GV;
    }
    void NeuerDurchgang() override
    {
        R = F = V = 0;
        ++D;
    }
    void Zuruecksetzen() override { GR = GF = GV = D = 0; }
    int Durchgaenge() const override { return D; }

private:
    Z &R, &F, &V, &GR, &GF, &GV, &D;
};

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
    // Maximised where the screen asks for it, before the window appears.
    void FormShow() override;

    // The half's counters, its count of finished items and its items' judging states;
    // set by the window's constructor.
    std::unique_ptr<TZaehlwerk> Zaehlwerk;
    int* Geloeste = nullptr;
    std::vector<TPruefStatus*> Pruefstatus;

    // The items under the names of TMenueNamen.
    QAction* SchliessenPunkt = nullptr;
    QAction* WahlPunkt = nullptr;
    QAction* AuswertungPunkt = nullptr;

    // The selection frames, drawn anew right before and after a picture is taken.
    virtual void RahmenNachziehen() = 0;
    virtual void NachBitmap() {}

    // Mouse presses on box p: the left button runs Links (when given), every button goes on
    // to MouseDownVok.
    void MausZuleiten(PaintBox* p, std::function<void()> Links);
    // A hidden mark picture of 30 x 30 pixels at (X, Y) in Eltern.
    static QLabel* Marke(QWidget* Eltern, const QString& Name, int X, int Y, const QPixmap& Bild);
    // A selection frame in box p, 2 pixels in from the top left, as wide and high as the box
    // less Abzug; white erases it.
    static void BoxRahmen(PaintBox* p, int Abzug, TColor Farbe);

    // The menu and counters of a freshly opened window: the choice offered, no task and no
    // evaluation, all counters 0, no marks.
    void Zuruecksetzen();
    void MarkenVerbergen();
    // A new run: the menu items locked, the run's counters and every item's state cleared,
    // the marks hidden.
    void DurchgangBeginnen();
    // Judges an attempt on the open item S (Treffer: the answer is right): the message, the
    // mark and the counters. True when S is finished by it.
    bool Bewerten(TPruefStatus& S, bool Treffer);
    // After the last of Anzahl items: the result dialog, then the choice, a new task and,
    // from the second run on, the evaluation are offered again. True when the run is over.
    bool DurchgangFertig(int Anzahl, QDialog* Ergebnis);

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
