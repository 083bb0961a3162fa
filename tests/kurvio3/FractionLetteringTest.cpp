// Stacked fractions: splitting, widths, the two-pixel bar with numerator and denominator
// centred on it, and terms in which fractions and plain pieces alternate.
#include "../plotlib/LetteringSupport.h"
#include "FontU.h"
#include "Recorders.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Widths and heights below are measured in this font, and the tests expect FormelBreite and
// TermZeichnen to match them.
const QString Arial = QStringLiteral("Arial");
// The tests read this colour back as "#669933", since 102, 153 and 51 are 0x66, 0x99 and 0x33.
constexpr TColor Gruen = RGB(102, 153, 51);

class Bruch : public ::testing::Test {
protected:
    QImage Bild{500, 200, QImage::Format_RGB32};
    QStringList Log;
    // This is declared after Bild so that Bild already exists when the canvas is built on its
    // address.
    Canvas C{&Bild};

    void SetUp() override
    {
        Bild.fill(Qt::white);
        // Every text output goes into Log, and TextAusgaben turns Log back into positions, texts
        // and colours.
        C.Log = &Log;
        C.Brush.Style = BrushStyle::Clear;  // as the equations box letters its terms
    }
    TColor At(int x, int y) const { return FromQColor(Bild.pixelColor(x, y)); }
    int Breite12(const QString& t) { return FormelBreite(&C, t, 12); }
    // The outputs of TermZeichnen alone for the same text at the same place.
    std::vector<TextAusgabe> Allein(const QString& text, int x, int y)
    {
        // The reference drawing uses its own image and log, so its outputs never mix with the
        // fixture's Log.
        QImage b(500, 200, QImage::Format_RGB32);
        Canvas c(&b);
        QStringList log;
        c.Log = &log;
        TermZeichnen(&c, x, y, Gruen, text, 12);
        return TextAusgaben(log);
    }
};

}  // namespace

