#include <ErgaenzungU.h>

#include <GlobalU.h>
#include <OCursorU.h>
#include <OEingabeU.h>
#include <UebungU.h>

#include "Numbers.h"
#include "PaintBox.h"
#include "StatusBar.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

std::array<TErgPunkt, ErgPunkteMax + 1> ErgPunkte{};
int ErgAnzahl = 0;
bool ErgAnzeige = false;
float ErgWert = 0;
TErgVariante ErgVariante;
TfrmErgaenzung* frmErgaenzung = nullptr;

namespace {

// Number text of a list cell: 7 significant digits, 3 decimals, minus as '-'.
QString Zelltext(long double W)
{
    return FormatFixed(W, 3);
}

// f(X) − Wert; false where f is not defined there or the difference is no number.
bool Abstand(const TErgFunktion& F, long double X, long double Wert, long double& D)
{
    long double Y = 0;
    if (!F.Wert(X, Y))
        return false;
    D = Y - Wert;
    return std::isfinite(D);
}

// The two values have opposite signs (neither is zero).
bool Wechsel(long double A, long double B)
{
    return (A < 0 && B > 0) || (A > 0 && B < 0);
}

// A bracket around a sign change of f − Wert: ends a (on the side of the first sample)
// and b, the differences ga and gb there.
struct TKlammer {
    long double a, b, ga, gb;
    long double Breite() const { return std::fabs(b - a); }
    long double Summe() const { return std::fabs(ga) + std::fabs(gb); }
};

constexpr int MaxAuswertungen = 5000;  // evaluations of f for one pair at most

// The midpoint of K is not defined: grids of 4, 8, ..., 1024 parts of K are searched for
// a point where f hits Wert (K.a becomes that point, K.ga 0) or for the closest two
// defined points with a sign change between them and only undefined points in between,
// at most half as far apart as K's ends (K becomes that pair). False where there is none
// (K stays as it is).
bool Nachsehen(const TErgFunktion& F, long double Wert, TKlammer& K, int& Auswertungen)
{
    struct Punkt {
        bool Definiert;
        long double g;
    };
    std::vector<Punkt> gitter{{true, K.ga}, {false, 0}, {true, K.gb}};
    const long double a = K.a, b = K.b;
    for (int stufe = 2; stufe <= 10; ++stufe) {
        const int teile = 1 << stufe;
        const auto stelle = [&](int i) { return a + (b - a) * i / teile; };
        std::vector<Punkt> fein(std::size_t(teile) + 1);
        for (int i = 0; i <= teile; ++i) {
            if (i % 2 == 0) {
                fein[std::size_t(i)] = gitter[std::size_t(i / 2)];
                continue;
            }
            if (++Auswertungen > MaxAuswertungen)
                return false;
            Punkt& p = fein[std::size_t(i)];
            p.Definiert = Abstand(F, stelle(i), Wert, p.g);
            if (p.Definiert && p.g == 0) {
                K.a = stelle(i);
                K.ga = 0;
                return true;
            }
        }
        int links = -1, rechts = teile + 1;
        for (int i = 0, vorher = -1; i <= teile; ++i) {
            if (!fein[std::size_t(i)].Definiert)
                continue;
            if (vorher >= 0 && i - vorher < rechts - links
                && Wechsel(fein[std::size_t(vorher)].g, fein[std::size_t(i)].g)) {
                links = vorher;
                rechts = i;
            }
            vorher = i;
        }
        if (links >= 0 && rechts - links <= teile / 2) {
            K = {stelle(links), stelle(rechts), fein[std::size_t(links)].g, fein[std::size_t(rechts)].g};
            return true;
        }
        gitter = std::move(fein);
    }
    return false;
}

// A sign change is an argument only where f is continuous there. The bracket is halved
// until no midpoint lies between its ends. At a continuous crossing, however steep, the
// values at the ends close in on Wert until f's own precision ends: the last halving that
// still changed a value comes 8 halvings or more after the samples, and there the values'
// distances from Wert add up to less than at the samples and to no more than 20 times
// what the values moved in the 8 halvings before. At a pole the distances grow; at a jump
// they stay while the values hardly move; across a stretch where f is not defined the
// bracket stops narrowing.
bool Stetig(const std::vector<TKlammer>& Verlauf)
{
    std::size_t e = Verlauf.size() - 1;
    while (e > 0 && Verlauf[e].ga == Verlauf[e - 1].ga && Verlauf[e].gb == Verlauf[e - 1].gb)
        --e;
    if (e == 0)
        return false;
    const long double abstand = Verlauf[e].Summe();
    if (!(abstand < Verlauf[0].Summe()) || Verlauf[0].Breite() < 256 * Verlauf[e].Breite())
        return false;
    std::size_t s = e - 1;
    while (s > 0 && Verlauf[s].Breite() < 256 * Verlauf[e].Breite())
        --s;
    long double bewegt = 0;
    for (std::size_t i = s + 1; i <= e; ++i)
        bewegt += std::fabs(Verlauf[i].ga - Verlauf[i - 1].ga) + std::fabs(Verlauf[i].gb - Verlauf[i - 1].gb);
    return abstand <= 20 * bewegt;
}

}  // namespace

