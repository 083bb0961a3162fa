#pragma once
// The point-plotting window of "Fitnesslauf" and "Aktienumsatz": the learner chooses a
// scale, moves a free cursor over the plot area, fixes at most one point per column (20
// in all), may join them in column order, and has them checked against the reference
// points of the scenario. Cursor mark and movable guide lines are drawn in not-xor, so
// drawing them twice at one place removes them.
#include "EinstiegU.h"

class QMenu;

class TfrmEinstieg2 : public TfrmEinstieg {
    Q_OBJECT
public:
    explicit TfrmEinstieg2(QWidget* parent = nullptr);

    QMenu* Punkte = nullptr;  // "&Punkte"
    QAction* Punkt1 = nullptr;
    QAction* Punkt2 = nullptr;
    QAction* Punkt3 = nullptr;

    bool Verbinden = false;  // the fixed points are joined
    bool Beweglich = false;  // movable guide lines follow the cursor

    // Cursor mark at (Spalte, Zeile) in not-xor and the read-outs.
    void CursorZeichnen(int Spalte, int Zeile);
    void CursorZeichnen(int Spalte) override;
    // The movable guide lines through the cursor in not-xor.
    void OrdnerMove();

    void Punkt1Click();  // fix or release
    void Punkt2Click();  // connect on/off
    void Punkt3Click();  // check
    void PunktClick() override { Punkt1Click(); }
    void Ordner3Click() override;  // movable guide lines on/off
    void KoordinatensystemClick() override;

    void pntFktPaint() override;
    void pntFktMouseDown(Qt::MouseButton Button, int X, int Y) override;
    void pntFktMouseMove(int X, int Y) override;
    void FormKeyDown(int Key, Qt::KeyboardModifiers Shift) override;
    void SBarMouseDown(Qt::MouseButton Button, int X, int Y) override;

protected:
    void FormActivate() override;
    void ModusEinrichten() override;
    bool Abtasten(std::uint8_t, int, float&) const override { return false; }
    void FunktionenAnlegen() override;
    void SkalaHolen() override;
    void FixpunkteZeichnen(Canvas* C) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void createMenu();
    // Panels 3 and 8 for the point under the cursor (its column and its row).
    void StatusPunkt();
    // Moves the cursor to (Spalte, Zeile), taking mark and movable lines along.
    void CursorBewegen(int Spalte, int Zeile);
    // The mark painted over in white.
    void MarkeUebermalen();
};

extern TfrmEinstieg2* frmEinstieg2;
