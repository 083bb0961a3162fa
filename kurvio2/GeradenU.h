#pragma once
// Lines through two fixed points of a series of the word-problem window: the line records
// of both series, the point list of the lines dialog, the dialog itself, and the drawing
// of the lines and their equations.
#include "Canvas.h"
#include "Form.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// One line y = K·x + D through (X1 | Y1) and (X2 | Y2), X1 < X2.
struct TGerade {
    bool Gezeigt = false;  // drawn and listed in the equation panel
    float X1 = 0, Y1 = 0;
    float X2 = 0, Y2 = 0;
    float K = 0;
    float D = 0;
};

// The lines of one series: Linie[1..Anzahl] are in use, the records after them are empty.
struct TGeradenReihe {
    std::uint8_t Anzahl = 0;
    std::array<TGerade, 7> Linie{};  // 1..6
};

struct TGeradenPunkt {
    float X = 0;
    float Y = 0;
};

inline constexpr int MaxGeraden = 6;       // both series together
inline constexpr int MaxGeradenPunkte = 20;

// The lines of series 1 and 2; index 0 is unused.
extern std::array<TGeradenReihe, 3> Geraden;
// The fixed points of the current series in column order, for the dialog; 1..AnzGeradenPunkte.
extern std::array<TGeradenPunkt, MaxGeradenPunkte + 1> GeradenPunkte;
extern std::uint8_t AnzGeradenPunkte;

// Both series without lines.
void GeradenLeeren();
// Lines of both series together.
int GeradenGesamt();
// Appends the line through P and Q (P left of Q) to series Reihe, not yet shown.
void GeradeAnfuegen(int Reihe, TGeradenPunkt P, TGeradenPunkt Q);
// Removes line Nr of series Reihe; the lines after it move up one place.
void GeradeEntfernen(int Reihe, int Nr);

// Number text of the dialog's lists: 7 significant digits, 3 decimals, plain minus.
QString GeradenZahl(float Wert);
// Right side of the line's equation: "2·x", "–0,5·x+1,5" in the term markup ('-' for minus).
QString GeradenTerm(const TGerade& G, QChar NameX);
// The panel row of line Nr: "y!1 = 2·x", or in term form "y!1(x) = 2·x".
QString GeradenGleichung(int Nr, const TGerade& G, bool Gleichung, QChar NameX, QChar NameY);

// Draws the shown lines of both series across the plot area, in their series' colours:
// dotted with the thin line width, dashed otherwise.
void GeradenZeichnen(Canvas* C);

class TfrmGeraden : public TForm {
    Q_OBJECT
public:
    explicit TfrmGeraden(QWidget* parent = nullptr);

    QFrame* pnl1 = nullptr;
    QLabel* lblPunkte = nullptr;
    QTableWidget* lvPunkte = nullptr;
    QFrame* pnl2 = nullptr;
    QLabel* lblGeraden = nullptr;
    QTableWidget* lvGeraden = nullptr;
    QPushButton* btnHilfe = nullptr;
    QPushButton* btnHinzufuegen = nullptr;
    QPushButton* btnEntfernen = nullptr;
    QPushButton* btnSchliessen = nullptr;

    void lvPunkteClick();
    void lvGeradenClick();
    void btnHinzufuegenClick();
    void btnEntfernenClick();
    void btnSchliessenClick();

protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createComponents();
    // Adds a row of three texts with a check box in the first cell.
    void ZeileAnfuegen(QTableWidget* Liste, const QString& Nr, const QString& A, const QString& B);
    QList<int> Angehakt(const QTableWidget* Liste) const;
    void HakenEntfernen(QTableWidget* Liste);

    TColor farbe_ = 0;  // colour of the current series, for the lists
};

extern TfrmGeraden* frmGeraden;
