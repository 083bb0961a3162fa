/*
 * Runs the "Term – Graph" exercise: six graphs and up to eight terms, where the learner picks a
 * graph and a term row and confirms with Enter or a right click. ZuordnenClick builds a task set.
 * It draws a type from TypMenge for each function, draws coefficients until the term differs from
 * all earlier ones, and lets Zuordnung map each term row to the function it shows. Graph g always
 * plots Fkt[g], so a pick is right when Zuordnung[AktTerm] == AktGrafik. FormActivate creates the
 * six coordinate systems and Fkt[1..8], and ModellFreigeben deletes them again; painting, key and
 * click handlers all read the shared globals AktGrafik, AktTerm, AufgabeGestellt and
 * DurchgangAktiv.
 */
#include "Zuordnen1U.h"

#include "Auswertung1U.h"
#include "Ergebnis1U.h"
#include "Font1U.h"
#include "Global1U.h"
#include "Numbers.h"
#include "OEingabe1U.h"
#include "OKoordinaten1U.h"
#include "PaintBox.h"
#include "Pictures.h"
#include "Random.h"
#include "Typeingabe1U.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <span>

using namespace Global1U;
using OEingabe1U::Fkt;
using OEingabe1U::TFkt;
using OKoordinaten1U::KoordSys;

TfrmZuordnen1* frmZuordnen1 = nullptr;

// Typen[i] is the type of function i in the current set; index 0 stays 0.
std::array<int, 9> Typen{};
// Zuordnung[r] is the number of the function whose term row r shows. Rows beyond the set size hold
// 0, and painting skips them.
std::array<int, 9> Zuordnung{};
// Each task set colours all its functions with one entry chosen in ZuordnenClick by Random(8) + 1.
const std::array<TColor, 9> GrafikFarben = {clBlack,           RGB(0, 102, 51),  RGB(102, 51, 0),
                                            RGB(0, 0, 153),    RGB(51, 51, 51),  RGB(102, 102, 0),
                                            RGB(102, 0, 51),   RGB(0, 102, 204), RGB(51, 0, 102)};
// Only entries 1..6 are used, one per graph.
std::array<TGrafikStatus, 7> GrafikStatus{};
int AktGrafik = 1;
int AktTerm = 1;
int AnzGeloest = 0;
bool AuswahlGetroffen = false;
bool DurchgangAktiv = false;

