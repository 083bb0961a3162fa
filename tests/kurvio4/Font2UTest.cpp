// Physics-formula lettering of "Typ – Formel": index letters, Greek letters, the Times
// capital I, '|' to black, two-row fraction bars and fractions of roots.
#include "Font2U.h"

#include "Flaeche.h"
#include "Recorders.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString Arial = QStringLiteral("Arial");
constexpr TColor Rot = RGB(255, 0, 0);
constexpr TColor Blau = RGB(0, 0, 255);

int B(const QString& t, int punkte = 12) { return Breite(t, Arial, punkte); }

}  // namespace

// Index and exponent one pixel further right with one pixel of room; '|' turns black
// without room; the capital I in Times New Roman, measured in Arial.
TEST(Font2U, ZeichenRegeln)
{
    // t is the top of a normal 12-point character whose centre line is at 60. Raised and lowered
    // pieces are checked as offsets from it: index t + 9, exponent after '|' t - 3, Symbol letter
    // t - 4, en dash t - 2.
    const int t = 60 - Hoehe(Arial, 12) / 2;
    Flaeche f;
    // In "c!W" the '!' makes W an index. It is drawn at 12 pixels, one pixel right of c, and the
    // measured width adds that pixel to the 9-point width of W.
    Font2U::TermZeichnen(&f.C, 10, 60, Rot, QStringLiteral("c!W"), 12);
    auto a = f.Texte();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1].X, 10 + B("c") + 1);
    EXPECT_EQ(a[1].Y, t + 9);
    EXPECT_EQ(a[1].Pixel, 12);
    EXPECT_EQ(Font2U::FormelBreite(&f.C, QStringLiteral("c!W"), 12), B("c") + 1 + B("W", 9));

    Flaeche g;
    // With '|' before "^2" the exponent is drawn black while U keeps the red passed in. The
    // exponent starts 2 pixels right of U.
    Font2U::TermZeichnen(&g.C, 10, 60, Rot, QStringLiteral("U|^2"), 12);
    a = g.Texte();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].Farbe, QStringLiteral("#ff0000"));
    EXPECT_EQ(a[1].Farbe, QStringLiteral("#000000"));
    EXPECT_EQ(a[1].X, 10 + B("U") + 2);
    EXPECT_EQ(a[1].Y, t - 3);

    Flaeche h;
    // This gives five outputs: μ from Symbol, index 0, space, en dash and I. Tracing a[4].X: mu +
    // 1 + 9-point "0" + " " + 8 extra pixels for the dash + width of '-'.
    Font2U::TermZeichnen(&h.C, 0, 60, Rot, QStringLiteral("#m!0 -I"), 12);
    a = h.Texte();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].Schrift, QStringLiteral("Symbol"));
    EXPECT_EQ(a[0].Y, t - 4);
    const int mu = Breite(QStringLiteral("m"), QStringLiteral("Symbol"), 14);
    EXPECT_EQ(a[1].Text, QStringLiteral("0"));
    EXPECT_EQ(a[1].X, mu + 1);
    EXPECT_EQ(a[3].Text, QStringLiteral("\u2013"));
    EXPECT_EQ(a[3].Y, t - 2);
    EXPECT_EQ(a[4].Schrift, QStringLiteral("Times New Roman"));
    EXPECT_EQ(a[4].X, mu + 1 + B("0", 9) + B(" ") + 8 + B("-"));
    EXPECT_EQ(Font2U::FormelBreite(&h.C, QStringLiteral("I"), 12), B("I"));
}

