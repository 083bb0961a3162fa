/*
 * Implements the point-plotting window. The constructor replaces the function switch with a
 * "Punkte" submenu and sends mouse events on the window's background to the plot-box handlers.
 * FormActivate shows the scenario text and then the scale dialog. Nothing is drawn until a scale
 * is confirmed, which recomputes XWerte and YWerte and resets the cursor. Fkt->Punkte, XWerte and
 * YWerte are all indexed by plot column or row 0..600, and CursorX/CursorY are read back from
 * Cursor after every move.
 */
#include "Einstieg2U.h"

#include "GlobalU.h"
#include "KoordinatenU.h"
#include "OCursorU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
#include "SzenarienU.h"
#include <StartU.h>

#include "Messages.h"
#include "PaintBox.h"
#include "StatusBar.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>
#include <array>

TfrmEinstieg2* frmEinstieg2 = nullptr;

namespace {

// Status-bar panels.
enum {
    PCursor = 0,
    PSchritt = 1,
    PPunkt = 2,
    PFix = 3,
    PPruefen = 4,
    PVerbinden = 5,
    PVerbindenAn = 6,
    POrdner = 7,
    POrdnerAn = 8,
    PRichtung = 9,
    PBeweglich = 10,
    PBeweglichAn = 11,
};

// Upper bound for Fkt->Fixiert, checked only when a new point is fixed in Punkt1Click.
constexpr int MaxFixiert = 20;

TStatusKarte Karte()
{
    TStatusKarte k;
    k.ErsteFkt = -1;
    k.Cursor = PCursor;
    k.Schritt = PSchritt;
    k.Punkt = PPunkt;
    k.Fix = PFix;
    k.Ordner = POrdner;
    k.OrdnerAn = POrdnerAn;
    k.Richtung = PRichtung;
    k.Farbig = {PPruefen, PVerbindenAn, PBeweglichAn};
    // Thirteen widths are given for twelve panels. Summed from the left, PFix starts at 80+50+80 =
    // 210 and ends at 260, and its Felder entry 212..258 lies 2 px inside those edges.
    k.Breiten = {80, 50, 80, 50, 80, 100, 50, 80, 50, 100, 100, 50, 50};
    k.Felder = {{82, 128, PSchritt},      {212, 258, PFix},      {262, 338, PPruefen},    {438, 488, PVerbindenAn},
                {572, 618, POrdnerAn}, {622, 718, PRichtung}, {822, 868, PBeweglichAn}};
    return k;
}

}  // namespace

TfrmEinstieg2::TfrmEinstieg2(QWidget* parent) : TfrmEinstieg(Karte(), parent)
{
    setObjectName(QStringLiteral("frmEinstieg2"));
    createMenu();
    // A press, move or release on the window's background acts on the plot box.
    Client->setMouseTracking(true);
    Client->installEventFilter(this);
}

void TfrmEinstieg2::createMenu()
{
    Zwischenablage->setTitle(QStringLiteral("&Zwischenablage"));


    // No function switch and no equations box.
    for (QAction* a : {FktWechsel, Funktionen1, Funktionen2, Punkt})
        a->setShortcut(QKeySequence());
    // Removing the actions from the menu is kept separate from clearing their shortcuts above.
    Steuerung->removeAction(FktWechsel);
    Steuerung->removeAction(Funktionen->menuAction());

    // The points get a submenu of three commands.
    Punkte = new QMenu(QStringLiteral("&Punkte"), Steuerung);
    Punkte->setObjectName(QStringLiteral("Punkt"));
    // The submenu goes in at Punkt's position before Punkt itself is removed, so it keeps that
    // place in "Steuerung".
    Steuerung->insertMenu(Punkt, Punkte);
    Steuerung->removeAction(Punkt);
    // Taking the name from the old action and giving it to the submenu leaves only one object
    // named "Punkt".
    Punkt->setObjectName(QString());
    // Adds a captioned, named action with a shortcut to m and connects its trigger to the given
    // member function of this window.
    const auto item = [this](QMenu* m, const QString& caption, const QString& name, QKeySequence key,
                             void (TfrmEinstieg2::*handler)()) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    Punkt1 = item(Punkte, QStringLiteral("&Fixieren/Löschen"), QStringLiteral("Punkt1"), QKeySequence(Qt::Key_F3),
                  &TfrmEinstieg2::Punkt1Click);
    Punkt2 = item(Punkte, QStringLiteral("&Verbinden ein/aus"), QStringLiteral("Punkt2"),
                  QKeySequence(Qt::SHIFT | Qt::Key_F3), &TfrmEinstieg2::Punkt2Click);
    Punkt3 = item(Punkte, QStringLiteral("&Prüfen"), QStringLiteral("Punkt3"), QKeySequence(Qt::CTRL | Qt::Key_F3),
                  &TfrmEinstieg2::Punkt3Click);
    // Unlike the three point commands, this one goes into the existing Ordner menu.
    Ordner3 = item(Ordner, QStringLiteral("&Beweglich ein/aus"), QStringLiteral("Ordner3"),
                   QKeySequence(Qt::CTRL | Qt::Key_F5), &TfrmEinstieg2::Ordner3Click);
}