namespace {

constexpr TColor Rot = RGB(255, 0, 0);

// Index 0 is unused. The graphs lie in two rows of three, 268 pixels apart in x, with the rows at
// y 46 and 384.
const QPoint GrafikOrt[7] = {{}, {8, 46}, {276, 46}, {544, 46}, {8, 384}, {276, 384}, {544, 384}};
// These are the widths of the ten general-formula panels, which are laid side by side from x 2.
// Together they span 1015 pixels, so the last panel ends at 1017.
const int FormelBreiten[11] = {0, 105, 150, 65, 70, 105, 105, 80, 115, 90, 130};

QString Zahl(int v)
{
    return QString::number(v);
}

// "+v" for a coefficient text without a leading minus.
QString MitVorzeichen(int v)
{
    // For example, 3 gives "+3" and -2 gives "-2".
    return v < 0 ? Zahl(v) : u'+' + Zahl(v);
}

int AnzahlTerme()
{
    // Clamping keeps a stray AnzTerme of 0 or above 8 within the rows 1..8 that Fkt and pntBez
    // provide.
    return std::clamp(int(AnzTerme), 1, 8);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Task sets

std::int8_t ZufallsKoeffizient(int N, bool NullErlaubt)
{
    // Assuming Random(n) yields 0..n-1 as used throughout, N = 3 gives values -3..3.
    int v = Random(2 * N + 1) - N;
    // When zero is not allowed, the draw is repeated until it is non-zero.
    while (!NullErlaubt && v == 0)
        v = Random(2 * N + 1) - N;
    return std::int8_t(v);
}

// Builds the term text in formula markup. Type 1 with a = 2, b = -3 gives "2·x-3"; with a = 0 it
// is just b, or "0" when b is 0 too. Type 5 with a = 2, b = -1, c = 3 gives "(2/-1·x+3)".
QString TermBilden(int Typ, int a, int b, int c)
{
    const QString A = Zahl(a);
    QString t;
    switch (Typ) {
    case 1:
        if (a == 0 && b == 0)
            t = QStringLiteral("0");
        else if (a != 0)
            t = A + QStringLiteral("·x") + (b != 0 ? MitVorzeichen(b) : QString());
        else
            t = Zahl(b);
        break;
    case 2:
        t = A + QStringLiteral("·x^2");
        if (b != 0)
            t += MitVorzeichen(b) + QStringLiteral("·x");
        if (c != 0)
            t += MitVorzeichen(c);
        break;
    case 3:
    case 4: {
        const QString nenner = Typ == 3 ? QStringLiteral("/x)") : QStringLiteral("/x^2)");
        // A negative numerator is written in front of the bracket: a = -5 gives "-(5/x)".
        t = a > 0 ? u'(' + A + nenner : QStringLiteral("-(") + Zahl(-a) + nenner;
        break;
    }
    case 5:
        t = u'(' + A + u'/' + Zahl(b) + QStringLiteral("·x") + MitVorzeichen(c) + u')';
        break;
    case 6:
        t = u'(' + A + QStringLiteral("·x/") + Zahl(b) + QStringLiteral("·x") + MitVorzeichen(c) + u')';
        break;
    case 7:
        t = A + QStringLiteral("·x^") + Zahl(b);
        break;
    case 8:
        t = A + QStringLiteral("·sqrt(x") + (b != 0 ? MitVorzeichen(b) : QString()) + u')';
        break;
    case 9:
        t = A + QStringLiteral("·e^(") + Zahl(b) + QStringLiteral("·x)");
        break;
    case 10:
        t = A + QStringLiteral("·ln(x") + (b != 0 ? MitVorzeichen(b) : QString()) + u')';
        break;
    default:
        break;
    }
    return EinsenEntfernen(t);
}

namespace {

// The coefficients of one function of type Typ.
void KoeffizientenZiehen(int Typ, int& a, int& b, int& c)
{
    // Coefficients a type does not use stay 0, so they do not disturb term texts or
    // GleicheFunktion.
    a = b = c = 0;
    switch (Typ) {
    case 1: a = ZufallsKoeffizient(3, true); b = ZufallsKoeffizient(3, true); break;
    case 2:
        a = ZufallsKoeffizient(3, false);
        b = ZufallsKoeffizient(3, true);
        c = ZufallsKoeffizient(3, true);
        break;
    case 3:
    case 4: a = ZufallsKoeffizient(5, false); break;
    case 5:
    case 6:
        a = ZufallsKoeffizient(3, false);
        b = ZufallsKoeffizient(3, false);
        c = ZufallsKoeffizient(3, false);
        break;
    // The exponent is drawn without ZufallsKoeffizient, so it is always at least 2.
    case 7: a = ZufallsKoeffizient(3, false); b = Random(4) + 2; break;
    case 8: a = ZufallsKoeffizient(3, false); b = ZufallsKoeffizient(3, true); break;
    case 9: a = ZufallsKoeffizient(3, false); b = ZufallsKoeffizient(2, false); break;
    case 10: a = ZufallsKoeffizient(3, false); b = ZufallsKoeffizient(2, true); break;
    default: break;
    }
}

// a/(b·x + c) and a·x/(b·x + c) are the same function for every multiple of (a, b, c).
bool GleicheFunktion(const TFkt& f, const TFkt& g)
{
    // Other types return false here; for them, only equal term texts count as duplicates in
    // TermEindeutig.
    if (f.Typ != g.Typ || (f.Typ != 5 && f.Typ != 6))
        return false;
    // The products are taken in long long from the whole-number coefficients stored as floats. For
    // example, (1, 1, 1) and (2, 2, 2) pass all three tests and are the same function, although
    // their texts differ.
    const auto a1 = (long long)f.K, b1 = (long long)f.D, c1 = (long long)f.C;
    const auto a2 = (long long)g.K, b2 = (long long)g.D, c2 = (long long)g.C;
    return a1 * b2 == a2 * b1 && a1 * c2 == a2 * c1 && b1 * c2 == b2 * c1;
}

}  // namespace

// Reports whether Fkt[Nr] has no equal among the other functions 1..n that already have a term.
bool TermEindeutig(int Nr)
{
    const TFkt& f = *Fkt[Nr];
    for (int k = 1; k <= AnzahlTerme(); ++k) {
        // Terms are emptied at the start of a set, so while a set is built, function i is only
        // compared with 1..i-1.
        if (k == Nr || !Fkt[k] || Fkt[k]->Term.isEmpty())
            continue;
        if (Fkt[k]->Term == f.Term || GleicheFunktion(*Fkt[k], f))
            return false;
    }
    return true;
}

void TfrmZuordnen1::ZuordnenClick()
{
    // Before FormActivate, or after ModellFreigeben, there are no functions and nothing happens.
    if (!Fkt[1])
        return;
    DurchgangBeginnen();
    for (int g = 1; g <= 6; ++g)
        GrafikStatus[g].Angezeigt = false;

    AktGrafik = 1;
    AktTerm = 1;

    const int n = AnzahlTerme();
    // All eight rows are reset, so rows beyond a smaller new set hold 0 and no old term.
    for (int r = 1; r <= 8; ++r) {
        Zuordnung[r] = 0;
        Fkt[r]->Term.clear();
    }
    // Only rows 1..n take part in the random assignment.
    ZufallsZuordnung(std::span<int>(Zuordnung).subspan(1, n));

    AufgabeGestellt = true;

    Typen.fill(0);
    // Draws continue until n of them fall into TypMenge, and types may repeat. This needs at least
    // one of bits 1..10 set, and TypwahlClick disables Zuordnen when none is.
    for (int j = 1; j <= n;) {
        const int t = Random(10) + 1;
        if (TypMenge.test(t))
            Typen[j++] = t;
    }

    const int farbe = Random(8) + 1;
    for (int i = 1; i <= n; ++i) {
        TFkt& f = *Fkt[i];
        // -100 marks "no pole"; only types 5 and 6 get a real pole below.
        f.Pol = -100;
        int a, b, c;
        // Coefficients are drawn again until TermEindeutig accepts the function among those
        // already built.
        do {
            KoeffizientenZiehen(Typen[i], a, b, c);
            f.Typ = std::uint8_t(Typen[i]);
            f.K = float(a);
            f.D = float(b);
            f.C = float(c);
            f.Term = TermBilden(Typen[i], a, b, c);
        } while (!TermEindeutig(i));
        // The pole is where b·x + c = 0. For example, b = -1 and c = 3 give x = 3; b is never 0
        // for these types.
        if (f.Typ == 5 || f.Typ == 6)
            f.Pol = float(-double(c) / double(b));
        f.Aktiv = true;
        f.Farbe = GrafikFarben[farbe];
    }

    DurchgangAktiv = true;
    AllesNeuZeichnen();
}

// ---------------------------------------------------------------------------------------
// Sampling and drawing

namespace {

// The values of a fraction type a hundredth of a column left and right of its pole.
void PolWerte(const TFkt& f, long double& wl, long double& wr)
{
    // s is the width of one sampling column, and the two probes lie s/100 on each side of the
    // pole.
    const long double s = (long double)XWerte[1] - XWerte[0];
    const long double a = f.K, b = f.D, c = f.C, p = f.Pol;
    const long double xl = p - s / 100, xr = p + s / 100;
    if (f.Typ == 5) {
        wl = a / (b * xl + c);
        wr = a / (b * xr + c);
    } else if (f.Typ == 6) {
        wl = a * xl / (b * xl + c);
        wr = a * xr / (b * xr + c);
    }
}

}  // namespace

// Samples function i at the 211 x values XWerte[0..210]. Points outside the domain get Lage 'F';
// the rest start as 'N' and are placed by PunktSetzen against the shared Y range.
void FktWerteBerechnen(int i)
{
    TFkt& f = *Fkt[i];
    if (!f.Aktiv)
        return;
    const long double a = f.K, b = f.D, c = f.C;
    for (int j = 0; j <= 210; ++j) {
        TFktPunkt& P = f.Punkte[j];
        const long double x = XWerte[j];
        long double y = 0;
        bool definiert = true;
        P.Lage = 'N';
        switch (f.Typ) {
        case 1: y = a * x + b; break;
        case 2: y = a * x * x + b * x + c; break;
        case 3:
            if (x == 0)
                definiert = false;
            else
                y = a / x;
            break;
        case 4:
            if (x == 0)
                definiert = false;
            else
                y = a / (x * x);
            break;
        case 5:
        case 6: {
            const float d = float(b * x + c);
            if (d == 0)
                definiert = false;
            else
                y = f.Typ == 5 ? a / d : a * x / d;
            break;
        }
        case 7: y = a * std::pow(x, b); break;
        case 8:
            // The square root needs x ≥ -b, and the logarithm below needs x > -b.
            if (x + b < 0)
                definiert = false;
            else
                y = a * std::sqrt(x + b);
            break;
        case 9: y = a * std::exp(b * x); break;
        case 10:
            if (x + b <= 0)
                definiert = false;
            else
                y = a * std::log(x + b);
            break;
        default: break;
        }
        if (!definiert) {
            P.Lage = 'F';
            continue;
        }
        PunktSetzen(P, y, Y0, EinheitY, PixelY, YMin, YMax);
    }
}

// Draws function i into canvas C. Sample j goes to pixel column j + 20, so the 211 samples cover x
// 20..230 of the 250-pixel box, shifted down by 20 pixels like the coordinate system.
void FktZeichnen(Canvas* C, int i)
{
    FktWerteBerechnen(i);
    const TFkt& f = *Fkt[i];
    if (!f.Aktiv)
        return;
    long double wl = 0, wr = 0;
    PolWerte(f, wl, wr);

    C->Pen.Color = f.Farbe;
    C->Pen.Width = 2;
    C->MoveTo(20, f.Punkte[0].PixelY + 20);
    for (int j = 1; j <= 210; ++j) {
        const int q = f.Punkte[j].PixelY + 20;
        const int x = j + 20;
        // Verbindbar decides from the two points' Lage whether a line joins them; if not, the pen
        // only moves.
        if (!Verbindbar(f.Punkte[j - 1].Lage, f.Punkte[j].Lage)) {
            C->MoveTo(x, q);
        } else if ((f.Typ == 5 || f.Typ == 6) && XWerte[j] == f.Pol) {
            // The pole lies on this column: run to the edge the graph leaves by and on
            // from the opposite edge.
            if (wl < YMin && wr > YMax) {
                C->LineTo(x, 250);
                C->MoveTo(x, 0);
            } else if (wl > YMax && wr < YMin) {
                C->LineTo(x, 0);
                C->MoveTo(x, 250);
            } else {
                C->MoveTo(x, q);
            }
            C->LineTo(x, q);
        } else {
            C->LineTo(x, q);
        }
    }
    // The pen is restored because the same canvas is also used for the coordinate system and
    // frames.
    C->Pen.Color = clBlack;
    C->Pen.Width = 1;
}

// ---------------------------------------------------------------------------------------
// The window

TfrmZuordnen1::TfrmZuordnen1(QWidget* parent)
    : TZuordnenBasis(QStringLiteral("frmZuordnen1"), 100,
                     {QStringLiteral("menSchliesen"), QStringLiteral("Typwahl"), QStringLiteral("&Typauswahl"),
                      QStringLiteral("Auswertung")},
                     parent)
{
    // The menu actions are created by the base class from the names passed above; these fields
    // only refer to them.
    menSchliesen = SchliessenPunkt;
    Typwahl = WahlPunkt;
    Auswertung = AuswertungPunkt;
    Zaehlwerk = std::make_unique<TZaehlwerkVon<std::uint16_t>>(Richtig, Falsch, Versuche, GesamtRichtig, GesamtFalsch,
                                                                GesamtVersuche, Durchgaenge);
    // Geloeste and Pruefstatus give the base class access to the solved count and the status of
    // graphs 1..6.
    Geloeste = &AnzGeloest;
    for (int g = 1; g <= 6; ++g)
        Pruefstatus.push_back(&GrafikStatus[g]);
    // The components must exist before the handlers below index pntF, pntBez and pntFrmF.
    createComponents();

    for (int g = 1; g <= 6; ++g) {
        pntF[g]->OnPaint = [this, g] { pntFkt(g); };
        MausZuleiten(pntF[g], [this, g] { GrafikClick(g); });
        pntFormelF[g]->OnPaint = [this, g] { pntFormel(g); };
    }
    for (int r = 1; r <= 8; ++r) {
        pntBez[r]->OnPaint = [this, r] { pntBezPaint(r); };
        MausZuleiten(pntBez[r], [this, r] { BezeichnungClick(r); });
    }
    pntRahmen->OnPaint = [this] { pntRahmenPaint(); };
    // The frame box is passed to MausZuleiten with no click action of its own.
    MausZuleiten(pntRahmen, nullptr);
    for (int k = 1; k <= 10; ++k)
        pntFrmF[k]->OnPaint = [this, k] { pntFrmF1Paint(k); };

    connect(Typwahl, &QAction::triggered, this, [this] { TypwahlClick(); });
    connect(Zuordnen, &QAction::triggered, this, [this] { ZuordnenClick(); });
    connect(Auswertung, &QAction::triggered, this, [this] { AuswertungClick(); });
}

TfrmZuordnen1::~TfrmZuordnen1()
{
    ModellFreigeben();
}

void TfrmZuordnen1::createComponents()
{
    const auto box = [this](const QString& name, int x, int y, int w, int h) {
        auto* p = new PaintBox(Client);
        p->setObjectName(name);
        p->setGeometry(x, y, w, h);
        p->Color = clWhite;
        return p;
    };
    // The tick and cross pictures are made once and shared by all six graphs.
    const QPixmap haken = MarkenBild(true), kreuz = MarkenBild(false);
    // A mark lets mouse presses through to the window.
    const auto marke = [this](const QString& name, int x, int y, const QPixmap& bild) {
        QLabel* l = Marke(Client, name, x, y, bild);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };

    for (int g = 1; g <= 6; ++g) {
        const QPoint o = GrafikOrt[g];
        auto* bev = new QFrame(Client);
        bev->setObjectName(QStringLiteral("bevF%1").arg(g));
        bev->setFrameStyle(QFrame::Panel | QFrame::Raised);
        // The raised frame surrounds the 250-pixel graph with 3 pixels on every side.
        bev->setGeometry(o.x() - 3, o.y() - 3, 256, 256);
        bevF[g] = bev;
        pntF[g] = box(QStringLiteral("pntF%1").arg(g), o.x(), o.y(), 250, 250);
        // The solved formula box is 180 wide, which pntFormel centres on, and sits just above the
        // graph.
        pntFormelF[g] = box(QStringLiteral("pntFormelF%1").arg(g), o.x() + 35, o.y() - 46, 180, 42);
        pntFormelF[g]->Color = clBtnFace;
        const int zeile = o.y() + 253;
        // Below each graph is one tick at its left and three crosses at x + 100, 140 and 180,
        // stored in GrafikStatus for the base class.
        imgOkF[g] = marke(QStringLiteral("imgOkF%1").arg(g), o.x(), zeile, haken);
        GrafikStatus[g].Marken[0] = imgOkF[g];
        for (int n = 1; n <= 3; ++n) {
            imgNotF[g][n] = marke(QStringLiteral("imgNot%1F%2").arg(n).arg(g), o.x() + 60 + 40 * n, zeile, kreuz);
            GrafikStatus[g].Marken[n] = imgNotF[g][n];
        }
    }

    pnlText = new QLabel(QStringLiteral("Funktionsgleichungen"), Client);
    pnlText->setObjectName(QStringLiteral("pnlText"));
    pnlText->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlText->setAlignment(Qt::AlignCenter);
    pnlText->setGeometry(816, 0, 190, 31);

    bevFktBezeichnungen = new QFrame(Client);
    bevFktBezeichnungen->setObjectName(QStringLiteral("bevFktBezeichnungen"));
    bevFktBezeichnungen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevFktBezeichnungen->setGeometry(815, 40, 192, 594);
    pntRahmen = box(QStringLiteral("pntRahmen"), 818, 43, 186, 588);
    // The term rows lie 70 pixels apart from y 50. The eighth ends at 592, inside pntRahmen.
    for (int r = 1; r <= 8; ++r)
        pntBez[r] = box(QStringLiteral("pntBez%1").arg(r), 826, 50 + 70 * (r - 1), 170, 52);

    int links = 2;
    for (int k = 1; k <= 10; ++k) {
        auto* pnl = new QFrame(Client);
        pnl->setObjectName(QStringLiteral("pnlF%1").arg(k));
        pnl->setFrameStyle(QFrame::Panel | QFrame::Raised);
        pnl->setGeometry(links, 672, FormelBreiten[k], 40);
        pnlF[k] = pnl;
        auto* p = new PaintBox(pnl);
        p->setObjectName(QStringLiteral("pntFrmF%1").arg(k));
        p->setGeometry(1, 1, FormelBreiten[k] - 2, 38);
        p->Color = clBtnFace;
        pntFrmF[k] = p;
        links += FormelBreiten[k];
    }
}

void TfrmZuordnen1::FormActivate()
{
    // Freeing first means a repeated activation replaces the old coordinate systems and functions
    // instead of keeping them.
    ModellFreigeben();
    GlobalInit();
    AuswahlGetroffen = false;
    DurchgangAktiv = false;
    setWindowTitle(QStringLiteral("Term – Graph"));

    for (int g = 1; g <= 6; ++g) {
        // All six systems are built with the same arguments, so the shared sampling globals set
        // from each are overwritten with equal values and are taken from the sixth.
        KoordSys[g] = new OKoordinaten1U::TKoordSys('M', 'P', 105, 105, 1, 1, 21, 21, u'x', u'y', QString(), QString());
        KoordSys[g]->XWerteBerechnen();
        KoordSys[g]->GetXWerte(XWerte);
        YMin = KoordSys[g]->GetYMin();
        YMax = KoordSys[g]->GetYMax();
        Y0 = KoordSys[g]->GetY0();
        EinheitY = KoordSys[g]->GetEinheitY();
        PixelY = KoordSys[g]->GetPixelY();
    }
    // The functions start inactive and are filled by ZuordnenClick.
    for (int i = 1; i <= 8; ++i)
        Fkt[i] = new TFkt(clBlack, false, false);

    // The type choice of an earlier visit goes with the dialog's ticks.
    ErsteEingabe = true;
    TypMenge.reset();
    TypGewaehlt.fill(false);
    Zuruecksetzen();
    for (int g = 1; g <= 6; ++g) {
        GrafikStatus[g].Geloest = false;
        GrafikStatus[g].Angezeigt = false;
    }
    // Seeds the random generator that is later used by ZuordnenClick.
    Randomize();
    AllesNeuZeichnen();
}

void TfrmZuordnen1::FormDeactivate()
{
    ModellFreigeben();
}

// The pointers are set to null after deletion, so a second call (deactivate, then destructor) is
// harmless, and pntFkt and ZuordnenClick can see that no model exists.
void TfrmZuordnen1::ModellFreigeben()
{
    for (int g = 1; g <= 6; ++g) {
        delete KoordSys[g];
        KoordSys[g] = nullptr;
    }
    for (int i = 1; i <= 8; ++i) {
        delete Fkt[i];
        Fkt[i] = nullptr;
    }
}

void TfrmZuordnen1::AllesNeuZeichnen()
{
    pntRahmen->Repaint();
    for (int r = 1; r <= 8; ++r)
        pntBez[r]->Repaint();
    for (int g = 1; g <= 6; ++g) {
        pntFormelF[g]->Repaint();
        pntF[g]->Repaint();
    }
    for (int k = 1; k <= 10; ++k)
        pntFrmF[k]->Repaint();
}

// ---------------------------------------------------------------------------------------
// Painting

void TfrmZuordnen1::pntFkt(int g)
{
    Canvas* C = pntF[g]->GetCanvas();
    C->Brush.Color = clWhite;
    C->FillRect(0, 0, 250, 250);
    // While no coordinate system exists, the graph stays an empty white box.
    if (!KoordSys[g])
        return;
    KoordSys[g]->Zeichnen(C);
    FktZeichnen(C, g);
    // The red frame marks only the current graph, and only while a run is active.
    if (AufgabeGestellt && DurchgangAktiv && g == AktGrafik)
        GrafikRahmen(g, Rot);
}

void TfrmZuordnen1::GrafikRahmen(int g, TColor Farbe)
{
    BoxRahmen(pntF[g], Rand + 1, Farbe);
}

void TfrmZuordnen1::TermRahmen(int r, TColor Farbe)
{
    BoxRahmen(pntBez[r], Rand + 1, Farbe);
}

void TfrmZuordnen1::pntRahmenPaint()
{
    Canvas* C = pntRahmen->GetCanvas();
    C->Brush.Color = clWhite;
    C->FillRect(0, 0, pntRahmen->width(), pntRahmen->height());
    if (AufgabeGestellt)
        TermRahmen(AktTerm, Rot);
}

void TfrmZuordnen1::pntBezPaint(int r)
{
    Canvas* C = pntBez[r]->GetCanvas();
    C->Brush.Color = clWhite;
    C->FillRect(0, 0, pntBez[r]->width(), pntBez[r]->height());
    if (!AufgabeGestellt)
        return;
    // TermSchreiben writes every row into its own box, so the repaint of any one row box redraws
    // the terms of all rows.
    TermSchreiben(true);
    if (r == AktTerm)
        TermRahmen(r, Rot);
}

void TfrmZuordnen1::TermSchreiben(bool Zeichnen)
{
    if (!Zeichnen)
        return;
    // The term size scales with SchriftFaktor; for example, 1.25 gives 15.
    const auto G = std::uint8_t(Round(12 * (long double)SchriftFaktor));
    for (int r = 1; r <= AnzahlTerme(); ++r) {
        const int nr = Zuordnung[r];
        if (nr < 1 || !Fkt[nr] || !Fkt[nr]->Aktiv)
            continue;
        const TFkt& F = *Fkt[nr];
        TypTermZeichnen(pntBez[r]->GetCanvas(), F.Typ, 10, 24, F.Farbe,
                        QStringLiteral("y!%1 = ").arg(r) + F.Term, G);
    }
}

// The formula of graph g appears only after it is solved. It is labelled with the row number whose
// term belongs to it.
void TfrmZuordnen1::pntFormel(int g)
{
    if (!GrafikStatus[g].Angezeigt || !Fkt[g])
        return;
    int r = 1;
    // Row r is the row with Zuordnung[r] == g. If no row maps to g, nothing is drawn.
    while (r <= 8 && Zuordnung[r] != g)
        ++r;
    if (r > 8)
        return;
    Canvas* C = pntFormelF[g]->GetCanvas();
    C->Brush.Style = BrushStyle::Clear;
    const TFkt& F = *Fkt[g];
    const QString t = QStringLiteral("y!%1 = ").arg(r);
    const int w1 = Font1U::FormelBreite(C, t, 12);
    int x;
    // The text is centred in the 180-pixel box. For example, a label 40 wide and a term 100 wide
    // give x = (180 - 140) / 2 = 20. Type 8 instead starts at half the root width.
    if (F.Typ >= 3 && F.Typ <= 6)
        x = (180 - (w1 + Font1U::KlammerBreite(C, F.Term, 12))) / 2;
    else if (F.Typ == 8)
        x = Font1U::WurzelBreite(C, F.Term, 12) / 2;
    else
        x = (180 - (w1 + Font1U::FormelBreite(C, F.Term, 12))) / 2;
    TypTermZeichnen(C, F.Typ, x, 20, F.Farbe, t + F.Term, 12);
    C->Brush.Style = BrushStyle::Solid;
}

void TfrmZuordnen1::pntFrmF1Paint(int k)
{
    // A panel shows its type's general formula only if that type was ticked at the last
    // confirmation of the type dialog.
    if (TypGewaehlt[k])
        TypTermZeichnen(pntFrmF[k]->GetCanvas(), k, 5, 18, clBlack, AllgemeineFormel(k), 11);
}

// ---------------------------------------------------------------------------------------
// Selecting and judging

void TfrmZuordnen1::GrafikClick(int g)
{
    if (!AufgabeGestellt)
        return;
    // The old frame is painted over in white before the new one is drawn in red.
    GrafikRahmen(AktGrafik, clWhite);
    AktGrafik = g;
    GrafikRahmen(AktGrafik, Rot);
}

void TfrmZuordnen1::BezeichnungClick(int r)
{
    // Rows beyond the set size hold no term and cannot be selected.
    if (!AufgabeGestellt || r > AnzahlTerme())
        return;
    TermRahmen(AktTerm, clWhite);
    AktTerm = r;
    TermRahmen(AktTerm, Rot);
}

void TfrmZuordnen1::FormKeyDown(int Key)
{
    // Keys act only after a type choice and during an active run.
    if (!AuswahlGetroffen || !DurchgangAktiv)
        return;
    const int n = AnzahlTerme();
    switch (Key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        GrafikRahmen(AktGrafik, clWhite);
        // Graphs wrap around: Left on graph 1 goes to 6, and Right on 6 goes to 1.
        AktGrafik = Key == Qt::Key_Left ? (AktGrafik == 1 ? 6 : AktGrafik - 1) : (AktGrafik == 6 ? 1 : AktGrafik + 1);
        GrafikRahmen(AktGrafik, Rot);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        TermRahmen(AktTerm, clWhite);
        // Rows wrap over the set size n. With n = 6, Down on row 6 goes to 1.
        AktTerm = Key == Qt::Key_Up ? (AktTerm == 1 ? n : AktTerm - 1) : (AktTerm == n ? 1 : AktTerm + 1);
        TermRahmen(AktTerm, Rot);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Pruefen(true);
        break;
    default: break;
    }
    pntFormelF[AktGrafik]->Repaint();
}

void TfrmZuordnen1::MouseDownVok(Qt::MouseButton Button)
{
    // A right click judges the current pick, just as Enter does.
    if (Button == Qt::RightButton && AuswahlGetroffen && DurchgangAktiv)
        Pruefen(false);
}

void TfrmZuordnen1::Pruefen(bool NachTaste)
{
    const int g = AktGrafik;
    const int r = AktTerm;
    // A solved graph shows its solution (Geloest and Angezeigt go together).
    TGrafikStatus& S = GrafikStatus[g];
    // A graph already solved only produces the message and is not judged again. Otherwise Bewerten
    // judges the pick, and when it returns true the formula is shown.
    if (S.Geloest)
        MeldungGeloest();
    else if (Bewerten(S, Zuordnung[r] == g))
        S.Angezeigt = true;
    // When DurchgangFertig reports that the run is over, the solved count starts again at 0.
    if (DurchgangFertig(6, frmErgebnis1))
        AnzGeloest = 0;

    pntFormelF[g]->Repaint();
    // Only the key path also repaints the graph.
    if (NachTaste)
        pntF[g]->Repaint();
}

// ---------------------------------------------------------------------------------------
// Menu

void TfrmZuordnen1::TypwahlClick()
{
    // Clearing AufgabeGestellt hides the frames and terms while the type dialog is open.
    AufgabeGestellt = false;
    if (frmTypeingabe1)
        frmTypeingabe1->exec();
    // With no type chosen, a new set cannot be started.
    if (TypMenge.none()) {
        Zuordnen->setEnabled(false);
        AllesNeuZeichnen();
        return;
    }
    Zuordnen->setEnabled(true);
    // The old functions are switched off, and the solved marks are reset before the new set
    // starts.
    for (int i = 1; i <= 8; ++i)
        if (Fkt[i])
            Fkt[i]->Aktiv = false;
    for (int g = 1; g <= 6; ++g) {
        GrafikStatus[g].Geloest = false;
        GrafikStatus[g].Angezeigt = false;
    }
    MarkenVerbergen();
    AuswahlGetroffen = true;
    AllesNeuZeichnen();
    // A confirmed choice starts a new task set at once.
    ZuordnenClick();
}

void TfrmZuordnen1::AuswertungClick()
{
    if (frmAuswertung1)
        frmAuswertung1->exec();
}

// The red frames of the selection, drawn anew right before and after a picture.
void TfrmZuordnen1::RahmenNachziehen()
{
    if (AufgabeGestellt) {
        GrafikRahmen(AktGrafik, Rot);
        TermRahmen(AktTerm, Rot);
    }
}

// The selection frame of the graph is not printed; the flag is restored as it was.
void TfrmZuordnen1::DruckenClick()
{
    PrintPicture(this, [this] {
        const bool aktiv = DurchgangAktiv;
        DurchgangAktiv = false;
        // With DurchgangAktiv cleared, pntFkt leaves out the red frame for the captured image.
        pntF[AktGrafik]->Repaint();
        const QImage bild = FormImage(this);
        DurchgangAktiv = aktiv;
        // After the capture, the graph and the term frame are repainted with the restored flag.
        pntF[AktGrafik]->Repaint();
        pntRahmen->Repaint();
        return bild;
    });
}