bool ArgumentSuchen(const TErgFunktion& F, int I, int J, long double Wert, long double& X, int& Probe,
                    const TErgVariante& V)
{
    if (F.Lage(I) == 'F' || F.Lage(J) == 'F')
        return false;
    TKlammer K{F.X(I), F.X(J), 0, 0};
    if (!Abstand(F, K.a, Wert, K.ga) || !Abstand(F, K.b, Wert, K.gb) || !Wechsel(K.ga, K.gb))
        return false;
    const long double da = K.ga, db = K.gb;
    int auswertungen = 2;
    std::vector<TKlammer> verlauf{K};
    // The side whose sample gives the column: decided by the values at the samples, or by
    // those at the ends once they are 0,0001 apart.
    int seite = 0;  // 1: I, -1: J
    const auto entscheiden = [&] {
        if (seite == 0)
            seite = std::fabs(V.EndeNachProben ? da : K.ga) < std::fabs(V.EndeNachProben ? db : K.gb) ? 1 : -1;
    };
    bool getroffen = false;
    for (int n = 0; n < 200; ++n) {
        if (K.Breite() <= 0.0001L)
            entscheiden();
        const long double m = (K.a + K.b) / 2;
        if (m == K.a || m == K.b)
            break;
        long double gm = 0;
        if (++auswertungen > MaxAuswertungen)
            break;
        if (!Abstand(F, m, Wert, gm)) {
            // Where no narrower bracket is left, the values so far tell.
            if (!Nachsehen(F, Wert, K, auswertungen))
                break;
        } else if (gm == 0) {
            K.a = m;
            K.ga = 0;
        } else if (Wechsel(gm, K.ga)) {
            K.b = m;
            K.gb = gm;
        } else {
            K.a = m;
            K.ga = gm;
        }
        if (K.ga == 0) {
            getroffen = true;
            break;
        }
        verlauf.push_back(K);
    }
    entscheiden();
    if (!getroffen && !Stetig(verlauf))
        return false;
    X = seite > 0 || getroffen ? K.a : K.b;
    Probe = seite > 0 ? I : J;
    return true;
}

