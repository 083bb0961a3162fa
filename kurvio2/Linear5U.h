#pragma once
// The word-problem window (part 5): the data of a word problem as two series of free
// points. The cursor moves freely over the plot area; F3 fixes the point under it in the
// current series, Shift+F3 joins a series' points, Ctrl+F3 lays lines through two of them
// (GeradenU). Guide lines run from a fixed point to the axes, or follow the cursor; the
// points go into the value table. Otherwise it is the reference plot window.
#include "Linear1U.h"

#include <array>

class TfrmLinear5 : public TfrmLinear1 {
    Q_OBJECT
public:
    explicit TfrmLinear5(QWidget* parent = nullptr);

    // Status-bar panels.
    enum {
        PanelReihe1 = 0,        // NameY + "1", the square of series 1
        PanelReihe2 = 1,        // NameY + "2"
        PanelCursor = 2,        // "Cursor"
        PanelSchritt = 3,       // the cursor step, "1pt"
        PanelPunkt = 4,         // "Punkt"
        PanelFix = 5,           // "fix" or empty
        PanelVerbinden = 6,     // "Verbinden"
        PanelVerbindenAn = 7,   // "ein", "aus" or empty
        PanelGerade = 8,        // "Gerade"
        PanelGeradeAn = 9,      // "ein/aus" or empty
        PanelOrdner = 10,       // "Ordner"
        PanelOrdnerAn = 11,     // "ein", "aus" or empty
        PanelRichtung = 12,     // "Arg => Fkt" or "Fkt => Arg"
        PanelBeweglich = 13,    // "beweglich"
        PanelBeweglichAn = 14,  // "ein" or "aus"
        AnzPanels = 15,
    };

    // The submenu "&Punkte" in place of the reference window's single item.
    QMenu* Punkt = nullptr;
    QAction* Punkt1 = nullptr;
    QAction* Punkt2 = nullptr;
    QAction* Punkt3 = nullptr;
    QAction* Ordner3 = nullptr;

    // Cursor mark at plot column Spalte, row Zeile, and the read-outs of that point.
    void CursorZeichnen(int Spalte, int Zeile);
    // Movable guide lines from the cursor to both axes.
    void OrdnerMove(Canvas* C);
    // The equations or terms of the shown lines.
    void TermSchreiben(bool Gleichung);
    // The cursor stands on a fixed point of the current series (same column and row).
    bool AufFixpunkt() const;

    // Handlers of this window.
    void Punkt1Click();
    void Punkt2Click();
    void Punkt3Click();
    void Ordner3Click();

    // Handlers that differ from the reference window.
    void pntFktPaint() override;
    void pntFktMouseDown(Qt::MouseButton Button, int X, int Y) override;
    void pntFktMouseMove(int X, int Y) override;
    void FormKeyDown(int Key, Qt::KeyboardModifiers Shift) override;
    void KoordinatensystemClick() override;
    void EingabeClick() override;
    void CursorMenuClick() override;
    void PunktClick() override;
    void FktWechselClick() override;
    void Ordner1Click() override;
    void Ordner2Click() override;
    void Funktionen2Click() override;
    void pntBezPaint() override;
    void SBarDrawPanel(Canvas* C, int Panel, const QRect& Rect) override;
    void SBarMouseDown(Qt::MouseButton Button, int X, int Y) override;

protected:
    void FormActivate() override;
    void ModusEinrichten() override;
    int HilfeKontext() const override;
    int SBarPanelBei(int X) const override;

private:
    void createComponents();

    // Copies the coordinate values into the shared variables, YWerte included.
    static void KoordWerteHolen5();
    // Moves the cursor to column Spalte, row Zeile, each limited to 0..600.
    void CursorSetzen5(int Spalte, int Zeile);
    // What a cursor action ends with, before the repaint: read-outs and the panels of the point.
    void CursorAktion();
    // Panels "fix" and "ein"/"aus" of the guide lines for the point under the cursor.
    void StatusPunkt();
    // Panels of joining and of the lines for the current series.
    void StatusVerbinden();
    // Headings of the read-outs and the squares of both series.
    void AchsenTexte();
    // Crosses and guide lines of the fixed points, then the joining polylines.
    void PunkteZeichnen(Canvas* C);
    void VerbindenZeichnen(Canvas* C);
};

// Series 1 and 2 have their fixed points joined; index 0 is unused.
extern std::array<bool, 3> Verbinden;
// The movable guide lines follow the cursor.
extern bool OrdnerBeweglich;

extern TfrmLinear5* frmLinear5;
