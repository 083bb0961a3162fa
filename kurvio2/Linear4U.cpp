/*
 * Slope-triangle window built on TfrmLinear1 that works with the single function Fkt[1]. Up to
 * MaxDreiecke triangles are placed on the graph. In auto mode each starts at the cursor and spans
 * GetPixelX columns; in user mode the user marks two points. The corners of triangle n go to table
 * rows 2n-1 and 2n, which the value table paints, with differences when asked. Triangles are
 * allocated on activation and freed on deactivation and destruction. AnzDreiecke, the marking
 * flags, the Fixpunkt flags of the function points and the four corner globals tie the handlers
 * together.
 */
#include "Linear4U.h"

#include "Eingabe4U.h"
#include "ErklaerungU.h"
#include "FontU.h"
#include "GlobalU.h"
#include "Koordinaten4U.h"
#include "Messages.h"
#include "Numbers.h"
#include "OCursorU.h"
#include "ODreieckU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
#include "PaintBox.h"
#include "Pictures.h"
#include "StatusBar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <algorithm>

TfrmLinear4* frmLinear4 = nullptr;

// Columns (0 to 600) and pixel rows of the corners of the triangle being built; AutoDreieck,
// UserDreieck and DreieckInTabelle's callers share them.
int AnfangSpalte = 0;
int EndSpalte = 0;
int AnfangZeile = 0;
int EndZeile = 0;

namespace {

constexpr int ClientBreite = 1016;
constexpr int ClientHoehe = 716;
// Milliseconds per pixel of a new triangle's legs.
constexpr unsigned DreieckPause = 20;

// Appended to every placement error below.
const QString NichtMoeglich = QStringLiteral("\nSteigungsdreieck nicht möglich!");
const QString ErsterHinweis = QStringLiteral("1. Punkt des Steigungsdreiecks markieren !!!");
const QString ZweiterHinweis = QStringLiteral("2. Punkt des Steigungsdreiecks markieren !!!");

void Fehler(const QString& Text)
{
    ShowMessage(MsgKind::Error, Text);
}

}  // namespace

TfrmLinear4::TfrmLinear4(QWidget* parent) : TfrmLinear1(parent)
{
    setObjectName(QStringLiteral("frmLinear4"));
    setWindowTitle(QStringLiteral("Steigungsdreiecke"));
    HelpContext = 400;
    Bitmap2InZwischenablage = true;
    createComponents();

    connect(Dreieck1, &QAction::triggered, this, &TfrmLinear4::Dreieck1Click);
    connect(Dreieck2, &QAction::triggered, this, &TfrmLinear4::Dreieck2Click);
    connect(Dreieck3, &QAction::triggered, this, &TfrmLinear4::Dreieck3Click);
    connect(Funktionen, &QAction::triggered, this, &TfrmLinear4::FunktionenClick);
    connect(CursorMenu, &QAction::triggered, this, [this] { CursorMenuClick(); });
    connect(Tabelle1, &QAction::triggered, this, [this] { Tabelle1Click(); });
    connect(Tabelle2, &QAction::triggered, this, [this] { Tabelle2Click(); });
}

TfrmLinear4::~TfrmLinear4()
{
    // DreieckeFreigeben nulls each slot after deleting it, so a slot already freed on deactivation
    // is not deleted again.
    DreieckeFreigeben();
}

void TfrmLinear4::createComponents()
{
    // The menu height is added so that the client area below the menu keeps its full 1016 by 716
    // pixels.
    const int menuHoehe = MainMenu->sizeHint().height();
    SetClientSize(ClientBreite, ClientHoehe + menuHoehe);
    Client->setGeometry(0, menuHoehe, ClientBreite, ClientHoehe);

    SBar->SetPanelWidths({80, 50, 80, 50, 80, 100, 50, 120, 50});

    pnlHinweis = new QLabel(Client);
    pnlHinweis->setObjectName(QStringLiteral("pnlHinweis"));
    pnlHinweis->setGeometry(106, 656, 431, 29);
    pnlHinweis->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlHinweis->setAlignment(Qt::AlignCenter);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(16);
    schrift.setBold(true);
    pnlHinweis->setFont(schrift);
    // The hint is hidden at first; only user mode shows it.
    HinweisSetzen(QStringLiteral("1. Punkt des Steigungsdreiecks markieren!!!"), clMaroon);
    pnlHinweis->hide();

    createMenu();
}

