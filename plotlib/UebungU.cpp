/*
 * Runs the window of a function-plotting exercise. It lays out a 640-pixel plot box, argument and
 * value read-outs, an equations box, a value table and a status bar, and connects menu items,
 * keys, mouse and status-bar clicks to handlers. FormActivate builds the model held in shared
 * globals: coordinate system, cursor, functions Fkt[1..MaxFkt] and table rows Tab[1..MaxTab].
 * ModellFreigeben frees it on deactivation and destruction, so each activation starts fresh. Every
 * function keeps 601 samples, one per plot column 0..600, each with a value, a row and a Lage
 * letter: N inside, O above, U below, F undefined. Drawing, cursor, fixed points and table all
 * read these samples, and plot coordinates are shifted 20 pixels into the box.
 */
#include <UebungU.h>

// The program's own variants of these units come first on the include path.
#include <EinfuegenU.h>
#include <GlobalU.h>
#include <KoordinatenU.h>
#include <OCursorU.h>
#include <OEingabeU.h>
#include <OKoordinatenU.h>
#include <OTabelleU.h>

#include "Help.h"
#include "Messages.h"
#include "Numbers.h"
#include "PaintBox.h"
#include "Pictures.h"
#include "StatusBar.h"
#include "Text.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

// Size of the client area below the menu bar.
constexpr int ClientBreite = 1016;
constexpr int ClientHoehe = 722;
// Milliseconds per dash of an animated guide line.
constexpr std::uint8_t OrdnerPause = 100;
// Most points one function may have fixed; PunktClick refuses more with a message.
constexpr int MaxFixiert = 20;

const QString Arial = QStringLiteral("Arial");

TFont Schrift(const QString& Name, int Pixel, bool Fett)
{
    TFont f;
    f.Name = Name;
    f.PixelHeight = Pixel;
    f.Bold = Fett;
    return f;
}

// Framed panel with a 1-pixel line, raised or sunken by shadow.
QFrame* Bevel(QWidget* parent, const QString& name, int x, int y, int w, int h, QFrame::Shadow shadow)
{
    auto* b = new QFrame(parent);
    b->setObjectName(name);
    b->setFrameStyle(QFrame::Panel | shadow);
    b->setLineWidth(1);
    b->setGeometry(x, y, w, h);
    return b;
}

// Paint box with a white background.
PaintBox* Box(QWidget* parent, const QString& name, int x, int y, int w, int h)
{
    auto* p = new PaintBox(parent);
    p->setObjectName(name);
    p->setGeometry(x, y, w, h);
    p->Color = clWhite;
    return p;
}

QLabel* Label(QWidget* parent, const QString& name, int x, int y, int w, int h, Qt::Alignment align)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, h);
    l->setAlignment(align);
    return l;
}

// A lowered white read-out panel with a heading and a value, both centred.
QFrame* Anzeige(QWidget* parent, const QString& name, int x, int y, QLabel*& Txt, const QString& TxtName,
                QLabel*& Wert, const QString& WertName)
{
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setLineWidth(1);
    p->setGeometry(x, y, 170, 50);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Qt::white);
    p->setPalette(pal);
    Txt = Label(p, TxtName, 2, 4, 166, 20, Qt::AlignCenter);
    Wert = Label(p, WertName, 2, 26, 166, 20, Qt::AlignCenter);
    return p;
}

// Plot row of the value Y. Rows far outside the plot (a value next to a pole) are held
// at a billion, so they stay integers and still lie outside.
int PixelZeile(float Y)
{
    // Row = Y0 − Y / EinheitY × PixelY, computed in long double. For example, Y0 = 300, EinheitY =
    // 1, PixelY = 30 and Y = 2 give row 240. The clamp comes before rounding, so the conversion to
    // int cannot overflow.
    const long double z = Y0 - (long double)Y / EinheitY * PixelY;
    return int(Round(std::clamp(z, -1e9L, 1e9L)));
}

}  // namespace

int Skaliert(int Punkte)
{
    // A non-positive SchriftFaktor counts as 1. For example, 12 points at factor 0.8 give 9.6,
    // which rounds to 10.
    return int(Round(Punkte * (long double)(SchriftFaktor > 0 ? SchriftFaktor : 1.0f)));
}

