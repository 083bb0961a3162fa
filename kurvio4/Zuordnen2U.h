#pragma once
// "Typ – Formel": a formula of physics or geometry is shown, and each of its dependencies
// stands in a cell as argument -> value, in random order. For each cell the learner picks
// one of six function types and has it judged, with three attempts per cell. A finished
// cell shows its type; while it is selected the window shows the dependency with its
// factor, the general form of the type and its graph. After the last cell the result
// dialog opens; the menu offers a new task, a new group choice and the evaluation.
#include "Canvas.h"
#include "Color.h"
#include "ZuordnenBasisU.h"

#include <QString>
#include <array>
#include <cstdint>

class PaintBox;
class QAction;
class QFrame;
class QLabel;

namespace Zuordnen2U {

inline constexpr int MaxZellen = 15;

// Index 0 is unused everywhere.
// The code shown in cell n, a permutation of 1..AnzCodes[Gruppe]; 0 beyond it.
extern std::array<int, MaxZellen + 1> Zuordnung;
// The type of code k of the formula in play.
extern std::array<int, MaxZellen + 1> CodeTyp;

struct TZellenStatus : TPruefStatus {};
extern std::array<TZellenStatus, MaxZellen + 1> ZellenStatus;

extern int AktZelle;  // 1..AnzCodes[Gruppe]
extern int AktTyp;    // 1..6
extern int AnzGeloest;
extern int VorigeFormel;  // formula number of the previous task, 0 when the window opens
extern bool DurchgangAktiv;
// The active column(s); Up and Down move the selection of each active one.
extern bool ZellenAktiv, TypenAktiv;
// The assignment, general-form and graph boxes show the solution of the selected cell.
extern bool LoesungZeigen;

// Samples function t (type t, factor K) in the 361 columns; 'F' where it is undefined.
void FktWerteBerechnen(int t);
// Samples and draws function t in the graph box.
void FktZeichnen(Canvas* C, int t);
// An arrow of length Laenge pointing right, its tip at (X + Laenge, Y).
void PfeilZeichnen(Canvas* C, int X, int Y, int Laenge);
// The formula centred in the 300-pixel formula box.
void FormelAnzeigen(Canvas* C, const QString& Text);
// The dependency written out: value (green) = factor (blue) · argument part (red), centred
// in the 300-pixel assignment box.
void ZuweisungZeichnen(Canvas* C, int Typ, const QString& Wert, const QString& Argument, const QString& Faktor);

}  // namespace Zuordnen2U

class TfrmZuordnen2 : public TZuordnenBasis {
    Q_OBJECT
public:
    explicit TfrmZuordnen2(QWidget* parent = nullptr);
    ~TfrmZuordnen2() override;

    QLabel* pnlFormel = nullptr;
    PaintBox* pntAktFrml = nullptr;
    QLabel* pnlZuweisung = nullptr;
    PaintBox* pntGewFrml = nullptr;
    QFrame* pnlText = nullptr;
    PaintBox* pntTxtFrml = nullptr;
    QFrame* bevFkt = nullptr;
    PaintBox* pntFkt = nullptr;
    QFrame* pnlArgFkt = nullptr;
    PaintBox* pntArgFkt = nullptr;
    QLabel* pnlFktTyp = nullptr;
    QFrame* pnlFkt = nullptr;
    PaintBox* pntRahmen1 = nullptr;
    std::array<PaintBox*, Zuordnen2U::MaxZellen + 1> pntZ{};
    std::array<QLabel*, Zuordnen2U::MaxZellen + 1> imgOkZ{};
    std::array<std::array<QLabel*, 4>, Zuordnen2U::MaxZellen + 1> imgNotZ{};  // [n][1..3]
    QFrame* pnlTypen = nullptr;
    PaintBox* pntRahmen2 = nullptr;
    std::array<PaintBox*, 7> pntBez{};

    QAction* menSchliessen = nullptr;
    QAction* Schwierigkeit = nullptr;
    QAction* Gesamtauswertung = nullptr;

    // Handlers.
    void FormKeyDown(int Key) override;
    void MouseDownVok(Qt::MouseButton Button) override;
    void pntOrd(int n);
    void FrmlZuordnungClick(int n);
    void pntBezPaint(int t);
    void BezeichnungClick(int t);
    void pntFktPaint();
    void pntAktFrmlPaint();
    void pntGewFrmlPaint();
    void pntTxtFrmlPaint();
    void pntRahmen1Paint();
    void pntRahmen2Paint();
    void pntArgFktPaint();
    void DruckenClick() override;
    void SchwierigkeitClick();
    void ZuordnenClick();
    void GesamtauswertungClick();

protected:
    void FormActivate() override;
    void FormDeactivate() override;
    void RahmenNachziehen() override;
    // The file command repaints the column frames afterwards.
    void NachBitmap() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createComponents();
    void ModellFreigeben();
    // Frames: red on a cell or type box marks the selection, blue on a column marks it
    // active; white erases.
    void ZellenRahmen(int n, TColor Farbe);
    void TypRahmen(int t, TColor Farbe);
    void SpaltenRahmen(PaintBox* Spalte, TColor Farbe);
    // Column switches of Left/Right and the clicks.
    void ZellenAktivieren();
    void TypenAktivieren();
    void Pruefen();
    void LoesungNeuZeichnen(int n);
    void AllesNeuZeichnen();
};

extern TfrmZuordnen2* frmZuordnen2;