TErgSuche ArgumenteSuchen(const TErgFunktion& F, int CursorProbe, const TErgVariante& V)
{
    TErgSuche S;
    // Exact hits compare the samples' values; the bisection searches the value at the
    // cursor's argument in f's own precision.
    const float w = F.Y(CursorProbe);
    const QString wText = Zelltext(w);
    long double wGenau = 0;
    if (!F.Wert(F.X(CursorProbe), wGenau) || !std::isfinite(wGenau))
        wGenau = w;
    const int k = std::max(1, F.Dichte);
    // Halves go to the even column, as the graph's samples do.
    const auto spalte = [k](int Probe) { return int(Round((long double)Probe / k)); };
    const auto dazu = [&](long double X, int Spalte) {
        if (int(S.Treffer.size()) >= V.MaxZeilen) {
            S.Zuviele = true;
            return false;
        }
        S.Treffer.push_back({X, Spalte});
        return true;
    };
    bool h = false;  // the last sample looked at was an exact hit
    for (int j = 0; j <= F.Letzte; ++j) {
        if (F.Lage(j) != 'N')
            continue;
        if (j == CursorProbe) {
            if (!dazu(F.X(j), spalte(j)))
                break;
        } else if (V.TextGleich ? Zelltext(F.Y(j)) == wText : F.Y(j) == w) {
            if (!dazu(F.X(j), spalte(j)))
                break;
            h = true;
        } else {
            long double X = 0;
            int Probe = 0;
            if (j >= 1 && j - 1 != CursorProbe && !h && F.Lage(j - 1) != 'F'
                && ArgumentSuchen(F, j, j - 1, wGenau, X, Probe, V) && !dazu(X, spalte(Probe)))
                break;
            h = false;
        }
    }
    return S;
}

void OrdnerlinienZeichnen(Canvas* C, int Spalte, int Zeile, std::uint8_t Pause)
{
    const TColor schwarz = 0;
    const int ax = X0 + 20;
    const int ay = Y0 + 20;
    const int px = Spalte + 20;
    const int py = Zeile + 20;
    bool links = false;  // the horizontal line runs leftwards from the y axis
    bool oben = false;   // the vertical line runs upwards to the x axis
    switch (ErgVariante.Richtung) {
    case TErgRichtung::NachWerten:
        links = Spalte >= 0 && Spalte <= 600 && XWerte[std::size_t(Spalte)] < 0;
        oben = ErgWert < 0;
        break;
    case TErgRichtung::NachLage:
        links = Spalte < X0;
        oben = Zeile > Y0;
        break;
    case TErgRichtung::RechtsUnten:
        break;
    }
    if (links)
        LinieWaagrecht(C, px, ax, py, schwarz, 'R', Pause);
    else
        LinieWaagrecht(C, ax, px, py, schwarz, 'L', Pause);
    if (oben)
        LinieSenkrecht(C, ay, py, px, schwarz, 'O', Pause);
    else
        LinieSenkrecht(C, py, ay, px, schwarz, 'U', Pause);
}

void ErgaenzungZeichnen(Canvas* C)
{
    if (!ErgAnzeige)
        return;
    for (int k = 1; k <= ErgAnzahl; ++k)
        OrdnerlinienZeichnen(C, ErgPunkte[std::size_t(k)].Spalte, ErgPunkte[std::size_t(k)].Zeile, 0);
}