// The reference window's menu with this window's captions and its own program control.
void TfrmLinear4::createMenu()
{
    Eingabe->setText(QStringLiteral("&Funktion"));
    Drucken->setText(QStringLiteral("&Drucken"));

    // The reference window's program control goes with all its items.
    delete Steuerung;
    // Deleting the menu also deletes the actions it created, so every pointer into it is nulled.
    // The base member Funktionen is named with its class because this window declares its own
    // Funktionen.
    Steuerung = nullptr;
    Punkt = nullptr;
    FktWechsel = nullptr;
    Ordner = nullptr;
    Ordner1 = nullptr;
    Ordner2 = nullptr;
    TfrmLinear1::Funktionen = nullptr;
    Funktionen1 = nullptr;
    Funktionen2 = nullptr;
    Tabelle3 = nullptr;

    // Sets the object name, and the shortcut only when one is given.
    const auto item = [](QAction* a, const QString& name, QKeySequence key = {}) {
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };

    Steuerung = new QMenu(QStringLiteral("&Programmsteuerung"), MainMenu);
    Steuerung->setObjectName(QStringLiteral("Steuerung"));
    // Inserted in front of the help menu.
    MainMenu->insertMenu(Hilfe, Steuerung);
    CursorMenu = item(Steuerung->addAction(QStringLiteral("&Cursorschritt: Punkt/Einheit")), QStringLiteral("CursorMenu"),
                      QKeySequence(Qt::Key_F2));
    Dreieck = Steuerung->addMenu(QStringLiteral("&Steigungsdreieck"));
    Dreieck->setObjectName(QStringLiteral("Dreieck"));
    Dreieck1 = item(Dreieck->addAction(QStringLiteral("&Zeichnen")), QStringLiteral("Dreieck1"), QKeySequence(Qt::Key_F3));
    Dreieck2 = item(Dreieck->addAction(QStringLiteral("&Löschen (alle)")), QStringLiteral("Dreieck2"),
                    QKeySequence(Qt::SHIFT | Qt::Key_F3));
    Dreieck3 = item(Dreieck->addAction(QStringLiteral("&Auto/User")), QStringLiteral("Dreieck3"),
                    QKeySequence(Qt::CTRL | Qt::Key_F3));
    Funktionen = item(Steuerung->addAction(QStringLiteral("&Gleichung/Term")), QStringLiteral("Funktionen"),
                      QKeySequence(Qt::SHIFT | Qt::Key_F6));
    Tabelle = Steuerung->addMenu(QStringLiteral("&Tabelle"));
    Tabelle->setObjectName(QStringLiteral("Tabelle"));
    Tabelle1 = item(Tabelle->addAction(QStringLiteral("&Ergänzen: ein/aus")), QStringLiteral("Tabelle1"),
                    QKeySequence(Qt::SHIFT | Qt::Key_F7));
    Tabelle2 = item(Tabelle->addAction(QStringLiteral("&Differenzenquotient")), QStringLiteral("Tabelle2"),
                    QKeySequence(Qt::CTRL | Qt::Key_F7));
}

// ---------------------------------------------------------------------------------------
// Model life cycle

void TfrmLinear4::FormActivate()
{
    TfrmLinear1::FormActivate();
    // Any triangles left over are freed before MaxDreiecke new ones fill slots 1 to MaxDreiecke;
    // slot 0 stays unused.
    DreieckeFreigeben();
    for (int i = 1; i <= MaxDreiecke; ++i)
        Dreiecke[i] = new TDreieck;
    AutoModus = true;
    AnzDreiecke = 0;
    // A marking left from the last visit has no slot any more.
    ErsterPunkt = false;
    ZweiterPunkt = false;
    TabLeeren();
    HinweisSetzen(QStringLiteral("1. Punkt des Steigungsdreiecks markieren!!!"), clMaroon);
    pnlHinweis->hide();
    StatusTexte();
    SBar->Repaint();
}

void TfrmLinear4::FormDeactivate()
{
    // Triangles exist only while the window is active; Dreieck1Click returns early when
    // Dreiecke[1] is null.
    TfrmLinear1::FormDeactivate();
    DreieckeFreigeben();
    AnzDreiecke = 0;
    ErsterPunkt = false;
    ZweiterPunkt = false;
}

void TfrmLinear4::DreieckeFreigeben()
{
    for (int i = 1; i <= MaxDreiecke; ++i) {
        delete Dreiecke[i];
        Dreiecke[i] = nullptr;
    }
}

void TfrmLinear4::ModusEinrichten()
{
    // One fixed system for every part, with the y range set to -5 to 5.
    KoordSys = new TKoordSys('M', 'P', 300, 300, 1, 1, 60, 60, u'x', u'y', QString(), QString());
    KoordSys->YMin = -5;
    KoordSys->YMax = 5;
}

