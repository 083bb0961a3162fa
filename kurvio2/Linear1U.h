#pragma once
// The exercise window of the first three parts: speed (s = v·t), homogeneous (y = k·x)
// and inhomogeneous (y = k·x + d) linear functions. Up to eight graphs in a coordinate
// system, a point cursor with read-outs, fixed points with animated guide lines, an
// equations box, a value table and a status bar whose panels act as buttons.
//
// The other explorer windows are this window with differences: they derive from it and
// override the hooks (the mode's coordinate system, the value of a sample, the input and
// coordinate dialogs, the help context, what the status-bar clicks mean) or the handlers
// themselves, which are all virtual.
#include "Canvas.h"
#include "Color.h"
#include "Form.h"

#include <QRect>
#include <QString>
#include <cstdint>

class PaintBox;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class TStatusBar;

class TfrmLinear1 : public TForm {
    Q_OBJECT
public:
    explicit TfrmLinear1(QWidget* parent = nullptr);
    ~TfrmLinear1() override;

    // Status-bar panels besides the function panels 0..7.
    enum {
        PanelCursor = 8,     // "Cursor"
        PanelSchritt = 9,    // the cursor step, "1pt"
        PanelPunkt = 10,     // "Punkt"
        PanelFix = 11,       // "fix" or empty
        PanelOrdner = 12,    // "Ordner"
        PanelOrdnerAn = 13,  // "ein", "aus" or empty
        PanelRichtung = 14,  // "Arg => Fkt" or "Fkt => Arg"
        AnzPanels = 16,
    };

    // Components of the layout. Client is the client area below the menu bar; the
    // positions of the layout are client positions.
    QMenuBar* MainMenu = nullptr;
    QWidget* Client = nullptr;
    QFrame* bevGrafik = nullptr;
    PaintBox* pntFkt = nullptr;
    QFrame* pnlArg = nullptr;
    QLabel* lblArgTxt = nullptr;
    QLabel* lblArg = nullptr;
    QFrame* pnlFkt = nullptr;
    QLabel* lblFktTxt = nullptr;
    QLabel* lblFkt = nullptr;
    QLabel* lblFktBezeichnung = nullptr;
    QFrame* bevFktBezeichnungen = nullptr;
    PaintBox* pntBez = nullptr;
    QFrame* bevTabelle = nullptr;
    PaintBox* pntTab = nullptr;
    TStatusBar* SBar = nullptr;

    QAction* menSchliessen = nullptr;
    QMenu* Formular = nullptr;
    QMenu* Zwischenablage = nullptr;
    QAction* Zwischenablage1 = nullptr;
    QAction* Zwischenablage2 = nullptr;
    QMenu* Bitmap = nullptr;
    QAction* Bitmap1 = nullptr;
    QAction* Bitmap2 = nullptr;
    QAction* Drucken = nullptr;
    QAction* Koordinatensystem = nullptr;
    QAction* Eingabe = nullptr;
    QMenu* Steuerung = nullptr;
    QAction* CursorMenu = nullptr;
    QAction* Punkt = nullptr;
    QAction* FktWechsel = nullptr;
    QMenu* Ordner = nullptr;
    QAction* Ordner1 = nullptr;
    QAction* Ordner2 = nullptr;
    QMenu* Funktionen = nullptr;
    QAction* Funktionen1 = nullptr;
    QAction* Funktionen2 = nullptr;
    QMenu* Tabelle = nullptr;
    QAction* Tabelle1 = nullptr;
    QAction* Tabelle2 = nullptr;
    QAction* Tabelle3 = nullptr;
    QAction* Hilfe = nullptr;

    // Window routines the other windows use as well.
    virtual void FktWerteBerechnen(std::uint8_t Nr);
    virtual void FktZeichnen(Canvas* C);
    // Cursor mark of the current function at column Spalte and the read-outs.
    void CursorZeichnen(int Spalte);
    // Cross of a fixed point at plot column Spalte, row Zeile; with the cursor mark
    // before and after it when MitCursor.
    void PktSetzen(Canvas* C, int Spalte, int Zeile, TColor Farbe, bool MitCursor);
    // The next active function after Nr in the order 1..8, cyclic; Nr when there is none.
    std::uint8_t NaechsteFkt(std::uint8_t Nr) const;

    // What the window does with the model after the input dialog and after the
    // coordinate-system dialog closed with OK (also for a model set up directly).
    void FunktionenUebernehmen();
    void KoordinatenUebernehmen();

    // The left button is held on the plot box.
    bool Ziehen() const { return ziehen_; }
    // Number text of a read-out or table row: 7 significant digits, 3 decimals, en dash.
    static QString Zahltext(float Wert);

