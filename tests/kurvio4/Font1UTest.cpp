// Term lettering of "Term – Graph": characters, fractions and roots, measured with the
// real fonts on an offscreen canvas.
#include "Font1U.h"

#include "Flaeche.h"
#include "Recorders.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString Arial = QStringLiteral("Arial");
constexpr TColor Blau = RGB(0, 0, 255);

int B(const QString& t, int punkte = 12) { return Breite(t, Arial, punkte); }

struct Erwartet {
    int X, Y;
    QString Text;
    int Pixel;
};

void Vergleichen(const std::vector<TextAusgabe>& ist, const std::vector<Erwartet>& soll)
{
    ASSERT_EQ(ist.size(), soll.size()) << Texte(ist).toStdString();
    for (size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ist[i].Text, soll[i].Text);
        EXPECT_EQ(ist[i].X, soll[i].X) << soll[i].Text.toStdString();
        EXPECT_EQ(ist[i].Y, soll[i].Y) << soll[i].Text.toStdString();
        EXPECT_EQ(ist[i].Pixel, soll[i].Pixel) << soll[i].Text.toStdString();
    }
}

}  // namespace

// Index 0.75·G below the top, exponent raised by half its size, en dashes with 8 extra pixels.
TEST(Font1U, IndexExponentUndMinus)
{
    Flaeche f;
    const QString text = QStringLiteral("y!2 = -x^2+3\u00B7x");
    Font1U::TermZeichnen(&f.C, 10, 50, Blau, text, 12);
    const int t = 50 - Hoehe(Arial, 12) / 2;
    int x = 10;
    std::vector<Erwartet> soll;
    const auto normal = [&](const QString& c, int dx = 0, int extra = 0) {
        soll.push_back({x + dx, t, c, 16});
        x += extra + B(c);
    };
    normal("y");
    soll.push_back({x, t + 9, "2", 12});
    x += B("2", 9);
    normal(" ");
    normal("=");
    normal(" ");
    soll.push_back({x + 2, t - 1, QStringLiteral("\u2013"), 16});
    x += 8 + B("-");
    normal("x");
    soll.push_back({x, t - 4, "2", 12});
    x += B("2", 9);
    normal("+", 2, 4);
    normal("3");
    normal(QStringLiteral("\u00B7"));
    normal("x");
    Vergleichen(f.Texte(), soll);
    for (const TextAusgabe& a : f.Texte()) {
        EXPECT_EQ(a.Farbe, QStringLiteral("#0000ff"));
        EXPECT_EQ(a.Schrift, Arial);
        EXPECT_TRUE(a.Fett);
    }
    EXPECT_EQ(Font1U::FormelBreite(&f.C, text, 12), x - 10);
    EXPECT_EQ(Font1U::FormelBreite(&f.C, QString(), 12), 0);

    // '.' shows as ',' and '*' as '·'; an empty text draws nothing.
    Flaeche g;
    Font1U::TermZeichnen(&g.C, 0, 50, Blau, QStringLiteral("2.5*x"), 12);
    EXPECT_EQ(Texte(g.Texte()), QStringLiteral("2,5\u00B7x"));
    Font1U::TermZeichnen(&g.C, 0, 50, Blau, QString(), 12);
    EXPECT_EQ(g.Texte().size(), 5u);
}

// A raised group loses its brackets; Greek letters and a capital I come from the Symbol font.
TEST(Font1U, HochgestellteGruppeUndSymbole)
{
    Flaeche f;
    Font1U::TermZeichnen(&f.C, 0, 50, Blau, QStringLiteral("e^(-2\u00B7x)"), 12);
    const int t = 50 - Hoehe(Arial, 12) / 2;
    int x = B("e");
    std::vector<Erwartet> soll = {{0, t, "e", 16}};
    for (const QString& c : {QStringLiteral("-"), QStringLiteral("2"), QStringLiteral("\u00B7"), QStringLiteral("x")}) {
        soll.push_back({x, t - 4, c, 12});
        x += B(c, 9);
    }
    Vergleichen(f.Texte(), soll);
    EXPECT_EQ(Font1U::FormelBreite(&f.C, QStringLiteral("e^(-2\u00B7x)"), 12), x);

    Flaeche g;
    Font1U::TermZeichnen(&g.C, 0, 50, Blau, QStringLiteral("#pI"), 12);
    const auto a = g.Texte();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].Schrift, QStringLiteral("Symbol"));
    EXPECT_EQ(a[0].Y, t - 3);
    EXPECT_EQ(a[0].Pixel, 19);
    EXPECT_EQ(a[1].Schrift, QStringLiteral("Symbol"));
    EXPECT_EQ(a[1].X, Breite(QStringLiteral("p"), QStringLiteral("Symbol"), 14));
    // Measured: '#' counts 3, the letter after it as Arial.
    EXPECT_EQ(Font1U::FormelBreite(&g.C, QStringLiteral("#pI"), 12), 3 + B("p") + B("I"));
}

