#pragma once
// The parameter-change window: one line y = k·x + d whose slope and intercept the learner
// changes with two scroll bars. On request a slope triangle sits on the line, its width
// and start set by two more scroll bars, with a read-out of k as Δy/Δx, a table of its
// corners and d marked in green on the y axis.
//
// It is the reference plot window much reduced: one function, no cursor, fixed points,
// guide lines, status bar, mouse or key commands.
#include "Linear1U.h"

class QGroupBox;
class QPushButton;
class QScrollBar;

class TfrmLinear6 : public TfrmLinear1 {
    Q_OBJECT
public:
    explicit TfrmLinear6(QWidget* parent = nullptr);

    // The triangle's corners on the line: arguments, values and box pixels.
    struct TEcken {
        float AnfangX = 0, AnfangY = 0, EndeX = 0, EndeY = 0;
        int AnfangSpalte = 0, AnfangZeile = 0, EndSpalte = 0, EndZeile = 0;
    };
    // The part of the line inside the plot area: its two ends, arguments, values and box
    // pixels. Between the two columns every row of the line lies in the plot area.
    struct TGeradenStueck {
        float LinksX = 0, LinksY = 0, RechtsX = 0, RechtsY = 0;
        int LinksSpalte = 0, LinksZeile = 0, RechtsSpalte = 0, RechtsZeile = 0;
    };

    // Components besides those of the reference window.
    QGroupBox* grpK = nullptr;
    QScrollBar* scrK = nullptr;
    QLabel* lblK = nullptr;
    QLabel* lblKMin = nullptr;
    QLabel* lblKMax = nullptr;
    QGroupBox* grpD = nullptr;
    QScrollBar* scrD = nullptr;
    QLabel* lblD = nullptr;
    QLabel* lblDMin = nullptr;
    QLabel* lblDMax = nullptr;
    QGroupBox* grpDreieck = nullptr;
    QPushButton* btnDreieck = nullptr;
    QGroupBox* grpDX = nullptr;
    QScrollBar* scrDX = nullptr;
    QLabel* lblX = nullptr;
    QLabel* lblXMin = nullptr;
    QLabel* lblXMax = nullptr;
    QGroupBox* grpVerschieben = nullptr;
    QScrollBar* scrV = nullptr;
    QLabel* lblV = nullptr;
    QLabel* lblVMin = nullptr;
    QLabel* lblVMax = nullptr;
    QFrame* pnlAnzeige = nullptr;
    PaintBox* pntAnzeige = nullptr;

    // Model of the open window.
    bool DreieckAnzeige = false;
    TEcken Dreieck;
    TGeradenStueck Gerade;
    float ArgMin = -6, ArgMax = 6;  // visible argument range
    int LetzteKPosition = 600;      // last accepted positions of scrK and scrD
    int LetzteDPosition = 500;

    // Handlers.
    void btnDreieckClick();
    void scrKChange();
    void scrDChange();
    void scrDXChange();
    void scrVChange();
    void pntFktPaint() override;
    void pntAnzeigePaint();
    void pntTabPaint() override;
    void pntBezPaint() override;
    void pntBezMouseDown(Qt::MouseButton Button, int X, int Y) override;
    void FormKeyDown(int Key, Qt::KeyboardModifiers Shift) override;
    void EingabeClick() override;
    void KoordinatensystemClick() override;
    void FunktionenClick();

    // Routines.
    void GeradeImFenster();
    void TermSchreiben(bool Gleichung);
    void KreuzZeichnen(Canvas* C, int Spalte, int Zeile, TColor Farbe);
    // Display term of the line: "1,00·x", "-1,50·x – 2,00", "0,50·x + 1,00".
    static QString TermBilden(float K, float D);
    // A label's number: 7 significant digits, 2 decimals, minus as en dash.
    static QString Zahltext2(float Wert);

protected:
    void FormActivate() override;
    float FktWert(std::uint8_t Nr, int Spalte) const override;
    int HilfeKontext() const override;

private:
    // What a refused change puts back.
    struct TSicherung {
        TEcken Dreieck;
        TGeradenStueck Gerade;
        int Breite = 50;
        int Anfang = 300;
    };

    void createComponents();
    void DreieckSichtbar(bool Sichtbar);
    void AllesNeuZeichnen();

    // Value of the line at argument X, held as a Single.
    float GeradenWert(float X) const;
    // Value, column and row of the point of the line at argument X.
    void PunktBerechnen(float X, float& Y, int& Spalte, int& Zeile) const;
    // Box row of the line in box column Spalte.
    int ZeileBei(int Spalte) const;
    static bool ZeileImBild(int Zeile) { return Zeile >= 20 && Zeile <= 620; }

    // The parameters from the scroll bars into the function, its labels, samples and term.
    void KUebernehmen(int Position);
    void DUebernehmen(int Position);
    // The triangle keeps its columns and moves onto the line.
    void DreieckFolgen();
    // The triangle's width in pixels: the end moves, the start stays.
    void BreiteUebernehmen(int Breite);
    // The triangle's start at plot column Position, its width that of scrDX.
    void AnfangUebernehmen(int Position);
    // Start and width into the visible part of the line, the scroll bars and labels set
    // without running their handlers.
    void DreieckEinpassen();
    bool DreieckImBild() const;
    TSicherung Sichern() const;
    void Zuruecksetzen(const TSicherung& S);
};

extern TfrmLinear6* frmLinear6;