int TfrmLinear4::HilfeKontext() const
{
    return 400;
}

float TfrmLinear4::FktWert(std::uint8_t Nr, int Spalte) const
{
    const TFkt* f = Fkt[Nr];
    // Unlike TfrmLinear1, D is always added: K = 0.5, D = -1 and x = 4 give 1.
    return float(f->K * (long double)XWerte[Spalte] + f->D);
}

int TfrmLinear4::Zeile(int Spalte)
{
    // Turns the sample value into a pixel row below Y0. With Y0 = 300, Y = 2, EinheitY = 1 and
    // PixelY = 60 the row is 300 - 120 = 180. Drawing adds a 20-pixel margin to it.
    return int(Round(Y0 - (long double)Fkt[1]->Punkte[Spalte].Y / EinheitY * PixelY));
}

// ---------------------------------------------------------------------------------------
// Drawing

// The graph breaks outside the visible range, with no segment to the border.
void TfrmLinear4::FktZeichnen(Canvas* C)
{
    if (AktFkt == 0 || !Fkt[1] || !Fkt[1]->Aktiv)
        return;
    const TFkt* f = Fkt[1];
    C->Pen.Color = f->Farbe;
    C->Pen.Width = LinienStaerke;
    C->Pen.Style = PenStyle::Solid;
    C->MoveTo(20, f->Punkte[0].PixelY + 20);
    // Columns 0 to 600, the same range that StatusFix clamps to.
    for (int j = 0; j <= 600; ++j) {
        const TFktPunkt& p = f->Punkte[j];
        // Points marked 'O' or 'U' are only moved to, so the next point not marked this way begins
        // a new segment.
        if (p.Lage == 'O' || p.Lage == 'U')
            C->MoveTo(j + 20, p.PixelY + 20);
        else
            C->LineTo(j + 20, p.PixelY + 20);
    }
}

void TfrmLinear4::pntFktPaint()
{
    if (!KoordSys || !FktCanvas)
        return;
    Canvas* C = FktCanvas;
    KoordSys->Zeichnen(C);
    if (AktFkt == 0 || !Fkt[1])
        return;
    FktZeichnen(C);
    CursorZeichnen(CursorX);
    FixpunkteZeichnen(C);
    const TFkt* f = Fkt[1];
    // Drawn triangles are redrawn with pause 0, so a repaint does not repeat the animation, and
    // with the Art they were stored with.
    for (int i = 1; i <= MaxDreiecke; ++i) {
        const TDreieck* d = Dreiecke[i];
        if (!d || !d->Gezeichnet)
            continue;
        const int a = Zeile(d->Anfang);
        const int e = Zeile(d->Ende);
        PktSetzen(C, d->Anfang, a, f->Farbe, false);
        DreieckZeichnen(C, d->Anfang + 20, a + 20, d->Ende + 20, e + 20, 0, f->K, d->GetArt());
        PktSetzen(C, d->Ende, e, f->Farbe, false);
    }
}

// ---------------------------------------------------------------------------------------
// Slope triangles

void TfrmLinear4::Dreieck1Click()
{
    if (AktFkt == 0 || !Fkt[1] || !Dreiecke[1] || !Cursor)
        return;
    // The cursor position is read first, because both kinds of placement start from CursorX.
    Cursor->GetPos(CursorX, CursorY);
    // Full once AnzDreiecke reaches MaxDreiecke, except in user mode with a first point pending:
    // that click completes the triangle whose slot is already counted.
    const bool voll = AnzDreiecke >= MaxDreiecke && (AutoModus || !ErsterPunkt);
    if (voll)
        Fehler(QStringLiteral("Es können nicht mehr als ") + QString::number(MaxDreiecke) +
               QStringLiteral(" Steigungsdreiecke gezeichnet werden!"));
    else if (AutoModus)
        AutoDreieck();
    else
        UserDreieck();
    pntFkt->Repaint();
    pntTab->Repaint();
}

