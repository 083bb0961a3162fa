/*
 * Shows the slope of the slope triangles as difference quotients in a modal window with three
 * parts. The formula line is drawn once, at construction, into a white image. The picture of the
 * value table is handed in through SetTabellenBild and only put on screen at the next
 * FormActivate. A paint box draws, for each drawn triangle in Dreiecke, Δy/Δx with its numbers and
 * the quotient k. Red marks the differences and blue marks k, in both the formula and the
 * fractions. OK closes the window with mrOk.
 */
#include "ErklaerungU.h"

#include "Canvas.h"
#include "GlobalU.h"
#include "Numbers.h"
#include "ODreieckU.h"
#include "PaintBox.h"
#include "Text.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

TfrmErklaerung* frmErklaerung = nullptr;

namespace {

// A number of the fractions: 7 significant digits, 3 decimals, the minus as it comes.
QString Zahl(float Wert)
{
    return FormatFixed(Wert, 3);
}

QString MitStrich(const QString& Text)
{
    // Every '-' of the text becomes an en dash; this is used for display only, after any width has
    // been measured.
    return Ersetzen(QStringLiteral("-"), QString(QChar(EnDash)), Text);
}

}  // namespace

TfrmErklaerung::TfrmErklaerung(QWidget* parent) : TForm(parent)
{
    createComponents();
    // The paint box draws nothing of its own; each repaint, including the one FormActivate
    // requests, redraws all fractions from the current triangles.
    pntErklaerung->OnPaint = [this] { pntErklaerungPaint(); };
    connect(btnOk, &QPushButton::clicked, this, &TfrmErklaerung::btnOkClick);
}

void TfrmErklaerung::createComponents()
{
    setObjectName(QStringLiteral("frmErklaerung"));
    setWindowTitle(QStringLiteral("Erklärung"));
    SetClientSize(612, 492);

    pnlDifquot = new QFrame(this);
    pnlDifquot->setObjectName(QStringLiteral("pnlDifquot"));
    pnlDifquot->setGeometry(5, 5, 600, 82);
    pnlDifquot->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlDifquot->setLineWidth(2);
    pnlDifquot->setAutoFillBackground(true);
    // The panel is white so that it matches the white background of the formula image laid over
    // it.
    QPalette weiss = pnlDifquot->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    pnlDifquot->setPalette(weiss);

    imgText = new QLabel(pnlDifquot);
    imgText->setObjectName(QStringLiteral("imgText"));
    imgText->setGeometry(4, 2, 589, 73);
    // The formula does not depend on any data, so the image is built once here and never again.
    imgText->setPixmap(QPixmap::fromImage(FormelBild()));

    imgErklaerung = new QLabel(this);
    imgErklaerung->setObjectName(QStringLiteral("imgErklaerung"));
    imgErklaerung->setGeometry(8, 98, 346, 336);
    // The table picture may be smaller than the label; top-left alignment keeps its rows level
    // with the fraction bands of the paint box.
    imgErklaerung->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    pntErklaerung = new PaintBox(this);
    pntErklaerung->setObjectName(QStringLiteral("pntErklaerung"));
    pntErklaerung->setGeometry(380, 98, 221, 336);
    pntErklaerung->Color = FromQColor(palette().color(QPalette::Window));

    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 256, 448, 121, 33);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(16);
    schrift.setBold(true);
    btnOk->setFont(schrift);
}

void TfrmErklaerung::FormActivate()
{
    // The picture is copied at every activation, so SetTabellenBild must be called before the
    // window opens for the new table to appear.
    imgErklaerung->setPixmap(QPixmap::fromImage(tabellenBild_));
    pntErklaerung->Invalidate();
    btnOk->setFocus();
}

void TfrmErklaerung::btnOkClick()
{
    SetModalResult(mrOk);
}

