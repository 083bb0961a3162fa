/*
 * Keeps one line and an optional slope triangle consistent across five paint boxes and four scroll
 * bars. Each scroll handler writes its value into Fkt[1] or into Dreieck, then recomputes Gerade,
 * the visible part of the line, and fits the triangle into it. If a corner would leave the plot
 * area, the handler restores a TSicherung snapshot and the last accepted scroll position. Code-set
 * scroll positions go through PositionSetzen so that no handler re-enters itself. Box pixels are
 * plot pixels plus 20, so ZeileImBild's rows 20..620 are plot rows 0..600. FormActivate must run
 * before any handler, since KoordSys and Fkt[1] are created there.
 */
#include "Linear6U.h"

#include "Eingabe6U.h"
#include "FontU.h"
#include "GlobalU.h"
#include "Koordinaten6U.h"
#include "Linear4U.h"
#include "Numbers.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "PaintBox.h"
#include "StatusBar.h"
#include "Text.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <initializer_list>

TfrmLinear6* frmLinear6 = nullptr;

namespace {

constexpr int ClientBreite = 1016;
constexpr int ClientHoehe = 716;
// Narrowest triangle: one unit of 50 pixels.
constexpr int MinBreite = 50;

// The single en dash that takes the place of a minus sign in labels and terms; pntFktPaint swaps
// it back to parse lblD.
const QString EnDashText = QString(QChar(EnDash));

QGroupBox* Gruppe(QWidget* parent, const QString& name, const QString& titel, int x, int y, int w, int h)
{
    auto* g = new QGroupBox(titel, parent);
    g->setObjectName(name);
    g->setGeometry(x, y, w, h);
    return g;
}

// Labels are 20 pixels high and always vertically centred; the horizontal alignment is combined
// with that.
QLabel* Beschriftung(QWidget* parent, const QString& name, int x, int y, int w, Qt::Alignment align,
                     const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, 20);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

// Every slider sits at (10, 32) in its group with step 1 and page 10; tabStop false leaves it
// reachable only by clicking.
QScrollBar* Schieber(QWidget* parent, const QString& name, int w, int min, int max, bool tabStop)
{
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setGeometry(10, 32, w, 25);
    s->setRange(min, max);
    s->setSingleStep(1);
    s->setPageStep(10);
    s->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    // The arrow keys move a horizontal bar the way they point.
    s->setInvertedControls(false);
    return s;
}

// Sets a scroll bar from code without running its change handler.
void PositionSetzen(QScrollBar* s, int Position)
{
    // The blocker stops valueChanged until it goes out of scope, so the connected scr...Change
    // handler does not run. Those handlers clamp and set positions themselves, and without it they
    // would re-enter.
    const QSignalBlocker block(s);
    s->setValue(Position);
}

}  // namespace

// createComponents must run before the connects below, because the scroll bars and the button are
// created there.
TfrmLinear6::TfrmLinear6(QWidget* parent) : TfrmLinear1(parent)
{
    setObjectName(QStringLiteral("frmLinear6"));
    createComponents();

    // No mouse handling on the plot box and the table.
    pntFkt->OnMouseDown = nullptr;
    pntFkt->OnMouseMove = nullptr;
    pntFkt->OnMouseUp = nullptr;
    pntTab->OnMouseDown = nullptr;
    // The read-out box is not part of the reference window, so its paint handler is hooked up
    // here.
    pntAnzeige->OnPaint = [this] { pntAnzeigePaint(); };

    connect(btnDreieck, &QPushButton::clicked, this, &TfrmLinear6::btnDreieckClick);
    connect(scrK, &QScrollBar::valueChanged, this, &TfrmLinear6::scrKChange);
    connect(scrD, &QScrollBar::valueChanged, this, &TfrmLinear6::scrDChange);
    connect(scrDX, &QScrollBar::valueChanged, this, &TfrmLinear6::scrDXChange);
    connect(scrV, &QScrollBar::valueChanged, this, &TfrmLinear6::scrVChange);
}