void TfrmLinear4::AutoDreieck()
{
    TFkt* f = Fkt[1];
    // The start must be a point marked 'N'; AutoDreieck demands the same of the end.
    if (f->Punkte[CursorX].Lage != 'N') {
        Fehler(QStringLiteral("Der Anfangspunkt liegt nicht im sichtbaren Bereich.") + NichtMoeglich);
        return;
    }
    AnfangSpalte = CursorX;
    AnfangZeile = Zeile(AnfangSpalte);
    // The end lies GetPixelX columns to the right; with the cursor at 100 and 60 columns it is
    // 160.
    EndSpalte = AnfangSpalte + KoordSys->GetPixelX();
    // The column test comes first, so Punkte is never indexed beyond 600.
    if (EndSpalte > 600 || f->Punkte[EndSpalte].Lage != 'N') {
        Fehler(QStringLiteral("Der Endpunkt liegt nicht im sichtbaren Bereich.") + NichtMoeglich);
        return;
    }
    EndZeile = Zeile(EndSpalte);

    // The count goes up before the duplicate test, because DreieckVorhanden checks slots 1 to
    // AnzDreiecke-1 and so skips the new triangle itself. On a duplicate the count is lowered
    // again, and the slot is reused next time.
    ++AnzDreiecke;
    TDreieck* d = Dreiecke[AnzDreiecke];
    d->SetAnfang(AnfangSpalte);
    d->SetAnfangsPunkt(XWerte[AnfangSpalte], f->Punkte[AnfangSpalte].Y);
    d->SetEnde(EndSpalte);
    d->SetEndPunkt(XWerte[EndSpalte], f->Punkte[EndSpalte].Y);
    if (DreieckVorhanden(AnfangSpalte, EndSpalte)) {
        --AnzDreiecke;
        return;
    }

    PktSetzen(FktCanvas, AnfangSpalte, AnfangZeile, f->Farbe, false);
    // Auto triangles are drawn animated with Art 1; user triangles use Art 0.
    DreieckZeichnen(FktCanvas, AnfangSpalte + 20, AnfangZeile + 20, EndSpalte + 20, EndZeile + 20, DreieckPause, f->K, 1);
    PktSetzen(FktCanvas, EndSpalte, EndZeile, f->Farbe, false);
    d->Gezeichnet = 1;
    d->SetArt(1);

    // The next triangle starts where this one ends: a staircase up the graph.
    Cursor->SetPos(EndSpalte, EndZeile);
    Cursor->GetPos(CursorX, CursorY);
    CursorZeichnen(CursorX);
    // Both corners become fixed points, so the fix panel shows "fix" when the cursor is on either
    // of them.
    f->Punkte[AnfangSpalte].Fixpunkt = true;
    f->Punkte[EndSpalte].Fixpunkt = true;
    SBar->SetPanelText(P4Fix, QStringLiteral("fix"));
    SBar->Repaint();
    // The table row pair follows the slot number AnzDreiecke.
    DreieckInTabelle();
}

void TfrmLinear4::UserDreieck()
{
    TFkt* f = Fkt[1];
    if (f->Punkte[CursorX].Lage != 'N') {
        Fehler(QStringLiteral("Der Punkt liegt nicht im sichtbaren Bereich.") + NichtMoeglich);
        return;
    }

    // The first click reserves a slot by raising the count, and ErsterPunkt marks the reservation
    // as pending.
    if (!ErsterPunkt) {
        HinweisSetzen(ZweiterHinweis, clNavy);
        ++AnzDreiecke;
        AnfangSpalte = CursorX;
        AnfangZeile = Zeile(AnfangSpalte);
        f->Punkte[AnfangSpalte].Fixpunkt = true;
        TDreieck* d = Dreiecke[AnzDreiecke];
        d->SetAnfang(AnfangSpalte);
        d->SetAnfangsPunkt(XWerte[AnfangSpalte], f->Punkte[AnfangSpalte].Y);
        PktSetzen(FktCanvas, AnfangSpalte, AnfangZeile, f->Farbe, false);
        ErsterPunkt = true;
        StatusFix();
        SBar->Repaint();
        return;
    }

    // The second click fills the slot reserved by the first.
    TDreieck* d = Dreiecke[AnzDreiecke];
    if (!ZweiterPunkt) {
        EndSpalte = CursorX;
        // Equal columns are refused, but the marking stays pending so that another end can be
        // chosen.
        if (EndSpalte == AnfangSpalte) {
            Fehler(QStringLiteral("Der Anfangs- und Endpunkt sind gleich.") + NichtMoeglich);
            return;
        }
        EndZeile = Zeile(EndSpalte);
        f->Punkte[EndSpalte].Fixpunkt = true;
        d->SetEnde(EndSpalte);
        d->SetEndPunkt(XWerte[EndSpalte], f->Punkte[EndSpalte].Y);
        PktSetzen(FktCanvas, EndSpalte, EndZeile, f->Farbe, false);
        ZweiterPunkt = true;
        pnlHinweis->hide();
        pntFkt->Repaint();
        pntTab->Repaint();
    }

    // Completion: the left point is the start.
    if (EndSpalte < AnfangSpalte) {
        float ax = 0, ay = 0, ex = 0, ey = 0;
        d->GetPunkte(ax, ay, ex, ey);
        d->SetAnfang(EndSpalte);
        d->SetEnde(AnfangSpalte);
        d->SetAnfangsPunkt(ex, ey);
        d->SetEndPunkt(ax, ay);
    }
    // Reads the possibly swapped columns back, so the rest of the method works from left to right.
    d->GetIndizes(AnfangSpalte, EndSpalte);
    AnfangZeile = Zeile(AnfangSpalte);
    EndZeile = Zeile(EndSpalte);

    // A duplicate drops the whole marking and gives the slot back.
    if (DreieckVorhanden(AnfangSpalte, EndSpalte)) {
        --AnzDreiecke;
        ErsterPunkt = false;
        ZweiterPunkt = false;
        HinweisSetzen(ErsterHinweis, clMaroon);
        pnlHinweis->show();
        return;
    }

    DreieckZeichnen(FktCanvas, AnfangSpalte + 20, AnfangZeile + 20, EndSpalte + 20, EndZeile + 20, DreieckPause, f->K, 0);
    d->SetArt(0);
    Cursor->SetPos(EndSpalte, EndZeile);
    Cursor->GetPos(CursorX, CursorY);
    CursorZeichnen(CursorX);
    HinweisSetzen(ErsterHinweis, clMaroon);
    pnlHinweis->show();
    f->Punkte[AnfangSpalte].Fixpunkt = true;
    f->Punkte[EndSpalte].Fixpunkt = true;
    SBar->SetPanelText(P4Fix, QStringLiteral("fix"));
    SBar->Repaint();
    d->Gezeichnet = 1;
    DreieckInTabelle();
    ErsterPunkt = false;
    ZweiterPunkt = false;
}

