/*
 * Runs the "Textaufgaben" window: on a free grid the learner fixes up to 20 points for each of two
 * rows, joins them, builds lines through them in the line dialog and shows their equations or
 * terms. It builds on TfrmLinear1, replacing its point item with a three-item submenu and reusing
 * its cursor, table, marks and guide lines. Every click or key ends the same way: cursor position,
 * then status texts, then repaints of the plot, table and equation box. The file-level flags
 * Verbinden and OrdnerBeweglich are reset on each activation. The status bar is both display and
 * control, through a pixel hit-test table.
 */
#include "Linear5U.h"

#include "Eingabe5U.h"
#include "FontU.h"
#include "GeradenU.h"
#include "GlobalU.h"
#include "Koordinaten5U.h"
#include "Messages.h"
#include "Numbers.h"
#include "OCursorU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
#include "PaintBox.h"
#include "StatusBar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <algorithm>

// Indexed by AktFkt, so only entries 1 and 2 are used; true draws the fixed points of that row
// joined.
std::array<bool, 3> Verbinden{};
// When true, the plot draws red guide lines from the axes to the cursor on every repaint.
bool OrdnerBeweglich = false;

TfrmLinear5* frmLinear5 = nullptr;

namespace {

// Per-row limit on fixed points, checked in Punkt1Click before a point is added.
constexpr int MaxFixiert = 20;
const QString Ein = QStringLiteral("ein");
const QString Aus = QStringLiteral("aus");

}  // namespace