// "y = (a/b·x + c)": prefix on the centre line, numerator centred over a bar as wide as the
// wider part, one row above the centre line.
TEST(Font1U, BruchMitVortext)
{
    Flaeche f;
    const QString text = QStringLiteral("y = (a/b\u00B7x + c)");
    Font1U::BruchSchreiben(&f.C, 20, 60, Blau, text, 12);
    SaveGrab(f.Bild, QStringLiteral("Font1UBruch"));
    const int h = Hoehe(Arial, 12);
    const int wV = Font1U::FormelBreite(&f.C, QStringLiteral("y = "), 12);
    const int wN = Font1U::FormelBreite(&f.C, QStringLiteral("b\u00B7x + c"), 12);
    const int wZ = B("a");
    ASSERT_GT(wN, wZ);
    const auto a = f.Texte();
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a[0].Text, QStringLiteral("a"));
    EXPECT_EQ(a[0].X, 20 + wV + (wN - wZ) / 2);
    EXPECT_EQ(a[0].Y, 60 - h / 2 - h / 2);
    EXPECT_EQ(a[1].Text, QStringLiteral("y"));
    EXPECT_EQ(a[1].X, 20);
    EXPECT_EQ(a[1].Y, 60 - h / 2);
    EXPECT_EQ(a[5].Text, QStringLiteral("b"));
    EXPECT_EQ(a[5].X, 20 + wV);
    EXPECT_EQ(a[5].Y, 60 + h - h / 2 - h / 2);
    const std::vector<int> balken = f.Spalten(59, Blau, 20 + wV - 3, 20 + wV + wN + 3);
    ASSERT_FALSE(balken.empty());
    EXPECT_EQ(balken.front(), 20 + wV);
    EXPECT_EQ(balken.back(), 20 + wV + wN - 1);
    EXPECT_EQ(balken.size(), size_t(wN));
    EXPECT_EQ(f.C.Pen.Color, clBlack);
    EXPECT_EQ(f.C.Pen.Width, 1);
    EXPECT_EQ(Font1U::BruchBreite(&f.C, QStringLiteral("(a/b\u00B7x + c)"), 12), wN);
    // Without '/', the whole text is the denominator.
    EXPECT_EQ(Font1U::BruchBreite(&f.C, QStringLiteral("(x^2)"), 12), Font1U::FormelBreite(&f.C, "x^2", 12));

    // A denominator with an exponent sits lower.
    Flaeche g;
    Font1U::BruchSchreiben(&g.C, 0, 60, Blau, QStringLiteral("(4/x^2)"), 12);
    EXPECT_EQ(g.Texte()[1].Y, 60 + h - h / 4 - h / 2);
}

// Fraction walk: pieces before a bracket get 2 pixels of room, a fraction its bar width + 2.
TEST(Font1U, TermeMitBruechen)
{
    struct Fall {
        QString Text;
        int Breite;
        int Stuecke;  // text outputs
    };
    const int minus = 8 + B("-") + 2;
    const Fall faelle[] = {
        {QStringLiteral("(3/x)"), std::max(B("3"), B("x")) + 2, 2},
        {QStringLiteral("(1/x+1)"), B("x") + 4 + B("+") + B("1") + 2, 4},
        {QStringLiteral("-(4/x^2)"), minus + std::max(B("4"), B("x") + B("2", 9)) + 2, 4},
        {QStringLiteral("(2/-3\u00B7x+1)"), 8 + B("-") + B("3") + B("\u00B7") + B("x") + 4 + B("+") + B("1") + 2, 7},
        {QStringLiteral("y = x"), B("y = x") + 2, 5},
        {QStringLiteral("(x)+1"), 1 + B("(") + B("x") + 1 + B(")") + 4 + B("+") + B("1") + 2, 5},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Text.toStdString());
        Flaeche f;
        int breite = -1;
        Font1U::TermMitBruchSchreiben(&f.C, 5, 60, Blau, fall.Text, 12, breite);
        EXPECT_EQ(breite, fall.Breite);
        EXPECT_EQ(Font1U::KlammerBreite(&f.C, fall.Text, 12), fall.Breite);
        EXPECT_EQ(int(f.Texte().size()), fall.Stuecke);
    }

    // "(3/x)": 3 and x centred over each other; the bar starts at the piece.
    Flaeche f;
    int breite = 0;
    Font1U::TermMitBruchSchreiben(&f.C, 5 + minus, 60, Blau, QStringLiteral("(3/x)"), 12, breite);
    const auto a = f.Texte();
    const int w = std::max(B("3"), B("x"));
    EXPECT_EQ(a[0].X, 5 + minus + (w - B("3")) / 2);
    EXPECT_EQ(a[1].X, 5 + minus + (w - B("x")) / 2);
    EXPECT_EQ(f.Spalten(59, Blau).front(), 5 + minus);
}