// Only the slots before the newest are compared; the newest is the one under test. The error
// message is shown here, so callers only undo.
bool TfrmLinear4::DreieckVorhanden(int A, int E)
{
    for (int i = 1; i < AnzDreiecke && i <= MaxDreiecke; ++i) {
        std::int32_t a = 0, e = 0;
        Dreiecke[i]->GetIndizes(a, e);
        if (a == A && e == E) {
            Fehler(QStringLiteral("Dieses Steigungsdreieck ist schon vorhanden!"));
            return true;
        }
    }
    return false;
}

// Slot n fills table rows 2n-1 and 2n: n = 3 gives rows 5 and 6 and AnzTab = 6.
void TfrmLinear4::DreieckInTabelle()
{
    const int n = AnzDreiecke;
    if (n < 1 || n > MaxDreiecke)
        return;
    float ax = 0, ay = 0, ex = 0, ey = 0;
    Dreiecke[n]->GetPunkte(ax, ay, ex, ey);
    Tab[2 * n - 1]->SetX(ax);
    Tab[2 * n - 1]->SetY(ay);
    Tab[2 * n]->SetX(ex);
    Tab[2 * n]->SetY(ey);
    AnzTab = std::uint8_t(2 * n);
}

void TfrmLinear4::Dreieck2Click()
{
    AlleSteigungsdreieckeLoeschen();
}

void TfrmLinear4::AlleSteigungsdreieckeLoeschen()
{
    DreieckeEntfernen();
    StatusFix();
    SBar->Repaint();
    pntFkt->Repaint();
    pntTab->Repaint();
}

// The table rows stay; the table shows triangles only.
void TfrmLinear4::DreieckeEntfernen()
{
    // Drops a pending marking first and resets the hint with it.
    MarkierungVerwerfen();
    // The slots stay allocated and only lose their drawn flag; painting skips slots that are not
    // drawn.
    for (int i = 1; i <= MaxDreiecke; ++i)
        if (Dreiecke[i])
            Dreiecke[i]->SetGezeichnet(0);
    // Every point of Fkt[1] loses its fixed flag.
    if (Fkt[1])
        for (TFktPunkt& p : Fkt[1]->Punkte)
            p.Fixpunkt = false;
    AnzDreiecke = 0;
}

void TfrmLinear4::MarkierungVerwerfen()
{
    // Without a pending marking the hint keeps its caption.
    if (!ErsterPunkt && !ZweiterPunkt)
        return;
    // Only a pending first point whose slot holds no drawn triangle gives its slot back.
    if (ErsterPunkt && AnzDreiecke >= 1 && AnzDreiecke <= MaxDreiecke && Dreiecke[AnzDreiecke] &&
        !Dreiecke[AnzDreiecke]->Gezeichnet) {
        // The column is read before the count drops, since the slot is found through the count.
        const int spalte = Dreiecke[AnzDreiecke]->Anfang;
        --AnzDreiecke;
        // The marked point stays fixed only as a corner of a drawn triangle.
        if (Fkt[1] && spalte >= 0 && spalte <= 600 && !IstEcke(spalte))
            Fkt[1]->Punkte[spalte].Fixpunkt = false;
    }
    ErsterPunkt = false;
    ZweiterPunkt = false;
    HinweisSetzen(ErsterHinweis, clMaroon);
    // The hint stays visible only in user mode.
    pnlHinweis->setVisible(!AutoModus);
}