void TfrmLinear6::createComponents()
{
    setWindowTitle(QStringLiteral("y = k·x + d"));
    // HilfeKontext gives 600.
    HelpContext = HilfeKontext();
    Bitmap2InZwischenablage = true;

    // The menu without the control commands and their shortcuts.
    MainMenu->removeAction(Steuerung->menuAction());
    // A lambda cannot name itself, so it receives itself as a second argument to recurse into
    // submenus. Every action in Steuerung is disabled, including nested ones, because a disabled
    // QAction does not trigger.
    const auto abschalten = [](QMenu* m, const auto& selbst) -> void {
        for (QAction* a : m->actions()) {
            a->setEnabled(false);
            if (a->menu())
                selbst(a->menu(), selbst);
        }
    };
    abschalten(Steuerung, abschalten);
    Eingabe->setText(QStringLiteral("&Funktion"));
    Drucken->setText(QStringLiteral("&Drucken"));

    // Client->y() is the client's top offset, so the window is made that much taller to keep the
    // client at 1016×716.
    const int menuHoehe = Client->y();
    SetClientSize(ClientBreite, ClientHoehe + menuHoehe);
    Client->resize(ClientBreite, ClientHoehe);

    // The status bar and the argument and value panels are not used; the equation box and the
    // table move to the right-hand column at x 660.
    pnlArg->hide();
    pnlFkt->hide();
    SBar->hide();
    lblFktBezeichnung->setGeometry(660, 3, 350, 18);
    bevFktBezeichnungen->setGeometry(660, 21, 350, 32);
    pntBez->setGeometry(662, 24, 345, 25);
    bevTabelle->setGeometry(660, 568, 350, 82);
    pntTab->setGeometry(662, 570, 346, 78);

    const Qt::Alignment links = Qt::AlignLeft;
    const Qt::Alignment mitte = Qt::AlignHCenter;
    const Qt::Alignment rechts = Qt::AlignRight;

    // KUebernehmen maps a position p to k = (p − 500)/100, so 0..1000 gives −5,00..5,00.
    grpK = Gruppe(Client, QStringLiteral("grpK"), QStringLiteral(" Steigung (k) "), 660, 64, 350, 89);
    scrK = Schieber(grpK, QStringLiteral("scrK"), 330, 0, 1000, false);
    lblKMin = Beschriftung(grpK, QStringLiteral("lblKMin"), 10, 60, 80, links);
    lblK = Beschriftung(grpK, QStringLiteral("lblK"), 115, 60, 120, mitte);
    lblKMax = Beschriftung(grpK, QStringLiteral("lblKMax"), 260, 60, 80, rechts, QStringLiteral("5,00"));

    // Uses the same mapping as scrK: d = (p − 500)/100.
    grpD = Gruppe(Client, QStringLiteral("grpD"), QStringLiteral(" Abstand auf der y-Achse (d)  "), 660, 160, 350, 89);
    scrD = Schieber(grpD, QStringLiteral("scrD"), 330, 0, 1000, true);
    lblDMin = Beschriftung(grpD, QStringLiteral("lblDMin"), 10, 60, 80, links);
    lblD = Beschriftung(grpD, QStringLiteral("lblD"), 115, 60, 120, mitte);
    lblDMax = Beschriftung(grpD, QStringLiteral("lblDMax"), 260, 60, 80, rechts, QStringLiteral("5,00"));

    grpDreieck = Gruppe(Client, QStringLiteral("grpDreieck"), QStringLiteral(" Steigungsdreieck "), 660, 256, 350, 305);
    btnDreieck = new QPushButton(QStringLiteral("anzeigen"), grpDreieck);
    btnDreieck->setObjectName(QStringLiteral("btnDreieck"));
    btnDreieck->setGeometry(10, 32, 330, 33);
    btnDreieck->setCheckable(true);
    btnDreieck->setFocusPolicy(Qt::NoFocus);

    grpDX = Gruppe(grpDreieck, QStringLiteral("grpDX"), QStringLiteral(" vergrößern "), 14, 80, 320, 89);
    // Width in pixels at 50 per unit (BreiteUebernehmen divides by 50), so 50..250 is 1,00..5,00.
    // 50 is also MinBreite.
    scrDX = Schieber(grpDX, QStringLiteral("scrDX"), 300, 50, 250, true);
    lblXMin = Beschriftung(grpDX, QStringLiteral("lblXMin"), 10, 60, 80, links, QStringLiteral("1,00"));
    lblX = Beschriftung(grpDX, QStringLiteral("lblX"), 100, 60, 120, mitte);
    lblXMax = Beschriftung(grpDX, QStringLiteral("lblXMax"), 230, 60, 80, rechts, QStringLiteral("5,00"));

    grpVerschieben = Gruppe(grpDreieck, QStringLiteral("grpVerschieben"), QStringLiteral(" verschieben "), 14, 200,
                            320, 89);
    // Position is a plot column (box column minus 20). FormActivate labels 0 as −6, 300 as 0 and
    // 550 as 5.
    scrV = Schieber(grpVerschieben, QStringLiteral("scrV"), 300, 0, 550, false);
    lblVMin = Beschriftung(grpVerschieben, QStringLiteral("lblVMin"), 10, 60, 80, links);
    lblV = Beschriftung(grpVerschieben, QStringLiteral("lblV"), 100, 60, 120, mitte);
    lblVMax = Beschriftung(grpVerschieben, QStringLiteral("lblVMax"), 230, 60, 80, rechts, QStringLiteral("5,00"));

    // White sunken frame around pntAnzeige, which shows k = Δy/Δx. DreieckSichtbar shows it only
    // together with the triangle.
    pnlAnzeige = new QFrame(Client);
    pnlAnzeige->setObjectName(QStringLiteral("pnlAnzeige"));
    pnlAnzeige->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlAnzeige->setLineWidth(1);
    pnlAnzeige->setGeometry(200, 655, 281, 56);
    pnlAnzeige->setAutoFillBackground(true);
    QPalette weiss = pnlAnzeige->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    pnlAnzeige->setPalette(weiss);
    pntAnzeige = new PaintBox(pnlAnzeige);
    pntAnzeige->setObjectName(QStringLiteral("pntAnzeige"));
    pntAnzeige->setGeometry(1, 1, 279, 54);
    pntAnzeige->Color = clWhite;
    pnlAnzeige->hide();
}