// "sqrt(x)": the radicand 12 pixels right of the sign's start under a bar that ends at its
// right end; the sign's four corners.
TEST(Font1U, WurzelZeichenUndEcken)
{
    Flaeche f;
    Font1U::WurzelSchreiben(&f.C, 10, 60, Blau, QStringLiteral("sqrt(x)"), 12);
    SaveGrab(f.Bild, QStringLiteral("Font1UWurzel"));
    const int h = Hoehe(Arial, 12);
    const int wx = B("x");
    const auto a = f.Texte();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].X, 22);
    const QStringList linien = f.Zeilen(QStringLiteral("Polyline"));
    ASSERT_EQ(linien.size(), 1);
    EXPECT_TRUE(linien[0].startsWith(QStringLiteral("Polyline(12,60 15,%1 18,%2 %3,%2) pen=#0000ff/2/")
                                         .arg(60 + h / 2)
                                         .arg(60 - h / 2)
                                         .arg(22 + wx)))
        << linien[0].toStdString();
    EXPECT_EQ(f.At(20, 60 - h / 2), Blau);
    EXPECT_EQ(f.At(22 + wx - 1, 60 - h / 2), Blau);
    EXPECT_EQ(f.C.Pen.Width, 1);
    EXPECT_EQ(f.C.Pen.Color, clBlack);
    EXPECT_EQ(Font1U::WurzelBreite(&f.C, QStringLiteral("sqrt(x)"), 12), wx + 12);

    // With a prefix and an exponent in the radicand: the sign starts after the prefix and
    // its top rises to 0.7 of the height.
    Flaeche g;
    Font1U::WurzelSchreiben(&g.C, 10, 60, Blau, QStringLiteral("y = a\u00B7sqrt(x^2 + b)"), 12);
    const int wV = Font1U::FormelBreite(&g.C, QStringLiteral("y = a\u00B7"), 12);
    const int wR = Font1U::FormelBreite(&g.C, QStringLiteral("x^2 + b"), 12);
    const int u = int(std::lround(0.7 * h));
    EXPECT_TRUE(g.Zeilen(QStringLiteral("Polyline"))[0].startsWith(
        QStringLiteral("Polyline(%1,60 %2,%3 %4,%5 %6,%5)")
            .arg(12 + wV)
            .arg(15 + wV)
            .arg(60 + h / 2)
            .arg(18 + wV)
            .arg(60 - u)
            .arg(22 + wV + wR)));
    const auto b = g.Texte();
    EXPECT_EQ(b[0].Text, QStringLiteral("y"));
    EXPECT_EQ(b[6].Text, QStringLiteral("x"));
    EXPECT_EQ(b[6].X, 22 + wV);
}

// Root walk: "2·sqrt(x+1)" is the plain piece "2·" followed by the root.
TEST(Font1U, TermeMitWurzeln)
{
    Flaeche f;
    int breite = 0;
    Font1U::TermMitWurzelSchreiben(&f.C, 10, 60, Blau, QStringLiteral("2\u00B7sqrt(x+1)"), 12, breite);
    const int w2 = B("2\u00B7");
    const int wR = B("x") + 4 + B("+") + B("1");
    EXPECT_EQ(breite, w2 + wR + 12);
    EXPECT_EQ(f.Zeilen(QStringLiteral("Polyline")).size(), 1);
    EXPECT_TRUE(f.Zeilen(QStringLiteral("Polyline"))[0].startsWith(QStringLiteral("Polyline(%1,60").arg(12 + w2)));

    // A term with both: "-2·sqrt(x-3)" and a fraction before a root.
    Flaeche g;
    Font1U::TermMitWurzelSchreiben(&g.C, 0, 60, Blau, QStringLiteral("(1/x)+sqrt(x)"), 12, breite);
    EXPECT_EQ(breite, std::max(B("1"), B("x")) + 2 + (4 + B("+") + 2) + B("x") + 12);
    EXPECT_EQ(g.Zeilen(QStringLiteral("Polyline")).size(), 1);
    // Without a root the whole text goes through the fraction walk.
    Font1U::TermMitWurzelSchreiben(&g.C, 0, 60, Blau, QStringLiteral("(3/x)"), 12, breite);
    EXPECT_EQ(breite, std::max(B("3"), B("x")) + 2);
}

