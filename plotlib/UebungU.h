#pragma once
// The exercise window that the explorer windows of every program are built on: up to
// MaxFkt graphs in a coordinate system, a point cursor with argument and value read-outs,
// fixed points with animated guide lines, an equations box, a value table, a status bar
// whose panels act as buttons, the picture, clipboard and print commands and help.
//
// The unit is compiled once per program, against that program's GlobalU, OEingabeU,
// OTabelleU, OCursorU and OKoordinatenU (the program's folder comes first on the include
// path), so the slot count is the program's MaxFkt. What differs between the programs is
// data (the status-bar map below, captions, help contexts) and the virtual hooks of the
// class; a program derives its window from TfrmUebung.
//
// What the unit uses from the program's units (library defaults where none is given):
// - OEingabeU: MaxFkt; Fkt, indexed 1..MaxFkt (index 0 unused, also for a single slot);
//   TFkt with Farbe, Aktiv, Geaendert, Term, Fixiert and Punkte[] of PixelY, FixPixelY, Y, Lage
//   ('N', 'O', 'U', 'F'), Fixpunkt, Ordnerpunkt, InTabelle;
// - OCursorU: Cursor, TCursor(X, Y, Schritt), SetPos, GetPos, SetSchritt, GetSchritt,
//   Zeichnen(Canvas, X, Y, Farbe, Art) (Art 'F' for an undefined sample);
// - OTabelleU: MaxTab, Tab, TTab(FktNr, Farbe, Spalte, X, Y) with FktNr, Farbe, X, Y,
//   and PunktNeu, TabAnhaengen, TabEinfuegen, TabPunktLoeschen, TabFktLoeschen, TabLeeren;
// - OKoordinatenU: KoordSys with XWerteBerechnen, GetXWerte, GetYMin, GetYMax, GetX0,
//   GetY0, GetEinheitY, GetPixelX, GetPixelY, GetNameX, GetNameY, GetMassX, GetMassY,
//   Zeichnen, and KoordOk;
// - GlobalU: the canvases FktCanvas, BezCanvas, TabCanvas; Teil, AktFkt, AktFktAktiv,
//   AktFarbe, CursorX, CursorY, CursorSchritt, X0, Y0, YMin, YMax, EinheitY, PixelY,
//   XWerte, AnzTab, EinfZeile, LinienStaerke, ErsteEingabe, EingabeBeendet, FktAnzeige,
//   GleichungAnzeige, TabAnzeige, OrdnerAnzeige, OrdnerRichtung, ArgMarke, FktMarke and
//   their positions, Maximiert, SchriftFaktor, Farben; GlobalInit, and (declared by
//   GlobalU.h or a header it includes) CapsLockAus, Ersetzen, TextGedreht, TextRechts,
//   LinieWaagrecht, LinieSenkrecht;
// - KoordinatenU: frmKoordinaten; EinfuegenU: frmEinfuegen.
#include "Canvas.h"
#include "Color.h"
#include "Form.h"

#include <QRect>
#include <QString>
#include <QVector>
#include <cstdint>

class PaintBox;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class TFkt;
class TStatusBar;

// Which status-bar panel shows what, and the bar positions a left click acts on.
struct TStatusKarte {
    // Panel of function 1, the other functions' panels follow; -1: no function panels.
    int ErsteFkt = 0;
    int Cursor = -1;     // "Cursor"
    int Schritt = -1;    // the cursor step, "1pt"
    int Punkt = -1;      // "Punkt"
    int Fix = -1;        // "fix" or empty
    int Ordner = -1;     // "Ordner"
    int OrdnerAn = -1;   // "ein", "aus" or empty
    int Richtung = -1;   // "Arg => Fkt" or "Fkt => Arg"
    int Ergaenzen = -1;  // "Ergänzen"; -1: the window has no such command
    QVector<int> Farbig;  // further panels whose text is drawn in the current function's colour
    QVector<int> Breiten;  // panel widths
    struct TFeld {
        int Von, Bis;  // bar x, both ends included
        int Panel;     // the panel whose command a click there runs
    };
    QVector<TFeld> Felder;
};