TfrmUebung::TfrmUebung(const TStatusKarte& Karte, QWidget* parent) : TForm(parent), karte_(Karte)
{
    createComponents();

    // Paint and mouse callbacks of the three boxes and the status bar go to the member handlers;
    // modifier keys are dropped.
    pntFkt->OnPaint = [this] { pntFktPaint(); };
    pntFkt->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { pntFktMouseDown(b, x, y); };
    pntFkt->OnMouseMove = [this](Qt::KeyboardModifiers, int x, int y) { pntFktMouseMove(x, y); };
    pntFkt->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { pntFktMouseUp(b, x, y); };
    pntTab->OnPaint = [this] { pntTabPaint(); };
    pntTab->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { pntTabMouseDown(b, x, y); };
    pntBez->OnPaint = [this] { pntBezPaint(); };
    pntBez->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { pntBezMouseDown(b, x, y); };
    SBar->OnDrawPanel = [this](Canvas* c, int panel, const QRect& r) { SBarDrawPanel(c, panel, r); };
    SBar->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { SBarMouseDown(b, x, y); };

    // Connects an action to a member handler through a pointer to member.
    const auto bind = [this](QAction* a, void (TfrmUebung::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    bind(menSchliessen, &TfrmUebung::menSchliessenClick);
    bind(Zwischenablage1, &TfrmUebung::Zwischenablage1Click);
    bind(Zwischenablage2, &TfrmUebung::Zwischenablage2Click);
    bind(Bitmap1, &TfrmUebung::Bitmap1Click);
    bind(Bitmap2, &TfrmUebung::Bitmap2Click);
    bind(Drucken, &TfrmUebung::DruckenClick);
    bind(Koordinatensystem, &TfrmUebung::KoordinatensystemClick);
    bind(Eingabe, &TfrmUebung::EingabeClick);
    bind(CursorMenu, &TfrmUebung::CursorMenuClick);
    bind(Punkt, &TfrmUebung::PunktClick);
    bind(FktWechsel, &TfrmUebung::FktWechselClick);
    bind(Ordner1, &TfrmUebung::Ordner1Click);
    bind(Ordner2, &TfrmUebung::Ordner2Click);
    // Ordner3 exists only when the card has an Ergänzen panel.
    if (Ordner3)
        bind(Ordner3, &TfrmUebung::Ordner3Click);
    bind(Funktionen1, &TfrmUebung::Funktionen1Click);
    bind(Funktionen2, &TfrmUebung::Funktionen2Click);
    bind(Tabelle1, &TfrmUebung::Tabelle1Click);
    bind(Tabelle2, &TfrmUebung::Tabelle2Click);
    bind(Tabelle3, &TfrmUebung::Tabelle3Click);
    bind(Hilfe, &TfrmUebung::HilfeClick);
}

TfrmUebung::~TfrmUebung()
{
    // Frees only what FormActivate built; FormDeactivate may already have freed it.
    if (modellAngelegt_)
        ModellFreigeben();
}

void TfrmUebung::createComponents()
{
    // Bold 16-pixel Arial for the form, with clBtnFace as the window colour.
    setFont(ToQFont(Schrift(Arial, 16, true)));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(pal);

    createMenu();
    // The menu's height is measured once all items are added; the client widget starts right below
    // it, and the window gets client plus menu height.
    const int menuHoehe = MainMenu->sizeHint().height();
    MainMenu->setGeometry(0, 0, ClientBreite, menuHoehe);
    SetClientSize(ClientBreite, ClientHoehe + menuHoehe);

    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    Client->setGeometry(0, menuHoehe, ClientBreite, ClientHoehe);
    SetClientWidget(Client, MainMenu);

    bevGrafik = Bevel(Client, QStringLiteral("bevGrafik"), 5, 5, 644, 644, QFrame::Raised);
    pntFkt = Box(Client, QStringLiteral("pntFkt"), 7, 7, 640, 640);

    pnlArg = Anzeige(Client, QStringLiteral("pnlArg"), 660, 5, lblArgTxt, QStringLiteral("lblArgTxt"), lblArg,
                     QStringLiteral("lblArg"));
    pnlFkt = Anzeige(Client, QStringLiteral("pnlFkt"), 840, 5, lblFktTxt, QStringLiteral("lblFktTxt"), lblFkt,
                     QStringLiteral("lblFkt"));

    lblFktBezeichnung = Label(Client, QStringLiteral("lblFktBezeichnung"), 662, 67, 340, 18,
                              Qt::AlignLeft | Qt::AlignVCenter);
    lblFktBezeichnung->setText(QStringLiteral(" Funktionsgleichungen "));
    lblFktBezeichnung->hide();
    bevFktBezeichnungen = Bevel(Client, QStringLiteral("bevFktBezeichnungen"), 660, 85, 350, 200, QFrame::Sunken);
    pntBez = Box(Client, QStringLiteral("pntBez"), 662, 88, 345, 193);

    bevTabelle = Bevel(Client, QStringLiteral("bevTabelle"), 660, 310, 350, 340, QFrame::Sunken);
    pntTab = Box(Client, QStringLiteral("pntTab"), 662, 312, 345, 336);

    SBar = new TStatusBar(Client);
    SBar->setObjectName(QStringLiteral("SBar"));
    // Panel widths come from the card, which also gives the index of each panel role.
    SBar->SetPanelWidths(karte_.Breiten);
}

void TfrmUebung::ClientHoeheSetzen(int Hoehe)
{
    // Uses the menu's real height, so the client area stays directly below the menu bar.
    const int menuHoehe = MainMenu->height();
    SetClientSize(ClientBreite, Hoehe + menuHoehe);
    Client->setGeometry(0, menuHoehe, ClientBreite, Hoehe);
}

void TfrmUebung::createMenu()
{
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    // Keeps the menu bar inside the window, where createComponents measures its height.
    MainMenu->setNativeMenuBar(false);
    MainMenu->setFont(QApplication::font());
    ReleaseOnTrigger(MainMenu);

    // An empty key sequence leaves the action without a shortcut.
    const auto item = [](QAction* a, const QString& name, QKeySequence key = {}) {
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    const auto menu = [](QMenu* m, const QString& name) {
        m->setObjectName(name);
        return m;
    };

    menSchliessen = item(MainMenu->addAction(QStringLiteral("Schließen")), QStringLiteral("menSchliessen"));

    Formular = menu(MainMenu->addMenu(QStringLiteral("F&ormular")), QStringLiteral("Formular"));
    Zwischenablage = menu(Formular->addMenu(QStringLiteral("&Zwischenablage")), QStringLiteral("Zwischenablage"));
    Zwischenablage1 = item(Zwischenablage->addAction(QStringLiteral("&Ganzes Formular")), QStringLiteral("Zwischenablage1"));
    Zwischenablage2 = item(Zwischenablage->addAction(QStringLiteral("&Koordinatensystem")), QStringLiteral("Zwischenablage2"));
    Bitmap = menu(Formular->addMenu(QStringLiteral("&Bitmap (*.JPG)")), QStringLiteral("Bitmap"));
    Bitmap1 = item(Bitmap->addAction(QStringLiteral("&Ganzes Formular")), QStringLiteral("Bitmap1"));
    Bitmap2 = item(Bitmap->addAction(QStringLiteral("&Koordinatensystem")), QStringLiteral("Bitmap2"));
    Drucken = item(Formular->addAction(QStringLiteral("Drucken")), QStringLiteral("Drucken"));

    Koordinatensystem = item(MainMenu->addAction(QStringLiteral("&Koordinatensystem")), QStringLiteral("Koordinatensystem"));
    Eingabe = item(MainMenu->addAction(QStringLiteral("&Funktionen")), QStringLiteral("Eingabe"));

    Steuerung = menu(MainMenu->addMenu(QStringLiteral("&Programmsteuerung")), QStringLiteral("Steuerung"));
    CursorMenu = item(Steuerung->addAction(QStringLiteral("&Cursorschritt: Punkt/Einheit")), QStringLiteral("CursorMenu"),
                      QKeySequence(Qt::Key_F2));
    Punkt = item(Steuerung->addAction(QStringLiteral("&Punkte: Fixieren/Löschen")), QStringLiteral("Punkt"),
                 QKeySequence(Qt::Key_F3));
    FktWechsel = item(Steuerung->addAction(QStringLiteral("&Wechsel der Funktionen")), QStringLiteral("FktWechsel"),
                      QKeySequence(Qt::Key_F4));
    Ordner = menu(Steuerung->addMenu(QStringLiteral("&Ordnerlinien")), QStringLiteral("Ordner"));
    Ordner1 = item(Ordner->addAction(QStringLiteral("&ein/aus")), QStringLiteral("Ordner1"), QKeySequence(Qt::Key_F5));
    Ordner2 = item(Ordner->addAction(QStringLiteral("&Arg => Fkt/Fkt => Arg")), QStringLiteral("Ordner2"),
                   QKeySequence(Qt::SHIFT | Qt::Key_F5));
    // With no Ergänzen panel (index below 0) the item is not created.
    if (karte_.Ergaenzen >= 0)
        Ordner3 = item(Ordner->addAction(QStringLiteral("E&rgänzen")), QStringLiteral("Ordner3"),
                       QKeySequence(Qt::CTRL | Qt::Key_F5));
    Funktionen = menu(Steuerung->addMenu(QStringLiteral("&Anzeige der Funktionen")), QStringLiteral("Funktionen"));
    Funktionen1 = item(Funktionen->addAction(QStringLiteral("&ein/aus")), QStringLiteral("Funktionen1"),
                       QKeySequence(Qt::Key_F6));
    Funktionen2 = item(Funktionen->addAction(QStringLiteral("&Gleichung/Term")), QStringLiteral("Funktionen2"),
                       QKeySequence(Qt::SHIFT | Qt::Key_F6));
    Tabelle = menu(Steuerung->addMenu(QStringLiteral("&Tabelle")), QStringLiteral("Tabelle"));
    Tabelle1 = item(Tabelle->addAction(QStringLiteral("&ein/aus")), QStringLiteral("Tabelle1"), QKeySequence(Qt::Key_F7));
    Tabelle2 = item(Tabelle->addAction(QStringLiteral("&anhängen/löschen")), QStringLiteral("Tabelle2"),
                    QKeySequence(Qt::SHIFT | Qt::Key_F7));
    Tabelle3 = item(Tabelle->addAction(QStringLiteral("ein&fügen/löschen")), QStringLiteral("Tabelle3"),
                    QKeySequence(Qt::CTRL | Qt::Key_F7));

    Hilfe = item(MainMenu->addAction(QStringLiteral("&Hilfe")), QStringLiteral("Hilfe"));
}

// ---------------------------------------------------------------------------------------
// Model life cycle

// Maximised where the screen asks for it before the window appears.
void TfrmUebung::FormShow()
{
    // Maximiert is set by the start window's activation.
    if (Maximiert)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmUebung::FormActivate()
{
    // Any earlier model is freed first, so repeated activation rebuilds from scratch and drops
    // fixed points and table rows.
    ModellFreigeben();
    GlobalInit();
    CapsLockAus();

    // Markers off, first input pending, function switching allowed, no drag in progress.
    ArgMarke = false;
    FktMarke = false;
    ErsteEingabe = true;
    Weiterschalten = true;
    ziehen_ = false;

    // The canvases are fetched again on each activation.
    FktCanvas = pntFkt->GetCanvas();
    BezCanvas = pntBez->GetCanvas();
    TabCanvas = pntTab->GetCanvas();
    lblArg->clear();
    lblFkt->clear();
    for (int i = 1; i <= MaxFkt; ++i)
        SBar->SetPanelText(FktPanel(i), QString());

    // The x values and scale are set up before the functions are created.
    ModusEinrichten();
    KoordSys->XWerteBerechnen();
    SkalaHolen();

    FunktionenAnlegen();

    // The cursor is created after the functions because CursorSetzen reads the current function's
    // samples to find the row in the origin's column.
    Cursor = new TCursor(0, 0, 1);
    CursorSchritt = Cursor->GetSchritt();
    CursorSetzen(X0);

    KoordSys->Zeichnen(FktCanvas);

    lblArgTxt->setText(QStringLiteral("Argument (") + KoordSys->GetNameX() + u')');
    lblFktTxt->setText(QStringLiteral("Funktionswert (") + KoordSys->GetNameY() + u')');
    SetLabelFarbe(lblArg, clBlack);
    SetLabelFarbe(lblFkt, clBlack);
    undefiniertAngezeigt_ = false;

    SBar->SetPanelText(karte_.Cursor, QStringLiteral("Cursor"));
    SBar->SetPanelText(karte_.Schritt, QString::number(CursorSchritt) + QStringLiteral("pt"));
    SBar->SetPanelText(karte_.Punkt, QStringLiteral("Punkt"));
    SBar->SetPanelText(karte_.Ordner, QStringLiteral("Ordner"));
    SBar->SetPanelText(karte_.Richtung, QStringLiteral("Arg => Fkt"));
    SBar->SetPanelText(karte_.Ergaenzen, QStringLiteral("Ergänzen"));
    StatusFixOrdner();

    // Table rows 1..MaxTab start as zeroed rows. modellAngelegt_ is set only after the whole model
    // exists, so the destructor frees only what was built.
    for (int r = 1; r <= MaxTab; ++r)
        Tab[r] = new TTab(0, 0, 0, 0, 0);
    modellAngelegt_ = true;

    lblFktBezeichnung->setText(QStringLiteral(" Funktionsgleichungen "));
    lblFktBezeichnung->hide();

    pntFkt->Repaint();
    pntTab->Repaint();
    pntBez->Repaint();
    SBar->Repaint();
}

void TfrmUebung::FormDeactivate()
{
    // Ends any drag before the model goes, so the model exists only while the window is active.
    MausFreigeben();
    ModellFreigeben();
}

// Each pointer is reset after delete, so a second call (a destructor after deactivation) deletes
// nothing twice.
void TfrmUebung::ModellFreigeben()
{
    modellAngelegt_ = false;
    delete KoordSys;
    KoordSys = nullptr;
    delete Cursor;
    Cursor = nullptr;
    for (int i = 1; i <= MaxFkt; ++i) {
        delete Fkt[i];
        Fkt[i] = nullptr;
    }
    for (int r = 1; r <= MaxTab; ++r) {
        delete Tab[r];
        Tab[r] = nullptr;
    }
}

int TfrmUebung::HilfeKontext() const
{
    return HelpContext;
}

void TfrmUebung::KoordWerteHolen()
{
    // Copies the coordinate system's values into the globals that PixelZeile and the drawing code
    // read.
    KoordSys->GetXWerte(XWerte);
    YMin = KoordSys->GetYMin();
    YMax = KoordSys->GetYMax();
    X0 = KoordSys->GetX0();
    Y0 = KoordSys->GetY0();
    EinheitY = KoordSys->GetEinheitY();
    PixelY = KoordSys->GetPixelY();
}

// ---------------------------------------------------------------------------------------
// Sampling and drawing

void TfrmUebung::FktWerteBerechnen(std::uint8_t Nr)
{
    // Out-of-range numbers, missing functions and inactive functions are left unsampled.
    if (Nr < 1 || Nr > MaxFkt || !Fkt[Nr] || !Fkt[Nr]->Aktiv)
        return;
    for (int i = 0; i <= 600; ++i) {
        TFktPunkt& p = Fkt[Nr]->Punkte[i];
        float y = 0;
        // A failed sample or an infinite or NaN value marks the column F.
        if (!Abtasten(Nr, i, y) || !std::isfinite(y)) {
            // Value and row of an undefined column keep what they were.
            p.Lage = 'F';
            continue;
        }
        p.Y = y;
        p.PixelY = PixelZeile(y);
        // Example: with YMin = −5 and YMax = 5, y = 7 gives O, y = −6 gives U and y = 0 gives N.
        // The row is stored in each of these cases.
        if (y < YMin)
            p.Lage = 'U';
        else if (y > YMax)
            p.Lage = 'O';
        else
            p.Lage = 'N';
    }
}

void TfrmUebung::FktZeichnen(Canvas* C)
{
    // With no current function nothing is drawn and no panel is touched.
    if (AktFkt == 0)
        return;
    for (int i = 1; i <= MaxFkt; ++i) {
        const TFkt* f = Fkt[i];
        if (!f)
            continue;
        // An inactive function loses its panel text; an active one is drawn and named only while
        // FktPanelsBenennen is set.
        if (!f->Aktiv) {
            SBar->SetPanelText(FktPanel(i), QString());
            continue;
        }
        GraphZeichnen(C, std::uint8_t(i));
        if (FktPanelsBenennen)
            SBar->SetPanelText(FktPanel(i), FktPanelText(std::uint8_t(i)));
    }
}

void TfrmUebung::GraphZeichnen(Canvas* C, std::uint8_t Nr)
{
    const TFkt& f = *Fkt[Nr];
    C->Pen.Color = f.Farbe;
    C->Pen.Width = LinienStaerke;
    C->Pen.Style = PenStyle::Solid;
    // Column 0 starts the path; PaarZeichnen then adds columns 1..600 as one run between BeginRun
    // and EndRun.
    C->MoveTo(20, f.Punkte[0].PixelY + 20);
    C->BeginRun();
    for (int j = 1; j <= 600; ++j)
        PaarZeichnen(C, f, j);
    C->EndRun();
}

void TfrmUebung::PaarZeichnen(Canvas* C, const TFkt& F, int J)
{
    // Only an N–N pair draws a full segment. N→O and N→U draw to the top edge (row 20) or bottom
    // edge (row 620). O→N and U→N start at that edge. Every pair with F, and O–U pairs, only move,
    // so no line is drawn. Example: column 100 going N→O draws to (120, 20).
    const char p = F.Punkte[J - 1].Lage;
    const char c = F.Punkte[J].Lage;
    const int x = J + 20;
    const int y = F.Punkte[J].PixelY + 20;
    if (p == 'N' && c == 'N') {
        C->LineTo(x, y);
    } else if (p == 'N' && c == 'O') {
        C->LineTo(x, 20);
    } else if (p == 'O' && c == 'N') {
        C->MoveTo(x, 20);
        C->LineTo(x, y);
    } else if (p == 'N' && c == 'U') {
        C->LineTo(x, 620);
    } else if (p == 'U' && c == 'N') {
        C->MoveTo(x, 620);
        C->LineTo(x, y);
    } else {
        C->MoveTo(x, y);
    }
}

void TfrmUebung::pntFktPaint()
{
    if (!KoordSys || !FktCanvas)
        return;
    // Axes first, then graphs, the cursor only once input has ended, fixed points, markers and
    // extras; later ones cover earlier ones.
    KoordSys->Zeichnen(FktCanvas);
    if (AktFkt == 0 || !Fkt[AktFkt])
        return;
    FktZeichnen(FktCanvas);
    if (EingabeBeendet)
        CursorZeichnen(CursorX);
    FixpunkteZeichnen(FktCanvas);
    MarkenZeichnen(FktCanvas);
    ZusatzZeichnen(FktCanvas);
}

void TfrmUebung::FixpunkteZeichnen(Canvas* C)
{
    for (int i = 1; i <= MaxFkt; ++i) {
        const TFkt* f = Fkt[i];
        if (!f || !f->Aktiv)
            continue;
        for (int j = 0; j <= 600; ++j) {
            const TFktPunkt& p = f->Punkte[j];
            if (!p.Fixpunkt)
                continue;
            // The row is worked out again from the stored value with the current scale instead of
            // using p.PixelY.
            const int zeile = PixelZeile(p.Y);
            PktSetzen(C, j, zeile, f->Farbe, false);
            if (p.Ordnerpunkt) {
                SenkrechteOrdnerlinie(j, zeile, p.Y, f->Farbe, true, 0);
                WaagrechteOrdnerlinie(j, zeile, XWerte[j], f->Farbe, false, 0);
            }
        }
    }
}

void TfrmUebung::FreiePunkteZeichnen(Canvas* C, const TFkt& F)
{
    for (int j = 0; j <= 600; ++j) {
        const TFktPunkt& p = F.Punkte[j];
        if (!p.Fixpunkt)
            continue;
        // Uses FixPixelY, the row stored with the point, instead of one worked out from its value.
        PktSetzen(C, j, p.FixPixelY, F.Farbe, false);
        if (p.Ordnerpunkt) {
            SenkrechteOrdnerlinie(j, p.FixPixelY, p.Y, F.Farbe, true, 0);
            WaagrechteOrdnerlinie(j, p.FixPixelY, XWerte[j], F.Farbe, false, 0);
        }
    }
}

void TfrmUebung::FreiePunkteVerbinden(Canvas* C, const TFkt& F)
{
    // Points are collected in column order; fewer than two draws nothing.
    QVector<QPoint> punkte;
    for (int j = 0; j <= 600; ++j)
        if (F.Punkte[j].Fixpunkt)
            punkte.append(QPoint(j + 20, F.Punkte[j].FixPixelY + 20));
    if (punkte.size() < 2)
        return;
    C->Pen.Color = F.Farbe;
    C->Pen.Width = LinienStaerke;
    C->Pen.Style = PenStyle::Solid;
    C->Polyline(punkte);
}

void TfrmUebung::FreierCursorSchritt(int Key, int& Spalte, int& Zeile)
{
    switch (Key) {
    case Qt::Key_Left: Spalte -= CursorSchritt; break;
    case Qt::Key_Right: Spalte += CursorSchritt; break;
    case Qt::Key_Up: Zeile -= CursorSchritt; break;
    case Qt::Key_Down: Zeile += CursorSchritt; break;
    default: break;
    }
    // Example: column 598 with step 5 and Key_Right gives 603, which beeps and is clamped to 600.
    if (Spalte < 0 || Spalte > 600 || Zeile < 0 || Zeile > 600)
        Beep();
    Spalte = std::clamp(Spalte, 0, 600);
    Zeile = std::clamp(Zeile, 0, 600);
}

// ---------------------------------------------------------------------------------------
// After the dialogs

void TfrmUebung::EingabeClick()
{
    // Markers go before the dialog unless MarkenBleiben keeps them.
    if (!MarkenBleiben)
        MarkenLoeschen();
    EingabeDialogZeigen();
    SBar->Repaint();
    FunktionenUebernehmen();
}

void TfrmUebung::FarbenUebernehmen()
{
    if (AktFkt == 0 || !Fkt[AktFkt])
        return;
    AktFarbe = Fkt[AktFkt]->Farbe;
    SetLabelFarbe(lblArg, AktFarbe);
    SetLabelFarbe(lblFkt, AktFarbe);
    // Each table row takes the current colour of its function, as long as that function exists.
    for (int r = 1; r <= AnzTab; ++r)
        if (Tab[r]->FktNr >= 1 && Tab[r]->FktNr <= MaxFkt && Fkt[Tab[r]->FktNr])
            Tab[r]->Farbe = Fkt[Tab[r]->FktNr]->Farbe;
}

void TfrmUebung::FunktionenUebernehmen()
{
    if (!KoordSys)
        return;
    for (std::uint8_t i = 1; i <= MaxFkt; ++i) {
        // Inactive or changed functions lose their table rows and fixed and guide marks before
        // resampling.
        if (!Fkt[i]->Aktiv || Fkt[i]->Geaendert) {
            TabFktLoeschen(i);
            MarkierungenLoeschen(i);
        }
    }
    // With a current function, every function is resampled, colours are taken over and the cursor
    // is placed again.
    if (AktFkt != 0) {
        for (std::uint8_t i = 1; i <= MaxFkt; ++i)
            FktWerteBerechnen(i);
        FarbenUebernehmen();
        Cursor->GetPos(CursorX, CursorY);
        // Moved to the origin's column, the cursor still sits on the graph.
        CursorSetzen(AktFktAktiv ? CursorX : X0);
        SBar->SetPanelText(FktPanel(AktFkt), FktPanelText(AktFkt));
        CursorZeichnen(CursorX);
        if (!MarkenBleiben)
            MarkenLoeschen();
        StatusFixOrdner();
        SBar->Repaint();
        pntFkt->Repaint();
        pntTab->Repaint();
        pntBez->Repaint();
    } else {
        // With no current function, the function panels and read-outs are emptied.
        for (int i = 1; i <= MaxFkt; ++i)
            SBar->SetPanelText(FktPanel(i), QString());
        StatusFixOrdner();
        SBar->Repaint();
        pntFkt->Repaint();
        pntTab->Repaint();
        pntBez->Repaint();
        lblArg->clear();
        lblFkt->clear();
    }
}

void TfrmUebung::KoordinatensystemClick()
{
    if (KoordinatenDialogZeigen())
        KoordinatenUebernehmen();
}

bool TfrmUebung::KoordinatenDialogZeigen()
{
    if (!frmKoordinaten)
        return false;
    frmKoordinaten->exec();
    // The result is KoordOk as the modal dialog leaves it.
    return KoordOk;
}

void TfrmUebung::KoordinatenUebernehmen()
{
    if (!KoordSys)
        return;
    MarkenLoeschen();
    KoordSys->XWerteBerechnen();
    SkalaHolen();
    // The step goes back to one pixel because the old step may be the pixel width of a unit of the
    // old scale.
    Cursor->SetSchritt(1);
    CursorSchritt = 1;
    SBar->SetPanelText(karte_.Schritt, QStringLiteral("1pt"));
    if (AktFkt != 0) {
        for (std::uint8_t i = 1; i <= MaxFkt; ++i) {
            // Each function is resampled for the new scale, and its fixed, guide and table marks
            // are cleared.
            FktWerteBerechnen(i);
            MarkierungenLoeschen(i);
        }
    }
    // The cursor goes to the origin's column, on the graph of the current function.
    CursorSetzen(X0);
    TabLeeren();
    StatusFixOrdner();
    SBar->Repaint();
    pntFkt->Repaint();
    pntTab->Repaint();
    // The equations box is repainted only when BezNachKoordinaten is set.
    if (BezNachKoordinaten)
        pntBez->Repaint();
}

void TfrmUebung::MarkierungenLoeschen(std::uint8_t Nr)
{
    TFkt* f = Fkt[Nr];
    if (!f)
        return;
    // Clears fixed, guide and table flags on all 601 samples and sets the fixed count to zero.
    for (TFktPunkt& p : f->Punkte) {
        p.Fixpunkt = false;
        p.Ordnerpunkt = false;
        p.InTabelle = false;
    }
    f->Fixiert = 0;
}

void TfrmUebung::menSchliessenClick()
{
    close();
}

// ---------------------------------------------------------------------------------------
// Cursor

QString TfrmUebung::Zahltext(float Wert)
{
    // FormatFixed never gives a value that rounds to zero a sign, minus zero included.
    return Ersetzen(QStringLiteral("-"), QString(QChar(EnDash)), FormatFixed(Wert, 3));
}

int TfrmUebung::CursorZeile(int Spalte) const
{
    // With no current function the cursor sits on the origin row Y0.
    if (AktFkt == 0 || !Fkt[AktFkt])
        return Y0;
    const TFktPunkt& p = Fkt[AktFkt]->Punkte[CursorProbe(Spalte)];
    // O puts the cursor on the top row 0 and U on the bottom row 600. F keeps the cursor's present
    // row, or Y0 without a cursor. N uses the sample's row.
    switch (p.Lage) {
    case 'O': return 0;
    case 'U': return 600;
    case 'F': {
        int x = X0;
        int y = Y0;
        if (Cursor)
            Cursor->GetPos(x, y);
        return y;
    }
    default: return p.PixelY;
    }
}

void TfrmUebung::CursorSetzen(int Spalte)
{
    // The position is read back into CursorX and CursorY, which the other handlers use.
    Spalte = std::clamp(Spalte, 0, 600);
    Cursor->SetPos(Spalte, CursorZeile(Spalte));
    Cursor->GetPos(CursorX, CursorY);
}

void TfrmUebung::CursorZeichnen(int Spalte)
{
    if (AktFkt == 0 || !Fkt[AktFkt] || !Cursor || !FktCanvas)
        return;
    const TFkt* f = Fkt[AktFkt];
    const int probe = CursorProbe(Spalte);
    const TFktPunkt& p = f->Punkte[probe];
    // The argument read-out shows the sample's x value in every case.
    lblArg->setText(Zahltext(XWerte[probe]));
    if (p.Lage == 'F') {
        // Not defined here: a red mark on the x axis and no value.
        Cursor->Zeichnen(FktCanvas, Spalte, p.PixelY, clRed, 'F');
        SetLabelFarbe(lblArg, f->Farbe);
        SetLabelFarbe(lblFkt, clRed);
        lblFkt->setText(QStringLiteral("nicht definiert"));
        undefiniertAngezeigt_ = true;
        return;
    }
    Cursor->Zeichnen(FktCanvas, Spalte, p.PixelY, f->Farbe, p.Lage);
    // The read-out colours set for an undefined point are restored once, at the next defined
    // point.
    if (undefiniertAngezeigt_) {
        SetLabelFarbe(lblArg, f->Farbe);
        SetLabelFarbe(lblFkt, f->Farbe);
        undefiniertAngezeigt_ = false;
    }
    lblFkt->setText(Werttext(p.Y));
}

void TfrmUebung::StatusFixOrdner()
{
    QString fix;
    QString ordner;
    if (AktFkt != 0 && Fkt[AktFkt]) {
        const TFktPunkt& p = Fkt[AktFkt]->Punkte[CursorProbe(std::clamp(CursorX, 0, 600))];
        // Both panels stay empty unless the cursor's sample is fixed. The guide panel then offers
        // aus when guide lines are on and ein when they are off.
        if (p.Fixpunkt) {
            fix = QStringLiteral("fix");
            ordner = p.Ordnerpunkt ? QStringLiteral("aus") : QStringLiteral("ein");
        }
    }
    SBar->SetPanelText(karte_.Fix, fix);
    SBar->SetPanelText(karte_.OrdnerAn, ordner);
}

namespace {
// The read-outs of the cursor in column Spalte, its mark left out: the repaint that ends a
// cursor action draws the mark on a fresh surface.
void AnzeigeNachfuehren(TfrmUebung* F, int Spalte)
{
    // Saves the canvas target and detaches it; the destructor puts it back on every way out of the
    // function.
    struct Ziel {
        QImage* Bild = FktCanvas ? FktCanvas->Target() : nullptr;
        ~Ziel()
        {
            if (Bild)
                FktCanvas->SetTarget(Bild);
        }
    } ziel;
    if (ziel.Bild)
        FktCanvas->SetTarget(nullptr);
    F->CursorZeichnen(Spalte);
}
}  // namespace

void TfrmUebung::CursorAktionBeenden()
{
    // Ends every cursor action: status panels updated, guide display flag cleared, plot repainted.
    StatusFixOrdner();
    OrdnerAnzeige = false;
    pntFkt->Repaint();
}

void TfrmUebung::MarkenLoeschen()
{
    ArgMarke = false;
    FktMarke = false;
}

void TfrmUebung::FormKeyDown(int Key, Qt::KeyboardModifiers)
{
    if (!KoordSys)
        return;
    // With no current function a key only repaints.
    if (AktFkt == 0) {
        pntFkt->Repaint();
        return;
    }
    if (!MarkenBleiben)
        MarkenLoeschen();
    Cursor->GetPos(CursorX, CursorY);
    int spalte = CursorX;
    // Left and right move by CursorSchritt and beep at an edge. Example: column 3, step 5, Left
    // gives −2, a beep and column 0. Other keys place the cursor again in the same column.
    if (Key == Qt::Key_Left) {
        spalte = CursorX - CursorSchritt;
        if (spalte < 0) {
            Beep();
            spalte = 0;
        }
    } else if (Key == Qt::Key_Right) {
        spalte = CursorX + CursorSchritt;
        if (spalte > 600) {
            Beep();
            spalte = 600;
        }
    }
    CursorSetzen(spalte);
    AnzeigeNachfuehren(this, CursorX);
    CursorAktionBeenden();
}

void TfrmUebung::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // F1 goes to the base class; all other keys are accepted, so they do not travel to the parent.
    case Qt::Key_F1:
        TForm::keyPressEvent(event);
        return;
    // A modifier alone is part of a shortcut, not a key of its own.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        event->accept();
        return;
    default:
        FormKeyDown(event->key(), event->modifiers());
        event->accept();
    }
}

void TfrmUebung::CursorMenuClick()
{
    if (!Cursor)
        return;
    // Switches between one pixel and the pixel width of one x unit.
    Cursor->SetSchritt(Cursor->GetSchritt() == 1 ? KoordSys->GetPixelX() : 1);
    CursorSchritt = Cursor->GetSchritt();
    SBar->SetPanelText(karte_.Schritt, QString::number(CursorSchritt) + QStringLiteral("pt"));
    SBar->Repaint();
}

std::uint8_t TfrmUebung::NaechsteFkt(std::uint8_t Nr) const
{
    // Searches cyclically from Nr + 1 and never tests Nr itself. Example: with MaxFkt = 4 and Nr =
    // 3 the order is 4, 1, 2. Nr is returned when no other function is active.
    for (int j = 1; j < MaxFkt; ++j) {
        const int n = (Nr - 1 + j) % MaxFkt + 1;
        if (Fkt[n] && Fkt[n]->Aktiv)
            return std::uint8_t(n);
    }
    return Nr;
}

QString TfrmUebung::FktPanelText(std::uint8_t Nr) const
{
    return QString(KoordSys->GetNameY()) + QString::number(Nr);
}

int TfrmUebung::FktPanel(int Nr) const
{
    // Example: ErsteFkt = 5 puts function 2 on panel 6. The result is −1 when the card has no
    // function panels or Nr is out of range.
    return karte_.ErsteFkt < 0 || Nr < 1 || Nr > MaxFkt ? -1 : karte_.ErsteFkt + Nr - 1;
}

int TfrmUebung::PanelFkt(int Panel) const
{
    const int nr = Panel - karte_.ErsteFkt + 1;
    // Inverse of FktPanel: panel 6 with ErsteFkt = 5 gives 2. The result is 0 for a panel that is
    // not a function panel.
    return karte_.ErsteFkt < 0 || nr < 1 || nr > MaxFkt ? 0 : nr;
}

void TfrmUebung::FktWechselClick()
{
    if (AktFkt == 0 || !Cursor)
        return;
    if (!MarkenBleiben)
        MarkenLoeschen();
    Cursor->GetPos(CursorX, CursorY);
    // FunktionWaehlen clears Weiterschalten, so the function it has chosen stays current here.
    if (Weiterschalten)
        AktFkt = NaechsteFkt(AktFkt);
    SBar->SetPanelText(FktPanel(AktFkt), FktPanelText(AktFkt));
    AktFarbe = Fkt[AktFkt]->Farbe;
    SetLabelFarbe(lblArg, AktFarbe);
    SetLabelFarbe(lblFkt, AktFarbe);
    CursorSetzen(CursorX);
    CursorZeichnen(CursorX);
    StatusFixOrdner();
    SBar->Repaint();
}

void TfrmUebung::FunktionWaehlen(std::uint8_t Nr)
{
    if (Nr < 1 || Nr > MaxFkt || !Fkt[Nr])
        return;
    // Choosing an inactive or already current function changes nothing; otherwise FktWechselClick
    // updates panels, colours and cursor.
    Weiterschalten = false;
    const std::uint8_t vorher = AktFkt;
    if (Fkt[Nr]->Aktiv)
        AktFkt = Nr;
    if (AktFkt != vorher)
        FktWechselClick();
    Weiterschalten = true;
}

void TfrmUebung::SetLabelFarbe(QLabel* Label, TColor Farbe)
{
    QPalette pal = Label->palette();
    pal.setColor(QPalette::WindowText, ToQColor(Farbe));
    Label->setPalette(pal);
}

// ---------------------------------------------------------------------------------------
// Fixed points

void TfrmUebung::PktSetzen(Canvas* C, int Spalte, int Zeile, TColor Farbe, bool MitCursor)
{
    // With MitCursor the cursor is drawn before and after the cross.
    if (MitCursor)
        CursorZeichnen(CursorX);
    C->Pen.Color = Farbe;
    C->Pen.Width = 1;
    C->Pen.Style = PenStyle::Solid;
    const int x = Spalte + 20;
    const int y = Zeile + 20;
    const auto linie = [C](int x1, int y1, int x2, int y2) {
        C->MoveTo(x1, y1);
        C->LineTo(x2, y2);
    };
    // The cross is centred at (column + 20, row + 20). LinienStaerke 2 gives two-pixel arms
    // reaching ±7, 3 gives three-pixel arms from −8 to +9, and any other value gives single-pixel
    // arms from −5 to +6.
    switch (LinienStaerke) {
    case 2:
        linie(x - 7, y - 1, x + 7, y - 1);
        linie(x - 7, y, x + 7, y);
        linie(x, y - 7, x, y + 7);
        linie(x - 1, y - 7, x - 1, y + 7);
        break;
    case 3:
        for (int d = -1; d <= 1; ++d) {
            linie(x - 8, y + d, x + 9, y + d);
            linie(x + d, y - 8, x + d, y + 9);
        }
        break;
    default:
        linie(x - 5, y, x + 6, y);
        linie(x, y - 5, x, y + 6);
        break;
    }
    if (MitCursor)
        CursorZeichnen(CursorX);
}

void TfrmUebung::PunktClick()
{
    if (AktFkt == 0 || !Cursor)
        return;
    Cursor->GetPos(CursorX, CursorY);
    TFkt* f = Fkt[AktFkt];
    TFktPunkt& p = f->Punkte[CursorProbe(CursorX)];
    // Only a defined sample inside the plot (N) can be fixed or released; other samples just
    // repaint.
    if (p.Lage == 'N') {
        const int n = f->Fixiert;
        if (p.Fixpunkt) {
            p.Fixpunkt = false;
            p.Ordnerpunkt = false;
            // Releasing a point also removes it from the value table.
            if (p.InTabelle)
                TabPunktLoeschen();
            SBar->SetPanelText(karte_.Fix, QString());
            SBar->SetPanelText(karte_.OrdnerAn, QString());
            f->Fixiert = std::uint8_t(n - 1);
        } else if (n >= MaxFixiert) {
            Beep();
            ShowMessage(MsgKind::Information, FixGrenzeText);
            return;
        } else {
            PktSetzen(FktCanvas, CursorX, CursorY, f->Farbe, true);
            p.Fixpunkt = true;
            SBar->SetPanelText(karte_.Fix, QStringLiteral("fix"));
            SBar->SetPanelText(karte_.OrdnerAn, QStringLiteral("ein"));
            f->Fixiert = std::uint8_t(n + 1);
        }
    }
    SBar->Repaint();
    pntFkt->Repaint();
    pntTab->Repaint();
}

// ---------------------------------------------------------------------------------------
// Mouse on the plot box

void TfrmUebung::pntFktMouseDown(Qt::MouseButton Button, int X, int)
{
    if (AktFkt == 0 || !Cursor)
        return;
    if (MausLoeschtMarken)
        MarkenLoeschen();
    // Left starts a drag and moves the cursor to column X − 20 within 0..600, so X = 15 gives 0
    // and X = 300 gives 280.
    if (Button == Qt::LeftButton) {
        ziehen_ = true;
        CursorSetzen(std::clamp(X, 20, 620) - 20);
        AnzeigeNachfuehren(this, CursorX);
        CursorAktionBeenden();
    } else if (Button == Qt::RightButton) {
        // PunktClick returns without repainting when the limit is reached, so the count shows
        // whether a repaint is still owed.
        const int vorher = pntFkt->RepaintCount();
        PunktClick();
        if (pntFkt->RepaintCount() == vorher)
            pntFkt->Repaint();
    } else {
        pntFkt->Repaint();
    }
}

void TfrmUebung::pntFktMouseMove(int X, int)
{
    if (AktFkt == 0 || !Cursor)
        return;
    // Only a drag moves the cursor; the pointer is held inside the plot box meanwhile.
    if (ziehen_) {
        if (MausLoeschtMarken)
            MarkenLoeschen();
        pntFkt->setCursor(Qt::PointingHandCursor);
        MausBegrenzen();
        CursorSetzen(std::clamp(X, 20, 620) - 20);
        AnzeigeNachfuehren(this, CursorX);
        // The common ending repaints the plot box.
        CursorAktionBeenden();
        return;
    }
    // Only drawing made since the last repaint (the switched cursor) is cleared.
    if (pntFkt->DrawnSinceRepaint())
        pntFkt->Repaint();
}

void TfrmUebung::pntFktMouseUp(Qt::MouseButton, int, int)
{
    MausFreigeben();
}

void TfrmUebung::MausBegrenzen()
{
    if (!ziehen_)
        return;
    // A window that lost the mouse to another window keeps no hold on it.
    QWidget* modal = QApplication::activeModalWidget();
    // Lets the mouse go when the window is inactive or another modal window is open.
    if (!isActiveWindow() || (modal && modal != this)) {
        MausFreigeben();
        return;
    }
    // 630 pixels from the box's corner: enough to reach the last plot column.
    const QRect box(pntFkt->mapToGlobal(QPoint(0, 0)), QSize(630, 630));
    QScreen* s = screen();
    const QPoint p = QCursor::pos(s);
    // Clamps the global pointer position into the box; the pointer is moved only when it was
    // outside.
    const QPoint q(std::clamp(p.x(), box.left(), box.right()), std::clamp(p.y(), box.top(), box.bottom()));
    if (q != p)
        QCursor::setPos(s, q);
}

void TfrmUebung::MausFreigeben()
{
    ziehen_ = false;
    pntFkt->unsetCursor();
}

void TfrmUebung::changeEvent(QEvent* event)
{
    // Losing activation ends any drag.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        MausFreigeben();
    TForm::changeEvent(event);
}

bool TfrmUebung::event(QEvent* event)
{
    // A modal window blocking this one also ends a drag.
    if (event->type() == QEvent::WindowBlocked)
        MausFreigeben();
    return TForm::event(event);
}

// ---------------------------------------------------------------------------------------
// Guide lines and markers

void TfrmUebung::SenkrechteOrdnerlinie(int Spalte, int Zeile, float Y, TColor Farbe, bool ZumPunkt,
                                        std::uint8_t Pause)
{
    // The line runs between the point's row and the x axis row Y0, upper end first. The letter
    // passed depends on both ZumPunkt and the sign of Y.
    if (Y >= 0)
        LinieSenkrecht(FktCanvas, Zeile + 20, Y0 + 20, Spalte + 20, Farbe, ZumPunkt ? 'O' : 'U', Pause);
    else
        LinieSenkrecht(FktCanvas, Y0 + 20, Zeile + 20, Spalte + 20, Farbe, ZumPunkt ? 'U' : 'O', Pause);
}

void TfrmUebung::WaagrechteOrdnerlinie(int Spalte, int Zeile, float X, TColor Farbe, bool ZumPunkt,
                                        std::uint8_t Pause)
{
    // The line runs between the y axis column X0 and the point's column, left end first. The
    // letter passed depends on both ZumPunkt and the sign of X.
    if (X >= 0)
        LinieWaagrecht(FktCanvas, X0 + 20, Spalte + 20, Zeile + 20, Farbe, ZumPunkt ? 'L' : 'R', Pause);
    else
        LinieWaagrecht(FktCanvas, Spalte + 20, X0 + 20, Zeile + 20, Farbe, ZumPunkt ? 'R' : 'L', Pause);
}

void TfrmUebung::Ordner1Click()
{
    if (AktFkt == 0 || !Cursor)
        return;
    Cursor->GetPos(CursorX, CursorY);
    TFkt* f = Fkt[AktFkt];
    TFktPunkt& p = f->Punkte[CursorProbe(CursorX)];
    // Guide lines need a fixed point; a second call on a point with guide lines switches them off.
    if (!p.Fixpunkt) {
        ShowMessage(MsgKind::Information, QStringLiteral("Der Punkt muss zuerst fixiert werden!"));
    } else if (p.Ordnerpunkt) {
        p.Ordnerpunkt = false;
        SBar->SetPanelText(karte_.OrdnerAn, QStringLiteral("ein"));
    } else {
        OrdnerAnzeige = true;
        const int c = CursorX;
        const int r = CursorY;
        const float x = XWerte[CursorProbe(c)];
        const float y = p.Y;
        const TColor farbe = f->Farbe;
        const auto argMarkeSetzen = [&] {
            // The argument marker sits 12 pixels right of the column: below the axis (Y0 + 22) for
            // y ≥ 0, above it (Y0 + 5) otherwise.
            ArgMarkeX = c + 12;
            ArgMarkeY = y >= 0 ? Y0 + 22 : Y0 + 5;
        };
        const auto fktMarkeSetzen = [&] {
            FktMarkeX = x >= 0 ? X0 + 2 : X0 + 21;
            FktMarkeY = r + 29;
        };
        // W draws the horizontal line toward the point first, then the vertical line to the axis;
        // every other direction does the reverse. The first marker is shown before drawing and the
        // second after.
        if (OrdnerRichtung == 'W') {
            fktMarkeSetzen();
            FktMarke = true;
            // The repaint puts the first marker on a fresh plot before the animated lines are
            // drawn over it.
            pntFkt->Repaint();
            WaagrechteOrdnerlinie(c, r, x, farbe, true, OrdnerPause);
            SenkrechteOrdnerlinie(c, r, y, farbe, false, OrdnerPause);
            argMarkeSetzen();
            ArgMarke = true;
        } else {
            argMarkeSetzen();
            ArgMarke = true;
            pntFkt->Repaint();
            SenkrechteOrdnerlinie(c, r, y, farbe, true, OrdnerPause);
            fktMarkeSetzen();
            WaagrechteOrdnerlinie(c, r, x, farbe, false, OrdnerPause);
            FktMarke = true;
        }
        p.Ordnerpunkt = true;
        SBar->SetPanelText(karte_.OrdnerAn, QStringLiteral("aus"));
    }
    SBar->Repaint();
    pntFkt->Repaint();
}

void TfrmUebung::Ordner2Click()
{
    if (AktFkt == 0)
        return;
    // Switches between W and S; S is shown as Arg => Fkt.
    OrdnerRichtung = OrdnerRichtung == 'W' ? 'S' : 'W';
    SBar->SetPanelText(karte_.Richtung, OrdnerRichtung == 'S' ? QStringLiteral("Arg => Fkt") : QStringLiteral("Fkt => Arg"));
    SBar->Repaint();
}

void TfrmUebung::MarkenZeichnen(Canvas* C)
{
    if (AktFkt == 0 || !Fkt[AktFkt])
        return;
    const TColor farbe = Fkt[AktFkt]->Farbe;
    const QString tahoma = QStringLiteral("Tahoma");
    // A white box behind each label; the Fkt label is turned 90 degrees.
    C->Brush.Color = clWhite;
    C->Brush.Style = BrushStyle::Solid;
    if (ArgMarke) {
        C->FillRect(ArgMarkeX, ArgMarkeY + 3, ArgMarkeX + 18, ArgMarkeY + 14);
        TextGedreht(C, ArgMarkeX, ArgMarkeY, 0, 12, farbe, QStringLiteral("Arg"), tahoma);
    }
    if (FktMarke) {
        C->FillRect(FktMarkeX + 3, FktMarkeY - 16, FktMarkeX + 13, FktMarkeY);
        TextGedreht(C, FktMarkeX, FktMarkeY, 90, 12, farbe, QStringLiteral("Fkt"), tahoma);
    }
}

// ---------------------------------------------------------------------------------------
// Value table

void TfrmUebung::Tabelle1Click()
{
    TabAnzeige = !TabAnzeige;
    // Switching off with rows present asks first; answering No keeps the table shown.
    if (!TabAnzeige && AnzTab > 0) {
        if (!AskYesNo(TabelleLoeschenFrage, MsgKind::Plain, QStringLiteral("Tabelle löschen"))) {
            TabAnzeige = true;
            return;
        }
    }
    if (!TabAnzeige)
        TabLeeren();
    pntTab->Repaint();
}

void TfrmUebung::Tabelle2Click()
{
    // Appending reports an unfixed point without telling whether it is undefined; inserting via
    // menu or mouse tells.
    TabelleBefehl(TabModus::Anhaengen, 0, false);
}

void TfrmUebung::Tabelle3Click()
{
    TabelleBefehl(TabModus::Einfuegen, 0, true);
}

void TfrmUebung::TabelleMausClick(TabModus Modus, std::uint8_t Zeile)
{
    TabelleBefehl(Modus, Zeile, true);
}

void TfrmUebung::TabelleBefehl(TabModus Modus, std::uint8_t Zeile, bool UndefiniertMelden)
{
    if (AktFkt == 0 || !Cursor)
        return;
    // While the table is hidden, commands only repaint it.
    if (!TabAnzeige) {
        pntTab->Repaint();
        return;
    }
    Cursor->GetPos(CursorX, CursorY);
    const TFktPunkt& p = Fkt[AktFkt]->Punkte[CursorProbe(CursorX)];
    // The order of checks is: not fixed gives a message, already in the table removes it, a full
    // table gives a message, otherwise the point is added when PunktNeu agrees.
    if (!p.Fixpunkt) {
        ShowMessage(MsgKind::Information, UndefiniertMelden && p.Lage == 'F'
                                              ? QStringLiteral("Der Punkt existiert nicht!")
                                              : QStringLiteral("Der Punkt muss zuerst fixiert werden!"));
    } else if (p.InTabelle) {
        TabPunktLoeschen();
    } else if (AnzTab >= MaxTab) {
        ShowMessage(MsgKind::Information,
                    QStringLiteral("Es können keine weiteren Werte in die Tabelle eingetragen werden!"));
        return;
    } else if (PunktNeu()) {
        if (Modus == TabModus::Anhaengen) {
            TabAnhaengen();
        } else if (Zeile != 0) {
            TabEinfuegen(Zeile);
        } else {
            // Without a given row the insert dialog chooses one; EinfZeile still 0 afterwards
            // inserts nothing.
            EinfZeile = 0;
            if (frmEinfuegen)
                frmEinfuegen->exec();
            if (EinfZeile != 0)
                TabEinfuegen(EinfZeile);
        }
    }
    pntTab->Repaint();
}

void TfrmUebung::pntTabMouseDown(Qt::MouseButton Button, int, int Y)
{
    if (Button == Qt::LeftButton) {
        Tabelle1Click();
        return;
    }
    if (Button != Qt::RightButton)
        return;
    // Below the last row the click appends; on a row it inserts at that row; −1 (the header) does
    // nothing.
    const int zeile = TabZeileBei(Y);
    if (zeile < 0)
        return;
    if (zeile == 0)
        TabelleMausClick(TabModus::Anhaengen, 0);
    else
        TabelleMausClick(TabModus::Einfuegen, std::uint8_t(zeile));
    pntTab->Repaint();
}

int TfrmUebung::TabZeileBei(int Y) const
{
    // Rows are 19 pixels apart. Row 1 covers 20..48 and row k covers 30 + 19(k − 1)..48 + 19(k −
    // 1); neighbouring ranges overlap and the lowest row wins. Example: AnzTab = 3 and Y = 60 fail
    // the first two tests and match row 2 (49..67). Any Y below 20 gives −1.
    if (Y > AnzTab * 19 + 29)
        return 0;
    if (Y >= 20 && Y <= 48)
        return 1;
    for (int k = 2; k <= 15; ++k)
        if (Y >= 30 + 19 * (k - 1) && Y <= 48 + 19 * (k - 1))
            return k;
    return -1;
}

void TfrmUebung::pntTabPaint()
{
    if (!TabAnzeige || !TabCanvas || !KoordSys)
        return;
    Canvas* C = TabCanvas;
    C->FillRect(0, 0, pntTab->width(), pntTab->height());
    TabKopfZeichnen();
    C->Font.Name = Arial;
    C->Font.SetSize(12);
    for (int r = 1; r <= AnzTab; ++r) {
        const int nr = Tab[r]->FktNr;
        // The function's current colour is used while it exists, the row's stored colour
        // otherwise.
        C->Font.Color = nr >= 1 && nr <= MaxFkt && Fkt[nr] ? Fkt[nr]->Farbe : Tab[r]->Farbe;
        // Row r is drawn at y = 19r + 10, with both values right-aligned at x 110 and 290.
        TextRechts(C, 110, 19 * r + 10, Zahltext(Tab[r]->X));
        TextRechts(C, 290, 19 * r + 10, Zahltext(Tab[r]->Y));
    }
}

void TfrmUebung::TabKopfZeichnen()
{
    Canvas* C = TabCanvas;
    const int w = pntTab->width();
    const int h = pntTab->height();
    C->Font.Name = Arial;
    C->Font.SetSize(Skaliert(TabKopfGroesse));
    C->Font.Bold = true;
    C->Font.Color = clBlack;
    C->Pen.Color = clBlack;
    C->Pen.Width = 1;
    C->Pen.Style = PenStyle::Solid;
    C->MoveTo(5, 20);
    C->LineTo(w - 5, 20);
    C->MoveTo(w / 2, 0);
    C->LineTo(w / 2, h);
    const QString A = QStringLiteral("Argument: ") + KoordSys->GetNameX() + u' ' + KoordSys->GetMassX();
    const QString F = QStringLiteral("Funktionswert: ") + KoordSys->GetNameY() + u' ' + KoordSys->GetMassY();
    // The font shrinks by one size, once, when the value heading reaches half the box width.
    if (C->TextWidth(F) >= w / 2)
        C->Font.SetSize(C->Font.Size() - 1);
    // Example: a text height of 14 gives y = (10 − 14) / 2 + 4 = 2. Each heading is centred in a
    // 180-pixel span, the second one starting 170 pixels right.
    const int y = (10 - C->TextHeight(A)) / 2 + 4;
    C->TextOut((180 - C->TextWidth(A)) / 2, y, A);
    C->TextOut((180 - C->TextWidth(F)) / 2 + 170, y, F);
}

// ---------------------------------------------------------------------------------------
// Equations box

void TfrmUebung::Funktionen1Click()
{
    FktAnzeige = !FktAnzeige;
    lblFktBezeichnung->setVisible(FktAnzeige);
    pntBez->Repaint();
}

void TfrmUebung::Funktionen2Click()
{
    // The wording switches only while the equations box is shown; the repaint happens either way.
    if (FktAnzeige) {
        GleichungAnzeige = !GleichungAnzeige;
        lblFktBezeichnung->setText(GleichungAnzeige ? QStringLiteral(" Funktionsgleichungen ")
                                                    : QStringLiteral(" Funktionsterme "));
    }
    pntBez->Repaint();
}

void TfrmUebung::pntBezMouseDown(Qt::MouseButton Button, int, int)
{
    if (Button == Qt::LeftButton)
        Funktionen1Click();
    else if (Button == Qt::RightButton)
        Funktionen2Click();
}

void TfrmUebung::pntBezPaint()
{
    if (!FktAnzeige || !BezCanvas || !KoordSys)
        return;
    BezCanvas->FillRect(0, 0, pntBez->width(), pntBez->height());
    TermSchreiben(GleichungAnzeige);
}

void TfrmUebung::TermSchreiben(bool Gleichung)
{
    const QString nameX = KoordSys->GetNameX();
    const QString nameY = KoordSys->GetNameY();
    int k = 0;
    for (int i = 1; i <= MaxFkt; ++i) {
        const TFkt* f = Fkt[i];
        if (!f || !f->Aktiv)
            continue;
        ++k;
        const QString links = Gleichung ? nameY + u'!' + QString::number(i)
                                         : nameY + u'!' + QString::number(i) + u'(' + nameX + u')';
        GleichungZeichnen(BezCanvas, k, f->Farbe, links + QStringLiteral(" = ") + f->Term);
    }
}

// ---------------------------------------------------------------------------------------
// Status bar

void TfrmUebung::SBarDrawPanel(Canvas* C, int Panel, const QRect& Rect)
{
    if (AktFkt == 0 || !Fkt[AktFkt])
        return;
    const TColor aktuell = Fkt[AktFkt]->Farbe;
    C->Font.Name = Arial;
    C->Font.Bold = true;
    C->Font.SetSize(Skaliert(12));
    C->TransparentText = false;
    C->Brush.Style = BrushStyle::Solid;
    C->Brush.Color = clBtnFace;
    const int nr = PanelFkt(Panel);
    if (nr != 0) {
        // The current function's panel is white on its colour and other function panels use their
        // own colour. Cursor-step, fix, guide, direction, Ergänzen and listed panels use the
        // current colour, and the rest are black.
        if (nr == AktFkt) {
            C->Font.Color = clWhite;
            C->Brush.Color = aktuell;
        } else {
            C->Font.Color = Fkt[nr] ? Fkt[nr]->Farbe : clBlack;
        }
    } else if (Panel == karte_.Schritt || Panel == karte_.Fix || Panel == karte_.OrdnerAn ||
               Panel == karte_.Richtung || Panel == karte_.Ergaenzen || karte_.Farbig.contains(Panel)) {
        C->Font.Color = aktuell;
    } else {
        C->Font.Color = clBlack;
    }
    C->TextOut(Rect.left() + 2, Rect.top(), SBar->PanelText(Panel));
}

int TfrmUebung::SBarPanelBei(int X) const
{
    // The first field whose range holds X wins; −1 when none does.
    for (const auto& f : karte_.Felder)
        if (X >= f.Von && X <= f.Bis)
            return f.Panel;
    return -1;
}

void TfrmUebung::SBarMouseDown(Qt::MouseButton Button, int X, int)
{
    if (Button != Qt::LeftButton)
        return;
    const int panel = SBarPanelBei(X);
    if (panel < 0)
        return;
    // A function panel selects that function; each status panel runs the same handler as its menu
    // item.
    if (const int nr = PanelFkt(panel); nr != 0)
        FunktionWaehlen(std::uint8_t(nr));
    else if (panel == karte_.Schritt)
        CursorMenuClick();
    else if (panel == karte_.Fix)
        PunktClick();
    else if (panel == karte_.OrdnerAn)
        Ordner1Click();
    else if (panel == karte_.Richtung)
        Ordner2Click();
    else if (panel == karte_.Ergaenzen)
        Ordner3Click();
}

// ---------------------------------------------------------------------------------------
// Pictures and help

QWidget* TfrmUebung::KoordinatenBox() const
{
    // The plot box is the part that the Koordinatensystem picture and clipboard commands use.
    return pntFkt;
}

void TfrmUebung::Zwischenablage1Click()
{
    CopyToClipboard(GrabWindow(this));
}

void TfrmUebung::Zwischenablage2Click()
{
    CopyToClipboard(GrabWidget(KoordinatenBox()));
}

void TfrmUebung::Bitmap1Click()
{
    SavePicture(this, GrabWindow(this));
}

void TfrmUebung::Bitmap2Click()
{
    const QImage bild = GrabWidget(KoordinatenBox());
    // With Bitmap2InZwischenablage set, the picture also goes to the clipboard before it is saved.
    if (Bitmap2InZwischenablage)
        CopyToClipboard(bild);
    SavePicture(this, bild);
}

void TfrmUebung::DruckenClick()
{
    PrintWindow(this);
}

void TfrmUebung::HilfeClick()
{
    ApplicationHelp(HilfeKontext());
}
