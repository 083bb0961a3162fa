/*
 * Keeps the lines through two fixed points for series 1 and 2 in global, 1-based records, turns
 * them into equation texts and draws the shown ones across the 600-column plot. The dialog works
 * on series AktFkt. On activation it fills one list with the points in GeradenPunkte and one with
 * the lines of that series. Ticking exactly two points allows GeradeAnfuegen, and ticked lines go
 * through GeradeEntfernen. Only Schließen sets Gezeigt, and that flag is what GeradenZeichnen and
 * the equation panel use. The dialog enforces the limit of six lines over both series;
 * GeradeAnfuegen caps only a single series.
 */
#include "GeradenU.h"

#include "GlobalU.h"
#include "Messages.h"
#include "Numbers.h"
#include "OEingabeU.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

std::array<TGeradenReihe, 3> Geraden{};
std::array<TGeradenPunkt, MaxGeradenPunkte + 1> GeradenPunkte{};
std::uint8_t AnzGeradenPunkte = 0;

TfrmGeraden* frmGeraden = nullptr;

// ---------------------------------------------------------------------------------------
// Line records

void GeradenLeeren()
{
    // Every record is reset, index 0 included, so Anzahl becomes 0 and each Linie is empty.
    for (TGeradenReihe& r : Geraden)
        r = TGeradenReihe{};
}

int GeradenGesamt()
{
    // Index 0 is unused and is not counted.
    return Geraden[1].Anzahl + Geraden[2].Anzahl;
}

void GeradeAnfuegen(int Reihe, TGeradenPunkt P, TGeradenPunkt Q)
{
    // Reihe is not checked; callers pass 1 or 2. The cap here is per series; the dialog checks the
    // total.
    TGeradenReihe& r = Geraden[Reihe];
    if (r.Anzahl >= MaxGeraden)
        return;
    // The swap puts the left point first, keeping X1 < X2 as TGerade requires.
    if (Q.X < P.X)
        std::swap(P, Q);
    // The pre-increment places the first line in Linie[1]; Linie[0] is never written.
    TGerade& g = r.Linie[++r.Anzahl];
    g.Gezeigt = false;
    g.X1 = P.X;
    g.Y1 = P.Y;
    g.X2 = Q.X;
    g.Y2 = Q.Y;
    // Example: P (1 | 2), Q (3 | 6) gives K = 4 / 2 = 2 and D = 6 − 2·3 = 0.
    g.K = (Q.Y - P.Y) / (Q.X - P.X);
    g.D = Q.Y - g.K * Q.X;
}

void GeradeEntfernen(int Reihe, int Nr)
{
    TGeradenReihe& r = Geraden[Reihe];
    // A number outside 1..Anzahl is ignored.
    if (Nr < 1 || Nr > r.Anzahl)
        return;
    for (int j = Nr; j < r.Anzahl; ++j)
        r.Linie[j] = r.Linie[j + 1];
    // The last used slot is cleared, so the records after Anzahl stay empty.
    r.Linie[r.Anzahl] = TGerade{};
    --r.Anzahl;
}

// ---------------------------------------------------------------------------------------
// Equations

QString GeradenZahl(float Wert)
{
    return FormatFixed(Wert, 3);
}

namespace {

// The coefficient with as many decimals as its three-decimal text needs; a value that
// rounds to zero reads "0".
QString Koeffizient(float Wert)
{
    // Example: for 1.25 the three-decimal text ends in one trailing zero, so two decimals are
    // used.
    return FormatFixed(Wert, Nachkommastellen(FormatFixed(Wert, 3)));
}

}  // namespace

QString GeradenTerm(const TGerade& G, QChar NameX)
{
    const QString k = Koeffizient(G.K);
    const QString d = Koeffizient(G.D);
    const QString null = QStringLiteral("0");
    // A middle dot (U+00B7) stands between the slope and the variable name.
    const QString kx = k + QChar(0x00B7) + NameX;
    // The test is on the text, so a slope that rounds to zero gives just d; when both are zero the
    // result is "0".
    if (k == null)
        return d;
    if (d == null)
        return kx;
    // A plus is added only for a non-negative D; a negative d text already carries its minus.
    return kx + (G.D >= 0 ? QStringLiteral("+") : QString()) + d;
}

QString GeradenGleichung(int Nr, const TGerade& G, bool Gleichung, QChar NameX, QChar NameY)
{
    // The '!' belongs to the term markup and comes before the line number.
    QString links = NameY + QStringLiteral("!") + QString::number(Nr);
    if (!Gleichung)
        links += QStringLiteral("(") + NameX + QStringLiteral(")");
    return links + QStringLiteral(" = ") + GeradenTerm(G, NameX);
}

