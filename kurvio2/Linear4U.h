#pragma once
// The slope-triangle window (part 4): one linear function y = k·x + d, the point cursor
// on its graph and up to six slope triangles, drawn over one unit from the cursor
// ("Auto") or between two points the learner marks ("User"). Each triangle's corners
// become fixed points and fill two rows of the value table, which can show the
// differences beside them; "Differenzenquotient" explains Δy/Δx = k.
//
// The window is the reference plot window with its own menu, status bar, equation box,
// table and the triangle commands.
#include "Linear1U.h"

#include <cstdint>

class TfrmLinear4 : public TfrmLinear1 {
    Q_OBJECT
public:
    explicit TfrmLinear4(QWidget* parent = nullptr);
    ~TfrmLinear4() override;

    // The status-bar panels.
    enum {
        P4Cursor = 0,    // "Cursor"
        P4Schritt = 1,   // the cursor step, "1pt"
        P4Punkt = 2,     // "Punkt"
        P4Fix = 3,       // "fix" or empty
        P4Dreieck = 4,   // "Dreieck"
        P4Zeichnen = 5,  // "Zeichnen"
        P4Modus = 6,     // "Auto" or "User"
        P4Loeschen = 7,  // "Alle löschen"
        AnzPanels4 = 9,
    };

    // Components besides the reference window's.
    QLabel* pnlHinweis = nullptr;
    QMenu* Dreieck = nullptr;
    QAction* Dreieck1 = nullptr;
    QAction* Dreieck2 = nullptr;
    QAction* Dreieck3 = nullptr;
    // Equation / term (the reference window's submenu of the same name is not here).
    QAction* Funktionen = nullptr;

    // Handlers of this window.
    void Dreieck1Click();  // F3: draw a slope triangle
    void Dreieck2Click();  // Shift+F3: delete all
    void Dreieck3Click();  // Ctrl+F3: Auto/User
    void FunktionenClick();  // Shift+F6: equation/term

    // Handlers that differ from the reference window.
    void pntFktPaint() override;
    void pntFktMouseDown(Qt::MouseButton Button, int X, int Y) override;
    void pntFktMouseMove(int X, int Y) override;
    void FormKeyDown(int Key, Qt::KeyboardModifiers Shift) override;
    void KoordinatensystemClick() override;
    void EingabeClick() override;
    void CursorMenuClick() override;
    void Tabelle1Click() override;  // Shift+F7: differences in the table on/off
    void Tabelle2Click() override;  // Ctrl+F7: the explanation
    void pntTabPaint() override;
    void pntTabMouseDown(Qt::MouseButton Button, int X, int Y) override;
    void pntBezPaint() override;
    void pntBezMouseDown(Qt::MouseButton Button, int X, int Y) override;
    void SBarDrawPanel(Canvas* C, int Panel, const QRect& Rect) override;
    void SBarMouseDown(Qt::MouseButton Button, int X, int Y) override;
    void FktZeichnen(Canvas* C) override;

    // Routines.
    void AutoDreieck();
    void UserDreieck();
    // A drawn slot other than the newest has the indices A, E: says so and returns true.
    bool DreieckVorhanden(int A, int E);
    // The newest triangle's points into its two table rows.
    void DreieckInTabelle();
    void AlleSteigungsdreieckeLoeschen();
    static void KlammerZeichnen(Canvas* C, int X, int Y, char Seite);
    void TermSchreiben(bool Gleichung);

protected:
    void FormActivate() override;
    void FormDeactivate() override;
    void ModusEinrichten() override;
    float FktWert(std::uint8_t Nr, int Spalte) const override;
    int HilfeKontext() const override;

private:
    void createComponents();
    void createMenu();
    // Texts of all status panels from the window's state.
    void StatusTexte();
    // "fix" while the cursor stands on a fixed point.
    void StatusFix();
    // Plot row of the sample of Fkt[1] in column Spalte.
    static int Zeile(int Spalte);
    // The triangles and their corners go; a pending marking is dropped. No repaint.
    void DreieckeEntfernen();
    // Ends a marking whose first point is set; its slot is released when it still counts.
    void MarkierungVerwerfen();
    void HinweisSetzen(const QString& Text, TColor Farbe);
    static bool IstEcke(int Spalte);
    static void DreieckeFreigeben();
};

extern TfrmLinear4* frmLinear4;

// The triangle being built: start and end column and their plot rows.
extern int AnfangSpalte;
extern int EndSpalte;
extern int AnfangZeile;
extern int EndZeile;