// ---------------------------------------------------------------------------------------
// Opening

void TfrmEinstieg2::ModusEinrichten()
{
    // Both toggles start off each time the mode is set up, matching the "ein" texts that
    // FormActivate puts into their panels.
    Verbinden = false;
    Beweglich = false;
    const double dpi = BildschirmDpi(this);
    if (dpi > 0)
        SchriftFaktor = float(96 / dpi);
    KoordSys = SzenarioKoordSys(Teil);
    const TSzenario& s = Szenario(Teil);
    setWindowTitle(s.Caption);
    HelpContext = s.HelpContext;
    // Until a scale is confirmed, pntFktPaint only clears the box and the cursor commands return
    // early.
    KoordGezeigt = false;
    MinutenWahl = false;
    StartMin = 0;
}

void TfrmEinstieg2::SkalaHolen()
{
    // The dialog's values must be read before the Y values are computed from them and copied into
    // YWerte.
    KoordWerteHolen();
    KoordSys->YWerteBerechnen();
    KoordSys->GetYWerte(YWerte);
    EinheitX = KoordSys->GetEinheitX();
    PixelX = KoordSys->GetPixelX();
}

void TfrmEinstieg2::FunktionenAnlegen()
{
    Fkt = new TFkt(StandardFarbe, false);
    Fkt->SetAktiv(true);
    // Any non-zero AktFkt lets FormKeyDown move the cursor; 0 blocks it.
    AktFkt = 1;
    AktFarbe = Fkt->Farbe;
}

void TfrmEinstieg2::FormActivate()
{
    TfrmEinstieg::FormActivate();
    // GetPos reads the position back, because CursorX/CursorY must match what Cursor actually
    // holds.
    Cursor->SetPos(X0, Y0);
    Cursor->GetPos(CursorX, CursorY);
    SBar->SetPanelText(PPruefen, QStringLiteral("Prüfen"));
    SBar->SetPanelText(PVerbinden, QStringLiteral("Verbinden"));
    // Stays empty until Punkt1Click sees at least two fixed points.
    SBar->SetPanelText(PVerbindenAn, QString());
    SBar->SetPanelText(PBeweglich, QStringLiteral("beweglich"));
    // The "…An" panels show the command a click would carry out, so "ein" here means the movable
    // lines are off.
    SBar->SetPanelText(PBeweglichAn, QStringLiteral("ein"));
    SBar->Repaint();
    // The learner reads the scenario first, then chooses the scale.
    TextClick();
    KoordinatensystemClick();
    pntFkt->Repaint();
}