// ---------------------------------------------------------------------------------------
// Opening

void TfrmLinear6::FormActivate()
{
    ModellFreigeben();
    GlobalInit();
    CapsLockAus();
    FktCanvas = pntFkt->GetCanvas();
    AnzeigeCanvas = pntAnzeige->GetCanvas();
    BezCanvas = pntBez->GetCanvas();
    TabCanvas = pntTab->GetCanvas();

    // The y range and the argument range are both −6..6. GeradeImFenster clips the line against
    // these values.
    KoordSys = new TKoordSys('M', 'P', 300, 300, 1, 1, 50, 50, u'x', u'y', QString(), QString());
    KoordSys->YMin = -6;
    KoordSys->YMax = 6;
    ArgMin = -6;
    ArgMax = 6;
    KoordSys->XWerteBerechnen();
    KoordWerteHolen();

    // K = 1 and D = 0 match the scroll positions set below: (600 − 500)/100 = 1 and (500 −
    // 500)/100 = 0.
    Fkt[1] = new TFkt(Farben[1], true, false);
    Fkt[1]->K = 1;
    Fkt[1]->D = 0;
    AktFkt = 1;

    KoordSys->Zeichnen(FktCanvas);
    FktWerteBerechnen(1);
    // With D exactly 0, TermBilden returns only the x term, here "1,00·x".
    Fkt[1]->Term = TermBilden(1, 0);
    FktAnzeige = true;
    lblFktBezeichnung->setText(QStringLiteral(" Funktionsgleichung "));
    lblFktBezeichnung->show();
    TermSchreiben(true);

    // Positions are set without running handlers, because nothing is drawn yet and the triangle is
    // hidden.
    PositionSetzen(scrK, 600);
    lblK->setText(Zahltext2(1));
    lblKMin->setText(Zahltext2(-5));
    lblDMin->setText(Zahltext2(-5));
    PositionSetzen(scrD, 500);
    lblD->setText(Zahltext2(0));
    // 50 means width 1,00; scrV 300 means start argument 0,00.
    PositionSetzen(scrDX, 50);
    lblX->setText(Zahltext2(1));
    PositionSetzen(scrV, 300);
    lblVMin->setText(Zahltext2(-6));
    lblV->setText(Zahltext2(0));
    lblVMax->setText(Zahltext2(5));
    Dreieck = TEcken();
    DreieckAnzeige = false;
    btnDreieck->setChecked(false);
    btnDreieck->setText(QStringLiteral("anzeigen"));
    DreieckSichtbar(false);

    // Gerade must exist before DreieckEinpassen or any scroll handler reads it.
    GeradeImFenster();
    // A first refused change of k or d returns to these positions.
    LetzteKPosition = 600;
    LetzteDPosition = 500;
    AllesNeuZeichnen();
}

// Only the triangle's sliders, labels and read-out are toggled; grpDreieck and btnDreieck stay
// visible.
void TfrmLinear6::DreieckSichtbar(bool Sichtbar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{scrDX, lblXMin, lblX, lblXMax, scrV, lblVMin, lblV, lblVMax,
                                                      pnlAnzeige})
        w->setVisible(Sichtbar);
}

int TfrmLinear6::HilfeKontext() const
{
    return 600;
}

// ---------------------------------------------------------------------------------------
// The line

float TfrmLinear6::FktWert(std::uint8_t Nr, int Spalte) const
{
    const TFkt* f = Fkt[Nr];
    return float(f->K * (long double)XWerte[Spalte] + f->D);
}