void TfrmErklaerung::pntErklaerungPaint()
{
    Canvas* C = pntErklaerung->GetCanvas();
    // Only the font name is saved and restored at the end; size, boldness and colours stay as set
    // here.
    const QString schrift = C->Font.Name;
    // A clear brush draws the text without filling a box behind it.
    C->Brush.Style = BrushStyle::Clear;
    C->Font.Name = QStringLiteral("Arial");
    C->Font.SetSize(12);
    C->Font.Bold = true;
    C->Font.Color = clBlack;
    C->Pen.Color = clBlack;
    C->Pen.Width = 1;
    C->Pen.Style = PenStyle::Solid;

    const auto linie = [C](int x1, int y1, int x2, int y2) {
        C->MoveTo(x1, y1);
        C->LineTo(x2, y2);
    };
    const auto delta = [C](int x, int y) {
        // In the Symbol font the letter D is drawn as a capital delta; the name is set back to
        // Arial for the text that follows.
        C->Font.Name = QStringLiteral("Symbol");
        C->TextOut(x, y, QStringLiteral("D"));
        C->Font.Name = QStringLiteral("Arial");
    };
    // Centred by the width of the text with its minus, shown with an en dash.
    const auto zentriert = [C](int mitte, int y, const QString& text) {
        C->TextOut(mitte - C->TextWidth(text) / 2, y, MitStrich(text));
    };

    const QString titel = QStringLiteral("Anstieg: k");
    // The title is centred at x = 95, the middle of the 5..185 column that the separator lines
    // span.
    C->TextOut(95 - C->TextWidth(titel) / 2, 5, titel);
    linie(5, 25, 185, 25);

    // Drawn triangles only: their end lies right of their start, so Δx is never 0.
    for (int i = 1; i <= AnzDreiecke && i <= MaxDreiecke; ++i) {
        const TDreieck* d = Dreiecke[i];
        if (!d || !d->Gezeichnet)
            continue;
        // Triangle i owns a band 50 pixels high around m = 50·i. For i = 1 the numerator is at y
        // 33, the bar at 53, the denominator at 56, the "=" at 45 and the separator at 77. A
        // skipped triangle leaves its band empty.
        const int m = 50 * i;
        C->Font.Color = clBlack;
        delta(12, m - 17);
        delta(12, m + 6);
        C->TextOut(22, m - 17, QStringLiteral("y"));
        C->TextOut(22, m + 6, QStringLiteral("x"));
        linie(10, m + 3, 30, m + 3);
        C->TextOut(35, m - 5, QStringLiteral("="));
        // This bar spans x 50..120, whose middle, 85, is where zentriert centres both numbers.
        linie(50, m + 3, 120, m + 3);

        float ax = 0, ay = 0, ex = 0, ey = 0;
        d->GetPunkte(ax, ay, ex, ey);
        const float dx = ex - ax;
        const float dy = ey - ay;
        // Example: start (1 | 2), end (3 | 6) gives dx = 2, dy = 4 and k = 2.
        const float k = dy / dx;

        C->Font.Color = clRed;
        zentriert(85, m - 17, Zahl(dy));
        zentriert(85, m + 6, Zahl(dx));
        C->Font.Color = clBlack;
        C->TextOut(128, m - 5, QStringLiteral("="));
        C->Font.Color = clBlue;
        // k is written from x 143, left-aligned, after the second "=".
        C->TextOut(143, m - 5, MitStrich(Zahl(k)));
        linie(5, m + 27, 185, m + 27);
    }
    C->Font.Name = schrift;
}

