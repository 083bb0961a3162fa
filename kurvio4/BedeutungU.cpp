/*
 * Sets word formulas written in a small markup and shows the formula in play in the "Bedeutung der
 * Formel" dialog. Wortweg is the single walker behind both measuring (WortBreite) and drawing
 * (WortZeichnen). WortformelSchreiben cuts a formula into plain runs and bracketed fractions, and
 * WortBruchSchreiben centres numerator and denominator over a bar. FormActivate takes name and
 * formula from Global2U's group and number, and pntFormelPaint lowers the size until the measured
 * width fits the box.
 */
#include "BedeutungU.h"

#include "Canvas.h"
#include "Formelsatz.h"
#include "FormelU.h"
#include "Global2U.h"
#include "Numbers.h"
#include "PaintBox.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

TfrmBedeutung* frmBedeutung = nullptr;

namespace BedeutungU {

namespace {

const QString Arial = QStringLiteral("Arial");

enum class Modus { Normal, Hoch, Tief, Symbol };

// Characters that advance by their width alone: ',' and the digits, and when drawing
// also 'l' and 'n'; every other character adds one pixel.
bool OhneZusatz(QChar c, bool Zeichnen)
{
    return c == u',' || c.isDigit() || (Zeichnen && (c == u'l' || c == u'n'));
}

// Greek letters after '#': α, ε, μ, π, ρ when drawing; only α, μ, π when measuring.
bool Griechisch(QChar c, bool Zeichnen)
{
    return c == u'a' || c == u'm' || c == u'p' || (Zeichnen && (c == u'e' || c == u'r'));
}

// Walks the text as WortZeichnen sets it, drawing when Zeichnen; returns the width.
int Wortweg(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, int Groesse, bool Zeichnen,
            bool* MitHochzahl = nullptr, bool* MitIndex = nullptr)
{
    C->Font.Name = Arial;
    C->Font.Bold = true;
    C->Font.SetSize(Groesse);
    C->Font.Color = Farbe;
    // Raised and lowered characters use four fifths of the size, rounded down by integer division:
    // size 14 gives 14 - 2 = 12.
    const int k = Groesse - Groesse / 5;
    Modus modus = Modus::Normal;
    bool gruppe = false;
    int x = 0;
    // Each character advances x by dx, its width and one spare pixel, the spare pixel skipped for
    // OhneZusatz characters; the middle dot gets 2 extra pixels before it.
    const auto setzen = [&](const QString& name, int groesse, int dx, int y, QChar c) {
        C->Font.Name = name;
        C->Font.SetSize(groesse);
        if (Zeichnen)
            C->TextOut(X + x + dx, y, QString(c));
        x += dx + C->TextWidth(QString(c)) + (OhneZusatz(c, Zeichnen) ? 0 : 1);
    };
    // Markers only switch state and take no width; after '|' every later character is black.
    for (const QChar c : Text) {
        if (c == u'!') {
            modus = Modus::Tief;
            continue;
        }
        if (c == u'#') {
            modus = Modus::Symbol;
            continue;
        }
        if (c == u'^') {
            modus = Modus::Hoch;
            if (MitHochzahl)
                *MitHochzahl = true;
            continue;
        }
        if (c == u'|') {
            C->Font.Color = clBlack;
            continue;
        }
        switch (modus) {
        case Modus::Normal:
            if (c == u'-')
                setzen(QStringLiteral("Courier"), Groesse, 0, Y, c);
            else if (c == QChar(0xB7))
                setzen(Arial, Groesse, 2, Y, c);
            else
                setzen(Arial, Groesse, 0, Y, c);
            break;
        case Modus::Hoch:
            // '^(' opens a group that stays raised until ')'. The brackets themselves are neither
            // drawn nor measured.
            if (c == u'(') {
                gruppe = true;
                continue;
            }
            if (c == u')') {
                gruppe = false;
                modus = Modus::Normal;
                continue;
            }
            // Raised by a quarter of the size: at size 14 the character sits 3 pixels higher.
            setzen(Arial, k, 0, Y - Groesse / 4, c);
            if (!gruppe)
                modus = Modus::Normal;
            break;
        case Modus::Tief:
            // MitIndex is set only when a character actually follows '!', so a trailing '!' does
            // not count. The character is lowered by half the size, 7 pixels at size 14.
            if (MitIndex)
                *MitIndex = true;
            setzen(Arial, k, 0, Y + Groesse / 2, c);
            if (!gruppe)
                modus = Modus::Normal;
            break;
        case Modus::Symbol:
            // Drawn: α, ε, μ, π, ρ in the Symbol font, any other character not at all.
            // Measured: only α, μ, π in the Symbol font, the rest as Arial characters.
            C->Font.Name = Zeichnen || Griechisch(c, false) ? QStringLiteral("Symbol") : Arial;
            C->Font.SetSize(Groesse);
            if (Zeichnen && Griechisch(c, true))
                C->TextOut(X + x, Y - 1, QString(c));
            x += C->TextWidth(QString(c)) + (OhneZusatz(c, Zeichnen) ? 0 : 1);
            modus = Modus::Normal;
            break;
        }
    }
    // Leaves the canvas in Arial at the base size for the next caller.
    C->Font.Name = Arial;
    C->Font.SetSize(Groesse);
    return x;
}

}  // namespace

void BruchTeilen(const QString& Text, QString& Zaehler, QString& Nenner)
{
    TFormelsatz::BruchTeilen(Text, Zaehler, Nenner);
}

void WortBreite(Canvas* C, const QString& Text, int Groesse, int& Breite, bool& MitHochzahl, bool& MitIndex)
{
    MitHochzahl = false;
    MitIndex = false;
    Breite = Wortweg(C, 0, 0, clBlack, Text, Groesse, false, &MitHochzahl, &MitIndex);
}

void WortBruchBreite(Canvas* C, const QString& Text, int Groesse, int& Breite)
{
    QString z, n;
    BruchTeilen(Text, z, n);
    bool hoch = false, index = false;
    int wZ = 0, wN = 0;
    WortBreite(C, z, Groesse, wZ, hoch, index);
    WortBreite(C, n, Groesse, wN, hoch, index);
    // The hoch and index flags are ignored here. For example, parts 30 and 24 pixels wide give a
    // width of 32.
    Breite = std::max(wZ, wN) + 2;
}

void WortZeichnen(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, int Groesse)
{
    Wortweg(C, X, Y, Farbe, Text, Groesse, true);
}

void WortBruchSchreiben(Canvas* C, int X, int Y, TColor FarbeOben, TColor FarbeUnten, const QString& Text,
                        int Groesse)
{
    QString z, n;
    BruchTeilen(Text, z, n);
    bool hochZ = false, hochN = false, index = false;
    int wZ = 0, wN = 0;
    WortBreite(C, z, Groesse, wZ, hochZ, index);
    WortBreite(C, n, Groesse, wN, hochN, index);
    const int w = std::max(wZ, wN);
    // Each part is centred over the wider one: with w 30 and wZ 24, the numerator moves 3 pixels
    // right. At size 14 its top lies Round(Y - 23.8), that is 24 pixels above the bar.
    WortZeichnen(C, X + (w - wZ) / 2, static_cast<int>(Round(Y - 1.7L * Groesse)), FarbeOben, z, Groesse);
    // A denominator with a '^' drops by half a size so that its raised part clears the bar.
    WortZeichnen(C, X + (w - wN) / 2, hochN ? Y + Groesse / 2 : Y, FarbeUnten, n, Groesse);
    C->Pen.Width = 2;
    // Numerator and denominator in different colours get a black bar between them.
    C->Pen.Color = FarbeOben == FarbeUnten ? FarbeOben : clBlack;
    // The bar starts one pixel left of X, is w pixels long and 2 pixels thick.
    C->MoveTo(X - 1, Y);
    C->LineTo(X - 1 + w, Y);
}

int WortformelSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, int Groesse, bool Zeichnen)
{
    int x = X;
    int w = 0;
    bool hoch = false, index = false;
    qsizetype i = 0;
    // Each pass sets the text up to the next '(' and then the fraction up to the next ')'. A '('
    // with no later ')' ends the formula after the text before it, and the rest is not set.
    while (i < Text.size()) {
        const qsizetype auf = Text.indexOf(u'(', i);
        const QString vor = auf < 0 ? Text.mid(i) : Text.mid(i, auf - i);
        if (Zeichnen)
            WortZeichnen(C, x, Y, Farbe, vor, Groesse);
        // The width is measured in both modes, so drawing and measuring move x alike.
        WortBreite(C, vor, Groesse, w, hoch, index);
        x += w;
        if (auf < 0)
            break;
        const qsizetype zu = Text.indexOf(u')', auf + 1);
        if (zu < 0)
            break;
        const QString bruch = Text.mid(auf + 1, zu - auf - 1);
        // Two pixels of space come before each fraction, whose bar lies Groesse - 3 below the
        // line's top, 11 at size 14.
        x += 2;
        if (Zeichnen)
            WortBruchSchreiben(C, x, Y + Groesse - 3, Farbe, Farbe, bruch, Groesse);
        WortBruchBreite(C, bruch, Groesse, w);
        x += w;
        i = zu + 1;
    }
    return x;
}

}  // namespace BedeutungU