bool TfrmLinear4::IstEcke(int Spalte)
{
    // Chained auto triangles share corners: if the first ends at 160 and the second starts there,
    // column 160 counts as a corner of both.
    for (int i = 1; i <= AnzDreiecke && i <= MaxDreiecke; ++i) {
        const TDreieck* d = Dreiecke[i];
        if (d && d->Gezeichnet && (d->Anfang == Spalte || d->Ende == Spalte))
            return true;
    }
    return false;
}

void TfrmLinear4::Dreieck3Click()
{
    AutoModus = !AutoModus;
    // Auto triangles take the next slot: a pending marking cannot keep its own.
    if (AutoModus && ErsterPunkt) {
        MarkierungVerwerfen();
        StatusFix();
        pntFkt->Repaint();
    }
    SBar->SetPanelText(P4Modus, AutoModus ? QStringLiteral("Auto") : QStringLiteral("User"));
    pnlHinweis->setVisible(!AutoModus);
    SBar->Repaint();
}

void TfrmLinear4::HinweisSetzen(const QString& Text, TColor Farbe)
{
    pnlHinweis->setText(Text);
    QPalette p = pnlHinweis->palette();
    // The text colour is set through the palette's WindowText role.
    p.setColor(QPalette::WindowText, ToQColor(Farbe));
    pnlHinweis->setPalette(p);
}

// ---------------------------------------------------------------------------------------
// After the dialogs

void TfrmLinear4::KoordinatensystemClick()
{
    if (!frmKoordinaten4 || !KoordSys)
        return;
    frmKoordinaten4->exec();
    // A dialog closed in any other way than OK leaves everything as it was.
    if (!Koord4Ok)
        return;
    // Triangles are stored by column, so they are removed before the new settings are taken over.
    DreieckeEntfernen();
    KoordinatenUebernehmen();
    StatusTexte();
    SBar->Repaint();
    pntBez->Repaint();
}

void TfrmLinear4::EingabeClick()
{
    if (!frmEingabe4 || !KoordSys)
        return;
    frmEingabe4->exec();
    SBar->Repaint();
    // With no current function the boxes are repainted empty and the value labels cleared.
    if (AktFkt == 0) {
        pntFkt->Repaint();
        pntTab->Repaint();
        pntBez->Repaint();
        lblArg->clear();
        lblFkt->clear();
        return;
    }
    FktAnzeige = true;
    TabAnzeige = true;
    GleichungAnzeige = true;
    // Only the term caption is switched to the equation caption, matching GleichungAnzeige = true.
    if (lblFktBezeichnung->text() == QStringLiteral(" Funktionsterm "))
        lblFktBezeichnung->setText(QStringLiteral(" Funktionsgleichung "));
    lblFktBezeichnung->show();
    // A new or changed function loses its table entries and its triangles; an unchanged one keeps
    // them.
    if (!Fkt[1]->Aktiv || Fkt[1]->Geaendert) {
        TabFktLoeschen(1);
        DreieckeEntfernen();
    }
    FunktionenUebernehmen();
    StatusTexte();
    SBar->Repaint();
}

// ---------------------------------------------------------------------------------------
// Cursor

void TfrmLinear4::CursorMenuClick()
{
    if (!Cursor || !KoordSys)
        return;
    // Toggles between 1 and GetPixelX: with 60 the step goes 1, 60, 1.
    Cursor->SetSchritt(Cursor->GetSchritt() == 1 ? KoordSys->GetPixelX() : 1);
    CursorSchritt = Cursor->GetSchritt();
    SBar->SetPanelText(P4Schritt, QString::number(CursorSchritt) + QStringLiteral("pt"));
    SBar->Repaint();
}

void TfrmLinear4::FormKeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    TfrmLinear1::FormKeyDown(Key, Shift);
    // The base moves the cursor; the fix panel then follows the new column.
    StatusFix();
    SBar->Repaint();
}

