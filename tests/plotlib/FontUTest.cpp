// Term and formula lettering: which characters are drawn where, in which size and font.
#include "FontU.h"
#include "LetteringSupport.h"
#include "Recorders.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// These names are compared with the font recorded for each text output.
const QString Arial = QStringLiteral("Arial");
const QString Symbol = QStringLiteral("Symbol");
// Lila is logged as "#990099".
constexpr TColor Lila = RGB(153, 0, 153);

// The canvas draws on a white 400×200 image and appends each text output to Log. TextAusgaben
// turns that log into one entry per drawn piece of text.
class Lettering : public ::testing::Test {
protected:
    QImage Bild{400, 200, QImage::Format_RGB32};
    QStringList Log;
    Canvas C{&Bild};

    void SetUp() override
    {
        Bild.fill(Qt::white);
        C.Log = &Log;
    }

    // The log is cleared first, so the entries come only from this call.
    std::vector<TextAusgabe> Term(const QString& text, int x = 10, int y = 100, TColor farbe = Lila)
    {
        Log.clear();
        TermZeichnen(&C, x, y, farbe, text, 12);
        return TextAusgaben(Log);
    }
    std::vector<TextAusgabe> Formel(const QString& text, int x = 5, int y = 20, bool fett = true)
    {
        Log.clear();
        FormelZeichnen(&C, text, x, y, clBlack, 12, fett);
        return TextAusgaben(Log);
    }
    // Top of a term line centred on y, as TermZeichnen measures it (whole text, 12 pt bold).
    int Oben(const QString& text, int y = 100)
    {
        // The whole text is measured in bold Arial 12 pt. For example, a text 19 pixels high
        // centred on 100 gives 100 − 9 = 91.
        Canvas m;
        m.Font.Name = Arial;
        m.Font.Bold = true;
        m.Font.SetSize(12);
        return y - m.TextHeight(text) / 2;
    }
};

// Each output starts where the previous one ends (no markup spacing between them).
void Lueckenlos(const std::vector<TextAusgabe>& a, size_t von, size_t bis)
{
    // Each output up to index bis is compared with the next one. The point size is taken back from
    // the pixel size: 16 px means 12 pt, anything else 9 pt.
    for (size_t i = von; i + 1 <= bis && i + 1 < a.size(); ++i) {
        const int punkte = a[i].Pixel == 16 ? 12 : 9;
        EXPECT_EQ(a[i + 1].X, a[i].X + Breite(a[i].Text, a[i].Schrift, punkte)) << "after " << a[i].Text.toStdString();
    }
}

}  // namespace

TEST_F(Lettering, TermLowersTheFunctionNumberAndShowsCommaAndMiddleDot)
{
    // "!1" lowers the 1, "." becomes a comma and "*" becomes a middle dot. The output starts at x
    // 10 in bold Arial with the top from Oben.
    const auto a = Term(QStringLiteral("y!1 = 2.5*x"));
    const int oben = Oben(QStringLiteral("y!1 = 2.5*x"));
    ASSERT_EQ(Texte(a), QStringLiteral("y1 = 2,5\u00B7x"));
    EXPECT_EQ(a[0].X, 10);
    EXPECT_EQ(a[0].Y, oben);
    EXPECT_EQ(a[0].Pixel, 16);
    EXPECT_TRUE(a[0].Fett);
    EXPECT_EQ(a[0].Schrift, Arial);
    EXPECT_EQ(a[0].Farbe, QStringLiteral("#990099"));
    // The 1 in three quarters of the size (9 pt = 12 px), lowered by that size.
    EXPECT_EQ(a[1].X, 10 + Breite(QStringLiteral("y"), Arial, 12));
    EXPECT_EQ(a[1].Y, oben + 9);
    EXPECT_EQ(a[1].Pixel, 12);
    EXPECT_EQ(a[2].X, a[1].X + Breite(QStringLiteral("1"), Arial, 9));
    // From the third output on, every piece sits on the line in full size.
    for (size_t i = 2; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Y, oben);
        EXPECT_EQ(a[i].Pixel, 16);
    }
    Lueckenlos(a, 2, a.size() - 1);
}

