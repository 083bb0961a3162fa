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
QString Zelltext(float W)
{
    return FormatFixed(W, 3);
}

// f(X) − Wert as a Single; false where f is not defined or the difference is no number.
bool Abstand(const TErgFunktion& F, long double X, float Wert, float& D)
{
    long double Y = 0;
    if (!F.Wert(X, Y))
        return false;
    D = float(Y - Wert);
    return std::isfinite(D);
}

// The two values have opposite signs (neither is zero).
bool Wechsel(float A, float B)
{
    return (A < 0 && B > 0) || (A > 0 && B < 0);
}

// A sign change is an argument only where f is continuous as far as halving can tell:
// halving the bracket [a, b] on (f − Wert is ga at a, gb at b, with the signs of Da and Db
// at the samples), the values at its two ends must come within 1e-4 of
// max(|Wert|, |Da|, |Db|) of each other or one of them must hit Wert. At a pole they grow
// apart, at a jump they stay apart.
bool KommtZusammen(const TErgFunktion& F, long double a, long double b, float ga, float gb, float Wert, float Da,
                   float Db)
{
    const float grenze = 1e-4f * std::max({std::fabs(Wert), std::fabs(Da), std::fabs(Db)});
    for (int n = 0; n < 200; ++n) {
        if (ga == 0 || gb == 0 || std::fabs(ga) + std::fabs(gb) <= grenze)
            return true;
        const long double m = (a + b) / 2;
        if (m == a || m == b)
            return false;
        float gm = 0;
        if (!Abstand(F, m, Wert, gm))
            return false;
        if (Wechsel(gm, Db)) {
            a = m;
            ga = gm;
        } else {
            b = m;
            gb = gm;
        }
    }
    return false;
}

}  // namespace

bool ArgumentSuchen(const TErgFunktion& F, int I, int J, float Wert, float& X, int& Probe, const TErgVariante& V)
{
    if (F.Lage(I) == 'F' || F.Lage(J) == 'F')
        return false;
    long double a = F.X(I);
    long double b = F.X(J);
    float ga = 0, gb = 0;
    if (!Abstand(F, a, Wert, ga) || !Abstand(F, b, Wert, gb) || !Wechsel(ga, gb))
        return false;
    const float da = ga, db = gb;
    // Ends and midpoint in long double: the loop ends once the ends are 0,0001 apart or
    // no midpoint lies between them; the cap ends it in any case.
    for (int n = 0; n < 200; ++n) {
        const long double m = (a + b) / 2;
        if (m == a || m == b)
            break;
        float gm = 0;
        if (!Abstand(F, m, Wert, gm))
            return false;
        if ((gm < 0 && ga > 0) || (gm > 0 && ga < 0))
            b = m;
        else
            a = m;
        if (std::fabs(b - a) <= 0.0001L)
            break;
    }
    if (!Abstand(F, a, Wert, ga) || !Abstand(F, b, Wert, gb) || !KommtZusammen(F, a, b, ga, gb, Wert, da, db))
        return false;
    // The end whose value lies closer to Wert (the second on a tie), judged by the values
    // at the samples or at the ends of the bisection.
    const float va = V.EndeNachProben ? da : ga;
    const float vb = V.EndeNachProben ? db : gb;
    if (std::fabs(va) < std::fabs(vb)) {
        X = float(a);
        Probe = I;
    } else {
        X = float(b);
        Probe = J;
    }
    return true;
}

TErgSuche ArgumenteSuchen(const TErgFunktion& F, int CursorProbe, const TErgVariante& V)
{
    TErgSuche S;
    const float w = F.Y(CursorProbe);
    const QString wText = Zelltext(w);
    const int k = std::max(1, F.Dichte);
    // Halves go to the even column, as the graph's samples do.
    const auto spalte = [k](int Probe) { return int(Round((long double)Probe / k)); };
    const auto dazu = [&](float X, int Spalte) {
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
            float X = 0;
            int Probe = 0;
            if (j >= 1 && j - 1 != CursorProbe && !h && F.Lage(j - 1) != 'F'
                && ArgumentSuchen(F, j, j - 1, w, X, Probe, V) && !dazu(X, spalte(Probe)))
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