void TfrmEinstieg2::KoordinatensystemClick()
{
    // A cancelled dialog keeps the previous scale, points and cursor untouched.
    if (!KoordSys || !KoordinatenDialogZeigen())
        return;
    MarkenLoeschen();
    KoordGezeigt = true;
    // The X values start at StartMin, which ModusEinrichten sets to 0, and SkalaHolen then derives
    // the Y values for the new scale.
    KoordSys->XWerteBerechnen(StartMin);
    SkalaHolen();
    Cursor->SetSchritt(1);
    CursorSchritt = 1;
    SBar->SetPanelText(PSchritt, QStringLiteral("1pt"));
    Cursor->SetPos(X0, Y0);
    Cursor->GetPos(CursorX, CursorY);
    // Every point goes: the learner fixes them again in the new scale.
    MarkierungenLoeschen(1);
    for (TFktPunkt& p : Fkt->Punkte)
        p.Lage = 'N';
    TabLeeren();
    StatusPunkt();
    SBar->Repaint();
    pntFkt->Repaint();
    pntTab->Repaint();
}

// ---------------------------------------------------------------------------------------
// Drawing

void TfrmEinstieg2::CursorZeichnen(int Spalte, int Zeile)
{
    if (!Fkt || !Cursor || !FktCanvas)
        return;
    // Clamping keeps the indexes of Punkte, XWerte and YWerte within 0..600.
    Spalte = std::clamp(Spalte, 0, 600);
    Zeile = std::clamp(Zeile, 0, 600);
    // In not-xor, a second call at the same place removes the mark. The mode is reset to Copy
    // afterwards so that later drawing is not inverted.
    FktCanvas->Pen.Mode = PenMode::NotXor;
    Cursor->Zeichnen(FktCanvas, Spalte, Zeile, Fkt->Farbe, Fkt->Punkte[Spalte].Lage);
    FktCanvas->Pen.Mode = PenMode::Copy;
    lblArg->setText(Zahltext(XWerte[Spalte]));
    lblFkt->setText(Zahltext(YWerte[Zeile]));
}

void TfrmEinstieg2::CursorZeichnen(int Spalte)
{
    CursorZeichnen(Spalte, CursorY);
}

void TfrmEinstieg2::MarkeUebermalen()
{
    FktCanvas->Pen.Mode = PenMode::Copy;
    // Copy mode in white paints the mark out whatever lies under it, rather than toggling it as
    // not-xor would.
    Cursor->Zeichnen(FktCanvas, CursorX, CursorY, clWhite, 'N');
}

void TfrmEinstieg2::OrdnerMove()
{
    if (!FktCanvas)
        return;
    FktCanvas->Pen.Mode = PenMode::NotXor;
    // The +20 moves plot coordinates into the box's pixels, the inverse of the "- 20" in the mouse
    // handlers. The horizontal line is drawn only when the cursor is at or right of the origin
    // column.
    if (CursorX >= X0)
        LinieWaagrecht(FktCanvas, X0 + 20, CursorX + 20, CursorY + 20, clBlack, 'R', 0);
    // Rows grow downwards, so CursorY < Y0 means above the origin. Both calls pass the smaller row
    // first: with CursorY = 100 and Y0 = 400 the line runs from 120 to 420.
    if (CursorY < Y0)
        LinieSenkrecht(FktCanvas, CursorY + 20, Y0 + 20, CursorX + 20, clBlack, 'U', 0);
    else
        LinieSenkrecht(FktCanvas, Y0 + 20, CursorY + 20, CursorX + 20, clBlack, 'O', 0);
    FktCanvas->Pen.Mode = PenMode::Copy;
}

void TfrmEinstieg2::FixpunkteZeichnen(Canvas* C)
{
    if (Fkt && Fkt->Aktiv)
        FreiePunkteZeichnen(C, *Fkt);
}

void TfrmEinstieg2::pntFktPaint()
{
    if (!KoordSys || !FktCanvas)
        return;
    // Returns before the axes are drawn, so the box looks empty until a scale is confirmed.
    if (!KoordGezeigt) {
        // No scale yet: an empty white box.
        FktCanvas->FillRect(0, 0, pntFkt->width(), pntFkt->height());
        return;
    }
    KoordSys->Zeichnen(FktCanvas);
    // A full repaint draws the mark once, which is then the state that later not-xor calls toggle.
    CursorZeichnen(CursorX, CursorY);
    if (Fkt && Fkt->Aktiv) {
        FixpunkteZeichnen(FktCanvas);
        MarkenZeichnen(FktCanvas);
        if (Verbinden)
            FreiePunkteVerbinden(FktCanvas, *Fkt);
    }
    if (Beweglich) {
        // The cursor shows only as the crossing of the movable lines.
        MarkeUebermalen();
        OrdnerMove();
    }
}