class TfrmUebung : public TForm {
    Q_OBJECT
public:
    explicit TfrmUebung(const TStatusKarte& Karte, QWidget* parent = nullptr);
    ~TfrmUebung() override;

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
    QAction* Ordner3 = nullptr;  // "E&rgänzen", only where the map has an "Ergänzen" panel
    QMenu* Funktionen = nullptr;
    QAction* Funktionen1 = nullptr;
    QAction* Funktionen2 = nullptr;
    QMenu* Tabelle = nullptr;
    QAction* Tabelle1 = nullptr;
    QAction* Tabelle2 = nullptr;
    QAction* Tabelle3 = nullptr;
    QAction* Hilfe = nullptr;

    // Samples of function Nr at the plot columns 0..600 (nothing for an inactive one).
    virtual void FktWerteBerechnen(std::uint8_t Nr);
    // Graphs of all active functions.
    virtual void FktZeichnen(Canvas* C);
    // Cursor mark of the current function at column Spalte and the read-outs.
    virtual void CursorZeichnen(int Spalte);
    // Cross of a fixed point at plot column Spalte, row Zeile; with the cursor mark
    // before and after it when MitCursor.
    void PktSetzen(Canvas* C, int Spalte, int Zeile, TColor Farbe, bool MitCursor);
    // The next active function after Nr in the order 1..MaxFkt, cyclic; Nr when there is none.
    std::uint8_t NaechsteFkt(std::uint8_t Nr) const;

    // What the window does with the model after the input dialog and after the
    // coordinate-system dialog closed with OK (also for a model set up directly).
    void FunktionenUebernehmen();
    void KoordinatenUebernehmen();

    // The left button is held on the plot box.
    bool Ziehen() const { return ziehen_; }
    // Number text of a read-out or table row: 7 significant digits, 3 decimals, en dash.
    static QString Zahltext(float Wert);
    // The status-bar map of this window.
    const TStatusKarte& StatusKarte() const { return karte_; }
    // Panel of function Nr, -1 when the window has none.
    int FktPanel(int Nr) const;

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
    // "Ergänzen"; nothing here.
    virtual void Ordner3Click() {}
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
    // The equations (or terms) of the active functions, one line each.
    void TermSchreiben(bool Gleichung);

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormDeactivate() override;

    // Hooks of the programs' windows.
    // Creates KoordSys for the mode in Teil, sets the caption and the help context.
    virtual void ModusEinrichten() = 0;
    // Value of function Nr at column Spalte into Y; false where the function is not defined.
    virtual bool Abtasten(std::uint8_t Nr, int Spalte, float& Y) const = 0;
    // Graph of the active function Nr: pen, start point, then PaarZeichnen for 1..600.
    virtual void GraphZeichnen(Canvas* C, std::uint8_t Nr);
    // The piece between columns J - 1 and J by their position codes: drawn inside the
    // range, up to the edge where the graph leaves or re-enters it, otherwise moved over
    // (both outside, or one of them undefined).
    virtual void PaarZeichnen(Canvas* C, const TFkt& F, int J);
    // Creates Fkt[1..MaxFkt] for a new opening (each program's record has its own
    // constructor).
    virtual void FunktionenAnlegen() = 0;
    // Shows the input dialog of the mode.
    virtual void EingabeDialogZeigen() = 0;
    // Shows the coordinate-system dialog; true when it was closed with OK.
    virtual bool KoordinatenDialogZeigen();
    // One line of the equations box: line Zeile (1 for the first active function) with Text.
    virtual void GleichungZeichnen(Canvas* C, int Zeile, TColor Farbe, const QString& Text) = 0;
    // Drawn last on every repaint of the plot box (the program's own marks).
    virtual void ZusatzZeichnen(Canvas* C) {}
    // Help context of the mode.
    virtual int HilfeKontext() const;
    // Status-bar panel under bar position x for a click, -1 for none.
    virtual int SBarPanelBei(int X) const;
    // A right click on the table box at row y: 0 appends, 1..15 inserts before that row,
    // -1 does nothing.
    virtual int TabZeileBei(int Y) const;
    // The current function becomes Nr when it is active (status-bar panel click).
    virtual void FunktionWaehlen(std::uint8_t Nr);
    // Copies the coordinate values of KoordSys into the shared variables.
    virtual void SkalaHolen() { KoordWerteHolen(); }
    // The sample of the current function (and its index in XWerte) that the cursor in
    // plot column Spalte stands on: the column itself where a function has one sample per
    // column.
    virtual int CursorProbe(int Spalte) const { return Spalte; }
    // The box the "Koordinatensystem" picture items copy.
    virtual QWidget* KoordinatenBox() const;
    // Text of the value read-out for a sample's value.
    virtual QString Werttext(long double Wert) const { return Zahltext(float(Wert)); }