// A text without a slash gives an empty numerator and the whole text as denominator; brackets stay
// with the piece they belong to.
TEST(BruchTeilen, SplitsAtTheFirstSlash)
{
    struct {
        const char* text;
        const char* zaehler;
        const char* nenner;
    } const faelle[] = {
        {"(3/x)", "(3", "x)"}, {"(1/2/3)", "(1", "2/3)"}, {"-3/4", "-3", "4"}, {"17", "", "17"}, {"", "", ""},
        {"/4", "", "4"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // Both outputs start as "alt", so an empty expected result shows the function really
        // overwrote them.
        QString z = QStringLiteral("alt"), n = QStringLiteral("alt");
        BruchTeilen(QString::fromLatin1(f.text), z, n);
        EXPECT_EQ(z, QString::fromLatin1(f.zaehler));
        EXPECT_EQ(n, QString::fromLatin1(f.nenner));
    }
}

TEST_F(Bruch, FormelBreiteIsWhatTermZeichnenAdvances)
{
    const int x = Breite(QStringLiteral("x"), Arial, 12);
    const int zwei = Breite(QStringLiteral("2"), Arial, 12);
    const int zweiKlein = Breite(QStringLiteral("2"), Arial, 9);
    const int plus = Breite(QStringLiteral("+"), Arial, 12);
    const int minus = Breite(QStringLiteral("-"), Arial, 12);
    const int punkt = Breite(QStringLiteral("\u00B7"), Arial, 12);
    EXPECT_EQ(Breite12(QString()), 0);
    // An exponent is measured at size 9: x^2 is the width of x at 12 plus the width of 2 at 9.
    EXPECT_EQ(Breite12(QStringLiteral("x^2")), x + zweiKlein);
    EXPECT_EQ(Breite12(QStringLiteral("2*x")), zwei + punkt + x);
    // A plus gets 4 extra pixels and a minus 8, so x-2 is 4 pixels wider than x+2 when both signs
    // are equally wide.
    EXPECT_EQ(Breite12(QStringLiteral("x+2")), x + 4 + plus + zwei);
    EXPECT_EQ(Breite12(QStringLiteral("x-2")), x + 8 + minus + zwei);
    // Each bracket gets one extra pixel in front of it.
    EXPECT_EQ(Breite12(QStringLiteral("(x)")),
              1 + Breite(QStringLiteral("("), Arial, 12) + x + 1 + Breite(QStringLiteral(")"), Arial, 12));
    // The character after '!' is measured at size 9, like an exponent.
    EXPECT_EQ(Breite12(QStringLiteral("y!1")), Breite(QStringLiteral("y"), Arial, 12) + Breite(QStringLiteral("1"), Arial, 9));
    EXPECT_TRUE(Log.isEmpty());  // measuring draws nothing
}

TEST_F(Bruch, BruchBreiteIsTheWiderOfNumeratorAndDenominator)
{
    // The outer brackets count for neither part, so (3/x) is only as wide as the wider of 3 and x.
    EXPECT_EQ(BruchBreite(&C, QStringLiteral("(3/x)"), 12), std::max(Breite12(QStringLiteral("3")), Breite12(QStringLiteral("x"))));
    EXPECT_EQ(BruchBreite(&C, QStringLiteral("(1/2*x^2)"), 12), Breite12(QStringLiteral("2*x^2")));
    // The leading minus stays in the numerator, and here the denominator is still the wider part.
    EXPECT_EQ(BruchBreite(&C, QStringLiteral("(-3/2*x+1)"), 12), Breite12(QStringLiteral("2*x+1")));
    EXPECT_EQ(BruchBreite(&C, QStringLiteral("(123/x)"), 12), Breite12(QStringLiteral("123")));
}

TEST_F(Bruch, BarOfTwoRowsWithTheNumeratorCentredOverItAndTheDenominatorUnderIt)
{
    const int X = 50, Y = 100;
    const QString text = QStringLiteral("(3/2*x-1)");
    const int bz = Breite12(QStringLiteral("3"));
    const int bn = Breite12(QStringLiteral("2*x-1"));
    ASSERT_GT(bn, bz);
    C.Pen.Width = 3;  // whatever the pen had, the bar is two pixels thick
    Log.clear();
    BruchSchreiben(&C, X, Y, Gruen, text, 12);

    // The bar covers columns X .. X + bn - 1 of rows Y - 1 and Y, nothing of rows Y - 2 and Y + 1 beside it.
    for (int x = X; x < X + bn; ++x) {
        EXPECT_EQ(At(x, Y - 1), Gruen) << x;
        EXPECT_EQ(At(x, Y), Gruen) << x;
    }
    EXPECT_NE(At(X - 1, Y), Gruen);
    EXPECT_NE(At(X + bn, Y), Gruen);
    EXPECT_NE(At(X + bn, Y - 1), Gruen);
    EXPECT_EQ(C.Pen.Color, clBlack);

    const int h = Hoehe(Arial, 12);
    const auto a = TextAusgaben(Log);
    // The texts show that '*' is lettered as a middle dot and '-' as an en dash; an exponent is a
    // separate output.
    ASSERT_EQ(Texte(a), QStringLiteral("32\u00B7x\u20131"));
    // Numerator: centred over the bar, its line centred half a text height above the bar.
    EXPECT_EQ(a[0].X, X + (bn - bz) / 2);
    // The output's Y is the top of the text. The line is centred at Y - h/2, so its top is a
    // further h/2 higher.
    EXPECT_EQ(a[0].Y, (Y - h / 2) - h / 2);
    EXPECT_EQ(a[0].Farbe, QStringLiteral("#669933"));
    // Denominator: from the bar's left end, its line centred on Y + h - h / 2.
    EXPECT_EQ(a[1].X, X);
    // The denominator's line is centred at Y + h - h/2, so its top lies at about Y when h is even.
    EXPECT_EQ(a[1].Y, (Y + h - h / 2) - h / 2);
}

TEST_F(Bruch, ADenominatorWithAnExponentSitsAQuarterHeightLower)
{
    const int X = 20, Y = 80;
    const int h = Hoehe(Arial, 12);
    BruchSchreiben(&C, X, Y, Gruen, QStringLiteral("(1/2*x^2)"), 12);
    const auto a = TextAusgaben(Log);
    ASSERT_EQ(Texte(a), QStringLiteral("12\u00B7x2"));
    const int bn = Breite12(QStringLiteral("2*x^2"));
    EXPECT_EQ(a[0].X, X + (bn - Breite12(QStringLiteral("1"))) / 2);
    EXPECT_EQ(a[1].X, X);
    // The centre moves from Y + h - h/2 to Y + h - h/4, about a quarter height lower.
    EXPECT_EQ(a[1].Y, (Y + h - h / 4) - h / 2);
}

TEST_F(Bruch, TermOfFractionsAndPlainPiecesWithTwoPixelGaps)
{
    const int X = 10, Y = 100;
    int breite = -1;
    // The result arrives through breite, and the start value -1 shows that it was written.
    TermMitBruchSchreiben(&C, X, Y, Gruen, QStringLiteral("(1/2)*x^2-3*x+(5/4)"), 12, breite);
    const int b1 = BruchBreite(&C, QStringLiteral("(1/2)"), 12);
    const int b2 = Breite12(QStringLiteral("*x^2-3*x+"));
    const int b3 = BruchBreite(&C, QStringLiteral("(5/4)"), 12);
    // Each of the three pieces is followed by a 2-pixel gap, the last one included.
    EXPECT_EQ(breite, b1 + 2 + b2 + 2 + b3 + 2);

    const auto a = TextAusgaben(Log);
    ASSERT_EQ(Texte(a), QStringLiteral("12\u00B7x2\u20133\u00B7x+54"));
    // The plain piece starts right after the first fraction and its gap, on the term's row.
    const auto plain = Allein(QStringLiteral("*x^2-3*x+"), X + b1 + 2, Y);
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(a[2 + i].X, plain[i].X) << i;
        EXPECT_EQ(a[2 + i].Y, plain[i].Y) << i;
    }
    // Both bars on rows Y - 1 and Y.
    EXPECT_EQ(At(X, Y - 1), Gruen);
    // The second bar starts after the first fraction, the plain piece and their two gaps.
    EXPECT_EQ(At(X + b1 + 2 + b2 + 2, Y), Gruen);
    EXPECT_NE(At(X + b1 + 2 + b2 + 2, Y - 2), Gruen);
    SaveGrab(Bild, QStringLiteral("bruchterm"));
}