// Reads only Fkt[1], the window's single function.
float TfrmLinear6::GeradenWert(float X) const
{
    return float(Fkt[1]->K * (long double)X + Fkt[1]->D);
}

// Adds 20 to turn plot pixels into box pixels; ZeileImBild expects box rows.
void TfrmLinear6::PunktBerechnen(float X, float& Y, int& Spalte, int& Zeile) const
{
    Y = GeradenWert(X);
    Spalte = KoordSys->XZuPixel(X) + 20;
    Zeile = KoordSys->YZuPixel(Y) + 20;
}

// Box column back to a plot column, then to an argument, the line's value, and a box row.
int TfrmLinear6::ZeileBei(int Spalte) const
{
    return KoordSys->YZuPixel(GeradenWert(KoordSys->PixelZuX(Spalte - 20))) + 20;
}

QString TfrmLinear6::Zahltext2(float Wert)
{
    // Example: −1.5 is formatted as "-1,50", and the hyphen then becomes an en dash.
    return Ersetzen(QStringLiteral("-"), EnDashText, FormatFixed(Wert, 2));
}

// Only D's sign becomes an operator: a negative D is written as an en dash and |D|, while a
// negative K keeps the sign FormatFixed gives it. Example: K = −1.5, D = −2 gives "-1,50·x –
// 2,00".
QString TfrmLinear6::TermBilden(float K, float D)
{
    const QString k = FormatFixed(K, 2) + QStringLiteral("·x");
    if (D == 0)
        return k;
    if (D > 0)
        return k + QStringLiteral(" + ") + FormatFixed(D, 2);
    return k + u' ' + EnDashText + u' ' + FormatFixed(std::fabs(D), 2);
}

// A rising line enters at y = YMin and leaves at y = YMax; a falling line does the reverse. Each
// crossing is clipped to ArgMin..ArgMax. Example: k = 2, d = 0 gives LinksX = max(−6, −3) = −3 and
// RechtsX = min(6, 3) = 3. For k = 0 the whole argument range is visible.
void TfrmLinear6::GeradeImFenster()
{
    const long double k = Fkt[1]->K;
    const long double d = Fkt[1]->D;
    TGeradenStueck& g = Gerade;
    if (k > 0) {
        g.LinksX = std::max(ArgMin, float((YMin - d) / k));
        g.RechtsX = std::min(ArgMax, float((YMax - d) / k));
    } else if (k < 0) {
        g.LinksX = std::max(ArgMin, float((YMax - d) / k));
        g.RechtsX = std::min(ArgMax, float((YMin - d) / k));
    } else {
        g.LinksX = ArgMin;
        g.RechtsX = ArgMax;
    }
    // The end values come from ArgMin and ArgMax clamped to the y range, which matches the value
    // at LinksX and RechtsX.
    g.LinksY = std::clamp(float(k * ArgMin + d), float(YMin), float(YMax));
    g.RechtsY = std::clamp(float(k * ArgMax + d), float(YMin), float(YMax));
    g.LinksSpalte = KoordSys->XZuPixel(g.LinksX) + 20;
    g.LinksZeile = KoordSys->YZuPixel(g.LinksY) + 20;
    g.RechtsSpalte = KoordSys->XZuPixel(g.RechtsX) + 20;
    g.RechtsZeile = KoordSys->YZuPixel(g.RechtsY) + 20;

    // An end rounded to a column where the line lies just outside the plot area moves in
    // by a pixel, so that a triangle corner in any column of the visible part lies in it.
    while (g.LinksSpalte < g.RechtsSpalte && !ZeileImBild(ZeileBei(g.LinksSpalte)))
        ++g.LinksSpalte;
    // Both loops stop when the columns meet, so LinksSpalte never passes RechtsSpalte.
    while (g.RechtsSpalte > g.LinksSpalte && !ZeileImBild(ZeileBei(g.RechtsSpalte)))
        --g.RechtsSpalte;
}

// ---------------------------------------------------------------------------------------
// Painting