// A minus becomes an en dash, drawn 2 pixels in and one row up. The next character starts 8 pixels
// plus the hyphen's width after the x.
TEST_F(Lettering, TermSpacesBracketsPlusAndMinus)
{
    const int oben = Oben(QStringLiteral("2x-3"));
    auto a = Term(QStringLiteral("2x-3"));
    ASSERT_EQ(Texte(a), QStringLiteral("2x\u20133"));
    const int nachX = a[1].X + Breite(QStringLiteral("x"), Arial, 12);
    EXPECT_EQ(a[2].X, nachX + 2);  // the en dash 2 pixels in, one row up
    EXPECT_EQ(a[2].Y, oben - 1);
    EXPECT_EQ(a[3].X, nachX + 8 + Breite(QStringLiteral("-"), Arial, 12));
    EXPECT_EQ(a[3].Y, oben);

    // "(" is followed by 1 pixel, and ")" starts 2 pixels after the x. "+" has 2 pixels before it
    // and 2 after its own width.
    a = Term(QStringLiteral("(x)+1"));
    ASSERT_EQ(Texte(a), QStringLiteral("(x)+1"));
    EXPECT_EQ(a[0].X, 10);
    EXPECT_EQ(a[1].X, 10 + 1 + Breite(QStringLiteral("("), Arial, 12));
    const int nachXx = a[1].X + Breite(QStringLiteral("x"), Arial, 12);
    EXPECT_EQ(a[2].X, nachXx + 2);
    const int nachKlammer = nachXx + 1 + Breite(QStringLiteral(")"), Arial, 12);
    EXPECT_EQ(a[3].X, nachKlammer + 2);
    EXPECT_EQ(a[4].X, nachKlammer + 4 + Breite(QStringLiteral("+"), Arial, 12));
}

