/*
 * Runs the "Typ – Formel" window, in which the learner assigns one of six function types to each
 * dependency of a formula. FormActivate builds the coordinate system and one sample function per
 * type. ZuordnenClick then draws a group and a formula, shuffles its codes into the cells and
 * unpacks each code's type into CodeTyp. The paint handlers only read the namespace globals:
 * Zuordnung, CodeTyp, ZellenStatus, AktZelle, AktTyp and the flags. Clicks and keys move the two
 * selections, and Pruefen judges whether the selected cell's type equals AktTyp. FormActivate must
 * run before a task can start, because ZuordnenClick returns while Fkt[1] is null, and
 * ModellFreigeben frees that model again.
 */
#include "Zuordnen2U.h"

#include "Auswertung2U.h"
#include "Ergebnis2U.h"
#include "Font2U.h"
#include "FormelU.h"
#include "Global2U.h"
#include "Numbers.h"
#include "OEingabe2U.h"
#include "OKoordinaten2U.h"
#include "PaintBox.h"
#include "Pictures.h"
#include "Random.h"
#include "Typeingabe2U.h"

#include <StartU.h>

#include <QAction>
#include <QFrame>
#include <QMouseEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <set>
#include <span>

using namespace Global2U;
using namespace Font2U;
using FormelU::TAbhaengigkeit;
using OEingabe2U::Fkt;
using OEingabe2U::TFkt;
using OKoordinaten2U::KoordSys;

TfrmZuordnen2* frmZuordnen2 = nullptr;

namespace Zuordnen2U {

// Refilled with zeros for every task before the first AnzCodes[Gruppe] entries are shuffled, so
// cells past the formula keep 0 and ZelleBelegt rejects them.
std::array<int, MaxZellen + 1> Zuordnung{};
// Indexed by code number, not by cell; the type of cell n is CodeTyp[Zuordnung[n]], as TypDerZelle
// reads it.
std::array<int, MaxZellen + 1> CodeTyp{};
// The constructor hands a pointer to each entry to the base class through Pruefstatus, so the base
// class works on these same objects.
std::array<TZellenStatus, MaxZellen + 1> ZellenStatus{};
int AktZelle = 1;
int AktTyp = 1;
int AnzGeloest = 0;
// Compared by number alone, so the next task also avoids this number in a different group.
int VorigeFormel = 0;
bool DurchgangAktiv = false;
bool ZellenAktiv = false, TypenAktiv = false;
bool LoesungZeigen = false;

}  // namespace Zuordnen2U

using namespace Zuordnen2U;

