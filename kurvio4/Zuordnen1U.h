#pragma once
// "Term – Graph": six graphs in six small coordinate systems and six or eight terms in a
// column; the learner matches a term to each graph by mouse or keys and has the answer
// judged, with three attempts per graph. After six solved graphs the result dialog
// opens; the menu offers a new task set, a new type choice and the evaluation.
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

// One task set's data. Index 0 is unused everywhere.
// Type of function i.
extern std::array<int, 9> Typen;
// For term box r, the number of the function whose term stands in it; 0 beyond AnzTerme.
extern std::array<int, 9> Zuordnung;
// The colours of the task sets; one is drawn per set.
extern const std::array<TColor, 9> GrafikFarben;

// Judging state of one graph box.
struct TGrafikStatus : TPruefStatus {
    bool Angezeigt = false;  // the solution is shown above the graph
};
extern std::array<TGrafikStatus, 7> GrafikStatus;

extern int AktGrafik;  // 1..6
extern int AktTerm;    // 1..AnzTerme
extern int AnzGeloest;
extern bool AuswahlGetroffen;
extern bool DurchgangAktiv;
constexpr int Rand = 2;

// A random whole number in -N..N; without NullErlaubt never 0.
std::int8_t ZufallsKoeffizient(int N, bool NullErlaubt);
// The term text of type Typ with the coefficients a, b, c, factors 1 removed.
QString TermBilden(int Typ, int a, int b, int c);
// True when function Nr is unlike every other function 1..AnzTerme that has a term: its
// term differs and, for the fraction types, its coefficients are no multiple of theirs.
bool TermEindeutig(int Nr);
// Samples function i in the 211 columns; 'F' where it is undefined.
void FktWerteBerechnen(int i);
// Samples and draws function i in a graph box.
void FktZeichnen(Canvas* C, int i);

class TfrmZuordnen1 : public TZuordnenBasis {
    Q_OBJECT
public:
    explicit TfrmZuordnen1(QWidget* parent = nullptr);
    ~TfrmZuordnen1() override;

    std::array<QFrame*, 7> bevF{};
    std::array<PaintBox*, 7> pntF{};
    std::array<PaintBox*, 7> pntFormelF{};
    std::array<QLabel*, 7> imgOkF{};
    std::array<std::array<QLabel*, 4>, 7> imgNotF{};  // [g][1..3]
    QFrame* bevFktBezeichnungen = nullptr;
    PaintBox* pntRahmen = nullptr;
    std::array<PaintBox*, 9> pntBez{};
    QLabel* pnlText = nullptr;
    std::array<QFrame*, 11> pnlF{};
    std::array<PaintBox*, 11> pntFrmF{};

    QAction* menSchliesen = nullptr;
    QAction* Typwahl = nullptr;
    QAction* Auswertung = nullptr;

    // Handlers.
    void FormKeyDown(int Key) override;
    void MouseDownVok(Qt::MouseButton Button) override;
    void pntFkt(int g);
    void GrafikClick(int g);
    void pntBezPaint(int r);
    void BezeichnungClick(int r);
    void pntRahmenPaint();
    void pntFormel(int g);
    void pntFrmF1Paint(int k);
    void DruckenClick() override;
    void TypwahlClick();
    void ZuordnenClick();
    void AuswertungClick();

    // Writes the terms into their boxes.
    void TermSchreiben(bool Zeichnen);

protected:
    void FormActivate() override;
    void FormDeactivate() override;
    void RahmenNachziehen() override;

private:
    void createComponents();
    void ModellFreigeben();
    // Red frame on graph box g or term box r; white erases it.
    void GrafikRahmen(int g, TColor Farbe);
    void TermRahmen(int r, TColor Farbe);
    // Judges the selection; after Return also repaints the graph box.
    void Pruefen(bool NachTaste);
    void AllesNeuZeichnen();
};

extern TfrmZuordnen1* frmZuordnen1;
