#pragma once
// The window of the scenarios with a model function: "Wanderweg" (Teil 1), "Diskuswurf"
// (2) and "Rettungshubschrauber" (4), on the library's exercise window with one function:
// the model's graph, the cursor, fixed points, guide lines, the value table, "Ergänzen",
// the scenario text and the choice of the scale. The graph is drawn only between two
// samples inside the visible range; in scenario 4 the arguments start at StartMin.
#include "EinstiegU.h"

#include <QImage>
#include <cstdint>

class TfrmEinstieg1 : public TfrmEinstieg {
    Q_OBJECT
public:
    explicit TfrmEinstieg1(QWidget* parent = nullptr);

    enum {
        PanelCursor = 0,     // "Cursor"
        PanelSchritt = 1,    // the cursor step, "1pt"
        PanelPunkt = 2,      // "Punkt"
        PanelFix = 3,        // "fix" or empty
        PanelOrdner = 4,     // "Ordner"
        PanelOrdnerAn = 5,   // "ein", "aus" or empty
        PanelRichtung = 6,   // "Arg => Fkt" or "Fkt => Arg"
        PanelErgaenzen = 7,  // "Ergänzen"
        AnzPanels = 9,
    };

    // Before a scale is confirmed the guide lines switch without being drawn.
    void Ordner1Click() override;
    void Ordner3Click() override;
    void HilfeClick() override;
    void pntFktPaint() override;
    void pntTabPaint() override;

    int HilfeKontext() const override;

protected:
    void FormActivate() override;
    void ModusEinrichten() override;
    bool Abtasten(std::uint8_t Nr, int Spalte, float& Y) const override;
    void PaarZeichnen(Canvas* C, const TFkt& F, int J) override;
    void FunktionenAnlegen() override;
    bool KoordinatenDialogZeigen() override;
    void SkalaHolen() override;

private:
    void einrichten();
    // The canvas the commands draw into: the plot box's once a scale is confirmed, before
    // that a surface nobody sees, so that the box stays empty.
    void ZeichenflaecheWaehlen();

    QImage unsichtbar_;
    Canvas unsichtbarCanvas_;
};

extern TfrmEinstieg1* frmEinstieg1;