void TfrmLinear6::pntFktPaint()
{
    if (!KoordSys || !FktCanvas)
        return;
    Canvas* C = FktCanvas;
    KoordSys->Zeichnen(C);
    FktZeichnen(C);
    if (!DreieckAnzeige || !Fkt[1])
        return;
    const TEcken& e = Dreieck;

    // Legs: the line itself is the hypotenuse.
    C->Pen.Color = clRed;
    // Line width 3 is drawn 2 wide for the legs.
    C->Pen.Width = LinienStaerke == 3 ? 2 : LinienStaerke;
    C->Pen.Style = PenStyle::Solid;
    // The legs run from the start corner horizontally to the end column, then vertically to the
    // end row.
    C->MoveTo(e.AnfangSpalte, e.AnfangZeile);
    C->LineTo(e.EndSpalte, e.AnfangZeile);
    C->LineTo(e.EndSpalte, e.EndZeile);

    // Labels below the horizontal leg of a rising line, above that of a falling one.
    C->Brush.Style = BrushStyle::Clear;
    const float k = Fkt[1]->K;
    const int w = C->TextWidth(QStringLiteral("Dx"));
    const int h = C->TextHeight(QStringLiteral("Dy"));
    FormelZeichnen(C, QStringLiteral("!Dx"), e.AnfangSpalte + (e.EndSpalte - e.AnfangSpalte - w) / 2,
                   k >= 0 ? e.AnfangZeile : e.AnfangZeile - 20, clRed, 12, true);
    FormelZeichnen(C, QStringLiteral("!Dy"), e.EndSpalte + 5, e.AnfangZeile + (e.EndZeile - e.AnfangZeile - h) / 2,
                   clRed, 12, true);

    // d in green on the y axis, up to the row of the value shown.
    const long double d = StrToFloat(Ersetzen(EnDashText, QStringLiteral("-"), lblD->text()));
    if (d != 0) {
        // X0 and Y0 are the origin in plot pixels; adding 20 gives box pixels.
        const int achse = X0 + 20;
        const int ursprung = Y0 + 20;
        const int zeileD = KoordSys->YZuPixel(float(d)) + 20;
        C->Pen.Color = clGreen;
        C->Pen.Width = 3;
        C->MoveTo(achse, ursprung);
        C->LineTo(achse, zeileD);
        TermZeichnen(C, X0 + 5, ursprung + (zeileD - ursprung) / 2, clGreen, QStringLiteral("d"), 12);
    }

    // The crosses are drawn last so they lie on top of the legs and the line.
    KreuzZeichnen(C, e.AnfangSpalte, e.AnfangZeile, Fkt[1]->Farbe);
    KreuzZeichnen(C, e.EndSpalte, e.EndZeile, Fkt[1]->Farbe);
}

void TfrmLinear6::KreuzZeichnen(Canvas* C, int Spalte, int Zeile, TColor Farbe)
{
    // Subtracts 20 again, because PktSetzen takes plot pixels.
    PktSetzen(C, Spalte - 20, Zeile - 20, Farbe, false);
}

// Draws "k = Δy/Δx = dy/dx = k". dx is taken from the corner columns and dy from the stored
// values. For a falling line dy is negative; then the block starts 15 pixels further left, and the
// second fraction bar is 20 pixels longer with the result 20 further right.
void TfrmLinear6::pntAnzeigePaint()
{
    if (!DreieckAnzeige || !AnzeigeCanvas || !KoordSys || !Fkt[1])
        return;
    Canvas* C = AnzeigeCanvas;
    const TEcken& e = Dreieck;
    const float k = Fkt[1]->K;
    const float dx = KoordSys->PixelZuX(e.EndSpalte - 20) - KoordSys->PixelZuX(e.AnfangSpalte - 20);
    const float dy = e.EndeY - e.AnfangY;
    const bool steigend = k >= 0;
    const int o = steigend ? 23 : 8;

    FormelZeichnen(C, QStringLiteral("k ="), o + 15, 15, clBlack, 14, true);
    C->Pen.Color = clBlack;
    C->Pen.Width = 3;
    C->Pen.Style = PenStyle::Solid;
    C->Brush.Style = BrushStyle::Clear;
    C->MoveTo(o + 50, 26);
    C->LineTo(o + 90, 26);
    FormelZeichnen(C, QStringLiteral("!Dy"), o + 60, 1, clBlack, 14, true);
    FormelZeichnen(C, QStringLiteral("!Dx"), o + 60, 28, clBlack, 14, true);
    FormelZeichnen(C, QStringLiteral("="), o + 98, 15, clBlack, 14, true);

    C->MoveTo(o + 115, 26);
    C->LineTo(steigend ? o + 155 : o + 175, 26);
    TermZeichnen(C, o + 118, 12, clBlack, FormatFixed(dy, 2), 14);
    TermZeichnen(C, steigend ? o + 118 : o + 128, 38, clBlack, FormatFixed(dx, 2), 14);
    // The final value is Fkt[1]->K, not dy/dx, so the two can differ in the last digit after
    // rounding.
    FormelZeichnen(C, QStringLiteral("= ") + Zahltext2(k), steigend ? o + 165 : o + 185, 15, clBlack, 14, true);
}