// "(m·v/t)": the shorter part centred over the longer, a two-row bar as wide as the wider.
TEST(Font2U, BruchMitDoppelbalken)
{
    Flaeche f;
    // The pen starts at width 1, yet the bar still fills rows 59 and 60. The two-row bar therefore
    // comes from the drawing code, not from this setting.
    f.C.Pen.Width = 1;
    Font2U::BruchSchreiben(&f.C, 10, 60, Blau, QStringLiteral("(m\u00B7v/t)"), 12);
    const int w = B(QStringLiteral("m\u00B7v"));
    const int h = Hoehe(Arial, 12);
    const auto a = f.Texte();
    EXPECT_EQ(a[0].X, 10);
    EXPECT_EQ(a.back().Text, QStringLiteral("t"));
    EXPECT_EQ(a.back().X, 10 + (w - B("t")) / 2);
    // The denominator top is 60 + h - h/2 - h/2. This equals 60 for even h and 61 for odd h; for
    // example h = 15 gives 60 + 15 - 7 - 7 = 61.
    EXPECT_EQ(a.back().Y, 60 + h - h / 2 - h / 2);
    for (int y : {59, 60}) {
        EXPECT_EQ(f.At(10, y), Blau) << y;
        EXPECT_EQ(f.At(10 + w - 1, y), Blau) << y;
        // The bar ends at column 10 + w - 1, so the column at 10 + w must stay unpainted.
        EXPECT_NE(f.At(10 + w, y), Blau) << y;
    }
    EXPECT_EQ(f.C.Pen.Color, clBlack);

    // A numerator with an index is raised further; the black form ignores the colour.
    Flaeche g;
    // The numerator with index is raised to 60 - round(0.75·h) - h/2. The black form paints every
    // text and the bar black although red is passed.
    Font2U::BruchSchreibenSchwarz(&g.C, 10, 60, Rot, QStringLiteral("(F!Z/m)"), 12);
    const auto b = g.Texte();
    EXPECT_EQ(b[0].Y, 60 - int(std::lround(0.75 * h)) - h / 2);
    for (const TextAusgabe& t : b)
        EXPECT_EQ(t.Farbe, QStringLiteral("#000000"));
    EXPECT_EQ(g.At(10, 60), clBlack);
}

// A root over a root with a 2-pixel bar, and the one-over-root forms with a lead text.
TEST(Font2U, BruchAusWurzeln)
{
    Flaeche f;
    const QString faktor = QStringLiteral("sqrt(q)/sqrt(4\u00B7#p\u00B7#e!0)");
    // The first colour is used for the numerator and bar, the second for the root signs, as the
    // black-over-red case below shows. Size 14 sets the vertical offset of both roots.
    Font2U::BruchMitWurzelSchreiben(&f.C, 10, 60, Blau, Blau, faktor, 14);
    SaveGrab(f.Bild, QStringLiteral("Font2UWurzelbruch"));
    const int wZ = Font2U::WurzelBreite(&f.C, QStringLiteral("sqrt(q)"), 14);
    const int wN = Font2U::WurzelBreite(&f.C, QStringLiteral("sqrt(4\u00B7#p\u00B7#e!0)"), 14);
    ASSERT_GT(wN, wZ);
    // The width of a root fraction is that of its wider root, here the denominator.
    EXPECT_EQ(Font2U::BruchWurzelBreite(&f.C, faktor, 14), wN);
    const QStringList wurzeln = f.Zeilen(QStringLiteral("Polyline"));
    ASSERT_EQ(wurzeln.size(), 2);
    // The numerator root is centred: it starts at 11 plus half the width difference plus 2, one
    // font size (14) above the centre line. The denominator root starts at 13, 14 below it.
    EXPECT_TRUE(wurzeln[0].startsWith(QStringLiteral("Polyline(%1,%2 ").arg(11 + (wN - wZ) / 2 + 2).arg(60 - 14)));
    EXPECT_TRUE(wurzeln[1].startsWith(QStringLiteral("Polyline(13,%1 ").arg(60 + 14)));
    const QStringList balken = f.Zeilen(QStringLiteral("LineTo"));
    ASSERT_EQ(balken.size(), 1);
    // The bar is a single two-pixel line from 11,60 across the wider root.
    EXPECT_TRUE(balken[0].startsWith(QStringLiteral("LineTo(%1,60) from 11,60 pen=#0000ff/2/").arg(11 + wN)));
    QString symbole;
    for (const TextAusgabe& t : f.Texte())
        if (t.Schrift == QStringLiteral("Symbol"))
            symbole += t.Text;
    // Only #p and #e come from the Symbol font; q, 4 and the index 0 stay in Arial.
    EXPECT_EQ(symbole, QStringLiteral("pe"));

    // Black over red: black 1 and bar, red root.
    Flaeche g;
    Font2U::BruchMitWurzelSchreiben(&g.C, 10, 60, clBlack, Rot, QStringLiteral("(1)/sqrt(m)"), 14);
    auto a = g.Texte();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].Text, QStringLiteral("1"));
    EXPECT_EQ(a[0].Farbe, QStringLiteral("#000000"));
    EXPECT_EQ(a[1].Farbe, QStringLiteral("#ff0000"));
    EXPECT_TRUE(g.Zeilen(QStringLiteral("Polyline"))[0].contains(QStringLiteral("pen=#ff0000/2/")));
    EXPECT_TRUE(g.Zeilen(QStringLiteral("LineTo"))[0].contains(QStringLiteral("pen=#000000/2/")));

    // A lead text before two roots; the black form draws the signs black.
    Flaeche h;
    // The lead text "(1)/" is drawn plainly, followed by the radicands z and y. The bar starts
    // after the measured lead text.
    Font2U::BruchMitWurzelSchreibenSchwarz(&h.C, 10, 60, Rot, Rot, QStringLiteral("(1)/sqrt(z)/sqrt(y)"), 14);
    a = h.Texte();
    EXPECT_EQ(Texte(a), QStringLiteral("(1)/zy"));
    const int w0 = Font2U::FormelBreite(&h.C, QStringLiteral("(1)/"), 14);
    EXPECT_TRUE(h.Zeilen(QStringLiteral("LineTo"))[0].contains(QStringLiteral("from %1,60").arg(11 + w0)));
    for (const QString& l : h.Zeilen(QStringLiteral("Polyline")))
        EXPECT_TRUE(l.contains(QStringLiteral("pen=#000000/2/"))) << l.toStdString();

    // Texts without roots or with more than two are set plainly.
    Flaeche k;
    // "(1/x)" has no "sqrt", so no root sign is drawn.
    Font2U::BruchMitWurzelSchreiben(&k.C, 10, 60, Rot, Rot, QStringLiteral("(1/x)"), 14);
    EXPECT_TRUE(k.Zeilen(QStringLiteral("Polyline")).isEmpty());
}