    // Data of the programs' windows.
    // Saving the coordinate system also puts it on the clipboard first.
    bool Bitmap2InZwischenablage = false;
    // Font size of the value-table header in points (before SchriftFaktor).
    int TabKopfGroesse = 11;
    // Every active function's panel carries its name after the graphs are drawn (not only
    // the current one's).
    bool FktPanelsBenennen = false;
    // The cursor keys, the function switch and the input dialog leave the "Arg" and "Fkt"
    // markers standing (only the mouse on the plot box and the coordinate system clear them).
    bool MarkenBleiben = false;
    // The message when a function has as many fixed points as it may have.
    QString FixGrenzeText = QStringLiteral("Es können pro Funktion nicht mehr als 20 Punkte fixiert werden !");
    // The question before a filled table is switched off.
    QString TabelleLoeschenFrage = QStringLiteral("Es gehen alle Tabelleneinträge verloren! ") + QChar(13) +
                                   QStringLiteral("Wirklich löschen?");
    // A mouse press or drag on the plot box clears the "Arg" and "Fkt" markers.
    bool MausLoeschtMarken = true;
    // The coordinate-system dialog's OK also repaints the equations box (after the plot
    // box, whose painting may switch functions off).
    bool BezNachKoordinaten = false;
    // A left press on the plot box starts dragging (MausBegrenzen keeps the mouse inside).
    void ZiehenBeginnen() { ziehen_ = true; }
    // Client height below the menu bar (the layout's 722 by default).
    void ClientHoeheSetzen(int Hoehe);

    // Helpers of the items.
    // Plot row of the cursor in column Spalte by the position of the current function's
    // sample: its row inside the range, 0 above it, 600 below it; where the function is
    // not defined the row stays.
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
    virtual void FixpunkteZeichnen(Canvas* C);
    // Points fixed freely in their column (at row FixPixelY, one per column) of F: their
    // crosses and guide lines; the polyline joining them in column order.
    void FreiePunkteZeichnen(Canvas* C, const TFkt& F);
    void FreiePunkteVerbinden(Canvas* C, const TFkt& F);
    // An arrow key moves a free cursor by CursorSchritt: Left and Up decrease the column or
    // the row, Right and Down increase it; beyond 0..600 it stops at the edge with a beep.
    static void FreierCursorSchritt(int Key, int& Spalte, int& Zeile);
    // Vertical guide line between the point (Spalte, Zeile) and the x axis, towards the
    // point (from the axis) or away from it; horizontal line likewise to the y axis.
    void SenkrechteOrdnerlinie(int Spalte, int Zeile, float Y, TColor Farbe, bool ZumPunkt, std::uint8_t Pause);
    void WaagrechteOrdnerlinie(int Spalte, int Zeile, float X, TColor Farbe, bool ZumPunkt, std::uint8_t Pause);
    // Table commands on the cursor sample: append, or insert before Zeile (0 = ask).
    enum class TabModus { Anhaengen, Einfuegen };
    // From the table box (an undefined sample is reported as such).
    void TabelleMausClick(TabModus Modus, std::uint8_t Zeile);
    // Clears the marks of every sample of function Nr.
    static void MarkierungenLoeschen(std::uint8_t Nr);
    // Copies the coordinate values of KoordSys into the shared variables.
    static void KoordWerteHolen();
    void ModellFreigeben();
    void SetLabelFarbe(QLabel* Label, TColor Farbe);
    // The current function's colour to AktFarbe and the read-outs, each table row's
    // function colour to the row.
    void FarbenUebernehmen();
    // The panel text of function Nr.
    QString FktPanelText(std::uint8_t Nr) const;
    // Function of a function panel, 0 for another panel.
    int PanelFkt(int Panel) const;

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
    void TabelleBefehl(TabModus Modus, std::uint8_t Zeile, bool UndefiniertMelden);

    const TStatusKarte karte_;
    bool ziehen_ = false;
    // This window built the model that is open now.
    bool modellAngelegt_ = false;
    // The value read-out shows "nicht definiert" in red.
    bool undefiniertAngezeigt_ = false;
};

// A font size in points that must not grow with large system fonts (the start window
// sets SchriftFaktor; before that it counts as 1).
int Skaliert(int Punkte);