TfrmLinear5::TfrmLinear5(QWidget* parent) : TfrmLinear1(parent)
{
    createComponents();
    // Wraps each member handler in a lambda so a QAction's triggered signal can call it on this
    // window.
    const auto bind = [this](QAction* a, void (TfrmLinear5::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    bind(Punkt1, &TfrmLinear5::Punkt1Click);
    bind(Punkt2, &TfrmLinear5::Punkt2Click);
    bind(Punkt3, &TfrmLinear5::Punkt3Click);
    bind(Ordner3, &TfrmLinear5::Ordner3Click);
}

void TfrmLinear5::createComponents()
{
    setObjectName(QStringLiteral("frmLinear5"));
    setWindowTitle(QStringLiteral("Textaufgaben"));
    Bitmap2InZwischenablage = true;
    Drucken->setText(QStringLiteral("&Drucken"));

    // "&Punkte" becomes a submenu of three items.
    Steuerung->removeAction(TfrmLinear1::Punkt);
    // The base action is removed from the menu and freed before the submenu of the same name takes
    // its place.
    delete TfrmLinear1::Punkt;
    TfrmLinear1::Punkt = nullptr;
    // Inserted before FktWechsel, so the submenu sits where the single item was.
    Punkt = new QMenu(QStringLiteral("&Punkte"), Steuerung);
    Punkt->setObjectName(QStringLiteral("Punkt"));
    Steuerung->insertMenu(FktWechsel, Punkt);
    const auto item = [](QAction* a, const QString& name, const QKeySequence& key) {
        a->setObjectName(name);
        a->setShortcut(key);
        return a;
    };
    Punkt1 = item(Punkt->addAction(QStringLiteral("&Fixieren/Löschen")), QStringLiteral("Punkt1"),
                  QKeySequence(Qt::Key_F3));
    Punkt2 = item(Punkt->addAction(QStringLiteral("&Verbinden ein/aus")), QStringLiteral("Punkt2"),
                  QKeySequence(Qt::SHIFT | Qt::Key_F3));
    Punkt3 = item(Punkt->addAction(QStringLiteral("&Gerade ein/aus")), QStringLiteral("Punkt3"),
                  QKeySequence(Qt::CTRL | Qt::Key_F3));
    Ordner3 = item(Ordner->addAction(QStringLiteral("&Beweglich ein/aus")), QStringLiteral("Ordner3"),
                   QKeySequence(Qt::CTRL | Qt::Key_F5));

    // Fifteen panels; SBarPanelBei's ranges follow these widths. For example, 25+25+80 = 130 and
    // 130+50 = 180, so that panel is hit at 132–178, inset by two pixels on each side.
    SBar->SetPanelWidths({25, 25, 80, 50, 80, 50, 100, 50, 80, 80, 80, 50, 100, 100, 50});
    TabKopfGroesse = 12;
    TabelleLoeschenFrage = QStringLiteral("Es gehen alle Tabelleneinträge verloren! ") + QChar(13) +
                           QStringLiteral("Wirklich löschen?");
}

// ---------------------------------------------------------------------------------------
// Opening

void TfrmLinear5::FormActivate()
{
    // The flags are reset before the base set-up runs, so it never sees moving guide lines, joins
    // or lines left from an earlier visit.
    OrdnerBeweglich = false;
    GeradenLeeren();
    Verbinden = {false, false, false};

    // The reference window's set-up with this window's coordinate system.
    TfrmLinear1::FormActivate();

    // Row 1 is active after opening, and the cursor starts at the origin pixel (X0, Y0) with its
    // values read from the new coordinate system.
    AktFkt = 1;
    KoordSys->YWerteBerechnen();
    KoordWerteHolen5();
    CursorSetzen5(X0, Y0);
    AktFarbe = Fkt[1]->Farbe;
    SetLabelFarbe(lblArg, AktFarbe);
    SetLabelFarbe(lblFkt, AktFarbe);

    // Every panel is cleared first, so only the texts set below show.
    for (int i = 0; i < AnzPanels; ++i)
        SBar->SetPanelText(i, QString());
    AchsenTexte();
    SBar->SetPanelText(PanelCursor, QStringLiteral("Cursor"));
    SBar->SetPanelText(PanelSchritt, QString::number(CursorSchritt) + QStringLiteral("pt"));
    SBar->SetPanelText(PanelPunkt, QStringLiteral("Punkt"));
    SBar->SetPanelText(PanelVerbinden, QStringLiteral("Verbinden"));
    SBar->SetPanelText(PanelGerade, QStringLiteral("Gerade"));
    SBar->SetPanelText(PanelOrdner, QStringLiteral("Ordner"));
    SBar->SetPanelText(PanelRichtung, QStringLiteral("Arg => Fkt"));
    SBar->SetPanelText(PanelBeweglich, QStringLiteral("beweglich"));
    SBar->SetPanelText(PanelBeweglichAn, Ein);

    lblFktBezeichnung->setText(QStringLiteral(" Funktionsgleichungen der Geraden "));
    lblFktBezeichnung->hide();

    SBar->Repaint();
    pntFkt->Repaint();
}

void TfrmLinear5::ModusEinrichten()
{
    // Called by the base set-up to give this window its own coordinate system.
    KoordSys = new TKoordSys('L', 'P', 0, 600, 1, 1, 20, 20, u'x', u'y', QString(), QString());
    setWindowTitle(QStringLiteral("Textaufgaben"));
    HelpContext = HilfeKontext();
}

int TfrmLinear5::HilfeKontext() const
{
    return 500;
}

// The base values plus the y values per pixel row, which this window needs because points are
// fixed at any row, not on a function.
void TfrmLinear5::KoordWerteHolen5()
{
    KoordWerteHolen();
    KoordSys->GetYWerte(YWerte);
    EinheitX = KoordSys->GetEinheitX();
    PixelX = KoordSys->GetPixelX();
}

void TfrmLinear5::AchsenTexte()
{
    // Labels and the two row panels take the current axis letters; for axis y the panels read "y1"
    // and "y2".
    const QChar nameY = KoordSys->GetNameY();
    lblArgTxt->setText(QStringLiteral("Argument (") + KoordSys->GetNameX() + u')');
    lblFktTxt->setText(QStringLiteral("Funktionswert (") + nameY + u')');
    SBar->SetPanelText(PanelReihe1, nameY + QStringLiteral("1"));
    SBar->SetPanelText(PanelReihe2, nameY + QStringLiteral("2"));
}

// ---------------------------------------------------------------------------------------
// Cursor

void TfrmLinear5::CursorSetzen5(int Spalte, int Zeile)
{
    // Columns and rows are kept within 0..600, the range of Punkte and of the value arrays.
    Cursor->SetPos(std::clamp(Spalte, 0, 600), std::clamp(Zeile, 0, 600));
    Cursor->GetPos(CursorX, CursorY);
}

void TfrmLinear5::CursorZeichnen(int Spalte, int Zeile)
{
    // Nothing is drawn without an active row, its function, a cursor and a canvas.
    if (AktFkt == 0 || !Fkt[AktFkt] || !Cursor || !FktCanvas)
        return;
    Cursor->Zeichnen(FktCanvas, Spalte, Zeile, Fkt[AktFkt]->Farbe, 'N');
    lblArg->setText(Zahltext(XWerte[Spalte]));
    lblFkt->setText(Zahltext(YWerte[Zeile]));
}

bool TfrmLinear5::AufFixpunkt() const
{
    // A point counts as under the cursor only if its column is fixed and fixed in the cursor's own
    // row.
    if (AktFkt == 0 || !Fkt[AktFkt] || CursorX < 0 || CursorX > 600)
        return false;
    const TFktPunkt& p = Fkt[AktFkt]->Punkte[CursorX];
    return p.Fixpunkt && p.FixPixelY == CursorY;
}

void TfrmLinear5::StatusPunkt()
{
    QString fix;
    QString ordner;
    if (AufFixpunkt()) {
        fix = QStringLiteral("fix");
        // The panel shows the action a click would take: "aus" if the point already has a guide
        // line, "ein" otherwise.
        ordner = Fkt[AktFkt]->Punkte[CursorX].Ordnerpunkt ? Aus : Ein;
    }
    SBar->SetPanelText(PanelFix, fix);
    SBar->SetPanelText(PanelOrdnerAn, ordner);
}

void TfrmLinear5::StatusVerbinden()
{
    // With fewer than two fixed points, joining and lines make no sense, so both panels go blank.
    if (AktFkt == 0 || !Fkt[AktFkt] || Fkt[AktFkt]->Fixiert < 2) {
        SBar->SetPanelText(PanelVerbindenAn, QString());
        SBar->SetPanelText(PanelGeradeAn, QString());
        return;
    }
    // Same convention: the text names what the next click does, "aus" while joins are shown.
    SBar->SetPanelText(PanelVerbindenAn, Verbinden[AktFkt] ? Aus : Ein);
    SBar->SetPanelText(PanelGeradeAn, QStringLiteral("ein/aus"));
}

void TfrmLinear5::CursorAktion()
{
    // Shared tail of every cursor move: redraw the cursor and its value labels, then refresh the
    // "fix" and guide-line panels.
    CursorZeichnen(CursorX, CursorY);
    StatusPunkt();
    SBar->Repaint();
    // Cleared on every cursor move.
    OrdnerAnzeige = false;
}

void TfrmLinear5::FormKeyDown(int Key, Qt::KeyboardModifiers)
{
    if (!KoordSys || !Cursor)
        return;
    MarkenLoeschen();
    Cursor->GetPos(CursorX, CursorY);
    int spalte = CursorX;
    int zeile = CursorY;
    // The key moves the pair freely in both directions; CursorSetzen5 then clamps the result to
    // 0..600.
    FreierCursorSchritt(Key, spalte, zeile);
    CursorSetzen5(spalte, zeile);
    CursorAktion();
    pntFkt->Repaint();
}

void TfrmLinear5::pntFktMouseDown(Qt::MouseButton Button, int X, int Y)
{
    if (!KoordSys || !Cursor)
        return;
    MarkenLoeschen();
    if (Button == Qt::LeftButton) {
        ZiehenBeginnen();
        // Mouse pixels include a 20-pixel margin: clamping to 20..620 and subtracting 20 maps a
        // click at X = 5 to column 0 and X = 700 to column 600.
        CursorSetzen5(std::clamp(X, 20, 620) - 20, std::clamp(Y, 20, 620) - 20);
        CursorAktion();
    } else if (Button == Qt::RightButton) {
        // The right button fixes or frees the point at the current cursor position, not at the
        // clicked pixel.
        Punkt1Click();
    }
    pntFkt->Repaint();
}

void TfrmLinear5::pntFktMouseMove(int X, int Y)
{
    if (!KoordSys || !Cursor)
        return;
    if (Ziehen()) {
        MarkenLoeschen();
        pntFkt->setCursor(Qt::PointingHandCursor);
        MausBegrenzen();
        CursorSetzen5(std::clamp(X, 20, 620) - 20, std::clamp(Y, 20, 620) - 20);
        CursorAktion();
    }
    // A move that changed nothing costs no repaint.
    if (Ziehen() || pntFkt->DrawnSinceRepaint())
        pntFkt->Repaint();
}

void TfrmLinear5::CursorMenuClick()
{
    if (!Cursor || !KoordSys)
        return;
    // Toggles the step between 1 and KoordSys->GetPixelX().
    Cursor->SetSchritt(Cursor->GetSchritt() == 1 ? KoordSys->GetPixelX() : 1);
    CursorSchritt = Cursor->GetSchritt();
    SBar->SetPanelText(PanelSchritt, QString::number(CursorSchritt) + QStringLiteral("pt"));
    SBar->Repaint();
}

void TfrmLinear5::FktWechselClick()
{
    if (AktFkt == 0 || !Cursor)
        return;
    MarkenLoeschen();
    Cursor->GetPos(CursorX, CursorY);
    // Only rows 1 and 2 exist, so switching flips between them.
    AktFkt = AktFkt == 1 ? 2 : 1;
    // Row panels are numbered from 0, so row n writes panel n−1, the same mapping SBarDrawPanel
    // uses.
    SBar->SetPanelText(AktFkt - 1, KoordSys->GetNameY() + QString::number(AktFkt));
    AktFarbe = Fkt[AktFkt]->Farbe;
    SetLabelFarbe(lblArg, AktFarbe);
    SetLabelFarbe(lblFkt, AktFarbe);
    CursorZeichnen(CursorX, CursorY);
    StatusPunkt();
    StatusVerbinden();
    SBar->Repaint();
}

// ---------------------------------------------------------------------------------------
// Points, joining and lines

void TfrmLinear5::PunktClick()
{
    Punkt1Click();
}

void TfrmLinear5::Punkt1Click()
{
    if (AktFkt == 0 || !Cursor)
        return;
    Cursor->GetPos(CursorX, CursorY);
    const int c = CursorX;
    const int r = CursorY;
    TFkt* f = Fkt[AktFkt];
    TFktPunkt& p = f->Punkte[c];
    // Three cases for the cursor's column: unfixed, so fix it in the cursor row; fixed in another
    // row, so refuse; fixed in this row, so free it.
    if (!p.Fixpunkt) {
        // The 21st point is refused with a message and the column stays free.
        if (f->Fixiert >= MaxFixiert) {
            Beep();
            ShowMessage(MsgKind::Information, QStringLiteral("Es können pro Funktion nicht mehr als ") +
                                                  QString::number(MaxFixiert) +
                                                  QStringLiteral(" Punkte fixiert werden !"));
            return;
        }
        p.Fixpunkt = true;
        p.Y = YWerte[r];
        p.FixPixelY = r;
        ++f->Fixiert;
    } else if (p.FixPixelY != r) {
        Beep();
        ShowMessage(MsgKind::Information, QStringLiteral("Zu einem Argument kann es nur einen Funktionswert geben!"));
        return;
    } else {
        // Lines through the point go with it, after a question.
        TGeradenReihe& reihe = Geraden[AktFkt];
        const float x = XWerte[c];
        const auto durchPunkt = [x](const TGerade& g) { return g.X1 == x || g.X2 == x; };
        // Linie is 1-based with Anzahl entries; a line passes through the point when either end's
        // x equals the column's x value.
        if (std::any_of(reihe.Linie.begin() + 1, reihe.Linie.begin() + 1 + reihe.Anzahl, durchPunkt)) {
            if (!AskYesNo(QStringLiteral("Alle Geraden durch den markierten Punkt werden gelöscht!") + QChar(13) +
                          QStringLiteral("Wirklich löschen?")))
                return;
            // Runs from the highest index down, so removing entry j leaves every index still to be
            // checked below it. If the user answers no, the point stays fixed.
            for (int j = reihe.Anzahl; j >= 1; --j)
                if (durchPunkt(reihe.Linie[j]))
                    GeradeEntfernen(AktFkt, j);
        }
        // A freed point also loses its guide line and, if listed, its table entry.
        p.Fixpunkt = false;
        p.Ordnerpunkt = false;
        if (p.InTabelle)
            TabPunktLoeschen();
        --f->Fixiert;
    }
    StatusPunkt();
    StatusVerbinden();
    SBar->Repaint();
    pntFkt->Repaint();
    pntTab->Repaint();
    pntBez->Repaint();
}

void TfrmLinear5::Punkt2Click()
{
    if (AktFkt == 0)
        return;
    // Joining needs two fixed points; otherwise the panel is blanked and the flag is left as it
    // is.
    if (Fkt[AktFkt]->Fixiert >= 2) {
        Verbinden[AktFkt] = !Verbinden[AktFkt];
        SBar->SetPanelText(PanelVerbindenAn, Verbinden[AktFkt] ? Aus : Ein);
    } else {
        ShowMessage(MsgKind::Information, QStringLiteral("Es müssen mindestens zwei Punkte fixiert sein!"));
        SBar->SetPanelText(PanelVerbindenAn, QString());
    }
    SBar->Repaint();
    pntFkt->Repaint();
}

void TfrmLinear5::Punkt3Click()
{
    if (AktFkt == 0)
        return;
    const TFkt* f = Fkt[AktFkt];
    // Fixed points are gathered in column order into the 1-based GeradenPunkte, stopping at
    // MaxGeradenPunkte, for the line dialog to choose from.
    AnzGeradenPunkte = 0;
    // Column c gives x, and the stored FixPixelY gives y.
    for (int c = 0; c <= 600 && AnzGeradenPunkte < MaxGeradenPunkte; ++c) {
        const TFktPunkt& p = f->Punkte[c];
        if (p.Fixpunkt)
            GeradenPunkte[++AnzGeradenPunkte] = {XWerte[c], YWerte[p.FixPixelY]};
    }
    if (AnzGeradenPunkte < 2) {
        ShowMessage(MsgKind::Information, QStringLiteral("Es müssen mindestens zwei Punkte fixiert sein!"));
        return;
    }
    pntFkt->Repaint();
    pntBez->Repaint();
    // The dialog is modal; repainting after it shows the lines it created or removed.
    if (frmGeraden)
        frmGeraden->exec();
    pntFkt->Repaint();
    pntBez->Repaint();
}

// ---------------------------------------------------------------------------------------
// Guide lines

void TfrmLinear5::Ordner1Click()
{
    if (AktFkt == 0 || !Cursor)
        return;
    Cursor->GetPos(CursorX, CursorY);
    // Guide lines start only from a point fixed in the cursor's row.
    if (!AufFixpunkt()) {
        ShowMessage(MsgKind::Information, QStringLiteral("Der Punkt muss zuerst fixiert werden!"));
        pntFkt->Repaint();
        return;
    }
    // The point is fixed in the cursor's row, so the reference window's guide lines run
    // from (CursorX, CursorY) with the point's value.
    TfrmLinear1::Ordner1Click();
    SBar->SetPanelText(PanelBeweglich, QStringLiteral("beweglich"));
    StatusPunkt();
    SBar->Repaint();
}

void TfrmLinear5::Ordner2Click()
{
    // Toggles between 'S' and 'W'; the panel reads "Arg => Fkt" for 'S'.
    OrdnerRichtung = OrdnerRichtung == 'W' ? 'S' : 'W';
    SBar->SetPanelText(PanelRichtung,
                       OrdnerRichtung == 'S' ? QStringLiteral("Arg => Fkt") : QStringLiteral("Fkt => Arg"));
    SBar->Repaint();
    pntFkt->Repaint();
}

void TfrmLinear5::Ordner3Click()
{
    OrdnerBeweglich = !OrdnerBeweglich;
    // Same convention as the other toggles: the panel names the next action.
    SBar->SetPanelText(PanelBeweglichAn, OrdnerBeweglich ? Aus : Ein);
    SBar->Repaint();
    pntFkt->Repaint();
}

void TfrmLinear5::OrdnerMove(Canvas* C)
{
    const int c = CursorX + 20;
    const int r = CursorY + 20;
    // Each line runs from the origin's column or row to the cursor, plus the 20-pixel margin; the
    // last letter depends on which side of X0 or Y0 the cursor lies.
    if (CursorX >= X0)
        LinieWaagrecht(C, X0 + 20, c, r, clRed, 'R', 0);
    else
        LinieWaagrecht(C, c, X0 + 20, r, clRed, 'L', 0);
    if (CursorY >= Y0)
        LinieSenkrecht(C, Y0 + 20, r, c, clRed, 'O', 0);
    else
        LinieSenkrecht(C, r, Y0 + 20, c, clRed, 'U', 0);
}

// ---------------------------------------------------------------------------------------
// Painting

void TfrmLinear5::pntFktPaint()
{
    if (!KoordSys || !FktCanvas)
        return;
    Canvas* C = FktCanvas;
    KoordSys->Zeichnen(C);
    if (AktFkt == 0 || !Cursor)
        return;
    // Drawing order sets the layers: lines, then fixed points, then joins, then the cursor, and
    // marks last on top.
    GeradenZeichnen(C);
    PunkteZeichnen(C);
    VerbindenZeichnen(C);
    Cursor->GetPos(CursorX, CursorY);
    CursorZeichnen(CursorX, CursorY);
    // While moving guide lines are on, the cursor is drawn over in white before the red guide
    // lines go over it.
    if (OrdnerBeweglich) {
        Cursor->Zeichnen(C, CursorX, CursorY, clWhite, 'N');
        OrdnerMove(C);
    }
    // Marks go last so nothing covers them.
    MarkenZeichnen(C);
}

void TfrmLinear5::PunkteZeichnen(Canvas* C)
{
    // Both rows are always drawn, whichever row is active.
    for (int reihe = 1; reihe <= 2; ++reihe)
        FreiePunkteZeichnen(C, *Fkt[reihe]);
}

void TfrmLinear5::VerbindenZeichnen(Canvas* C)
{
    for (int reihe = 1; reihe <= 2; ++reihe)
        if (Verbinden[reihe])
            FreiePunkteVerbinden(C, *Fkt[reihe]);
}

// ---------------------------------------------------------------------------------------
// Equations box

void TfrmLinear5::Funktionen2Click()
{
    // The switch between equations and terms only acts while the box is shown; the box is
    // repainted either way.
    if (FktAnzeige) {
        GleichungAnzeige = !GleichungAnzeige;
        lblFktBezeichnung->setText(GleichungAnzeige ? QStringLiteral(" Funktionsgleichungen der Geraden ")
                                                    : QStringLiteral(" Funktionsterme der Geraden "));
    }
    pntBez->Repaint();
}

void TfrmLinear5::pntBezPaint()
{
    if (!FktAnzeige || !BezCanvas || !KoordSys)
        return;
    BezCanvas->FillRect(0, 0, pntBez->width(), pntBez->height());
    TermSchreiben(GleichungAnzeige);
}

void TfrmLinear5::TermSchreiben(bool Gleichung)
{
    const QChar nameX = KoordSys->GetNameX();
    const QChar nameY = KoordSys->GetNameY();
    // Entries are numbered across both rows, so rows take consecutive slots. Two shown lines in
    // row 1 and one in row 2 land at y = 15, 43 and 71.
    int n = 0;
    for (int reihe = 1; reihe <= 2; ++reihe) {
        if (!Fkt[reihe])
            continue;
        for (int j = 1; j <= MaxGeraden; ++j) {
            const TGerade& g = Geraden[reihe].Linie[j];
            if (!g.Gezeigt)
                continue;
            ++n;
            // Each entry is drawn in the colour of its row.
            TermZeichnen(BezCanvas, 10, 15 + 28 * (n - 1), Fkt[reihe]->Farbe,
                         GeradenGleichung(j, g, Gleichung, nameX, nameY), 12);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Status bar

void TfrmLinear5::SBarDrawPanel(Canvas* C, int Panel, const QRect& Rect)
{
    if (AktFkt == 0 || !Fkt[AktFkt])
        return;
    const TColor aktuell = Fkt[AktFkt]->Farbe;
    C->Font.Name = QStringLiteral("Arial");
    C->Font.Bold = true;
    C->Font.SetSize(Skaliert(12));
    C->TransparentText = false;
    C->Brush.Style = BrushStyle::Solid;
    C->Brush.Color = clBtnFace;
    switch (Panel) {
    case PanelReihe1:
    case PanelReihe2:
        // The active row's panel shows white on its colour; the other row shows in its own colour
        // on the button face.
        if (Panel + 1 == AktFkt) {
            C->Font.Color = clWhite;
            C->Brush.Color = aktuell;
        } else {
            C->Font.Color = Fkt[Panel + 1] ? Fkt[Panel + 1]->Farbe : clBlack;
        }
        break;
    case PanelSchritt:
    case PanelFix:
    case PanelVerbindenAn:
    case PanelGeradeAn:
    case PanelOrdnerAn:
    case PanelRichtung:
    case PanelBeweglichAn:
        C->Font.Color = aktuell;
        break;
    default:
        C->Font.Color = clBlack;
    }
    C->TextOut(Rect.left() + 2, Rect.top(), SBar->PanelText(Panel));
}

int TfrmLinear5::SBarPanelBei(int X) const
{
    // Status-bar x ranges of the clickable panels. A click between ranges, such as on a caption
    // panel, does nothing.
    static const struct {
        int von, bis, panel;
    } Felder[] = {
        {2, 23, PanelReihe1},        {27, 48, PanelReihe2},     {132, 178, PanelSchritt},
        {262, 308, PanelFix},        {408, 458, PanelVerbindenAn}, {542, 618, PanelGeradeAn},
        {702, 748, PanelOrdnerAn},   {752, 848, PanelRichtung}, {952, 1000, PanelBeweglichAn},
    };
    // The first matching range wins; -1 means no clickable panel.
    for (const auto& f : Felder)
        if (X >= f.von && X <= f.bis)
            return f.panel;
    return -1;
}

void TfrmLinear5::SBarMouseDown(Qt::MouseButton Button, int X, int)
{
    if (Button != Qt::LeftButton)
        return;
    // Each clickable panel runs the same handler as its menu item, so both ways behave alike.
    switch (SBarPanelBei(X)) {
    case PanelReihe1:
    case PanelReihe2:
        FktWechselClick();
        SBar->Repaint();
        break;
    case PanelSchritt: CursorMenuClick(); break;
    case PanelFix: Punkt1Click(); break;
    case PanelVerbindenAn: Punkt2Click(); break;
    case PanelGeradeAn: Punkt3Click(); break;
    case PanelOrdnerAn: Ordner1Click(); break;
    case PanelRichtung: Ordner2Click(); break;
    case PanelBeweglichAn: Ordner3Click(); break;
    default: break;
    }
    pntFkt->Repaint();
}

// ---------------------------------------------------------------------------------------
// Dialogs

void TfrmLinear5::EingabeClick()
{
    // Colours from the input dialog are applied and every area redrawn, even when the dialog is
    // absent.
    if (frmEingabe5)
        frmEingabe5->exec();
    if (!KoordSys)
        return;
    FarbenUebernehmen();
    SBar->Repaint();
    pntFkt->Repaint();
    pntTab->Repaint();
    pntBez->Repaint();
}

void TfrmLinear5::KoordinatensystemClick()
{
    if (!frmKoordinaten5)
        return;
    frmKoordinaten5->exec();
    if (!KoordOk || !KoordSys)
        return;
    // Points, marks, table rows and lines are tied to pixel positions of the old axes, so all are
    // dropped when the axes change.
    MarkenLoeschen();
    KoordSys->XWerteBerechnen();
    KoordSys->YWerteBerechnen();
    KoordWerteHolen5();
    // The step returns to 1 because the old pixel step may not suit the new axes.
    Cursor->SetSchritt(1);
    CursorSchritt = 1;
    SBar->SetPanelText(PanelSchritt, QStringLiteral("1pt"));
    CursorSetzen5(X0, Y0);
    // Marks of both rows go, not only the active one.
    MarkierungenLoeschen(1);
    MarkierungenLoeschen(2);
    TabLeeren();
    GeradenLeeren();
    // The new axis letters show at once.
    AchsenTexte();
    StatusPunkt();
    StatusVerbinden();
    SBar->Repaint();
    pntFkt->Repaint();
    pntTab->Repaint();
    pntBez->Repaint();
}