// A bracket or root that is never closed: the rest is one plain piece and the walk ends.
TEST(Font1U, OffeneKlammernEnden)
{
    const QString faelle[] = {
        QStringLiteral("(3/x"), QStringLiteral("-(4/x"), QStringLiteral("("), QStringLiteral("2\u00B7sqrt(x+1"),
        QStringLiteral("sqrt("), QStringLiteral("sqrt"), QStringLiteral("x^(2"), QStringLiteral("e^("),
    };
    for (const QString& t : faelle) {
        SCOPED_TRACE(t.toStdString());
        Flaeche f;
        int b1 = -1, b2 = -1;
        Font1U::TermMitBruchSchreiben(&f.C, 0, 60, Blau, t, 12, b1);
        Font1U::TermMitWurzelSchreiben(&f.C, 0, 60, Blau, t, 12, b2);
        EXPECT_GE(b1, 0);
        EXPECT_GE(b2, 0);
        EXPECT_EQ(Font1U::KlammerBreite(&f.C, t, 12), b1);
        Font1U::WurzelSchreiben(&f.C, 0, 60, Blau, t, 12);
        Font1U::BruchSchreiben(&f.C, 0, 60, Blau, t, 12);
        EXPECT_GE(Font1U::WurzelBreite(&f.C, t, 12), 12);
        EXPECT_GE(Font1U::BruchBreite(&f.C, t, 12), 0);
    }
    Flaeche f;
    int b = 0;
    Font1U::TermMitBruchSchreiben(&f.C, 0, 60, Blau, QStringLiteral("-(4/x"), 12, b);
    EXPECT_EQ(Texte(f.Texte()), QStringLiteral("\u2013(4/x"));
    EXPECT_EQ(b, (8 + B("-") + 2) + Font1U::FormelBreite(&f.C, QStringLiteral("(4/x"), 12) + 2);
}

// The ten general formulas of the type dialog, each in its 242 x 39 box at x 90.
TEST(Font1U, AllgemeineFormeln)
{
    const QString formeln[] = {
        QStringLiteral("y = a\u00B7x + b"),        QStringLiteral("y = a\u00B7x^2 + b\u00B7x + c"),
        QStringLiteral("y = (a/x)"),               QStringLiteral("y = (a/x^2)"),
        QStringLiteral("y = (a/b\u00B7x + c)"),    QStringLiteral("y = (a\u00B7x/b\u00B7x + c)"),
        QStringLiteral("y = a\u00B7x^b"),          QStringLiteral("y = a\u00B7sqrt(x + b)"),
        QStringLiteral("y = a\u00B7e^(b\u00B7x)"), QStringLiteral("y = a\u00B7ln(x + b)"),
    };
    QImage bild(2 * 250, 5 * 50, QImage::Format_RGB32);
    bild.fill(QColor(240, 240, 240));
    for (int k = 0; k < 10; ++k) {
        QImage box(242, 39, QImage::Format_RGB32);
        box.fill(Qt::white);
        Canvas c(&box);
        const QString& t = formeln[k];
        if (k == 2 || k == 3 || k == 4 || k == 5)
            Font1U::BruchSchreiben(&c, 90, 18, clBlack, t, 12);
        else if (k == 7)
            Font1U::WurzelSchreiben(&c, 90, 18, clBlack, t, 12);
        else
            Font1U::TermZeichnen(&c, 90, 18, clBlack, t, 12);
        // Everything lies inside the box, nothing left of x 90.
        int links = box.width(), rechts = -1, oben = box.height(), unten = -1;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                if (box.pixel(x, y) != qRgb(255, 255, 255)) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                    oben = std::min(oben, y);
                    unten = std::max(unten, y);
                }
        EXPECT_GE(links, 90) << k;
        EXPECT_LT(rechts, 241) << k;
        EXPECT_GE(oben, 0) << k;
        EXPECT_GT(unten, 18) << k;
        for (int y = 0; y < 39; ++y)
            for (int x = 0; x < 242; ++x)
                bild.setPixel((k / 5) * 250 + 4 + x, (k % 5) * 50 + 5 + y, box.pixel(x, y));
    }
    SaveGrab(bild, QStringLiteral("Font1UFormeln"));
}