    // Handlers.
    virtual void pntFktPaint();
    virtual void pntFktMouseDown(Qt::MouseButton Button, int X, int Y);
    virtual void pntFktMouseMove(int X, int Y);
    virtual void pntFktMouseUp(Qt::MouseButton Button, int X, int Y);
    virtual void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
    virtual void menSchliessenClick();
    virtual void Zwischenablage1Click();
    virtual void Zwischenablage2Click();
    virtual void Bitmap1Click();
    virtual void Bitmap2Click();
    virtual void DruckenClick();
    virtual void KoordinatensystemClick();
    virtual void EingabeClick();
    virtual void CursorMenuClick();
    virtual void PunktClick();
    virtual void FktWechselClick();
    virtual void Ordner1Click();
    virtual void Ordner2Click();
    virtual void Funktionen1Click();
    virtual void Funktionen2Click();
    virtual void Tabelle1Click();
    virtual void Tabelle2Click();
    virtual void Tabelle3Click();
    virtual void HilfeClick();
    virtual void pntTabPaint();
    virtual void pntTabMouseDown(Qt::MouseButton Button, int X, int Y);
    virtual void pntBezPaint();
    virtual void pntBezMouseDown(Qt::MouseButton Button, int X, int Y);
    virtual void SBarDrawPanel(Canvas* C, int Panel, const QRect& Rect);
    virtual void SBarMouseDown(Qt::MouseButton Button, int X, int Y);

    void TabKopfZeichnen();
    void TermSchreiben(bool Gleichung);

protected:
    void FormActivate() override;
    void FormDeactivate() override;

    // Hooks of the derived windows.
    // Creates KoordSys for the part in Teil, sets the caption and the help context.
    virtual void ModusEinrichten();
    // Value of function Nr in column Spalte, from its Single parameters, held as a Single.
    virtual float FktWert(std::uint8_t Nr, int Spalte) const;
    // Shows the input dialog of the part.
    virtual void EingabeDialogZeigen();
    // Shows the coordinate-system dialog; true when it was closed with OK.
    virtual bool KoordinatenDialogZeigen();
    // Help context of the part.
    virtual int HilfeKontext() const;
    // Status-bar panel under bar position x for a click, -1 for none.
    virtual int SBarPanelBei(int X) const;
    // The box the "Koordinatensystem" picture items copy.
    virtual QWidget* KoordinatenBox() const;
    // Saving the coordinate system also puts it on the clipboard first.
    bool Bitmap2InZwischenablage = false;
    // Font size of the value-table header in points (before SchriftFaktor).
    int TabKopfGroesse = 11;
    // The question before a filled table is switched off.
    QString TabelleLoeschenFrage = QStringLiteral("Es gehen alle Tabelleneinträge verloren! ") + QChar(13) +
                                   QStringLiteral("Wirklich löschen?");
    // A left press on the plot box starts dragging (MausBegrenzen keeps the mouse inside).
    void ZiehenBeginnen() { ziehen_ = true; }

    // Helpers of the items.
    // Plot row of the cursor in column Spalte by the position of the current function's
    // sample: its row inside the range, 0 above it, 600 below it.
    int CursorZeile(int Spalte) const;
    // Moves the cursor to column Spalte, the row following the current function.
    void CursorSetzen(int Spalte);
    // Panels "fix" and "ein"/"aus" for the cursor sample.
    void StatusFixOrdner();
    // Common ending of a cursor action.
    void CursorAktionBeenden();
    void MarkenLoeschen();
    void MarkenZeichnen(Canvas* C);
    // Crosses and guide lines of all fixed points (repaint).
    void FixpunkteZeichnen(Canvas* C);
    // Vertical guide line between the point (Spalte, Zeile) and the x axis, towards the
    // point (from the axis) or away from it; horizontal line likewise to the y axis.
    void SenkrechteOrdnerlinie(int Spalte, int Zeile, float Y, TColor Farbe, bool ZumPunkt, std::uint8_t Pause);
    void WaagrechteOrdnerlinie(int Spalte, int Zeile, float X, TColor Farbe, bool ZumPunkt, std::uint8_t Pause);
    // The current function becomes Nr when it is active (status-bar panel click).
    void FunktionWaehlen(std::uint8_t Nr);
    // Table commands on the cursor sample: append, or insert before Zeile (0 = ask).
    enum class TabModus { Anhaengen, Einfuegen };
    void TabelleMausClick(TabModus Modus, std::uint8_t Zeile);
    // Clears the marks of every sample of function Nr.
    static void MarkierungenLoeschen(std::uint8_t Nr);
    // Copies the coordinate values of KoordSys into the shared variables.
    static void KoordWerteHolen();
    void ModellFreigeben();
    void SetLabelFarbe(QLabel* Label, TColor Farbe);
    // The panel text of the current function.
    QString FktPanelText(std::uint8_t Nr) const;

    // Keeping the mouse inside the plot box while dragging, and ending it.
    void MausBegrenzen();
    void MausFreigeben();

    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

    // The function switch advances to the next function (false while a function panel
    // of the status bar is handled).
    bool Weiterschalten = true;

private:
    void createComponents();
    void createMenu();

    bool ziehen_ = false;
    // This window built the model that is open now.
    bool modellAngelegt_ = false;
};

// A font size in points that must not grow with large system fonts (the start window
// sets SchriftFaktor; before that it counts as 1).
int Skaliert(int Punkte);

extern TfrmLinear1* frmLinear1;