// The hoch string has one digit per drawn output, with '1' meaning raised by 4 pixels in 9 pt (12
// px). The brackets of a group are not drawn.
TEST_F(Lettering, TermRaisesOneCharacterOrABracketedGroup)
{
    struct Fall {
        const char* text;
        const char* gezeichnet;
        const char* hoch;  // which drawn characters are raised
    };
    const Fall faelle[] = {
        {"x^2+1", "x2+1", "0100"},
        {"e^(x+1)", "ex+1", "0111"},
        // The closing bracket ends the group: the +1 after it stays on the line.
        {"e^(x)+1", "ex+1", "0100"},
        {"2^(x)", "2x", "01"},
        {"a^(2b)c", "a2bc", "0110"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const QString text = QString::fromUtf8(f.text);
        const int oben = Oben(text);
        const auto a = Term(text);
        ASSERT_EQ(Texte(a), QString::fromUtf8(f.gezeichnet));
        for (size_t i = 0; i < a.size(); ++i) {
            const bool hoch = f.hoch[i] == '1';
            EXPECT_EQ(a[i].Y, hoch ? oben - 4 : oben) << i;
            EXPECT_EQ(a[i].Pixel, hoch ? 12 : 16) << i;
        }
    }
    // After a raised group the next character starts where the group ends.
    const auto a = Term(QStringLiteral("e^(x)+1"));
    // The group's x was drawn in 9 pt, so its width is measured in 9 pt before the 2-pixel gap of
    // the "+".
    const int nachX = a[1].X + Breite(QStringLiteral("x"), Arial, 9);
    EXPECT_EQ(a[2].X, nachX + 2);
}

// "#p" is drawn in Symbol 14 pt raised 3 pixels, and "#Ö" in Symbol 13 pt on the line. Each
// advance uses the width in its own font and size.
TEST_F(Lettering, TermTakesGreekLettersAndTheRootFromTheSymbolFont)
{
    const int oben = Oben(QStringLiteral("2#p#\u00D6x#zq"));
    const auto a = Term(QStringLiteral("2#p#\u00D6x#zq"));
    // '#z' has no Symbol meaning here: not drawn, but its width is kept free.
    ASSERT_EQ(Texte(a), QStringLiteral("2p\u00D6xq"));
    EXPECT_EQ(a[1].Schrift, Symbol);
    EXPECT_EQ(a[1].Pixel, 19);  // 14 pt
    EXPECT_EQ(a[1].Y, oben - 3);
    EXPECT_EQ(a[2].Schrift, Symbol);
    EXPECT_EQ(a[2].Pixel, 17);  // 13 pt
    EXPECT_EQ(a[2].Y, oben);
    EXPECT_EQ(a[2].X, a[1].X + Breite(QStringLiteral("p"), Symbol, 14));
    EXPECT_EQ(a[3].Schrift, Arial);
    EXPECT_EQ(a[3].Pixel, 16);
    EXPECT_EQ(a[3].X, a[2].X + Breite(QStringLiteral("\u00D6"), Symbol, 13));
    // The x after "#z" is pushed on by the width of "z" in Symbol 12 pt.
    EXPECT_EQ(a[4].X, a[3].X + Breite(QStringLiteral("x"), Arial, 12) + Breite(QStringLiteral("z"), Symbol, 12));
}

// The colour of the first two outputs stays Lila, and everything after the "|" is black.
TEST_F(Lettering, TermBarTurnsTheRestOfTheLineBlack)
{
    const auto a = Term(QStringLiteral("y!1|=x^2"));
    ASSERT_EQ(Texte(a), QStringLiteral("y1=x2"));
    EXPECT_EQ(a[0].Farbe, QStringLiteral("#990099"));
    EXPECT_EQ(a[1].Farbe, QStringLiteral("#990099"));
    for (size_t i = 2; i < a.size(); ++i)
        EXPECT_EQ(a[i].Farbe, QStringLiteral("#000000")) << i;
    // The bar is not drawn, but its Arial 12 pt width still advances the position.
    EXPECT_EQ(a[2].X, a[1].X + Breite(QStringLiteral("1"), Arial, 9) + Breite(QStringLiteral("|"), Arial, 12));
}

// An empty term produces no output. The Lila pixels must lie both above and below row 100.
TEST_F(Lettering, TermLandsOnTheCanvasInItsColourAndAnEmptyTermDrawsNothing)
{
    EXPECT_TRUE(Term(QString()).empty());
    Term(QStringLiteral("y = 2x"), 10, 100, Lila);
    int lila = 0, oberste = 200, unterste = -1;
    for (int y = 0; y < Bild.height(); ++y)
        for (int x = 0; x < Bild.width(); ++x)
            if (Bild.pixel(x, y) == qRgb(153, 0, 153)) {
                ++lila;
                oberste = std::min(oberste, y);
                unterste = std::max(unterste, y);
            }
    EXPECT_GT(lila, 50);
    EXPECT_LT(oberste, 100);  // centred on row 100
    EXPECT_GT(unterste, 100);
}

// Formulas use y as the top directly, with no centring. "^" raises exactly one character, so in
// "t^(2)" only the "(" goes up while "2)" stay on the line.
TEST_F(Lettering, FormulaRaisesTheNextCharacterWithoutGroups)
{
    auto a = Formel(QStringLiteral("x^2"));
    ASSERT_EQ(Texte(a), QStringLiteral("x2"));
    EXPECT_EQ(a[0].X, 5);
    EXPECT_EQ(a[0].Y, 20);
    EXPECT_EQ(a[0].Pixel, 16);
    EXPECT_EQ(a[1].X, 5 + Breite(QStringLiteral("x"), Arial, 12));
    EXPECT_EQ(a[1].Y, 20 - 4);
    EXPECT_EQ(a[1].Pixel, 12);

    a = Formel(QStringLiteral("t^(2)"));
    ASSERT_EQ(Texte(a), QStringLiteral("t(2)"));
    EXPECT_EQ(a[1].Y, 16);  // the bracket itself is raised
    EXPECT_EQ(a[2].Y, 20);
}

// "!£" draws "£" in the Symbol font 2 pixels higher, at 18 instead of 20. Everything else stays in
// Arial 12 pt.
TEST_F(Lettering, FormulaTakesTheRangeSignsFromTheSymbolFont)
{
    const auto a = Formel(QStringLiteral("\u2013100 !\u00A3 k !\u00A3 100"));
    ASSERT_EQ(Texte(a), QStringLiteral("\u2013100 \u00A3 k \u00A3 100"));
    for (const TextAusgabe& t : a) {
        const bool zeichen = t.Text == QStringLiteral("\u00A3");
        EXPECT_EQ(t.Schrift, zeichen ? Symbol : Arial);
        EXPECT_EQ(t.Y, zeichen ? 18 : 20);
        EXPECT_EQ(t.Pixel, 16);
    }
    // The sign takes the width of its Symbol twin (≤), not of the pound sign.
    EXPECT_EQ(a[6].X, a[5].X + Breite(QStringLiteral("\u00A3"), Symbol, 12));
    EXPECT_NE(Breite(QStringLiteral("\u00A3"), Symbol, 12), Breite(QStringLiteral("\u00A3"), Arial, 12));
    // The Arial pieces before the first sign follow each other with no gaps.
    Lueckenlos(a, 0, 4);
}

// Fett switches only bold. The italic set on the canvas font is still there after each call.
TEST_F(Lettering, FormulaBoldFollowsFettAndKeepsTheOtherStyleBits)
{
    C.Font.Italic = true;
    auto a = Formel(QStringLiteral("v"), 5, 20, false);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_FALSE(a[0].Fett);
    EXPECT_TRUE(C.Font.Italic);
    a = Formel(QStringLiteral("v"), 5, 20, true);
    EXPECT_TRUE(a[0].Fett);
    EXPECT_TRUE(C.Font.Italic);
}