namespace {

// Green marks values, blue marks factors, type boxes and active columns, red marks arguments and
// the selection, and brown is the colour of the graphs.
constexpr TColor Rot = RGB(255, 0, 0);
constexpr TColor Blau = RGB(0, 0, 255);
constexpr TColor Gruen = RGB(0, 128, 0);
constexpr TColor Braun = RGB(144, 106, 67);
// Width of the formula and assignment boxes.
constexpr int FormelBoxBreite = 300;

// Scales a point size by SchriftFaktor, which FormActivate sets to 96 / screen dpi; at 120 dpi, 14
// points become Round(14 · 0.8) = Round(11.2).
std::uint8_t Groesse(int Punkte)
{
    return std::uint8_t(Round(Punkte * (long double)Global2U::SchriftFaktor));
}

// Cells of the formula in play; 0 before the first task.
int AnzZellen()
{
    // Gruppe is 0 from FormActivate until the first task, so every loop bounded by this count
    // draws nothing before then.
    return Gruppe >= 1 && Gruppe <= FormelU::AnzGruppen ? FormelU::AnzCodes[Gruppe] : 0;
}

// The parsed code shown in cell n.
const TAbhaengigkeit& Abhaengigkeit(int n)
{
    // The caller must have checked ZelleBelegt(n), because a 0 in Zuordnung would ask for code 0.
    return FormelU::Abh(Gruppe, FormelNr, Zuordnung[n]);
}

// The cell shows a dependency of the formula in play.
bool ZelleBelegt(int n)
{
    // AufgabeGestellt is tested first, so paint handlers that run before any task draw nothing.
    return AufgabeGestellt && n >= 1 && n <= AnzZellen() && Zuordnung[n] >= 1;
}

int TypDerZelle(int n)
{
    // Has no range check of its own and relies on the caller; for example, Zuordnung[2] = 3 and
    // CodeTyp[3] = 5 make cell 2 a root type.
    return CodeTyp[Zuordnung[n]];
}

// What follows "y! = k·" in type box t: the argument part of the type.
const QString TypArgument[7] = {{},
                                QStringLiteral("x"),
                                QStringLiteral("x^2"),
                                QStringLiteral(" (1/x)"),
                                QStringLiteral(" (1/x^2)"),
                                QStringLiteral("sqrt(x)"),
                                QStringLiteral("(1)/sqrt(x)")};

// The argument part of a dependency of type Typ in red, drawn with the black structure of
// its type: a quotient all black, a root sign black.
void ArgumentTeilZeichnen(Canvas* C, int X, int Y, int Typ, const QString& Argument, std::uint8_t G)
{
    // Types 3 and 4 make the argument the denominator of "1/…", type 5 wraps it in a root and type
    // 6 wraps it in a root in a denominator; other type numbers draw nothing.
    switch (Typ) {
    case 1:
    case 2: TermZeichnen(C, X, Y, Rot, Argument, G); break;
    case 3:
    case 4: BruchSchreibenSchwarz(C, X, Y, Rot, QStringLiteral("1/") + Argument, G); break;
    case 5: WurzelSchreibenSchwarz(C, X, Y, Rot, QStringLiteral("sqrt(") + Argument + u')', G); break;
    case 6:
        BruchMitWurzelSchreibenSchwarz(C, X, Y, clBlack, Rot, QStringLiteral("(1)/sqrt(") + Argument + u')', G);
        break;
    default: break;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Lettering

namespace Zuordnen2U {

// The head is drawn first as a two-segment polyline, then the shaft runs from the tip back to X;
// the pen width goes back to 1 because later drawing on the same canvas assumes it.
void PfeilZeichnen(Canvas* C, int X, int Y, int Laenge)
{
    C->Pen.Color = clBlack;
    C->Pen.Width = 2;
    C->Polyline({QPoint(X + Laenge - 7, Y - 4), QPoint(X + Laenge, Y), QPoint(X + Laenge - 7, Y + 4)});
    C->MoveTo(X + Laenge, Y);
    C->LineTo(X, Y);
    C->Pen.Width = 1;
}

// A text containing '/' is measured with KlammerBreite and written as a fraction, any other with
// FormelBreite; both are centred, e.g. width 180 gives x = (300 − 180) / 2 = 60.
void FormelAnzeigen(Canvas* C, const QString& Text)
{
    C->Brush.Style = BrushStyle::Clear;
    const std::uint8_t G = Groesse(14);
    if (Text.contains(u'/')) {
        const int w = KlammerBreite(C, Text, G);
        int breite = 0;
        TermMitBruchSchreiben(C, (FormelBoxBreite - w) / 2, 33, clBlack, Text, G, breite);
    } else {
        const int w = FormelBreite(C, Text, G);
        TermZeichnen(C, (FormelBoxBreite - w) / 2, 33, clBlack, Text, G);
    }
}

// Layout is value, " = ", factor, "·", argument part. The factor's width comes from whichever of
// four measures fits its fraction and root shape. With widths 40, 20, 30, 50 and 10 the row starts
// at (300 − 150) / 2 = 75, the dot at 167 and the argument at 179.
void ZuweisungZeichnen(Canvas* C, int Typ, const QString& Wert, const QString& Argument, const QString& Faktor)
{
    const std::uint8_t G = Groesse(14);
    constexpr int Y = 33;
    C->Brush.Style = BrushStyle::Clear;
    const bool bruch = Faktor.contains(u'/');
    const bool wurzel = Faktor.contains(QStringLiteral("sqrt"));
    const int w1 = FormelBreite(C, Wert, G);
    const int w2 = FormelBreite(C, QStringLiteral(" = "), G);
    const int w3 = FormelBreite(C, Argument, G);
    const int w5 = FormelBreite(C, QStringLiteral("·"), G);
    const int w4 = bruch ? (wurzel ? BruchWurzelBreite(C, Faktor, G) : BruchBreite(C, Faktor, G))
                         : (wurzel ? WurzelBreite(C, Faktor, G) : FormelBreite(C, Faktor, G));
    const int x0 = (FormelBoxBreite - w1 - w2 - w4 - w3 - w5) / 2;

    TermZeichnen(C, x0, Y, Gruen, Wert, G);
    TermZeichnen(C, x0 + w1, Y, clBlack, QStringLiteral(" = "), G);
    const int xf = x0 + w1 + w2;
    // A factor without '/' goes to TermMitWurzelSchreiben, which takes a root or plain term. A
    // fraction without a root goes to BruchSchreiben, and a fraction with a root goes to
    // BruchMitWurzelSchreiben.
    if (!bruch) {
        int breite = 0;
        TermMitWurzelSchreiben(C, xf, Y, Blau, Faktor, G, breite);
    } else if (!wurzel) {
        BruchSchreiben(C, xf, Y, Blau, Faktor, G);
    } else {
        BruchMitWurzelSchreiben(C, xf, Y, Blau, Blau, Faktor, G);
    }
    TermZeichnen(C, x0 + 2 + w1 + w2 + w4, Y, clBlack, QStringLiteral("·"), G);
    ArgumentTeilZeichnen(C, x0 + w1 + w2 + w4 + w5 + 4, Y, Typ, Argument, G);
}

// ---------------------------------------------------------------------------------------
// Sampling and drawing

void FktWerteBerechnen(int t)
{
    // Fkt[t] must exist, which holds only between FormActivate and ModellFreigeben. Its type
    // equals t because FormActivate gives function t type t.
    TFkt& f = *Fkt[t];
    const long double k = f.K;
    // XWerte and the Y scale values were copied from the coordinate system in FormActivate;
    // PunktSetzen turns each defined y into a pixel row and a Lage.
    for (int j = 0; j <= 360; ++j) {
        TFktPunkt& P = f.Punkte[j];
        const long double x = XWerte[j];
        long double y = 0;
        bool definiert = true;
        switch (f.Typ) {
        case 1: y = k * x; break;
        case 2: y = k * x * x; break;
        // Types 3 and 4 are undefined only at x = 0, type 5 for x < 0 and type 6 for x ≤ 0; for
        // example, type 3 with K = 1 at x = 0.5 gives y = 2.
        case 3:
            definiert = x != 0;
            if (definiert)
                y = k / x;
            break;
        case 4:
            definiert = x != 0;
            if (definiert)
                y = k / (x * x);
            break;
        case 5:
            definiert = x >= 0;
            if (definiert)
                y = std::sqrt(x) * k;
            break;
        case 6:
            definiert = x > 0;
            if (definiert)
                y = k / std::sqrt(x);
            break;
        default: break;
        }
        if (definiert)
            PunktSetzen(P, y, Y0, EinheitY, PixelY, YMin, YMax);
        else
            P.Lage = 'F';
    }
}

// Points are shifted 20 pixels on both axes into the graph box. The first MoveTo uses column 0
// even when that point is 'F'.
void FktZeichnen(Canvas* C, int t)
{
    FktWerteBerechnen(t);
    const TFkt& f = *Fkt[t];
    C->Pen.Color = f.Farbe;
    C->Pen.Width = 2;
    C->MoveTo(20, f.Punkte[0].PixelY + 20);
    for (int j = 1; j <= 360; ++j) {
        const TFktPunkt& P = f.Punkte[j];
        // Verbindbar decides from the two Lage codes whether to join the points. For the root
        // types, an undefined column leaves the pen where it is, while for other types the pen
        // jumps to the new column.
        if (Verbindbar(f.Punkte[j - 1].Lage, P.Lage))
            C->LineTo(j + 20, P.PixelY + 20);
        else if ((f.Typ == 5 || f.Typ == 6) && P.Lage == 'F')
            continue;
        else
            C->MoveTo(j + 20, P.PixelY + 20);
    }
    C->Pen.Color = clBlack;
    C->Pen.Width = 1;
}

}  // namespace Zuordnen2U

// ---------------------------------------------------------------------------------------
// The window

TfrmZuordnen2::TfrmZuordnen2(QWidget* parent)
    : TZuordnenBasis(QStringLiteral("frmZuordnen2"), 200,
                     {QStringLiteral("menSchliessen"), QStringLiteral("Schwierigkeit"), QStringLiteral("Formel&auswahl"),
                      QStringLiteral("Gesamtauswertung")},
                     parent)
{
    // The base class builds these menu entries from the names passed above; the fields only give
    // them their own names here.
    menSchliessen = SchliessenPunkt;
    Schwierigkeit = WahlPunkt;
    Gesamtauswertung = AuswertungPunkt;
    Zaehlwerk = std::make_unique<TZaehlwerkVon<int>>(Richtig, Falsch, Versuche, GesamtRichtig, GesamtFalsch,
                                                      GesamtVersuche, Durchgaenge);
    // The base class counts solved cells through this pointer.
    Geloeste = &AnzGeloest;
    for (int n = 1; n <= MaxZellen; ++n)
        Pruefstatus.push_back(&ZellenStatus[n]);
    // Must come before the wiring below, because pntZ, pntBez and the other boxes are null until
    // it runs.
    createComponents();

    for (int n = 1; n <= MaxZellen; ++n) {
        // Each lambda captures its own cell number, so one handler serves all fifteen cells.
        pntZ[n]->OnPaint = [this, n] { pntOrd(n); };
        MausZuleiten(pntZ[n], [this, n] { FrmlZuordnungClick(n); });
    }
    for (int t = 1; t <= 6; ++t) {
        pntBez[t]->OnPaint = [this, t] { pntBezPaint(t); };
        MausZuleiten(pntBez[t], [this, t] { BezeichnungClick(t); });
    }
    pntFkt->OnPaint = [this] { pntFktPaint(); };
    pntAktFrml->OnPaint = [this] { pntAktFrmlPaint(); };
    pntGewFrml->OnPaint = [this] { pntGewFrmlPaint(); };
    pntTxtFrml->OnPaint = [this] { pntTxtFrmlPaint(); };
    pntRahmen1->OnPaint = [this] { pntRahmen1Paint(); };
    pntRahmen2->OnPaint = [this] { pntRahmen2Paint(); };
    pntArgFkt->OnPaint = [this] { pntArgFktPaint(); };
    // These six boxes get no click action, unlike the cells and type boxes; pntArgFkt is not among
    // them.
    for (PaintBox* p : {pntFkt, pntAktFrml, pntGewFrml, pntTxtFrml, pntRahmen1, pntRahmen2})
        MausZuleiten(p, nullptr);

    connect(Schwierigkeit, &QAction::triggered, this, [this] { SchwierigkeitClick(); });
    connect(Zuordnen, &QAction::triggered, this, [this] { ZuordnenClick(); });
    connect(Gesamtauswertung, &QAction::triggered, this, [this] { GesamtauswertungClick(); });
}

TfrmZuordnen2::~TfrmZuordnen2()
{
    ModellFreigeben();
}

void TfrmZuordnen2::createComponents()
{
    // A white panel; mouse clicks on it go nowhere.
    const auto panel = [this](QWidget* parent, const QString& name, int x, int y, int w, int h,
                              const QString& text = {}) {
        // The installed event filter swallows mouse presses on the panel, as eventFilter below
        // shows.
        auto* l = new QLabel(text, parent);
        l->setObjectName(name);
        l->setGeometry(x, y, w, h);
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, Qt::white);
        l->setPalette(pal);
        l->installEventFilter(this);
        return l;
    };
    const auto box = [](QWidget* parent, const QString& name, int x, int y, int w, int h) {
        auto* p = new PaintBox(parent);
        p->setObjectName(name);
        p->setGeometry(x, y, w, h);
        p->Color = clWhite;
        return p;
    };

    // The left column holds three 70-pixel panels at y 8, 104 and 200. The formula and assignment
    // boxes start at x 108, leaving room for the caption, and are 300 wide to match
    // FormelBoxBreite.
    pnlFormel = panel(Client, QStringLiteral("pnlFormel"), 10, 8, 410, 70, QStringLiteral("  Formel"));
    pnlFormel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pntAktFrml = box(pnlFormel, QStringLiteral("pntAktFrml"), 108, 2, 300, 66);
    pnlZuweisung = panel(Client, QStringLiteral("pnlZuweisung"), 10, 104, 410, 70, QStringLiteral("  Zuweisung"));
    pnlZuweisung->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pntGewFrml = box(pnlZuweisung, QStringLiteral("pntGewFrml"), 108, 2, 300, 66);
    pnlText = panel(Client, QStringLiteral("pnlText"), 10, 200, 410, 70);
    pntTxtFrml = box(pnlText, QStringLiteral("pntTxtFrml"), 1, 1, 408, 68);

    bevFkt = new QFrame(Client);
    bevFkt->setObjectName(QStringLiteral("bevFkt"));
    bevFkt->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevFkt->setGeometry(10, 294, 410, 410);
    // The 400-pixel graph box sits 5 pixels inside its 410-pixel frame.
    pntFkt = box(Client, QStringLiteral("pntFkt"), 15, 299, 400, 400);

    pnlArgFkt = panel(Client, QStringLiteral("pnlArgFkt"), 480, 8, 320, 70);
    pntArgFkt = box(pnlArgFkt, QStringLiteral("pntArgFkt"), 1, 1, 318, 68);
    pnlFktTyp = panel(Client, QStringLiteral("pnlFktTyp"), 860, 8, 140, 70, QStringLiteral("Funktionstypen"));
    pnlFktTyp->setAlignment(Qt::AlignCenter);

    pnlFkt = panel(Client, QStringLiteral("pnlFkt"), 480, 104, 320, 600);
    pntRahmen1 = box(pnlFkt, QStringLiteral("pntRahmen1"), 2, 2, 181, 596);
    const QPixmap haken = MarkenBild(true), kreuz = MarkenBild(false);
    // A mark passes mouse presses to the event filter.
    const auto marke = [this](const QString& name, int x, int y, const QPixmap& bild) {
        QLabel* l = Marke(pnlFkt, name, x, y, bild);
        l->installEventFilter(this);
        return l;
    };
    for (int n = 1; n <= MaxZellen; ++n) {
        // Cell 1 is at y 7 and later ones step by 40 from 42: cell 2 at 42, cell 3 at 82, cell 15
        // at 562, each 32 high.
        const int oben = n == 1 ? 7 : 42 + 40 * (n - 2);
        // Names are padded to two digits, e.g. "pntZ01".
        pntZ[n] = box(pnlFkt, QStringLiteral("pntZ%1").arg(n, 2, 10, QChar(u'0')), 10, oben, 165, 32);
        // The tick goes at x 185 and cross k at 185 + 33k (218, 251, 284); Marken[0] holds the
        // tick and Marken[k] the k-th cross.
        imgOkZ[n] = marke(QStringLiteral("imgOkZ%1").arg(n, 2, 10, QChar(u'0')), 185, oben + 1, haken);
        ZellenStatus[n].Marken[0] = imgOkZ[n];
        for (int k = 1; k <= 3; ++k) {
            imgNotZ[n][k] =
                marke(QStringLiteral("imgNot%1Z%2").arg(k).arg(n, 2, 10, QChar(u'0')), 185 + 33 * k, oben + 1, kreuz);
            ZellenStatus[n].Marken[k] = imgNotZ[n][k];
        }
    }

    pnlTypen = panel(Client, QStringLiteral("pnlTypen"), 860, 104, 140, 600);
    pntRahmen2 = box(pnlTypen, QStringLiteral("pntRahmen2"), 0, 0, 140, 600);
    for (int t = 1; t <= 6; ++t)
        pntBez[t] = box(pnlTypen, QStringLiteral("pntBez%1").arg(t), 10, 10 + 100 * (t - 1), 120, 55);
}

void TfrmZuordnen2::FormActivate()
{
    // Deletes the objects of an earlier activation before new ones are made.
    ModellFreigeben();
    setWindowTitle(QStringLiteral("Typ – Formel"));
    Global2U::SchriftFaktor = float(96.0 / BildschirmDpi(this));

    // XWerte, the Y limits and the scale copied just after feed FktWerteBerechnen, so they must be
    // set before any graph is drawn.
    KoordSys = new OKoordinaten2U::TKoordSys('M', 'P', 180, 180, 1, 1, 36, 36, u' ', u' ', QString(), QString());
    KoordSys->XWerteBerechnen();
    KoordSys->GetXWerte(XWerte);
    YMin = KoordSys->GetYMin();
    YMax = KoordSys->GetYMax();
    X0 = KoordSys->GetX0();
    Y0 = KoordSys->GetY0();
    EinheitY = KoordSys->GetEinheitY();
    PixelY = KoordSys->GetPixelY();

    // The group choice of an earlier visit goes with the dialog's ticks.
    GlobalInit();
    Typeingabe2U::GruppenMenge.clear();
    for (int t = 1; t <= 6; ++t) {
        // One function per type with factor 1; pntFktPaint draws function number TypDerZelle,
        // which works only because function t has type t.
        Fkt[t] = new TFkt(Braun, false, false);
        Fkt[t]->SetTyp(std::uint8_t(t));
        Fkt[t]->SetK(1);
    }

    // With Gruppe 0 AnzZellen is 0, so the window stays empty until the first task.
    Gruppe = 0;
    VorigeFormel = 0;
    DurchgangAktiv = ZellenAktiv = TypenAktiv = LoesungZeigen = false;
    Zuruecksetzen();
    Gesamtauswertung->setVisible(true);
    AktTyp = 1;
    AktZelle = 1;
    Randomize();
    AllesNeuZeichnen();
}

void TfrmZuordnen2::FormDeactivate()
{
    ModellFreigeben();
}

void TfrmZuordnen2::ModellFreigeben()
{
    // Pointers are nulled after deleting, so the second call made by deactivation and then
    // destruction deletes nothing twice, and ZuordnenClick and pntFktPaint see the model as gone.
    delete KoordSys;
    KoordSys = nullptr;
    for (int t = 1; t <= 6; ++t) {
        delete Fkt[t];
        Fkt[t] = nullptr;
    }
}

void TfrmZuordnen2::AllesNeuZeichnen()
{
    for (PaintBox* p : {pntAktFrml, pntGewFrml, pntTxtFrml, pntFkt, pntArgFkt, pntRahmen1, pntRahmen2})
        p->Repaint();
    for (int n = 1; n <= MaxZellen; ++n)
        pntZ[n]->Repaint();
    for (int t = 1; t <= 6; ++t)
        pntBez[t]->Repaint();
}

// ---------------------------------------------------------------------------------------
// Tasks

void TfrmZuordnen2::SchwierigkeitClick()
{
    // The group dialog is modal; the task in play is dropped whatever the learner chooses.
    if (frmTypeingabe2)
        frmTypeingabe2->exec();
    AufgabeGestellt = false;
    LoesungZeigen = false;
    // With no group chosen a new task cannot be started, so its menu entry is disabled and the
    // boxes repaint empty.
    if (Typeingabe2U::GruppenMenge.empty()) {
        Zuordnen->setEnabled(false);
        AllesNeuZeichnen();
        return;
    }
    Zuordnen->setEnabled(true);
    MarkenVerbergen();
    AllesNeuZeichnen();
    ZuordnenClick();
}

void TfrmZuordnen2::ZuordnenClick()
{
    const std::set<int>& gruppen = Typeingabe2U::GruppenMenge;
    // Requires the model from FormActivate and a chosen set whose smallest and largest numbers lie
    // in 1..AnzGruppen.
    if (!Fkt[1] || gruppen.empty() || *gruppen.begin() < 1 || *gruppen.rbegin() > FormelU::AnzGruppen)
        return;
    DurchgangBeginnen();
    Zuordnung.fill(0);

    // The draw repeats until it lands on a group in the chosen set.
    do
        Gruppe = Random(4) + 1;
    while (!gruppen.contains(Gruppe));

    const int N = FormelU::AnzCodes[Gruppe];
    // Only the first N cells are shuffled; the rest stay 0 from the fill above.
    ZufallsZuordnung(std::span<int>(Zuordnung).subspan(1, N));

    AufgabeGestellt = true;
    AktZelle = 1;
    AktTyp = 1;
    LoesungZeigen = false;

    // A new formula number is drawn until it differs from the previous task's.
    do
        FormelNr = Random(FormelU::AnzFormeln[Gruppe]) + 1;
    while (FormelNr == VorigeFormel);
    VorigeFormel = FormelNr;

    // CodeTyp is cleared so codes beyond this formula read as type 0.
    CodeTyp.fill(0);
    FormelU::FormelEntpacken(Gruppe, FormelNr, std::span<int>(CodeTyp).subspan(1));

    DurchgangAktiv = true;
    ZellenAktiv = true;
    AllesNeuZeichnen();
    TypRahmen(AktTyp, Rot);
}

// ---------------------------------------------------------------------------------------
// Painting

void TfrmZuordnen2::pntOrd(int n)
{
    if (!ZelleBelegt(n))
        return;
    Canvas* C = pntZ[n]->GetCanvas();
    const std::uint8_t G = Groesse(12);
    const TAbhaengigkeit& A = Abhaengigkeit(n);
    QString argument = A.Argument;
    // In groups 3 and 4, an argument containing '|' shows only its first character.
    if ((Gruppe == 3 || Gruppe == 4) && argument.contains(u'|'))
        argument = argument.left(1);
    TermZeichnen(C, 7, 15, clBlack, argument, G);
    PfeilZeichnen(C, 35, 16, 20);
    TermZeichnen(C, 70, 15, clBlack, A.Wert, G);
    if (ZellenStatus[n].Geloest)
        TermZeichnen(C, 105, 15, Blau, QStringLiteral("Typ ") + QString::number(TypDerZelle(n)), G);
    if (n == AktZelle)
        ZellenRahmen(n, Rot);
}

void TfrmZuordnen2::pntBezPaint(int t)
{
    Canvas* C = pntBez[t]->GetCanvas();
    C->Brush.Style = BrushStyle::Clear;
    // For t = 3 the text is "y!3 = k· (1/x)"; the switch below picks the writer whose fraction or
    // root shape fits the type.
    const QString text = QStringLiteral("y!%1 = k·").arg(t) + TypArgument[t];
    const std::uint8_t G = Groesse(12);
    int breite = 0;
    switch (t) {
    case 1:
    case 2: TermZeichnen(C, 10, 27, Blau, text, G); break;
    case 3:
    case 4: TermMitBruchSchreiben(C, 10, 27, Blau, text, G, breite); break;
    case 5: TermMitWurzelSchreiben(C, 10, 27, Blau, text, G, breite); break;
    default: BruchMitWurzelSchreiben(C, 10, 27, Blau, Blau, text, G); break;
    }
    // The frame is drawn again after the text so the selection stays visible after each repaint.
    if ((AufgabeGestellt || DurchgangAktiv) && t == AktTyp)
        TypRahmen(t, Rot);
}

void TfrmZuordnen2::pntArgFktPaint()
{
    FormelZeichnen(pntArgFkt->GetCanvas(), QStringLiteral("Argument !® Funktionswert"), 42, 25, clBlack, 12, true);
}

void TfrmZuordnen2::pntRahmen1Paint()
{
    // The paint handlers of the two column boxes draw the frames that other code draws directly,
    // so a repaint keeps them.
    if (AufgabeGestellt && AktZelle >= 1 && AktZelle <= MaxZellen)
        ZellenRahmen(AktZelle, Rot);
    if (ZellenAktiv)
        SpaltenRahmen(pntRahmen1, Blau);
}

void TfrmZuordnen2::pntRahmen2Paint()
{
    if (AufgabeGestellt || DurchgangAktiv)
        TypRahmen(AktTyp, Rot);
    if (TypenAktiv)
        SpaltenRahmen(pntRahmen2, Blau);
}

void TfrmZuordnen2::pntAktFrmlPaint()
{
    if (AufgabeGestellt)
        FormelAnzeigen(pntAktFrml->GetCanvas(), FormelU::ZerlegtKopf(Gruppe, FormelNr).Formel);
}

void TfrmZuordnen2::pntGewFrmlPaint()
{
    // Shows nothing until the selected cell is solved and its solution is switched on.
    if (!LoesungZeigen || !ZelleBelegt(AktZelle))
        return;
    const TAbhaengigkeit& A = Abhaengigkeit(AktZelle);
    ZuweisungZeichnen(pntGewFrml->GetCanvas(), A.Typ, A.Wert, A.Argument, A.Faktor);
}

void TfrmZuordnen2::pntTxtFrmlPaint()
{
    if (!LoesungZeigen || !ZelleBelegt(AktZelle))
        return;
    Canvas* C = pntTxtFrml->GetCanvas();
    C->Brush.Color = clWhite;
    C->FillRect(0, 0, pntTxtFrml->width(), pntTxtFrml->height());
    const std::uint8_t G = Groesse(14);
    const int t = TypDerZelle(AktZelle);
    // Types 1 and 3 start further right, at 20 instead of 12; each piece then moves x on by its
    // measured width.
    int x = t == 1 || t == 3 ? 20 : 12;
    constexpr int Y = 31;
    C->Brush.Style = BrushStyle::Clear;
    const auto stueck = [&](const QString& s, TColor Farbe) {
        TermZeichnen(C, x, Y, Farbe, s, G);
        x += FormelBreite(C, s, G);
    };
    stueck(QStringLiteral("Funktionswert"), Gruen);
    stueck(QStringLiteral(" = "), clBlack);
    stueck(QStringLiteral("Konstant"), Blau);
    stueck(QStringLiteral(" · "), clBlack);
    // Types 2 and 4 get "Argument|^2" so the general form shows the squared argument.
    ArgumentTeilZeichnen(C, x, Y, t, t == 2 || t == 4 ? QStringLiteral("Argument|^2") : QStringLiteral("Argument"), G);
}

void TfrmZuordnen2::pntFktPaint()
{
    Canvas* C = pntFkt->GetCanvas();
    C->Brush.Color = clWhite;
    C->FillRect(0, 0, pntFkt->width(), pntFkt->height());
    // Without a model the box stays white; after deactivation Fkt is null as well.
    if (!KoordSys)
        return;
    KoordSys->Zeichnen(C);
    C->Brush.Style = BrushStyle::Clear;
    if (!LoesungZeigen || !ZelleBelegt(AktZelle))
        return;
    // Draws the sample function of the cell's type with factor 1, the value label at the top and
    // the argument label at the right.
    FktZeichnen(C, TypDerZelle(AktZelle));
    const TAbhaengigkeit& A = Abhaengigkeit(AktZelle);
    const std::uint8_t G = Groesse(12);
    TermZeichnen(C, 180, 12, Gruen, A.Wert, G);
    TermZeichnen(C, 380, 220, Rot, A.Argument, G);
}

// ---------------------------------------------------------------------------------------
// Frames

void TfrmZuordnen2::SpaltenRahmen(PaintBox* p, TColor Farbe)
{
    BoxRahmen(p, 5, Farbe);
}

void TfrmZuordnen2::ZellenRahmen(int n, TColor Farbe)
{
    SpaltenRahmen(pntZ[n], Farbe);
}

void TfrmZuordnen2::TypRahmen(int t, TColor Farbe)
{
    SpaltenRahmen(pntBez[t], Farbe);
}

void TfrmZuordnen2::ZellenAktivieren()
{
    // The blue frame moves from the type column to the cell column, so only one column is active
    // at a time.
    SpaltenRahmen(pntRahmen2, clWhite);
    ZellenAktiv = true;
    TypenAktiv = false;
    SpaltenRahmen(pntRahmen1, Blau);
}

void TfrmZuordnen2::TypenAktivieren()
{
    SpaltenRahmen(pntRahmen1, clWhite);
    ZellenAktiv = false;
    TypenAktiv = true;
    SpaltenRahmen(pntRahmen2, Blau);
}

// ---------------------------------------------------------------------------------------
// Selecting and judging

void TfrmZuordnen2::LoesungNeuZeichnen(int n)
{
    // Repaints exactly the boxes whose content depends on LoesungZeigen and the selected cell.
    pntFkt->Repaint();
    pntGewFrml->Repaint();
    pntZ[n]->Repaint();
    pntTxtFrml->Repaint();
}

void TfrmZuordnen2::FrmlZuordnungClick(int n)
{
    if (!AufgabeGestellt)
        return;
    // Hides the old solution first; LoesungZeigen is then set from the solved state of the new
    // cell.
    LoesungZeigen = false;
    if (TypenAktiv)
        ZellenAktivieren();
    ZellenRahmen(AktZelle, clWhite);
    // A click on a cell beyond the formula keeps the old selection.
    if (n <= AnzZellen())
        AktZelle = n;
    ZellenRahmen(AktZelle, Rot);
    LoesungZeigen = ZellenStatus[AktZelle].Geloest;
    LoesungNeuZeichnen(AktZelle);
}

void TfrmZuordnen2::BezeichnungClick(int t)
{
    if (ZellenAktiv)
        TypenAktivieren();
    TypRahmen(AktTyp, clWhite);
    AktTyp = t;
    // The new type box gets its red frame only during a round, although the selection itself
    // changes at any time.
    if (DurchgangAktiv)
        TypRahmen(AktTyp, Rot);
}

void TfrmZuordnen2::FormKeyDown(int Key)
{
    if (!DurchgangAktiv)
        return;
    LoesungZeigen = false;
    // At least 1, so the wrap-around never goes to 0; with N = 5, Up at cell 1 gives 5 and Down at
    // cell 5 gives 1.
    const int N = std::max(AnzZellen(), 1);
    switch (Key) {
    case Qt::Key_Left: ZellenAktivieren(); break;
    case Qt::Key_Right: TypenAktivieren(); break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool auf = Key == Qt::Key_Up;
        if (ZellenAktiv) {
            // Repaints while LoesungZeigen is false, which clears the previous cell's solution
            // before the selection moves.
            pntFkt->Repaint();
            pntGewFrml->Repaint();
            ZellenRahmen(AktZelle, clWhite);
            AktZelle = auf ? (AktZelle <= 1 ? N : AktZelle - 1) : (AktZelle >= N ? 1 : AktZelle + 1);
            ZellenRahmen(AktZelle, Rot);
            LoesungZeigen = ZellenStatus[AktZelle].Geloest;
            pntFkt->Repaint();
            pntGewFrml->Repaint();
            pntTxtFrml->Repaint();
        }
        if (TypenAktiv) {
            TypRahmen(AktTyp, clWhite);
            // Type selection wraps within 1..6.
            AktTyp = auf ? (AktTyp <= 1 ? 6 : AktTyp - 1) : (AktTyp >= 6 ? 1 : AktTyp + 1);
            TypRahmen(AktTyp, Rot);
        }
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: Pruefen(); break;
    default: break;
    }
}

// A mark passes its mouse press to MouseDownVok; a panel swallows it.
bool TfrmZuordnen2::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses on objects named "img…", the marks, reach MouseDownVok; every press or double
    // click on a filtered object is consumed.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (watched->objectName().startsWith(QStringLiteral("img")))
            MouseDownVok(static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    return TForm::eventFilter(watched, event);
}

void TfrmZuordnen2::MouseDownVok(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton && DurchgangAktiv)
        Pruefen();
}

void TfrmZuordnen2::Pruefen()
{
    const int n = AktZelle;
    // Ignores a selection outside the formula or on an empty cell.
    if (n < 1 || n > AnzZellen() || Zuordnung[n] < 1)
        return;
    TZellenStatus& S = ZellenStatus[n];
    if (S.Geloest) {
        MeldungGeloest();
        return;
    }
    // Correct when the cell's type equals the selected type; when Bewerten returns true the
    // solution is shown at once.
    if (Bewerten(S, TypDerZelle(n) == AktTyp)) {
        LoesungZeigen = true;
        LoesungNeuZeichnen(n);
    }
    // Passes the cell count as the number of tasks; the result dialog is frmErgebnis2.
    DurchgangFertig(AnzZellen(), frmErgebnis2);
}

// ---------------------------------------------------------------------------------------
// Menu

void TfrmZuordnen2::GesamtauswertungClick()
{
    if (frmAuswertung2)
        frmAuswertung2->exec();
}

// The frames of the selection and of the active columns, drawn anew around a picture.
void TfrmZuordnen2::RahmenNachziehen()
{
    // Both red frames are drawn only while a task is set.
    if (AufgabeGestellt) {
        ZellenRahmen(AktZelle, Rot);
        TypRahmen(AktTyp, Rot);
    }
    if (ZellenAktiv)
        SpaltenRahmen(pntRahmen1, Blau);
    if (TypenAktiv)
        SpaltenRahmen(pntRahmen2, Blau);
}

void TfrmZuordnen2::NachBitmap()
{
    // Their paint handlers redraw the column frames.
    pntRahmen1->Repaint();
    pntRahmen2->Repaint();
}

// The blue column frames are not printed; the three flags are restored as they were.
void TfrmZuordnen2::DruckenClick()
{
    PrintPicture(this, [this] {
        // With the flags cleared, pntRahmen1Paint and pntRahmen2Paint skip the blue frames; the
        // picture is taken between the two repaints.
        const bool durchgang = DurchgangAktiv, zellen = ZellenAktiv, typen = TypenAktiv;
        DurchgangAktiv = ZellenAktiv = TypenAktiv = false;
        pntRahmen1->Repaint();
        pntRahmen2->Repaint();
        const QImage bild = FormImage(this);
        DurchgangAktiv = durchgang;
        ZellenAktiv = zellen;
        TypenAktiv = typen;
        pntRahmen1->Repaint();
        pntRahmen2->Repaint();
        return bild;
    });
}