// ---------------------------------------------------------------------------------------
// Drawing

namespace {

// Plot row of the line in column Spalte.
int Zeile(const TGerade& G, int Spalte)
{
    const float y = G.K * XWerte[Spalte] + G.D;
    // The value is scaled in long double and rounded to a row. For example, Y0 = 300, y = 2,
    // EinheitY = 1 and PixelY = 50 give row 200. Columns 0..600 are used, so XWerte must reach
    // index 600.
    return int(Round(Y0 - (long double)y / EinheitY * PixelY));
}

void Strichlinie(Canvas* C, const TGerade& G)
{
    const int zeileL = Zeile(G, 0);
    const int zeileR = Zeile(G, 600);
    const float dy = float(zeileR - zeileL);
    const float laenge = std::sqrt(600.0f * 600.0f + dy * dy);
    // About 8 pixels of dash and 8 of gap along the line; a steep line still advances.
    const int schritt = std::max(1, int(Round(600 / (long double)(laenge / 16))));
    int s = 0;
    // The 20-pixel offset on both axes places the plot inside the canvas margin.
    C->MoveTo(20, zeileL + 20);
    for (;;) {
        s += schritt;
        if (s > 600) {
            // A dash that would pass column 600 is cut at the right edge.
            C->LineTo(620, zeileR + 20);
            return;
        }
        C->LineTo(s + 20, Zeile(G, s) + 20);
        s += schritt;
        // When the end falls in a gap, nothing more is drawn.
        if (s > 600)
            return;
        C->MoveTo(s + 20, Zeile(G, s) + 20);
    }
}

}  // namespace

void GeradenZeichnen(Canvas* C)
{
    // Style and width are saved and restored at the end; the pen colour is left at the last line's
    // colour.
    const PenStyle stil = C->Pen.Style;
    const int breite = C->Pen.Width;
    for (int reihe = 1; reihe <= 2; ++reihe) {
        if (!Fkt[reihe])
            continue;
        // All seven records are visited. Linie[0] is never written and the records after Anzahl
        // are cleared, so their Gezeigt stays false.
        for (const TGerade& g : Geraden[reihe].Linie) {
            if (!g.Gezeigt)
                continue;
            C->Pen.Color = Fkt[reihe]->Farbe;
            if (LinienStaerke == 1) {
                C->Pen.Width = 1;
                C->Pen.Style = PenStyle::Dot;
                C->MoveTo(20, Zeile(g, 0) + 20);
                C->LineTo(620, Zeile(g, 600) + 20);
            } else {
                C->Pen.Width = 2;
                C->Pen.Style = stil;
                Strichlinie(C, g);
            }
        }
    }
    C->Pen.Style = stil;
    C->Pen.Width = breite;
}

// ---------------------------------------------------------------------------------------
// The dialog

namespace {

QFont Schrift(int Pixel)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(Pixel);
    f.setBold(true);
    return f;
}

// A raised panel holding a centred, word-wrapped label.
QFrame* Hinweis(QWidget* parent, const QString& name, const QString& lblName, QLabel*& lbl, const QString& text,
                int x, int w)
{
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setGeometry(x, 8, w, 62);
    lbl = new QLabel(text, p);
    lbl->setObjectName(lblName);
    lbl->setGeometry(6, 4, w - 12, 54);
    lbl->setAlignment(Qt::AlignCenter);
    lbl->setWordWrap(true);
    return p;
}

// A report-style list with check boxes and grid lines.
QTableWidget* Liste(QWidget* parent, const QString& name, int x, int w, const QStringList& spalten,
                    const QList<int>& breiten)
{
    auto* l = new QTableWidget(0, int(spalten.size()), parent);
    l->setObjectName(name);
    l->setGeometry(x, 80, w, 205);
    l->setHorizontalHeaderLabels(spalten);
    l->verticalHeader()->hide();
    l->setShowGrid(true);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setWordWrap(false);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->horizontalHeader()->setHighlightSections(false);
    l->horizontalHeader()->setSectionsClickable(false);
    for (int i = 0; i < breiten.size(); ++i)
        l->setColumnWidth(i, breiten[i]);
    l->verticalHeader()->setDefaultSectionSize(20);
    return l;
}

QString PunktText(float X, float Y)
{
    return GeradenZahl(X) + QStringLiteral("/") + GeradenZahl(Y);
}

}  // namespace