void TfrmLinear4::pntFktMouseDown(Qt::MouseButton Button, int X, int Y)
{
    // A right click places a triangle at the cursor, not at the mouse position; X and Y are not
    // used.
    if (Button == Qt::RightButton) {
        Dreieck1Click();
        pntFkt->Repaint();
        return;
    }
    TfrmLinear1::pntFktMouseDown(Button, X, Y);
    StatusFix();
    SBar->Repaint();
}

void TfrmLinear4::pntFktMouseMove(int X, int Y)
{
    TfrmLinear1::pntFktMouseMove(X, Y);
    // The fix panel is only refreshed while Ziehen reports true.
    if (Ziehen()) {
        StatusFix();
        SBar->Repaint();
    }
}

// ---------------------------------------------------------------------------------------
// Equation box

void TfrmLinear4::FunktionenClick()
{
    // The toggle only acts while the function box is shown; the box is repainted in every case.
    if (FktAnzeige) {
        GleichungAnzeige = !GleichungAnzeige;
        lblFktBezeichnung->setText(GleichungAnzeige ? QStringLiteral(" Funktionsgleichung ")
                                                    : QStringLiteral(" Funktionsterm "));
    }
    pntBez->Repaint();
}

void TfrmLinear4::pntBezMouseDown(Qt::MouseButton Button, int, int)
{
    if (Button == Qt::RightButton)
        FunktionenClick();
}

void TfrmLinear4::pntBezPaint()
{
    if (!FktAnzeige || !BezCanvas || !KoordSys || !Fkt[1])
        return;
    BezCanvas->FillRect(0, 0, pntBez->width(), pntBez->height());
    TermSchreiben(GleichungAnzeige);
}

void TfrmLinear4::TermSchreiben(bool Gleichung)
{
    const QString nameX = KoordSys->GetNameX();
    const QString nameY = KoordSys->GetNameY();
    // For names y and x this gives "y = " plus Term as an equation, or "y(x) = " plus Term as a
    // term.
    const QString links = Gleichung ? nameY : nameY + u'(' + nameX + u')';
    TermZeichnen(BezCanvas, 10, 12, Fkt[1]->Farbe, links + QStringLiteral(" = ") + Fkt[1]->Term, 12);
}

// ---------------------------------------------------------------------------------------
// Value table

void TfrmLinear4::Tabelle1Click()
{
    Ergaenzen = !Ergaenzen;
    pntTab->Repaint();
}

void TfrmLinear4::Tabelle2Click()
{
    // The explanation opens only when at least one triangle exists.
    if (AnzDreiecke >= 1 && frmErklaerung) {
        // The client area's pixels from the table box's corner, 346 x 336.
        const QImage bild =
            Client->grab(QRect(pntTab->pos(), QSize(346, 336))).toImage().convertToFormat(QImage::Format_RGB32);
        CopyToClipboard(bild);
        frmErklaerung->SetTabellenBild(bild);
        frmErklaerung->exec();
    }
    pntTab->Repaint();
}

void TfrmLinear4::pntTabMouseDown(Qt::MouseButton Button, int, int)
{
    if (Button == Qt::LeftButton)
        Tabelle1Click();
    else if (Button == Qt::RightButton)
        Tabelle2Click();
    pntTab->Repaint();
}

void TfrmLinear4::pntTabPaint()
{
    if (!TabAnzeige || !TabCanvas || !KoordSys || !Fkt[1])
        return;
    Canvas* C = TabCanvas;
    C->FillRect(0, 0, pntTab->width(), pntTab->height());
    TabKopfZeichnen();

    C->Font.Name = QStringLiteral("Arial");
    C->Font.SetSize(12);
    C->Font.Bold = true;
    const int w = pntTab->width();
    // With differences shown, the two value columns move toward the centre: right edges at 140 and
    // 250 instead of 105 and 275.
    const int xArg = Ergaenzen ? 140 : 105;
    const int xFkt = Ergaenzen ? 250 : 275;
    // Each triangle gets a 50-pixel band: for i = 1 the start row is at 27, the end row at 52 and
    // the separator line at 72.
    for (int i = 1; i <= AnzDreiecke && i <= MaxDreiecke; ++i) {
        if (!Dreiecke[i] || !Dreiecke[i]->Gezeichnet)
            continue;
        C->Font.Color = Fkt[1]->Farbe;
        // Row 2i-1 holds the start corner and row 2i the end corner, as DreieckInTabelle wrote
        // them.
        TextRechts(C, xArg, 50 * i - 23, Zahltext(Tab[2 * i - 1]->X));
        TextRechts(C, xFkt, 50 * i - 23, Zahltext(Tab[2 * i - 1]->Y));
        TextRechts(C, xArg, 50 * i + 2, Zahltext(Tab[2 * i]->X));
        TextRechts(C, xFkt, 50 * i + 2, Zahltext(Tab[2 * i]->Y));
        C->MoveTo(15, 50 * i + 22);
        C->LineTo(w - 15, 50 * i + 22);
    }
    if (!Ergaenzen)
        return;
    C->Font.Color = clRed;
    C->Pen.Color = clRed;
    for (int i = 1; i <= AnzDreiecke && i <= MaxDreiecke; ++i) {
        const TDreieck* d = Dreiecke[i];
        if (!d || !d->Gezeichnet)
            continue;
        float ax = 0, ay = 0, ex = 0, ey = 0;
        d->GetPunkte(ax, ay, ex, ey);
        // The brackets enclose both rows of the triangle, with the x difference to their left and
        // the y difference to their right: corners (1, 3) and (2, 5) give 1 and 2.
        KlammerZeichnen(C, 140 - 60, 50 * i - 13, 'L');
        KlammerZeichnen(C, 250 + 10, 50 * i - 13, 'R');
        C->TextOut(25, 50 * i - 11, Zahltext(ex - ax));
        C->TextOut(275, 50 * i - 11, Zahltext(ey - ay));
    }
    C->Pen.Color = clBlack;
}