// ---------------------------------------------------------------------------------------
// Cursor

void TfrmEinstieg2::StatusPunkt()
{
    QString fix;
    QString ordner;
    // "fix" shows only when the column's fixed point lies in the cursor's own row. The Ordner
    // panel then names the command a click would perform: "aus" while Ordnerpunkt is set.
    if (Fkt && CursorX >= 0 && CursorX <= 600) {
        const TFktPunkt& p = Fkt->Punkte[CursorX];
        if (p.Fixpunkt && p.FixPixelY == CursorY) {
            fix = QStringLiteral("fix");
            ordner = p.Ordnerpunkt ? QStringLiteral("aus") : QStringLiteral("ein");
        }
    }
    SBar->SetPanelText(PFix, fix);
    SBar->SetPanelText(POrdnerAn, ordner);
}

void TfrmEinstieg2::CursorBewegen(int Spalte, int Zeile)
{
    // Drawing the mark and lines again at the old place removes them (not-xor) before the cursor
    // moves.
    CursorZeichnen(CursorX, CursorY);
    if (Beweglich)
        OrdnerMove();
    Cursor->SetPos(Spalte, Zeile);
    // The position is read back, so the new mark is drawn where Cursor actually put it.
    Cursor->GetPos(CursorX, CursorY);
    CursorZeichnen(CursorX, CursorY);
    if (Beweglich)
        OrdnerMove();

    StatusPunkt();
    if (OrdnerAnzeige) {
        OrdnerAnzeige = false;
        pntTab->Repaint();
    }
    // Every fixed point is set again after the move, with false as in Punkt1Click's movable-lines
    // case.
    if (Fkt)
        for (int j = 0; j <= 600; ++j)
            if (Fkt->Punkte[j].Fixpunkt)
                PktSetzen(FktCanvas, j, Fkt->Punkte[j].FixPixelY, Fkt->Farbe, false);
    SBar->Repaint();
    pntFkt->Repaint();
}

void TfrmEinstieg2::FormKeyDown(int Key, Qt::KeyboardModifiers)
{
    if (AktFkt == 0 || !KoordGezeigt || !Cursor)
        return;
    // Steps from Cursor's current position, not from possibly stale CursorX/CursorY.
    Cursor->GetPos(CursorX, CursorY);
    int spalte = CursorX;
    int zeile = CursorY;
    FreierCursorSchritt(Key, spalte, zeile);
    CursorBewegen(spalte, zeile);
}

void TfrmEinstieg2::pntFktMouseDown(Qt::MouseButton Button, int X, int Y)
{
    if (!KoordGezeigt || !Cursor)
        return;
    if (Button == Qt::LeftButton) {
        ZiehenBeginnen();
        // Box pixels 20..620 map to columns and rows 0..600. For example, X = 5 gives column 0 and
        // X = 700 gives column 600.
        CursorBewegen(std::clamp(X, 20, 620) - 20, std::clamp(Y, 20, 620) - 20);
    } else if (Button == Qt::RightButton) {
        // The right button fixes or releases the point at the cursor's current position, not at
        // the mouse position, and does not move the cursor.
        Punkt1Click();
    }
}

void TfrmEinstieg2::pntFktMouseMove(int X, int Y)
{
    if (!KoordGezeigt || !Cursor)
        return;
    // Without a drag in progress, a move only repaints the box.
    if (Ziehen()) {
        pntFkt->setCursor(Qt::PointingHandCursor);
        MausBegrenzen();
        CursorBewegen(std::clamp(X, 20, 620) - 20, std::clamp(Y, 20, 620) - 20);
        return;
    }
    pntFkt->Repaint();
}