TEST_F(Bruch, TermWithoutBracketIsOnePlainPiece)
{
    int breite = 0;
    TermMitBruchSchreiben(&C, 30, 60, Gruen, QStringLiteral("-2*x^2+1"), 12, breite);
    // A term without brackets is one piece, so its width is the plain width plus one trailing gap.
    EXPECT_EQ(breite, Breite12(QStringLiteral("-2*x^2+1")) + 2);
    const auto a = TextAusgaben(Log);
    const auto b = Allein(QStringLiteral("-2*x^2+1"), 30, 60);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].X, b[i].X);
        EXPECT_EQ(a[i].Y, b[i].Y);
        EXPECT_EQ(a[i].Text, b[i].Text);
    }
}

TEST_F(Bruch, BracketPieceWithoutSlashIsDrawnAsItStandsWithoutGap)
{
    int breite = 0;
    TermMitBruchSchreiben(&C, 0, 50, Gruen, QStringLiteral("(x+1)2"), 12, breite);
    // Without a slash, the bracket is drawn as plain text followed by the 2, and only one gap is
    // added.
    EXPECT_EQ(breite, Breite12(QStringLiteral("(x+1)")) + Breite12(QStringLiteral("2")) + 2);
    EXPECT_EQ(Texte(TextAusgaben(Log)), QStringLiteral("(x+1)2"));
}

TEST_F(Bruch, OpeningBracketWithoutClosingOneEndsAsOnePlainPiece)
{
    int breite = 0;
    TermMitBruchSchreiben(&C, 0, 50, Gruen, QStringLiteral("2+(3/4"), 12, breite);
    // An unclosed bracket ends the term as one more plain piece, so "2+" and "(3/4" each get their
    // own gap.
    EXPECT_EQ(breite, Breite12(QStringLiteral("2+")) + 2 + Breite12(QStringLiteral("(3/4")) + 2);
    EXPECT_EQ(Texte(TextAusgaben(Log)), QStringLiteral("2+(3/4"));
}