// Row 25 holds the start corner and row 50 the end corner, with x right-aligned at 115 and y at
// 255. Red brackets show the differences. Here x is taken from the columns, not from AnfangX and
// EndeX.
void TfrmLinear6::pntTabPaint()
{
    if (!TabAnzeige || !TabCanvas || !KoordSys || !Fkt[1])
        return;
    Canvas* C = TabCanvas;
    C->FillRect(0, 0, pntTab->width(), pntTab->height());
    TabKopfZeichnen();

    const TEcken& e = Dreieck;
    const float x1 = KoordSys->PixelZuX(e.AnfangSpalte - 20);
    const float x2 = KoordSys->PixelZuX(e.EndSpalte - 20);
    C->Font.SetSize(12);
    C->Font.Color = Fkt[1]->Farbe;
    TextRechts(C, 115, 25, Zahltext2(x1));
    TextRechts(C, 255, 25, Zahltext2(e.AnfangY));
    TextRechts(C, 115, 50, Zahltext2(x2));
    TextRechts(C, 255, 50, Zahltext2(e.EndeY));

    C->Font.Bold = true;
    C->Font.Color = clRed;
    C->Pen.Color = clRed;
    TfrmLinear4::KlammerZeichnen(C, 70, 35, 'L');
    C->TextOut(20, 38, Zahltext2(x2 - x1));
    TfrmLinear4::KlammerZeichnen(C, 270, 35, 'R');
    C->TextOut(290, 38, Zahltext2(e.EndeY - e.AnfangY));
}

void TfrmLinear6::AllesNeuZeichnen()
{
    pntFkt->Repaint();
    pntBez->Repaint();
    pntTab->Repaint();
    pntAnzeige->Repaint();
}

// ---------------------------------------------------------------------------------------
// Equation box

void TfrmLinear6::pntBezPaint()
{
    if (!FktAnzeige || !BezCanvas || !KoordSys)
        return;
    // The box is cleared first because TermSchreiben only draws over it.
    BezCanvas->FillRect(0, 0, pntBez->width(), pntBez->height());
    TermSchreiben(GleichungAnzeige);
}

void TfrmLinear6::TermSchreiben(bool Gleichung)
{
    const TFkt* f = Fkt[1];
    if (!f || !f->Aktiv || !KoordSys || !BezCanvas)
        return;
    const QString nameX = KoordSys->GetNameX();
    const QString nameY = KoordSys->GetNameY();
    // Equation form: "y = 1,00·x"; term form: "y(x) = 1,00·x".
    const QString links = Gleichung ? nameY : nameY + u'(' + nameX + u')';
    TermZeichnen(BezCanvas, 10, 12, f->Farbe, links + QStringLiteral(" = ") + f->Term, 12);
}

void TfrmLinear6::pntBezMouseDown(Qt::MouseButton Button, int, int)
{
    if (Button == Qt::RightButton)
        FunktionenClick();
}

void TfrmLinear6::FunktionenClick()
{
    if (!FktAnzeige)
        return;
    // Nothing toggles while FktAnzeige is false.
    GleichungAnzeige = !GleichungAnzeige;
    lblFktBezeichnung->setText(GleichungAnzeige ? QStringLiteral(" Funktionsgleichung ")
                                                : QStringLiteral(" Funktionsterm "));
    pntBez->Repaint();
}

void TfrmLinear6::FormKeyDown(int, Qt::KeyboardModifiers)
{
    // The window has no key commands.
}

// ---------------------------------------------------------------------------------------
// The triangle

void TfrmLinear6::btnDreieckClick()
{
    // The corners are reset to x = 0 and x = 1 on both show and hide, so every new showing starts
    // from there.
    if (!KoordSys || !Fkt[1])
        return;
    TEcken& e = Dreieck;
    e.AnfangX = 0;
    e.EndeX = 1;
    PunktBerechnen(e.AnfangX, e.AnfangY, e.AnfangSpalte, e.AnfangZeile);
    PunktBerechnen(e.EndeX, e.EndeY, e.EndSpalte, e.EndZeile);

    DreieckAnzeige = !DreieckAnzeige;
    btnDreieck->setChecked(DreieckAnzeige);
    btnDreieck->setText(DreieckAnzeige ? QStringLiteral("nicht anzeigen") : QStringLiteral("anzeigen"));
    // The corner table is shown only together with the triangle.
    TabAnzeige = DreieckAnzeige;
    if (DreieckAnzeige) {
        // Width 1,00 from 0,00, as far as the visible part of the line allows.
        PositionSetzen(scrDX, 50);
        lblX->setText(Zahltext2(1));
        PositionSetzen(scrV, 300);
        lblV->setText(Zahltext2(0));
        // The scroll bars already match width 1 from x = 0. Fitting may shorten the width or shift
        // the start if that span is not fully visible.
        DreieckEinpassen();
    }
    DreieckSichtbar(DreieckAnzeige);
    pntFkt->Repaint();
    pntTab->Repaint();
    pntAnzeige->Repaint();
}

