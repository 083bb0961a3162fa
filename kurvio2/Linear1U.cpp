#include "Linear1U.h"

#include "EinfuegenU.h"
#include "Eingabe1U.h"
#include "Eingabe2U.h"
#include "Eingabe3U.h"
#include "FontU.h"
#include "GlobalU.h"
#include "Help.h"
#include "KoordinatenU.h"
#include "Messages.h"
#include "Numbers.h"
#include "OCursorU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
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

TfrmLinear1* frmLinear1 = nullptr;

namespace {

constexpr int ClientBreite = 1016;
constexpr int ClientHoehe = 722;
// Milliseconds per dash of an animated guide line.
constexpr std::uint8_t OrdnerPause = 100;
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

QFrame* Bevel(QWidget* parent, const QString& name, int x, int y, int w, int h, QFrame::Shadow shadow)
{
    auto* b = new QFrame(parent);
    b->setObjectName(name);
    b->setFrameStyle(QFrame::Panel | shadow);
    b->setLineWidth(1);
    b->setGeometry(x, y, w, h);
    return b;
}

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

}  // namespace

int Skaliert(int Punkte)
{
    return int(Round(Punkte * (long double)(SchriftFaktor > 0 ? SchriftFaktor : 1.0f)));
}

TfrmLinear1::TfrmLinear1(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmLinear1"));
    createComponents();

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

    const auto bind = [this](QAction* a, void (TfrmLinear1::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    bind(menSchliessen, &TfrmLinear1::menSchliessenClick);
    bind(Zwischenablage1, &TfrmLinear1::Zwischenablage1Click);
    bind(Zwischenablage2, &TfrmLinear1::Zwischenablage2Click);
    bind(Bitmap1, &TfrmLinear1::Bitmap1Click);
    bind(Bitmap2, &TfrmLinear1::Bitmap2Click);
    bind(Drucken, &TfrmLinear1::DruckenClick);
    bind(Koordinatensystem, &TfrmLinear1::KoordinatensystemClick);
    bind(Eingabe, &TfrmLinear1::EingabeClick);
    bind(CursorMenu, &TfrmLinear1::CursorMenuClick);
    bind(Punkt, &TfrmLinear1::PunktClick);
    bind(FktWechsel, &TfrmLinear1::FktWechselClick);
    bind(Ordner1, &TfrmLinear1::Ordner1Click);
    bind(Ordner2, &TfrmLinear1::Ordner2Click);
    bind(Funktionen1, &TfrmLinear1::Funktionen1Click);
    bind(Funktionen2, &TfrmLinear1::Funktionen2Click);
    bind(Tabelle1, &TfrmLinear1::Tabelle1Click);
    bind(Tabelle2, &TfrmLinear1::Tabelle2Click);
    bind(Tabelle3, &TfrmLinear1::Tabelle3Click);
    bind(Hilfe, &TfrmLinear1::HilfeClick);
}

TfrmLinear1::~TfrmLinear1()
{
    if (modellAngelegt_)
        ModellFreigeben();
}

void TfrmLinear1::createComponents()
{
    setFont(ToQFont(Schrift(Arial, 16, true)));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(pal);

    createMenu();
    const int menuHoehe = MainMenu->sizeHint().height();
    MainMenu->setGeometry(0, 0, ClientBreite, menuHoehe);
    SetClientSize(ClientBreite, ClientHoehe + menuHoehe);

    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    Client->setGeometry(0, menuHoehe, ClientBreite, ClientHoehe);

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
    SBar->SetPanelWidths({25, 25, 25, 25, 25, 25, 25, 25, 80, 50, 80, 50, 80, 50, 100, 50});
}

void TfrmLinear1::createMenu()
{
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    MainMenu->setNativeMenuBar(false);
    MainMenu->setFont(QApplication::font());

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

void TfrmLinear1::FormActivate()
{
    ModellFreigeben();
    GlobalInit();
    CapsLockAus();

    ArgMarke = false;
    FktMarke = false;
    if (Maximiert)
        setWindowState(windowState() | Qt::WindowMaximized);
    ErsteEingabe = true;
    Weiterschalten = true;
    ziehen_ = false;

    FktCanvas = pntFkt->GetCanvas();
    BezCanvas = pntBez->GetCanvas();
    TabCanvas = pntTab->GetCanvas();
    lblArg->clear();
    lblFkt->clear();
    for (int i = 0; i < MaxFkt; ++i)
        SBar->SetPanelText(i, QString());

    ModusEinrichten();
    KoordSys->XWerteBerechnen();
    KoordWerteHolen();

    for (int i = 1; i <= MaxFkt; ++i)
        Fkt[i] = new TFkt(Farben[i], false, false);

    Cursor = new TCursor(0, 0, 1);
    CursorSchritt = Cursor->GetSchritt();
    CursorSetzen(X0);

    KoordSys->Zeichnen(FktCanvas);

    lblArgTxt->setText(QStringLiteral("Argument (") + KoordSys->GetNameX() + u')');
    lblFktTxt->setText(QStringLiteral("Funktionswert (") + KoordSys->GetNameY() + u')');
    SetLabelFarbe(lblArg, clBlack);
    SetLabelFarbe(lblFkt, clBlack);

    SBar->SetPanelText(PanelCursor, QStringLiteral("Cursor"));
    SBar->SetPanelText(PanelSchritt, QString::number(CursorSchritt) + QStringLiteral("pt"));
    SBar->SetPanelText(PanelPunkt, QStringLiteral("Punkt"));
    SBar->SetPanelText(PanelOrdner, QStringLiteral("Ordner"));
    SBar->SetPanelText(PanelRichtung, QStringLiteral("Arg => Fkt"));
    StatusFixOrdner();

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

void TfrmLinear1::FormDeactivate()
{
    MausFreigeben();
    ModellFreigeben();
}

void TfrmLinear1::ModellFreigeben()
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

void TfrmLinear1::ModusEinrichten()
{
    switch (Teil) {
    case 1:
        KoordSys = new TKoordSys('L', 'P', 0, 600, 1, 50, 40, 40, u't', u's', QStringLiteral("h"), QStringLiteral("km"));
        KoordSys->YMax = 750;
        setWindowTitle(QStringLiteral("Geschwindigkeit"));
        break;
    case 3:
        KoordSys = new TKoordSys('M', 'P', 300, 300, 1, 1, 20, 20, u'x', u'y', QString(), QString());
        setWindowTitle(QStringLiteral("Inhomogene lineare Funktionen"));
        break;
    default:
        KoordSys = new TKoordSys('M', 'P', 300, 300, 1, 1, 20, 20, u'x', u'y', QString(), QString());
        setWindowTitle(QStringLiteral("Homogene lineare Funktionen"));
        break;
    }
    HelpContext = HilfeKontext();
}

int TfrmLinear1::HilfeKontext() const
{
    switch (Teil) {
    case 1: return 100;
    case 3: return 300;
    default: return 200;
    }
}

void TfrmLinear1::KoordWerteHolen()
{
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

float TfrmLinear1::FktWert(std::uint8_t Nr, int Spalte) const
{
    const TFkt* f = Fkt[Nr];
    const long double x = XWerte[Spalte];
    if (Teil == 3)
        return float(f->K * x + f->D);
    return float(f->K * x);
}

void TfrmLinear1::FktWerteBerechnen(std::uint8_t Nr)
{
    if (Nr < 1 || Nr > MaxFkt || !Fkt[Nr] || !Fkt[Nr]->Aktiv)
        return;
    for (int i = 0; i <= 600; ++i) {
        TFktPunkt& p = Fkt[Nr]->Punkte[i];
        const float y = FktWert(Nr, i);
        p.Y = y;
        p.PixelY = int(Round(Y0 - (long double)y / EinheitY * PixelY));
        if (y < YMin)
            p.Lage = 'U';
        else if (y > YMax)
            p.Lage = 'O';
        else
            p.Lage = 'N';
    }
}

void TfrmLinear1::FktZeichnen(Canvas* C)
{
    if (AktFkt == 0)
        return;
    for (int i = 1; i <= MaxFkt; ++i) {
        const TFkt* f = Fkt[i];
        if (!f)
            continue;
        if (!f->Aktiv) {
            SBar->SetPanelText(i - 1, QString());
            continue;
        }
        C->Pen.Color = f->Farbe;
        C->Pen.Width = LinienStaerke;
        C->Pen.Style = PenStyle::Solid;
        const auto& P = f->Punkte;
        C->MoveTo(20, P[0].PixelY + 20);
        for (int j = 1; j <= 600; ++j) {
            const char p = P[j - 1].Lage;
            const char c = P[j].Lage;
            const int x = j + 20;
            const int y = P[j].PixelY + 20;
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
    }
}

void TfrmLinear1::pntFktPaint()
{
    if (!KoordSys || !FktCanvas)
        return;
    KoordSys->Zeichnen(FktCanvas);
    if (AktFkt == 0 || !Fkt[AktFkt])
        return;
    FktZeichnen(FktCanvas);
    if (EingabeBeendet)
        CursorZeichnen(CursorX);
    FixpunkteZeichnen(FktCanvas);
    MarkenZeichnen(FktCanvas);
}

void TfrmLinear1::FixpunkteZeichnen(Canvas* C)
{
    for (int i = 1; i <= MaxFkt; ++i) {
        const TFkt* f = Fkt[i];
        if (!f || !f->Aktiv)
            continue;
        for (int j = 0; j <= 600; ++j) {
            const TFktPunkt& p = f->Punkte[j];
            if (!p.Fixpunkt)
                continue;
            const int zeile = int(Round(Y0 - (long double)p.Y / EinheitY * PixelY));
            PktSetzen(C, j, zeile, f->Farbe, false);
            if (p.Ordnerpunkt) {
                SenkrechteOrdnerlinie(j, zeile, p.Y, f->Farbe, true, 0);
                WaagrechteOrdnerlinie(j, zeile, XWerte[j], f->Farbe, false, 0);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// After the dialogs

void TfrmLinear1::EingabeClick()
{
    MarkenLoeschen();
    EingabeDialogZeigen();
    SBar->Repaint();
    FunktionenUebernehmen();
}

void TfrmLinear1::EingabeDialogZeigen()
{
    switch (Teil) {
    case 1:
        if (frmEingabe1)
            frmEingabe1->exec();
        break;
    case 3:
        if (frmEingabe3)
            frmEingabe3->exec();
        break;
    default:
        if (frmEingabe2)
            frmEingabe2->exec();
        break;
    }
}

void TfrmLinear1::FunktionenUebernehmen()
{
    if (!KoordSys)
        return;
    for (std::uint8_t i = 1; i <= MaxFkt; ++i) {
        if (!Fkt[i]->Aktiv || Fkt[i]->Geaendert) {
            TabFktLoeschen(i);
            MarkierungenLoeschen(i);
        }
    }
    if (AktFkt != 0) {
        for (std::uint8_t i = 1; i <= MaxFkt; ++i)
            FktWerteBerechnen(i);
        AktFarbe = Fkt[AktFkt]->Farbe;
        SetLabelFarbe(lblArg, AktFarbe);
        SetLabelFarbe(lblFkt, AktFarbe);
        for (int r = 1; r <= AnzTab; ++r)
            if (Tab[r]->FktNr >= 1 && Tab[r]->FktNr <= MaxFkt)
                Tab[r]->Farbe = Fkt[Tab[r]->FktNr]->Farbe;
        Cursor->GetPos(CursorX, CursorY);
        // Moved to the origin's column, the cursor still sits on the graph.
        CursorSetzen(AktFktAktiv ? CursorX : X0);
        SBar->SetPanelText(AktFkt - 1, FktPanelText(AktFkt));
        CursorZeichnen(CursorX);
        MarkenLoeschen();
        StatusFixOrdner();
        SBar->Repaint();
        pntFkt->Repaint();
        pntTab->Repaint();
        pntBez->Repaint();
    } else {
        for (int i = 0; i < MaxFkt; ++i)
            SBar->SetPanelText(i, QString());
        StatusFixOrdner();
        SBar->Repaint();
        pntFkt->Repaint();
        pntTab->Repaint();
        pntBez->Repaint();
        lblArg->clear();
        lblFkt->clear();
    }
}

void TfrmLinear1::KoordinatensystemClick()
{
    if (KoordinatenDialogZeigen())
        KoordinatenUebernehmen();
}

bool TfrmLinear1::KoordinatenDialogZeigen()
{
    if (!frmKoordinaten)
        return false;
    frmKoordinaten->exec();
    return KoordOk;
}

void TfrmLinear1::KoordinatenUebernehmen()
{
    if (!KoordSys)
        return;
    MarkenLoeschen();
    KoordSys->XWerteBerechnen();
    KoordWerteHolen();
    Cursor->SetSchritt(1);
    CursorSchritt = 1;
    SBar->SetPanelText(PanelSchritt, QStringLiteral("1pt"));
    if (AktFkt != 0) {
        for (std::uint8_t i = 1; i <= MaxFkt; ++i) {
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
}

void TfrmLinear1::MarkierungenLoeschen(std::uint8_t Nr)
{
    TFkt* f = Fkt[Nr];
    if (!f)
        return;
    for (TFktPunkt& p : f->Punkte) {
        p.Fixpunkt = false;
        p.Ordnerpunkt = false;
        p.InTabelle = false;
    }
    f->Fixiert = 0;
}

void TfrmLinear1::menSchliessenClick()
{
    close();
}

// ---------------------------------------------------------------------------------------
// Cursor

QString TfrmLinear1::Zahltext(float Wert)
{
    // FormatFixed never gives a value that rounds to zero a sign, minus zero included.
    return Ersetzen(QStringLiteral("-"), QString(QChar(EnDash)), FormatFixed(Wert, 3));
}

int TfrmLinear1::CursorZeile(int Spalte) const
{
    if (AktFkt == 0 || !Fkt[AktFkt])
        return Y0;
    const TFktPunkt& p = Fkt[AktFkt]->Punkte[Spalte];
    switch (p.Lage) {
    case 'O': return 0;
    case 'U': return 600;
    default: return p.PixelY;
    }
}

void TfrmLinear1::CursorSetzen(int Spalte)
{
    Spalte = std::clamp(Spalte, 0, 600);
    Cursor->SetPos(Spalte, CursorZeile(Spalte));
    Cursor->GetPos(CursorX, CursorY);
}

void TfrmLinear1::CursorZeichnen(int Spalte)
{
    if (AktFkt == 0 || !Fkt[AktFkt] || !Cursor || !FktCanvas)
        return;
    const TFkt* f = Fkt[AktFkt];
    const TFktPunkt& p = f->Punkte[Spalte];
    Cursor->Zeichnen(FktCanvas, Spalte, p.PixelY, f->Farbe, p.Lage);
    lblArg->setText(Zahltext(XWerte[Spalte]));
    lblFkt->setText(Zahltext(p.Y));
}

void TfrmLinear1::StatusFixOrdner()
{
    QString fix;
    QString ordner;
    if (AktFkt != 0 && Fkt[AktFkt]) {
        const TFktPunkt& p = Fkt[AktFkt]->Punkte[std::clamp(CursorX, 0, 600)];
        if (p.Fixpunkt) {
            fix = QStringLiteral("fix");
            ordner = p.Ordnerpunkt ? QStringLiteral("aus") : QStringLiteral("ein");
        }
    }
    SBar->SetPanelText(PanelFix, fix);
    SBar->SetPanelText(PanelOrdnerAn, ordner);
}

void TfrmLinear1::CursorAktionBeenden()
{
    StatusFixOrdner();
    OrdnerAnzeige = false;
    pntFkt->Repaint();
}

void TfrmLinear1::MarkenLoeschen()
{
    ArgMarke = false;
    FktMarke = false;
}

void TfrmLinear1::FormKeyDown(int Key, Qt::KeyboardModifiers)
{
    if (!KoordSys)
        return;
    if (AktFkt == 0) {
        pntFkt->Repaint();
        return;
    }
    MarkenLoeschen();
    Cursor->GetPos(CursorX, CursorY);
    int spalte = CursorX;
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
    CursorZeichnen(CursorX);
    CursorAktionBeenden();
}

void TfrmLinear1::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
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

void TfrmLinear1::CursorMenuClick()
{
    if (!Cursor)
        return;
    Cursor->SetSchritt(Cursor->GetSchritt() == 1 ? KoordSys->GetPixelX() : 1);
    CursorSchritt = Cursor->GetSchritt();
    SBar->SetPanelText(PanelSchritt, QString::number(CursorSchritt) + QStringLiteral("pt"));
    SBar->Repaint();
}

std::uint8_t TfrmLinear1::NaechsteFkt(std::uint8_t Nr) const
{
    for (int j = 1; j < MaxFkt; ++j) {
        const int n = (Nr - 1 + j) % MaxFkt + 1;
        if (Fkt[n] && Fkt[n]->Aktiv)
            return std::uint8_t(n);
    }
    return Nr;
}

QString TfrmLinear1::FktPanelText(std::uint8_t Nr) const
{
    return QString(KoordSys->GetNameY()) + QString::number(Nr);
}

void TfrmLinear1::FktWechselClick()
{
    if (AktFkt == 0 || !Cursor)
        return;
    MarkenLoeschen();
    Cursor->GetPos(CursorX, CursorY);
    if (Weiterschalten)
        AktFkt = NaechsteFkt(AktFkt);
    SBar->SetPanelText(AktFkt - 1, FktPanelText(AktFkt));
    AktFarbe = Fkt[AktFkt]->Farbe;
    SetLabelFarbe(lblArg, AktFarbe);
    SetLabelFarbe(lblFkt, AktFarbe);
    CursorSetzen(CursorX);
    CursorZeichnen(CursorX);
    StatusFixOrdner();
    SBar->Repaint();
}

void TfrmLinear1::FunktionWaehlen(std::uint8_t Nr)
{
    if (Nr < 1 || Nr > MaxFkt || !Fkt[Nr])
        return;
    Weiterschalten = false;
    const std::uint8_t vorher = AktFkt;
    if (Fkt[Nr]->Aktiv)
        AktFkt = Nr;
    if (AktFkt != vorher)
        FktWechselClick();
    Weiterschalten = true;
}

void TfrmLinear1::SetLabelFarbe(QLabel* Label, TColor Farbe)
{
    QPalette pal = Label->palette();
    pal.setColor(QPalette::WindowText, ToQColor(Farbe));
    Label->setPalette(pal);
}

// ---------------------------------------------------------------------------------------
// Fixed points

void TfrmLinear1::PktSetzen(Canvas* C, int Spalte, int Zeile, TColor Farbe, bool MitCursor)
{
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

void TfrmLinear1::PunktClick()
{
    if (AktFkt == 0 || !Cursor)
        return;
    Cursor->GetPos(CursorX, CursorY);
    TFkt* f = Fkt[AktFkt];
    TFktPunkt& p = f->Punkte[CursorX];
    if (p.Lage == 'N') {
        const int n = f->Fixiert;
        if (p.Fixpunkt) {
            p.Fixpunkt = false;
            p.Ordnerpunkt = false;
            if (p.InTabelle)
                TabPunktLoeschen();
            SBar->SetPanelText(PanelFix, QString());
            SBar->SetPanelText(PanelOrdnerAn, QString());
            f->Fixiert = std::uint8_t(n - 1);
        } else if (n >= MaxFixiert) {
            Beep();
            ShowMessage(MsgKind::Information, QStringLiteral("Es können pro Funktion nicht mehr als ") +
                                                  QString::number(MaxFixiert) +
                                                  QStringLiteral(" Punkte fixiert werden !"));
            return;
        } else {
            PktSetzen(FktCanvas, CursorX, CursorY, f->Farbe, true);
            p.Fixpunkt = true;
            SBar->SetPanelText(PanelFix, QStringLiteral("fix"));
            SBar->SetPanelText(PanelOrdnerAn, QStringLiteral("ein"));
            f->Fixiert = std::uint8_t(n + 1);
        }
    }
    SBar->Repaint();
    pntFkt->Repaint();
    pntTab->Repaint();
}

// ---------------------------------------------------------------------------------------
// Mouse on the plot box

void TfrmLinear1::pntFktMouseDown(Qt::MouseButton Button, int X, int)
{
    if (AktFkt == 0 || !Cursor)
        return;
    MarkenLoeschen();
    if (Button == Qt::LeftButton) {
        ziehen_ = true;
        CursorSetzen(std::clamp(X, 20, 620) - 20);
        CursorZeichnen(CursorX);
        CursorAktionBeenden();
    } else if (Button == Qt::RightButton) {
        PunktClick();
        pntFkt->Repaint();
    } else {
        pntFkt->Repaint();
    }
}

void TfrmLinear1::pntFktMouseMove(int X, int)
{
    if (AktFkt == 0 || !Cursor)
        return;
    if (ziehen_) {
        MarkenLoeschen();
        pntFkt->setCursor(Qt::PointingHandCursor);
        MausBegrenzen();
        CursorSetzen(std::clamp(X, 20, 620) - 20);
        CursorZeichnen(CursorX);
        // The common ending repaints the plot box.
        CursorAktionBeenden();
        return;
    }
    pntFkt->Repaint();
}

void TfrmLinear1::pntFktMouseUp(Qt::MouseButton, int, int)
{
    MausFreigeben();
}

void TfrmLinear1::MausBegrenzen()
{
    if (!ziehen_)
        return;
    // A window that lost the mouse to another window keeps no hold on it.
    QWidget* modal = QApplication::activeModalWidget();
    if (!isActiveWindow() || (modal && modal != this)) {
        MausFreigeben();
        return;
    }
    // 630 pixels from the box's corner: enough to reach the last plot column.
    const QRect box(pntFkt->mapToGlobal(QPoint(0, 0)), QSize(630, 630));
    QScreen* s = screen();
    const QPoint p = QCursor::pos(s);
    const QPoint q(std::clamp(p.x(), box.left(), box.right()), std::clamp(p.y(), box.top(), box.bottom()));
    if (q != p)
        QCursor::setPos(s, q);
}

void TfrmLinear1::MausFreigeben()
{
    ziehen_ = false;
    pntFkt->unsetCursor();
}

void TfrmLinear1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        MausFreigeben();
    TForm::changeEvent(event);
}

bool TfrmLinear1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked)
        MausFreigeben();
    return TForm::event(event);
}

// ---------------------------------------------------------------------------------------
// Guide lines and markers

void TfrmLinear1::SenkrechteOrdnerlinie(int Spalte, int Zeile, float Y, TColor Farbe, bool ZumPunkt,
                                        std::uint8_t Pause)
{
    if (Y >= 0)
        LinieSenkrecht(FktCanvas, Zeile + 20, Y0 + 20, Spalte + 20, Farbe, ZumPunkt ? 'O' : 'U', Pause);
    else
        LinieSenkrecht(FktCanvas, Y0 + 20, Zeile + 20, Spalte + 20, Farbe, ZumPunkt ? 'U' : 'O', Pause);
}

void TfrmLinear1::WaagrechteOrdnerlinie(int Spalte, int Zeile, float X, TColor Farbe, bool ZumPunkt,
                                        std::uint8_t Pause)
{
    if (X >= 0)
        LinieWaagrecht(FktCanvas, X0 + 20, Spalte + 20, Zeile + 20, Farbe, ZumPunkt ? 'L' : 'R', Pause);
    else
        LinieWaagrecht(FktCanvas, Spalte + 20, X0 + 20, Zeile + 20, Farbe, ZumPunkt ? 'R' : 'L', Pause);
}

void TfrmLinear1::Ordner1Click()
{
    if (AktFkt == 0 || !Cursor)
        return;
    Cursor->GetPos(CursorX, CursorY);
    TFkt* f = Fkt[AktFkt];
    TFktPunkt& p = f->Punkte[CursorX];
    if (!p.Fixpunkt) {
        ShowMessage(MsgKind::Information, QStringLiteral("Der Punkt muss zuerst fixiert werden!"));
    } else if (p.Ordnerpunkt) {
        p.Ordnerpunkt = false;
        SBar->SetPanelText(PanelOrdnerAn, QStringLiteral("ein"));
    } else {
        OrdnerAnzeige = true;
        const int c = CursorX;
        const int r = CursorY;
        const float x = XWerte[c];
        const float y = p.Y;
        const TColor farbe = f->Farbe;
        const auto argMarkeSetzen = [&] {
            ArgMarkeX = c + 12;
            ArgMarkeY = y >= 0 ? Y0 + 22 : Y0 + 5;
        };
        const auto fktMarkeSetzen = [&] {
            FktMarkeX = x >= 0 ? X0 + 2 : X0 + 21;
            FktMarkeY = r + 29;
        };
        if (OrdnerRichtung == 'W') {
            fktMarkeSetzen();
            FktMarke = true;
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
        SBar->SetPanelText(PanelOrdnerAn, QStringLiteral("aus"));
    }
    SBar->Repaint();
    pntFkt->Repaint();
}

void TfrmLinear1::Ordner2Click()
{
    if (AktFkt == 0)
        return;
    OrdnerRichtung = OrdnerRichtung == 'W' ? 'S' : 'W';
    SBar->SetPanelText(PanelRichtung, OrdnerRichtung == 'S' ? QStringLiteral("Arg => Fkt") : QStringLiteral("Fkt => Arg"));
    SBar->Repaint();
}

void TfrmLinear1::MarkenZeichnen(Canvas* C)
{
    if (AktFkt == 0 || !Fkt[AktFkt])
        return;
    const TColor farbe = Fkt[AktFkt]->Farbe;
    const QString tahoma = QStringLiteral("Tahoma");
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

void TfrmLinear1::Tabelle1Click()
{
    TabAnzeige = !TabAnzeige;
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

void TfrmLinear1::Tabelle2Click()
{
    TabelleMausClick(TabModus::Anhaengen, 0);
}

void TfrmLinear1::Tabelle3Click()
{
    TabelleMausClick(TabModus::Einfuegen, 0);
}

void TfrmLinear1::TabelleMausClick(TabModus Modus, std::uint8_t Zeile)
{
    if (AktFkt == 0 || !Cursor)
        return;
    if (!TabAnzeige) {
        pntTab->Repaint();
        return;
    }
    Cursor->GetPos(CursorX, CursorY);
    const TFktPunkt& p = Fkt[AktFkt]->Punkte[CursorX];
    if (!p.Fixpunkt) {
        ShowMessage(MsgKind::Information, QStringLiteral("Der Punkt muss zuerst fixiert werden!"));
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
            EinfZeile = 0;
            if (frmEinfuegen)
                frmEinfuegen->exec();
            if (EinfZeile != 0)
                TabEinfuegen(EinfZeile);
        }
    }
    pntTab->Repaint();
}

void TfrmLinear1::pntTabMouseDown(Qt::MouseButton Button, int, int Y)
{
    if (Button == Qt::LeftButton) {
        Tabelle1Click();
        return;
    }
    if (Button != Qt::RightButton)
        return;
    if (Y > AnzTab * 19 + 29) {
        TabelleMausClick(TabModus::Anhaengen, 0);
    } else {
        int zeile = 0;
        if (Y >= 20 && Y <= 48)
            zeile = 1;
        for (int k = 2; k <= 15 && zeile == 0; ++k)
            if (Y >= 30 + 19 * (k - 1) && Y <= 48 + 19 * (k - 1))
                zeile = k;
        if (zeile == 0)
            return;
        TabelleMausClick(TabModus::Einfuegen, std::uint8_t(zeile));
    }
    pntTab->Repaint();
}

void TfrmLinear1::pntTabPaint()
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
        C->Font.Color = nr >= 1 && nr <= MaxFkt && Fkt[nr] ? Fkt[nr]->Farbe : Tab[r]->Farbe;
        TextRechts(C, 110, 19 * r + 10, Zahltext(Tab[r]->X));
        TextRechts(C, 290, 19 * r + 10, Zahltext(Tab[r]->Y));
    }
}

void TfrmLinear1::TabKopfZeichnen()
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
    if (C->TextWidth(F) >= w / 2)
        C->Font.SetSize(C->Font.Size() - 1);
    const int y = (10 - C->TextHeight(A)) / 2 + 4;
    C->TextOut((180 - C->TextWidth(A)) / 2, y, A);
    C->TextOut((180 - C->TextWidth(F)) / 2 + 170, y, F);
}

// ---------------------------------------------------------------------------------------
// Equations box

void TfrmLinear1::Funktionen1Click()
{
    FktAnzeige = !FktAnzeige;
    lblFktBezeichnung->setVisible(FktAnzeige);
    pntBez->Repaint();
}

void TfrmLinear1::Funktionen2Click()
{
    if (FktAnzeige) {
        GleichungAnzeige = !GleichungAnzeige;
        lblFktBezeichnung->setText(GleichungAnzeige ? QStringLiteral(" Funktionsgleichungen ")
                                                    : QStringLiteral(" Funktionsterme "));
    }
    pntBez->Repaint();
}

void TfrmLinear1::pntBezMouseDown(Qt::MouseButton Button, int, int)
{
    if (Button == Qt::LeftButton)
        Funktionen1Click();
    else if (Button == Qt::RightButton)
        Funktionen2Click();
}

void TfrmLinear1::pntBezPaint()
{
    if (!FktAnzeige || !BezCanvas || !KoordSys)
        return;
    BezCanvas->FillRect(0, 0, pntBez->width(), pntBez->height());
    TermSchreiben(GleichungAnzeige);
}

void TfrmLinear1::TermSchreiben(bool Gleichung)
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
        TermZeichnen(BezCanvas, 10, 23 * (k - 1) + 10, f->Farbe, links + QStringLiteral(" = ") + f->Term, 12);
    }
}

// ---------------------------------------------------------------------------------------
// Status bar

void TfrmLinear1::SBarDrawPanel(Canvas* C, int Panel, const QRect& Rect)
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
    if (Panel < MaxFkt) {
        const int nr = Panel + 1;
        if (nr == AktFkt) {
            C->Font.Color = clWhite;
            C->Brush.Color = aktuell;
        } else {
            C->Font.Color = Fkt[nr] ? Fkt[nr]->Farbe : clBlack;
        }
    } else if (Panel == PanelSchritt || Panel == PanelFix || Panel == PanelOrdnerAn || Panel == PanelRichtung) {
        C->Font.Color = aktuell;
    } else {
        C->Font.Color = clBlack;
    }
    C->TextOut(Rect.left() + 2, Rect.top(), SBar->PanelText(Panel));
}

int TfrmLinear1::SBarPanelBei(int X) const
{
    static const struct {
        int von, bis, panel;
    } Felder[] = {
        {2, 23, 0},     {27, 48, 1},    {52, 73, 2},    {76, 98, 3},
        {102, 123, 4},  {125, 148, 5},  {152, 173, 6},  {176, 198, 7},
        {282, 328, PanelSchritt}, {412, 458, PanelFix}, {542, 588, PanelOrdnerAn}, {592, 688, PanelRichtung},
    };
    for (const auto& f : Felder)
        if (X >= f.von && X <= f.bis)
            return f.panel;
    return -1;
}

void TfrmLinear1::SBarMouseDown(Qt::MouseButton Button, int X, int)
{
    if (Button != Qt::LeftButton)
        return;
    const int panel = SBarPanelBei(X);
    if (panel >= 0 && panel < MaxFkt) {
        FunktionWaehlen(std::uint8_t(panel + 1));
        return;
    }
    switch (panel) {
    case PanelSchritt: CursorMenuClick(); break;
    case PanelFix: PunktClick(); break;
    case PanelOrdnerAn: Ordner1Click(); break;
    case PanelRichtung: Ordner2Click(); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------
// Pictures and help

QWidget* TfrmLinear1::KoordinatenBox() const
{
    return pntFkt;
}

void TfrmLinear1::Zwischenablage1Click()
{
    CopyToClipboard(GrabWindow(this));
}

void TfrmLinear1::Zwischenablage2Click()
{
    CopyToClipboard(GrabWidget(KoordinatenBox()));
}

void TfrmLinear1::Bitmap1Click()
{
    SavePicture(this, GrabWindow(this));
}

void TfrmLinear1::Bitmap2Click()
{
    const QImage bild = GrabWidget(KoordinatenBox());
    if (Bitmap2InZwischenablage)
        CopyToClipboard(bild);
    SavePicture(this, bild);
}

void TfrmLinear1::DruckenClick()
{
    PrintWindow(this);
}

void TfrmLinear1::HilfeClick()
{
    ApplicationHelp(HilfeKontext());
}