void TfrmLinear4::KlammerZeichnen(Canvas* C, int X, int Y, char Seite)
{
    // An 'L' bracket reaches 10 pixels to the left of X, an 'R' bracket 10 pixels to the right.
    const int aussen = Seite == 'L' ? X - 10 : X + 10;
    C->Pen.Width = 2;
    C->MoveTo(X, Y);
    C->LineTo(aussen, Y);
    C->LineTo(aussen, Y + 25);
    C->LineTo(X, Y + 25);
    // The pen width goes back to 1 for the next separator lines.
    C->Pen.Width = 1;
}

// ---------------------------------------------------------------------------------------
// Status bar

void TfrmLinear4::StatusTexte()
{
    SBar->SetPanelText(P4Cursor, QStringLiteral("Cursor"));
    SBar->SetPanelText(P4Schritt, QString::number(CursorSchritt) + QStringLiteral("pt"));
    SBar->SetPanelText(P4Punkt, QStringLiteral("Punkt"));
    SBar->SetPanelText(P4Dreieck, QStringLiteral("Dreieck"));
    SBar->SetPanelText(P4Zeichnen, QStringLiteral("Zeichnen"));
    SBar->SetPanelText(P4Modus, AutoModus ? QStringLiteral("Auto") : QStringLiteral("User"));
    SBar->SetPanelText(P4Loeschen, QStringLiteral("Alle löschen"));
    // Panel 8, the last of the nine widths set in createComponents, is emptied.
    SBar->SetPanelText(8, QString());
    StatusFix();
}

void TfrmLinear4::StatusFix()
{
    // The clamp keeps the index within 0 to 600 whatever CursorX holds.
    const bool fix = AktFkt != 0 && Fkt[1] && Fkt[1]->Punkte[std::clamp(CursorX, 0, 600)].Fixpunkt;
    SBar->SetPanelText(P4Fix, fix ? QStringLiteral("fix") : QString());
}

void TfrmLinear4::SBarDrawPanel(Canvas* C, int Panel, const QRect& Rect)
{
    if (AktFkt == 0 || !Fkt[1])
        return;
    C->Font.Name = QStringLiteral("Arial");
    C->Font.Bold = true;
    C->Font.SetSize(Skaliert(12));
    C->TransparentText = false;
    C->Brush = TBrush{clBtnFace, BrushStyle::Solid};
    // These panels are drawn in the function's colour, the rest in black.
    const bool farbig = Panel == P4Schritt || Panel == P4Fix || Panel == P4Zeichnen || Panel == P4Modus ||
                        Panel == P4Loeschen;
    C->Font.Color = farbig ? Fkt[1]->Farbe : clBlack;
    C->TextOut(Rect.left() + 2, Rect.top(), SBar->PanelText(Panel));
}

void TfrmLinear4::SBarMouseDown(Qt::MouseButton Button, int X, int)
{
    if (Button != Qt::LeftButton)
        return;
    // Pixel ranges from the left edge of the bar. Taken with the widths set in createComponents,
    // they lie 2 pixels inside panels 1, 5, 6 and 7: for example 80 to 130 holds 82 to 128.
    if (X >= 82 && X <= 128)
        CursorMenuClick();
    else if (X >= 342 && X <= 438)
        Dreieck1Click();
    else if (X >= 442 && X <= 488)
        Dreieck3Click();
    else if (X >= 492 && X <= 608)
        Dreieck2Click();
}