void Ergaenzen(const TErgBefehl& B)
{
    const TErgFunktion& F = B.F;
    if (F.Lage(B.CursorProbe) == 'F') {
        // No value here: a search would run on a stale one.
        ShowMessage(MsgKind::Information, ErgVariante.UndefiniertText);
        return;
    }
    ErgAnzahl = 0;
    const char richtung = OrdnerRichtung;
    const bool ordnerpunkt = B.Ordnerpunkt && *B.Ordnerpunkt;
    // Whatever happens below, the reading direction and the cursor's guide lines return.
    struct Zurueck {
        const TErgBefehl& B;
        char Richtung;
        bool Ordnerpunkt;
        ~Zurueck()
        {
            ErgAnzeige = false;
            OrdnerRichtung = Richtung;
            if (B.Ordnerpunkt)
                *B.Ordnerpunkt = Ordnerpunkt;
        }
    } zurueck{B, richtung, ordnerpunkt};
    if (OrdnerRichtung == 'S')
        OrdnerRichtung = 'W';

    ErgWert = F.Y(B.CursorProbe);
    const TErgSuche S = ArgumenteSuchen(F, B.CursorProbe);
    if (S.Zuviele)
        ShowMessage(ErgVariante.ZuvielArt, ErgVariante.ZuvielText);
    for (const TErgTreffer& t : S.Treffer) {
        if (ErgAnzahl >= ErgPunkteMax)
            break;
        ++ErgAnzahl;
        ErgPunkte[std::size_t(ErgAnzahl)] = {t.Spalte, B.CursorZeile};
    }
    // A cursor sample outside the plot range has no row of its own.
    const int noetig = F.Lage(B.CursorProbe) == 'N' ? 2 : 1;
    if (ErgAnzahl < noetig) {
        ShowMessage(MsgKind::Information,
                    QStringLiteral("Es existieren keine weiteren Argumente zum gegebenen Funktionswert!"));
        return;
    }

    if (!frmErgaenzung)
        frmErgaenzung = new TfrmErgaenzung;
    frmErgaenzung->Fuellen(S.Treffer, ErgWert, B.Farbe);
    if (B.Ordnerpunkt)
        *B.Ordnerpunkt = false;
    if (B.Neuzeichnen)
        B.Neuzeichnen();
    for (int k = 1; k <= ErgAnzahl; ++k)
        OrdnerlinienZeichnen(FktCanvas, ErgPunkte[std::size_t(k)].Spalte, ErgPunkte[std::size_t(k)].Zeile, 10);
    ErgAnzeige = true;
    frmErgaenzung->exec();
    ErgAnzeige = false;
    OrdnerRichtung = richtung;
    if (B.Ordnerpunkt)
        *B.Ordnerpunkt = ordnerpunkt;
    if (B.Neuzeichnen)
        B.Neuzeichnen();
    if (B.StatusNeu)
        B.StatusNeu();
}

void FormRahmenMerken(QWidget* W)
{
    const QRect r = FrameRect(W);
    FormLinks = r.left();
    FormOben = r.top();
    FormBreite = r.width();
}

void Ergaenzen(TfrmUebung* W, std::function<bool(long double X, long double& Y)> f)
{
    if (AktFkt == 0 || !Fkt[AktFkt] || !Cursor)
        return;
    TFkt* fkt = Fkt[AktFkt];
    Cursor->GetPos(CursorX, CursorY);
    FormRahmenMerken(W);

    TErgBefehl B;
    B.F.Letzte = 600;
    B.F.Dichte = 1;
    B.F.Lage = [fkt](int j) { return fkt->Punkte[std::size_t(j)].Lage; };
    B.F.Y = [fkt](int j) { return fkt->Punkte[std::size_t(j)].Y; };
    B.F.X = [](int j) { return XWerte[std::size_t(j)]; };
    B.F.Wert = std::move(f);
    B.CursorProbe = std::clamp(CursorX, 0, 600);
    B.CursorZeile = CursorY;
    B.Farbe = fkt->Farbe;
    B.Ordnerpunkt = &fkt->Punkte[std::size_t(B.CursorProbe)].Ordnerpunkt;
    B.Neuzeichnen = [W] { W->pntFkt->Repaint(); };
    B.StatusNeu = [W] { W->SBar->update(); };
    Ergaenzen(B);
}

// The list.

namespace {
constexpr int ZeilenHoehe = 24;
constexpr int SpaltenBreite = 137;
}  // namespace