QImage TfrmErklaerung::FormelBild()
{
    // The size matches imgText, 589 × 73, so the label shows the image unscaled.
    QImage bild(589, 73, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Canvas C(&bild);
    C.Brush.Style = BrushStyle::Clear;
    C.Font.Name = QStringLiteral("Arial");
    C.Font.PixelHeight = 16;
    C.Font.Bold = true;
    C.Pen.Width = 2;
    // normal and klein are copied before any colour is set, so switching to either also resets the
    // colour; schreiben therefore reapplies its colour for each character.
    const TFont normal = C.Font;
    TFont klein = normal;
    klein.PixelHeight = 11;

    constexpr int bruchstrich = 36;  // row of the fraction bars
    constexpr int oben = 9;          // top of a numerator
    constexpr int unten = 41;        // top of a denominator
    constexpr int mitte = 27;        // top of text on the bars' height
    constexpr int abstand = 14;

    // A term such as "y2 – y1": the digits lowered and small.
    const auto breite = [&](const QString& term) {
        int w = 0;
        for (QChar c : term) {
            C.Font = c.isDigit() ? klein : normal;
            w += C.TextWidth(QString(c));
        }
        C.Font = normal;
        return w;
    };
    const auto schreiben = [&](int x, int y, const QString& term, TColor farbe) {
        for (QChar c : term) {
            C.Font = c.isDigit() ? klein : normal;
            C.Font.Color = farbe;
            // Digits are drawn 7 pixels lower in the 11-pixel font, so the 2 and 1 of y2 and x1
            // appear as subscripts.
            C.TextOut(x, c.isDigit() ? y + 7 : y, QString(c));
            x += C.TextWidth(QString(c));
        }
        C.Font = normal;
    };
    // "D" from the Symbol font (a capital delta) and the letter.
    const auto deltaBreite = [&](const QString& buchstabe) {
        C.Font.Name = QStringLiteral("Symbol");
        const int w = C.TextWidth(QStringLiteral("D"));
        C.Font = normal;
        return w + C.TextWidth(buchstabe);
    };
    // Unlike deltaBreite, this restores only the font name, so the colour set by the caller is
    // kept.
    const auto deltaSchreiben = [&](int x, int y, const QString& buchstabe) {
        C.Font.Name = QStringLiteral("Symbol");
        C.TextOut(x, y, QStringLiteral("D"));
        x += C.TextWidth(QStringLiteral("D"));
        C.Font.Name = normal.Name;
        C.TextOut(x, y, buchstabe);
    };
    const auto strich = [&](int x, int w, TColor farbe) {
        C.Pen.Color = farbe;
        C.MoveTo(x, bruchstrich);
        C.LineTo(x + w, bruchstrich);
    };

    const QString zaehler = QStringLiteral("Differenz der Funktionswerte");
    const QString nenner = QStringLiteral("Differenz der Argumente");
    const QString dy = QStringLiteral("y2 ") + QChar(EnDash) + QStringLiteral(" y1");
    const QString dx = QStringLiteral("x2 ") + QChar(EnDash) + QStringLiteral(" x1");
    const int wGleich = C.TextWidth(QStringLiteral("="));
    // Each column is as wide as the wider of its numerator and denominator, so both are centred
    // over one bar.
    const int wWorte = std::max(C.TextWidth(zaehler), C.TextWidth(nenner));
    const int wDelta = std::max(deltaBreite(QStringLiteral("y")), deltaBreite(QStringLiteral("x")));
    const int wDiff = std::max(breite(dy), breite(dx));
    const int wK = C.TextWidth(QStringLiteral("k"));
    // Each of the three "=" signs takes its own width plus one abstand on each side. One abstand
    // comes from the caller's x + width + abstand, the other from the x that gleich returns.
    const int gesamt = wWorte + wDelta + wDiff + wK + 3 * (wGleich + 2 * abstand);
    const auto gleich = [&](int x, TColor farbe) {
        C.Font.Color = farbe;
        C.TextOut(x, mitte, QStringLiteral("="));
        return x + wGleich + abstand;
    };

    // The whole line is centred in 589 pixels; for example, a total of 489 starts at x = 50.
    int x = (589 - gesamt) / 2;
    C.Font.Color = clBlack;
    C.TextOut(x + (wWorte - C.TextWidth(zaehler)) / 2, oben, zaehler);
    C.TextOut(x + (wWorte - C.TextWidth(nenner)) / 2, unten, nenner);
    strich(x, wWorte, clBlack);
    x = gleich(x + wWorte + abstand, clBlack);

    deltaSchreiben(x + (wDelta - deltaBreite(QStringLiteral("y"))) / 2, oben, QStringLiteral("y"));
    deltaSchreiben(x + (wDelta - deltaBreite(QStringLiteral("x"))) / 2, unten, QStringLiteral("x"));
    // The Δ and difference bars stick out 2 pixels on each side of their column; the bar under the
    // words does not.
    strich(x - 2, wDelta + 4, clBlack);
    x = gleich(x + wDelta + abstand, clBlack);

    schreiben(x + (wDiff - breite(dy)) / 2, oben, dy, clRed);
    schreiben(x + (wDiff - breite(dx)) / 2, unten, dx, clRed);
    strich(x - 2, wDiff + 4, clRed);
    x = gleich(x + wDiff + abstand, clBlue);

    C.Font.Color = clBlue;
    C.TextOut(x, mitte, QStringLiteral("k"));
    return bild;
}