TfrmGeraden::TfrmGeraden(QWidget* parent) : TForm(parent)
{
    createComponents();
    // itemChanged fires when a check box changes, which is how ticks reach the handlers. Filling
    // rows and clearing ticks block these signals.
    connect(lvPunkte, &QTableWidget::itemChanged, this, [this] { lvPunkteClick(); });
    connect(lvGeraden, &QTableWidget::itemChanged, this, [this] { lvGeradenClick(); });
    connect(btnHinzufuegen, &QPushButton::clicked, this, &TfrmGeraden::btnHinzufuegenClick);
    connect(btnEntfernen, &QPushButton::clicked, this, &TfrmGeraden::btnEntfernenClick);
    connect(btnSchliessen, &QPushButton::clicked, this, &TfrmGeraden::btnSchliessenClick);
    lvPunkte->installEventFilter(this);
    lvGeraden->installEventFilter(this);
}

// A row is one item of the list: Space ticks its point or line whichever cell is current.
bool TfrmGeraden::eventFilter(QObject* watched, QEvent* event)
{
    auto* liste = qobject_cast<QTableWidget*>(watched);
    if (liste && (liste == lvPunkte || liste == lvGeraden) && event->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(event);
        if (taste->key() == Qt::Key_Space && taste->modifiers() == Qt::NoModifier) {
            if (QTableWidgetItem* item = liste->item(liste->currentRow(), 0))
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            // Space is consumed even without a current item, so the table never handles it itself.
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

void TfrmGeraden::createComponents()
{
    setObjectName(QStringLiteral("frmGeraden"));
    setWindowTitle(QStringLiteral("Geraden durch Punkte"));
    SetClientSize(680, 349);
    setFont(Schrift(13));
    HelpContext = 510;

    pnl1 = Hinweis(this, QStringLiteral("pnl1"), QStringLiteral("lblPunkte"), lblPunkte,
                   QStringLiteral("Zwei markierte Punkte können als Gerade (max. 6) hinzugefügt werden."), 8, 313);
    lvPunkte = Liste(this, QStringLiteral("lvPunkte"), 8, 313,
                     {QStringLiteral("Punkt-Nr"), QStringLiteral("Arg"), QStringLiteral("Fkt")}, {90, 100, 100});
    pnl2 = Hinweis(this, QStringLiteral("pnl2"), QStringLiteral("lblGeraden"), lblGeraden,
                   QStringLiteral("Markierte Geraden können entfernt werden. "), 352, 321);
    lvGeraden = Liste(this, QStringLiteral("lvGeraden"), 352, 321,
                      {QStringLiteral("Gerade-Nr"), QStringLiteral("1.Punkt"), QStringLiteral("2.Punkt")},
                      {90, 115, 115});

    btnHilfe = CreateButton(TButtonKind::Help, QStringLiteral("btnHilfe"), 8, 302, 100, 33);
    btnHinzufuegen = new QPushButton(QStringLiteral("&Hinzufügen"), this);
    btnHinzufuegen->setObjectName(QStringLiteral("btnHinzufuegen"));
    btnHinzufuegen->setGeometry(171, 302, 150, 33);
    btnHinzufuegen->setEnabled(false);
    btnEntfernen = new QPushButton(QStringLiteral("&Entfernen"), this);
    btnEntfernen->setObjectName(QStringLiteral("btnEntfernen"));
    btnEntfernen->setGeometry(352, 302, 150, 33);
    btnEntfernen->setEnabled(false);
    btnSchliessen = new QPushButton(QStringLiteral("S&chließen"), this);
    btnSchliessen->setObjectName(QStringLiteral("btnSchliessen"));
    btnSchliessen->setGeometry(573, 302, 100, 33);
}

void TfrmGeraden::ZeileAnfuegen(QTableWidget* Liste, const QString& Nr, const QString& A, const QString& B)
{
    // Signals are blocked so that building the row does not fire itemChanged and call a click
    // handler on a half-built row.
    const QSignalBlocker block(Liste);
    const int z = Liste->rowCount();
    Liste->insertRow(z);
    const QString texte[] = {Nr, A, B};
    for (int s = 0; s < 3; ++s) {
        auto* item = new QTableWidgetItem(texte[s]);
        // farbe_ is set in FormActivate before any rows are added there.
        item->setForeground(ToQColor(farbe_));
        if (s == 0) {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        } else {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignCenter);
        }
        Liste->setItem(z, s, item);
    }
}

QList<int> TfrmGeraden::Angehakt(const QTableWidget* Liste) const
{
    QList<int> zeilen;
    // The rows come back in ascending order, which btnHinzufuegenClick and btnEntfernenClick rely
    // on.
    for (int z = 0; z < Liste->rowCount(); ++z)
        if (Liste->item(z, 0) && Liste->item(z, 0)->checkState() == Qt::Checked)
            zeilen.append(z);
    return zeilen;
}

void TfrmGeraden::HakenEntfernen(QTableWidget* Liste)
{
    const QSignalBlocker block(Liste);
    for (int z = 0; z < Liste->rowCount(); ++z)
        if (Liste->item(z, 0))
            Liste->item(z, 0)->setCheckState(Qt::Unchecked);
    Liste->viewport()->update();
}

void TfrmGeraden::FormActivate()
{
    const int reihe = AktFkt;
    // Outside series 1..2, or without a function, the lists are black and the line list stays
    // empty; the point list is still filled.
    farbe_ = reihe >= 1 && reihe <= 2 && Fkt[reihe] ? Fkt[reihe]->Farbe : clBlack;

    lvGeraden->setRowCount(0);
    if (reihe >= 1 && reihe <= 2) {
        const TGeradenReihe& r = Geraden[reihe];
        // Row j − 1 shows line j; removal relies on this mapping.
        for (int j = 1; j <= r.Anzahl; ++j)
            ZeileAnfuegen(lvGeraden, QString::number(j), PunktText(r.Linie[j].X1, r.Linie[j].Y1),
                          PunktText(r.Linie[j].X2, r.Linie[j].Y2));
    }
    lvPunkte->setRowCount(0);
    // Row i − 1 shows point i, so a ticked row z means GeradenPunkte[z + 1].
    for (int i = 1; i <= AnzGeradenPunkte; ++i)
        ZeileAnfuegen(lvPunkte, QString::number(i), GeradenZahl(GeradenPunkte[i].X), GeradenZahl(GeradenPunkte[i].Y));
    btnHinzufuegen->setEnabled(false);
    btnEntfernen->setEnabled(false);
}

void TfrmGeraden::lvPunkteClick()
{
    // Only exactly two ticks enable adding; one or three disable it.
    btnHinzufuegen->setEnabled(Angehakt(lvPunkte).size() == 2);
}

void TfrmGeraden::lvGeradenClick()
{
    btnEntfernen->setEnabled(!Angehakt(lvGeraden).isEmpty());
}

void TfrmGeraden::btnHinzufuegenClick()
{
    const int reihe = AktFkt;
    const QList<int> haken = Angehakt(lvPunkte);
    if (reihe < 1 || reihe > 2 || haken.size() != 2) {
        lvPunkteClick();
        return;
    }
    // Six lines over both series is the limit; the ticks are cleared so the user starts over.
    if (GeradenGesamt() >= MaxGeraden) {
        ShowMessage(MsgKind::Information, QStringLiteral("Es können insgesamt nur maximal 6 Geraden verwendet werden!"));
        btnHinzufuegen->setEnabled(false);
        HakenEntfernen(lvPunkte);
        return;
    }
    const TGeradenPunkt P = GeradenPunkte[haken[0] + 1];
    const TGeradenPunkt Q = GeradenPunkte[haken[1] + 1];
    TGeradenReihe& r = Geraden[reihe];
    for (int j = 1; j <= r.Anzahl; ++j) {
        // A line counts as present when its X1 and X2 equal the X values of P and Q; Y is not
        // compared and the ticks stay.
        if (r.Linie[j].X1 == P.X && r.Linie[j].X2 == Q.X) {
            ShowMessage(MsgKind::Information, QStringLiteral("Diese Gerade wurde bereits eingetragen!"));
            return;
        }
    }
    GeradeAnfuegen(reihe, P, Q);
    const TGerade& g = r.Linie[r.Anzahl];
    ZeileAnfuegen(lvGeraden, QString::number(r.Anzahl), PunktText(g.X1, g.Y1), PunktText(g.X2, g.Y2));
    HakenEntfernen(lvPunkte);
    btnHinzufuegen->setEnabled(false);
}

void TfrmGeraden::btnEntfernenClick()
{
    const int reihe = AktFkt;
    if (reihe < 1 || reihe > 2)
        return;
    const QList<int> haken = Angehakt(lvGeraden);
    {
        const QSignalBlocker block(lvGeraden);
        for (auto z = haken.crbegin(); z != haken.crend(); ++z) {
            lvGeraden->removeRow(*z);
            GeradeEntfernen(reihe, *z + 1);
        }
        // The remaining rows are renumbered 1..n with signals still blocked, matching the moved-up
        // records.
        for (int z = 0; z < lvGeraden->rowCount(); ++z)
            lvGeraden->item(z, 0)->setText(QString::number(z + 1));
    }
    btnEntfernen->setEnabled(false);
}

void TfrmGeraden::btnSchliessenClick()
{
    const int reihe = AktFkt;
    if (reihe >= 1 && reihe <= 2) {
        TGeradenReihe& r = Geraden[reihe];
        for (int j = 1; j <= MaxGeraden; ++j)
            r.Linie[j].Gezeigt = j <= r.Anzahl;
    }
    SetModalResult(mrOk);
}