void TfrmLinear6::DreieckFolgen()
{
    TEcken& e = Dreieck;
    // Columns are kept: each column goes to an argument and back through PunktBerechnen, so only
    // the rows follow a new k or d.
    e.AnfangX = KoordSys->PixelZuX(e.AnfangSpalte - 20);
    e.EndeX = KoordSys->PixelZuX(e.EndSpalte - 20);
    PunktBerechnen(e.AnfangX, e.AnfangY, e.AnfangSpalte, e.AnfangZeile);
    PunktBerechnen(e.EndeX, e.EndeY, e.EndSpalte, e.EndZeile);
}

void TfrmLinear6::BreiteUebernehmen(int Breite)
{
    TEcken& e = Dreieck;
    // Example: Breite 125 shows 2,50. The start corner is left untouched.
    lblX->setText(Zahltext2(float(Breite / 50.0L)));
    e.EndSpalte = e.AnfangSpalte + Breite;
    e.EndeX = KoordSys->PixelZuX(e.EndSpalte - 20);
    e.EndeY = GeradenWert(e.EndeX);
    e.EndZeile = KoordSys->YZuPixel(e.EndeY) + 20;
}

void TfrmLinear6::AnfangUebernehmen(int Position)
{
    TEcken& e = Dreieck;
    // The end argument is the start plus scrDX/50 units, so its column comes from XZuPixel rather
    // than from adding the pixel width.
    e.AnfangX = KoordSys->PixelZuX(Position);
    e.EndeX = float(e.AnfangX + scrDX->value() / 50.0L);
    PunktBerechnen(e.AnfangX, e.AnfangY, e.AnfangSpalte, e.AnfangZeile);
    PunktBerechnen(e.EndeX, e.EndeY, e.EndSpalte, e.EndZeile);
    lblV->setText(Zahltext2(e.AnfangX));
}

void TfrmLinear6::DreieckEinpassen()
{
    // The start is pushed right to LinksSpalte. If the end would pass RechtsSpalte, the width
    // shrinks (not below MinBreite) and the start moves left so that the end lands on
    // RechtsSpalte. Example: Links 70, Rechts 220, start 200, width 100: width max(50, 20) = 50,
    // start min(200, 170) = 170.
    const int altAnfang = Dreieck.AnfangSpalte;
    const int altBreite = scrDX->value();
    int anfang = std::max(altAnfang, Gerade.LinksSpalte);
    int breite = altBreite;
    if (anfang + breite > Gerade.RechtsSpalte) {
        breite = std::max(MinBreite, Gerade.RechtsSpalte - anfang);
        anfang = std::min(anfang, Gerade.RechtsSpalte - breite);
    }
    if (breite != altBreite)
        PositionSetzen(scrDX, breite);
    if (anfang != altAnfang) {
        // scrV holds plot columns, so 20 is subtracted from the box column.
        PositionSetzen(scrV, anfang - 20);
        AnfangUebernehmen(anfang - 20);
        // AnfangUebernehmen does not set lblX, so it is done here.
        lblX->setText(Zahltext2(float(breite / 50.0L)));
    } else if (breite != altBreite) {
        BreiteUebernehmen(breite);
    }
}

bool TfrmLinear6::DreieckImBild() const
{
    // Only rows are checked; the columns are kept between Gerade's ends by the fitting and
    // clamping code.
    return ZeileImBild(Dreieck.AnfangZeile) && ZeileImBild(Dreieck.EndZeile);
}

TfrmLinear6::TSicherung TfrmLinear6::Sichern() const
{
    // Includes both scroll positions, because fitting may move them before a refusal.
    return TSicherung{Dreieck, Gerade, scrDX->value(), scrV->value()};
}

void TfrmLinear6::Zuruecksetzen(const TSicherung& S)
{
    // Positions are restored without handlers. lblK and lblD are not touched here; the callers
    // reset them with K/DUebernehmen.
    Dreieck = S.Dreieck;
    Gerade = S.Gerade;
    PositionSetzen(scrDX, S.Breite);
    lblX->setText(Zahltext2(float(S.Breite / 50.0L)));
    PositionSetzen(scrV, S.Anfang);
    lblV->setText(Zahltext2(Dreieck.AnfangX));
}

// ---------------------------------------------------------------------------------------
// The scroll bars