bool TfrmEinstieg2::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type t = Event->type();
    if (Watched == Client &&
        (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease)) {
        auto* e = static_cast<QMouseEvent*>(Event);
        const QPoint p = e->position().toPoint();
        // Only the background itself; a bevel is part of it.
        const QWidget* unter = Client->childAt(p);
        // Any child other than a bevel handles its own events. Empty background (unter is null)
        // and bevels go to the plot handlers with the Client's own coordinates.
        if (unter && !unter->objectName().startsWith(QLatin1String("bev")))
            return false;
        if (t == QEvent::MouseButtonPress) {
            // Presses of other buttons are consumed but do nothing.
            if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
                pntFktMouseDown(e->button(), p.x(), p.y());
        } else if (t == QEvent::MouseMove) {
            pntFktMouseMove(p.x(), p.y());
        } else {
            pntFktMouseUp(e->button(), p.x(), p.y());
        }
        // Consumed, so the Client does not act on the event itself.
        return true;
    }
    return TfrmUebung::eventFilter(Watched, Event);
}

// ---------------------------------------------------------------------------------------
// Points

void TfrmEinstieg2::Punkt1Click()
{
    if (!KoordGezeigt || !Fkt || !Cursor)
        return;
    Cursor->GetPos(CursorX, CursorY);
    const int n = Fkt->Fixiert;
    TFktPunkt& p = Fkt->Punkte[CursorX];
    if (p.Fixpunkt) {
        // A second fixed point in an occupied column is refused. Pressing at the fixed point's own
        // row releases it instead.
        if (p.FixPixelY != CursorY) {
            Beep();
            ShowMessage(MsgKind::Information, QStringLiteral("Zu einem Argument kann es nur einen Funktionswert geben!"));
            return;
        }
        p.Fixpunkt = false;
        p.Ordnerpunkt = false;
        // A point that was shown in the table is also taken out of it.
        if (p.InTabelle)
            TabPunktLoeschen();
        SBar->SetPanelText(PFix, QString());
        SBar->SetPanelText(POrdnerAn, QString());
        Fkt->Fixiert = std::uint8_t(n - 1);
    } else {
        // When the limit is reached, the command is refused before anything is drawn.
        if (n >= MaxFixiert) {
            Beep();
            ShowMessage(MsgKind::Information, QStringLiteral("Es können pro Funktion nicht mehr als ") +
                                                  QString::number(MaxFixiert) +
                                                  QStringLiteral(" Punkte fixiert werden !"));
            return;
        }
        // With the movable lines on, the mark is painted out first so that the point is not mixed
        // with it, and a full repaint follows.
        if (Beweglich) {
            MarkeUebermalen();
            PktSetzen(FktCanvas, CursorX, CursorY, Fkt->Farbe, false);
            pntFkt->Repaint();
        } else {
            PktSetzen(FktCanvas, CursorX, CursorY, Fkt->Farbe, true);
        }
        p.Fixpunkt = true;
        // Stores the row's function value, which Punkt3Click compares with the reference points.
        p.Y = YWerte[CursorY];
        p.FixPixelY = CursorY;
        SBar->SetPanelText(PFix, QStringLiteral("fix"));
        SBar->SetPanelText(POrdnerAn, QStringLiteral("ein"));
        Fkt->Fixiert = std::uint8_t(n + 1);
    }
    // "ein" appears only from two fixed points on, the minimum that Punkt2Click requires.
    SBar->SetPanelText(PVerbindenAn, Fkt->Fixiert > 1 ? QStringLiteral("ein") : QString());
    SBar->Repaint();
    pntFkt->Repaint();
    pntTab->Repaint();
}

void TfrmEinstieg2::Punkt2Click()
{
    if (!Fkt || !FktCanvas)
        return;
    // Fewer than two points: the toggle keeps its state and its panel is cleared.
    if (Fkt->Fixiert <= 1) {
        ShowMessage(MsgKind::Information, QStringLiteral("Es müssen mindestens zwei Punkte fixiert sein!"));
        SBar->SetPanelText(PVerbindenAn, QString());
        SBar->Repaint();
        return;
    }
    Verbinden = !Verbinden;
    // Joining draws straight onto the canvas. Turning it off needs a full repaint, which joins the
    // points only while Verbinden is set.
    if (Verbinden) {
        SBar->SetPanelText(PVerbindenAn, QStringLiteral("aus"));
        if (Fkt->Aktiv)
            FreiePunkteVerbinden(FktCanvas, *Fkt);
    } else {
        SBar->SetPanelText(PVerbindenAn, QStringLiteral("ein"));
        pntFkt->Repaint();
    }
    SBar->Repaint();
}