TfrmBedeutung::TfrmBedeutung(QWidget* parent) : TForm(parent)
{
    createComponents();
    pntFormel->OnPaint = [this] { pntFormelPaint(); };
    connect(btnOk, &QPushButton::clicked, this, &TfrmBedeutung::btnOkClick);
}

void TfrmBedeutung::createComponents()
{
    setObjectName(QStringLiteral("frmBedeutung"));
    setWindowTitle(QStringLiteral("Bedeutung der Formel"));
    SetClientSize(537, 188);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(16);
    schrift.setBold(true);
    setFont(schrift);

    pnlFormel = new QLabel(this);
    pnlFormel->setObjectName(QStringLiteral("pnlFormel"));
    pnlFormel->setGeometry(10, 10, 520, 41);
    pnlFormel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlFormel->setLineWidth(2);
    pnlFormel->setAlignment(Qt::AlignCenter);
    pnlFormel->setFont(schrift);

    pntFormel = new PaintBox(this);
    pntFormel->setObjectName(QStringLiteral("pntFormel"));
    pntFormel->setGeometry(10, 70, 520, 70);
    // The paint box takes the window colour from the palette, so its background matches the
    // dialog.
    pntFormel->Color = FromQColor(palette().color(QPalette::Window));

    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 211, 150, 120, 31);
}