// The type boxes' texts and formulas with fractions, walked piece by piece.
TEST(Font2U, TermeMitBruechenUndWurzeln)
{
    Flaeche f;
    int breite = 0;
    Font2U::TermMitBruchSchreiben(&f.C, 10, 60, Blau, QStringLiteral("I = (U/R)"), 14, breite);
    // The expected width is the prefix "I = ", then 2 pixels of room, the wider of U and R at 14
    // points, and 2 more.
    EXPECT_EQ(breite, Font2U::FormelBreite(&f.C, QStringLiteral("I = "), 14) + 2 + std::max(B("U", 14), B("R", 14)) + 2);
    EXPECT_EQ(Font2U::KlammerBreite(&f.C, QStringLiteral("I = (U/R)"), 14), breite);
    EXPECT_EQ(f.Texte()[0].Schrift, QStringLiteral("Times New Roman"));
    // Two LineTo operations are logged, matching the two-row fraction bar.
    EXPECT_EQ(f.Zeilen(QStringLiteral("LineTo")).size(), 2);

    Flaeche g;
    Font2U::TermMitWurzelSchreiben(&g.C, 10, 60, Blau, QStringLiteral("y!5 = k\u00B7sqrt(x)"), 12, breite);
    // The root piece adds the radicand width plus 12 pixels for the sign.
    EXPECT_EQ(breite, Font2U::FormelBreite(&g.C, QStringLiteral("y!5 = k\u00B7"), 12) + B("x") + 12);

    Flaeche h;
    Font2U::WurzelSchreibenSchwarz(&h.C, 10, 60, Rot, QStringLiteral("sqrt(4\u00B7#p^2\u00B7r)"), 12);
    const int hoehe = Hoehe(Arial, 12);
    const QString linie = h.Zeilen(QStringLiteral("Polyline"))[0];
    // Because the radicand has an exponent, the sign's top rises to 0.7 of the height. The black
    // form draws the sign black but leaves the radicand red.
    EXPECT_TRUE(linie.contains(QStringLiteral(" 18,%1 ").arg(60 - int(std::lround(0.7 * hoehe))))) << linie.toStdString();
    EXPECT_TRUE(linie.contains(QStringLiteral("pen=#000000/2/")));
    EXPECT_EQ(h.Texte()[0].Farbe, QStringLiteral("#ff0000"));
}