void TfrmLinear6::KUebernehmen(int Position)
{
    // Example: position 350 gives k = −1,50. The samples and the term are rebuilt with the current
    // D.
    Fkt[1]->K = float((Position - 500) / 100.0L);
    lblK->setText(Zahltext2(Fkt[1]->K));
    FktWerteBerechnen(1);
    Fkt[1]->Term = TermBilden(Fkt[1]->K, Fkt[1]->D);
}

void TfrmLinear6::DUebernehmen(int Position)
{
    Fkt[1]->D = float((Position - 500) / 100.0L);
    lblD->setText(Zahltext2(Fkt[1]->D));
    FktWerteBerechnen(1);
    Fkt[1]->Term = TermBilden(Fkt[1]->K, Fkt[1]->D);
}

void TfrmLinear6::scrKChange()
{
    if (!KoordSys || !Fkt[1])
        return;
    // The snapshot is taken before anything changes, so a refusal restores the triangle, Gerade
    // and both sliders exactly.
    const TSicherung vorher = Sichern();
    KUebernehmen(scrK->value());
    if (DreieckAnzeige)
        DreieckFolgen();
    // A new slope moves the visible part, so Gerade is rebuilt before fitting.
    GeradeImFenster();
    if (DreieckAnzeige) {
        DreieckEinpassen();
        // Only a visible part shorter than one unit could leave a corner outside.
        if (!DreieckImBild()) {
            PositionSetzen(scrK, LetzteKPosition);
            // Restores k, its label, samples and term. Nothing is repainted, since the shown state
            // is unchanged.
            KUebernehmen(LetzteKPosition);
            Zuruecksetzen(vorher);
            return;
        }
    }
    LetzteKPosition = scrK->value();
    AllesNeuZeichnen();
}

void TfrmLinear6::scrDChange()
{
    if (!KoordSys || !Fkt[1])
        return;
    const TSicherung vorher = Sichern();
    DUebernehmen(scrD->value());
    if (DreieckAnzeige) {
        // Unlike scrKChange, the triangle is not refitted. A new d shifts only the rows, and the
        // check runs before Gerade is rebuilt, so the snapshot's Gerade is still current.
        DreieckFolgen();
        // A corner would leave the plot area: the change is undone.
        if (!DreieckImBild()) {
            PositionSetzen(scrD, LetzteDPosition);
            DUebernehmen(LetzteDPosition);
            Zuruecksetzen(vorher);
            return;
        }
    }
    LetzteDPosition = scrD->value();
    // Gerade is rebuilt only once d is accepted.
    GeradeImFenster();
    AllesNeuZeichnen();
}

void TfrmLinear6::scrDXChange()
{
    if (!KoordSys || !Fkt[1])
        return;
    // Example: start column 200, RechtsSpalte 280, width 120 is cut to 80. A part shorter than
    // MinBreite still gets 50, and no refusal follows here.
    int breite = scrDX->value();
    // The end cannot pass the right end of the visible line.
    if (Dreieck.AnfangSpalte + breite > Gerade.RechtsSpalte) {
        breite = std::max(MinBreite, Gerade.RechtsSpalte - Dreieck.AnfangSpalte);
        PositionSetzen(scrDX, breite);
    }
    BreiteUebernehmen(breite);
    AllesNeuZeichnen();
}

void TfrmLinear6::scrVChange()
{
    if (!KoordSys || !Fkt[1])
        return;
    // scrV is in plot columns and Gerade in box columns, hence the 20. The upper bound is applied
    // first, so if the visible part is narrower than the width, the start goes to the left end.
    const int w = scrDX->value();
    int anfang = scrV->value();
    if (anfang > (Gerade.RechtsSpalte - 20) - w)
        anfang = (Gerade.RechtsSpalte - 20) - w;
    if (anfang < Gerade.LinksSpalte - 20)
        anfang = Gerade.LinksSpalte - 20;
    if (anfang != scrV->value())
        PositionSetzen(scrV, anfang);
    AnfangUebernehmen(anfang);
    AllesNeuZeichnen();
}

// ---------------------------------------------------------------------------------------
// Dialogs

void TfrmLinear6::EingabeClick()
{
    // The dialog runs modally, and the repaint follows whether or not it was confirmed.
    if (frmEingabe6)
        frmEingabe6->exec();
    pntFkt->Repaint();
    pntTab->Repaint();
    pntBez->Repaint();
}

void TfrmLinear6::KoordinatensystemClick()
{
    if (!frmKoordinaten6)
        return;
    frmKoordinaten6->exec();
    // The repaint happens only when the coordinate dialog reports success.
    if (!Koordinaten6Ok)
        return;
    pntFkt->Repaint();
    pntTab->Repaint();
    pntBez->Repaint();
}