void TfrmBedeutung::FormActivate()
{
    using namespace Global2U;
    // The group is checked first, so AnzFormeln is indexed only with a valid group. Outside the
    // range a default TFormelKopf is shown instead of calling ZerlegtKopf.
    const bool inPlay = Gruppe >= 1 && Gruppe <= FormelU::AnzGruppen && FormelNr >= 1 &&
                        FormelNr <= FormelU::AnzFormeln[Gruppe];
    const FormelU::TFormelKopf kopf = inPlay ? FormelU::ZerlegtKopf(Gruppe, FormelNr) : FormelU::TFormelKopf{};
    pnlFormel->setText(kopf.Name);
    wortformel_ = kopf.Wortformel;
    pntFormel->Repaint();
    btnOk->setFocus();
}

// Drawn from the texts taken when the dialog opened, also when it is repainted later.
void TfrmBedeutung::pntFormelPaint()
{
    using namespace BedeutungU;
    Canvas* C = pntFormel->GetCanvas();
    C->Brush.Style = BrushStyle::Clear;
    const QString& W = wortformel_;
    auto breite = [&](int Groesse) { return WortformelSchreiben(C, 0, 0, clBlack, W, Groesse, false); };
    // A word formula wider than the box is set smaller, so it is never cut off.
    int G = static_cast<int>(Round(14.0L * Global2U::SchriftFaktor));
    int w = breite(G);
    // The size starts at 14 times SchriftFaktor and drops by one while the formula is wider than
    // 516 pixels, but it stops at size 6 whatever the width.
    while (w > 516 && G > 6)
        w = breite(--G);
    // Centred in the 520-pixel box: a formula 400 pixels wide starts at x 60.
    const int x = (520 - w) / 2;
    WortformelSchreiben(C, x, 20, RGB(128, 0, 0), W, G);
}

void TfrmBedeutung::btnOkClick()
{
    SetModalResult(mrOk);
}