TEST(Font2U, UeberschriftMitPfeil)
{
    Flaeche f;
    // "!" before ® switches that one character to the Symbol font and drops the '!' from the
    // output. "Argument " is nine single-character outputs, so the arrow is output 9.
    Font2U::FormelZeichnen(&f.C, QStringLiteral("Argument !\u00AE Funktionswert"), 42, 25, clBlack, 12, true);
    const auto a = f.Texte();
    const int w = B(QStringLiteral("Argument "));
    ASSERT_EQ(Texte(a), QStringLiteral("Argument \u00AE Funktionswert"));
    EXPECT_EQ(a[9].Schrift, QStringLiteral("Symbol"));
    EXPECT_EQ(a[9].X, 42 + w);
    // The arrow sits 2 pixels above the Arial text at y 25. The following Arial text resumes after
    // the arrow's Symbol width.
    EXPECT_EQ(a[9].Y, 23);
    EXPECT_EQ(a[10].Schrift, Arial);
    EXPECT_EQ(a[10].Y, 25);
    EXPECT_EQ(a[10].X, 42 + w + Breite(QStringLiteral("\u00AE"), QStringLiteral("Symbol"), 12));
}

// Formulas of the tables and the pieces of the assignment box, for looking at.
TEST(Font2U, FormelnAlsBild)
{
    const QString formeln[] = {
        QStringLiteral("s = v\u00B7t"),
        QStringLiteral("I = (U/R)"),
        QStringLiteral("V = (r^2\u00B7#p\u00B7h/3)"),
        QStringLiteral("B = #m!0\u00B7(N\u00B7I/s)"),
        QStringLiteral("E = (1/4\u00B7#p\u00B7#e!0)\u00B7(Q/r^2)"),
        QStringLiteral("R = (#r/2)\u00B7c!W\u00B7A\u00B7v^2"),
        QStringLiteral("F!Z = 4\u00B7#p^2\u00B7(m\u00B7r/T^2)"),
    };
    // There are seven rows of 60 pixels for the table formulas and four more for the pieces drawn
    // after them.
    QImage bild(420, 7 * 60 + 4 * 60, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Canvas c(&bild);
    int y = 33;
    for (const QString& t : formeln) {
        // Each formula is centred by its measured width. The width returned by drawing must match
        // it, or the centring would be off.
        const int w = Font2U::KlammerBreite(&c, t, 14);
        int breite = 0;
        Font2U::TermMitBruchSchreiben(&c, (420 - w) / 2, y, clBlack, t, 14, breite);
        EXPECT_EQ(breite, w) << t.toStdString();
        y += 60;
    }
    const TColor gruen = RGB(0, 128, 0);
    // r = sqrt(q)/sqrt(4·π·ε0·F) · Q, and the general forms of types 4 and 6.
    Font2U::TermZeichnen(&c, 20, y, gruen, QStringLiteral("r"), 14);
    // " = " is placed directly after r, using r's formula width.
    Font2U::TermZeichnen(&c, 20 + Font2U::FormelBreite(&c, "r", 14), y, clBlack, QStringLiteral(" = "), 14);
    Font2U::BruchMitWurzelSchreiben(&c, 60, y, Blau, Blau, QStringLiteral("sqrt(q)/sqrt(4\u00B7#p\u00B7#e!0\u00B7F)"),
                                    14);
    Font2U::TermZeichnen(&c, 200, y, Rot, QStringLiteral("Q"), 14);
    y += 60;
    // From here on nothing is asserted. These pieces only go into the saved image for looking at.
    Font2U::BruchSchreibenSchwarz(&c, 20, y, Rot, QStringLiteral("1/Argument|^2"), 14);
    Font2U::BruchMitWurzelSchreibenSchwarz(&c, 200, y, Rot, Rot, QStringLiteral("(1)/sqrt(Argument)"), 14);
    y += 60;
    int breite = 0;
    Font2U::TermMitBruchSchreiben(&c, 20, y, Blau, QStringLiteral("y!3 = k\u00B7 (1/x)"), 12, breite);
    Font2U::TermMitWurzelSchreiben(&c, 150, y, Blau, QStringLiteral("y!5 = k\u00B7sqrt(x)"), 12, breite);
    Font2U::BruchMitWurzelSchreiben(&c, 280, y, Blau, Blau, QStringLiteral("y!6 = k\u00B7(1)/sqrt(x)"), 12);
    y += 60;
    Font2U::FormelZeichnen(&c, QStringLiteral("Argument !\u00AE Funktionswert"), 42, y - 10, clBlack, 12, true);
    SaveGrab(bild, QStringLiteral("Font2UFormeln"));
}