void TfrmEinstieg2::Punkt3Click()
{
    if (!Fkt)
        return;
    const TPunkt* referenz = nullptr;
    int N = 0;
    // Only scenarios 3 and 5 have reference points. In any other scenario the check does nothing.
    if (Teil == 3) {
        referenz = FitnesslaufPunkte.data();
        N = AnzFitnesslauf;
    } else if (Teil == 5) {
        referenz = AktienumsatzPunkte.data();
        N = AnzAktienumsatz;
    } else {
        return;
    }
    // Reference points are counted from 1, so index 0 stays unused. Entries 1..AnzFitnesslauf
    // exist, so AnzAktienumsatz must not exceed AnzFitnesslauf.
    std::array<bool, AnzFitnesslauf + 1> richtig{};
    int anzahl = 0;
    for (int n = 1; n <= N; ++n) {
        for (int k = 0; k <= 600; ++k) {
            const TFktPunkt& p = Fkt->Punkte[k];
            // A reference point counts only when a fixed point has exactly its X and Y. Extra
            // fixed points that match no reference point do not count against the learner.
            if (p.Fixpunkt && XWerte[k] == referenz[n].X && p.Y == referenz[n].Y) {
                richtig[n] = true;
                ++anzahl;
                break;
            }
        }
    }
    // Two carriage returns give an empty line between the heading and the numbers.
    const QString zweiZeilen = QString(QChar(13)) + QChar(13);
    QString text;
    if (anzahl == N) {
        text = QStringLiteral("Alle Punkte wurden richtig eingegeben");
    } else if (anzahl == N - 1) {
        int n = 1;
        // With exactly one miss, the loop stops at the first reference point not found.
        while (n < N && richtig[n])
            ++n;
        text = QStringLiteral("Folgender Punkt ist nicht richtig eingegeben:") + zweiZeilen + QString::number(n) +
               QStringLiteral(". Punkt");
    } else {
        text = QStringLiteral("Von ") + QString::number(N) +
               QStringLiteral(" Punkten sind folgende Punkte nicht richtig eingegeben:") + zweiZeilen;
        for (int n = 1; n <= N; ++n)
            if (!richtig[n])
                text += QString::number(n) + QStringLiteral("., ");
        // With points 2 and 4 missing, the loop builds "2., 4., ". The chop removes the trailing
        // ", ", giving "2., 4. Punkt".
        text.chop(2);
        text += QStringLiteral(" Punkt");
    }
    ShowMessage(MsgKind::Information, text);
}

// ---------------------------------------------------------------------------------------
// Other commands

void TfrmEinstieg2::Ordner3Click()
{
    if (!KoordGezeigt || !Cursor)
        return;
    Beweglich = !Beweglich;
    if (Beweglich) {
        SBar->SetPanelText(PBeweglichAn, QStringLiteral("aus"));
        // The first call removes the mark, the lines are drawn, and the second call draws the mark
        // again on top of them.
        CursorZeichnen(CursorX, CursorY);
        OrdnerMove();
        CursorZeichnen(CursorX, CursorY);
    } else {
        SBar->SetPanelText(PBeweglichAn, QStringLiteral("ein"));
        // The repaint draws everything without the lines, because Beweglich is now false.
        pntFkt->Repaint();
    }
    SBar->Repaint();
}

void TfrmEinstieg2::SBarMouseDown(Qt::MouseButton Button, int X, int Y)
{
    if (Button == Qt::LeftButton) {
        // Left clicks on these three panels run their commands. Every other click goes to the
        // library's handler.
        switch (SBarPanelBei(X)) {
        case PPruefen: Punkt3Click(); return;
        case PVerbindenAn: Punkt2Click(); return;
        case PBeweglichAn: Ordner3Click(); return;
        default: break;
        }
    }
    TfrmUebung::SBarMouseDown(Button, X, Y);
}