TfrmErgaenzung::TfrmErgaenzung(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmErgaenzung"));
    setWindowTitle(QStringLiteral("Ergänzungswerte"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    CenterOnMainForm = false;
    SetClientSize(ErgVariante.Breite, ErgVariante.Hoehe);

    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(16);
    schrift.setBold(true);
    if (ErgVariante.FetteSchrift)
        setFont(schrift);

    lblergaenzung = new QLabel(QStringLiteral("Argument(e) zum gegebenen Funktionswert"), this);
    lblergaenzung->setObjectName(QStringLiteral("lblergaenzung"));
    lblergaenzung->setGeometry(0, 2, 281, 39);
    lblergaenzung->setFont(schrift);
    lblergaenzung->setAlignment(Qt::AlignCenter);
    lblergaenzung->setWordWrap(true);

    grdWerte = new QTableWidget(5, 2, this);
    grdWerte->setObjectName(QStringLiteral("grdWerte"));
    grdWerte->setGeometry(4, 43, 280, 155);
    grdWerte->setFocusPolicy(Qt::NoFocus);
    grdWerte->setFont(schrift);
    grdWerte->setSelectionMode(QAbstractItemView::NoSelection);
    grdWerte->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdWerte->setShowGrid(true);
    grdWerte->verticalHeader()->hide();
    grdWerte->verticalHeader()->setDefaultSectionSize(ZeilenHoehe);
    grdWerte->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdWerte->horizontalHeader()->setFont(schrift);
    grdWerte->horizontalHeader()->setFixedHeight(ZeilenHoehe);
    grdWerte->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdWerte->horizontalHeader()->setSectionsClickable(false);
    grdWerte->horizontalHeader()->setHighlightSections(false);
    grdWerte->setColumnWidth(0, SpaltenBreite);
    grdWerte->setColumnWidth(1, SpaltenBreite);
    grdWerte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdWerte->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grdWerte->setHorizontalHeaderLabels({QString(), QString()});

    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 160, 208, 123, 33);
    SetButtonResult(btnOk, mrOk);
}

void TfrmErgaenzung::Fuellen(const std::vector<TErgTreffer>& Treffer, float Wert, TColor Farbe)
{
    const int n = int(Treffer.size());
    grdWerte->setRowCount(std::max(5, n));
    // Beyond five rows the scroll bar takes its room from the columns.
    const int breite = n > 5 ? 130 : SpaltenBreite;
    grdWerte->setColumnWidth(0, breite);
    grdWerte->setColumnWidth(1, breite);
    const QColor farbe = ToQColor(Farbe);
    for (int i = 0; i < n; ++i) {
        const QString texte[2] = {Zelltext(Treffer[std::size_t(i)].X), Zelltext(Wert)};
        for (int s = 0; s < 2; ++s) {
            auto* item = new QTableWidgetItem(texte[s]);
            item->setTextAlignment(Qt::AlignCenter);
            item->setForeground(farbe);
            item->setFlags(Qt::ItemIsEnabled);
            grdWerte->setItem(i, s, item);
        }
    }
    grdWerte->scrollToTop();
}

QString TfrmErgaenzung::Zelle(int Zeile, int Spalte) const
{
    const QTableWidgetItem* item = grdWerte->item(Zeile - 1, Spalte);
    return item ? item->text() : QString();
}

int TfrmErgaenzung::DatenZeilen() const
{
    return grdWerte->rowCount();
}

void TfrmErgaenzung::FormActivate()
{
    grdWerte->setHorizontalHeaderLabels({QStringLiteral("Argumente"), QStringLiteral("Funktionswerte")});
}

void TfrmErgaenzung::FormShow()
{
    // Top right corner of the window, some pixels in, but always on the screen. The list
    // places its inside, by the frame it has (or, before its first showing, will have), so
    // every showing puts it at the same place.
    const QMargins m = FrameMargins(this);
    const int breite = width() + m.left() + m.right();
    const int hoehe = height() + m.top() + m.bottom();
    int links = FormLinks + FormBreite - breite - 5;
    int oben = FormOben + ErgVariante.Oben;
    QScreen* bildschirm = QGuiApplication::screenAt(QPoint(links, oben));
    if (!bildschirm)
        bildschirm = QGuiApplication::primaryScreen();
    if (bildschirm) {
        const QRect flaeche = bildschirm->availableGeometry();
        links = std::clamp(links, flaeche.left(), std::max(flaeche.left(), flaeche.right() + 1 - breite));
        oben = std::clamp(oben, flaeche.top(), std::max(flaeche.top(), flaeche.bottom() + 1 - hoehe));
    }
    setGeometry(QRect(QPoint(links + m.left(), oben + m.top()), size()));
}

void TfrmErgaenzung::FormDeactivate()
{
    // However the list closes, the next one starts empty with five data rows.
    grdWerte->clearContents();
    grdWerte->setRowCount(5);
    grdWerte->setColumnWidth(0, SpaltenBreite);
    grdWerte->setColumnWidth(1, SpaltenBreite);
}
