/*
 * Tests the shared global state and the drawing helpers built on it. GlobalInit is checked for
 * which switches it resets and which window settings it keeps. Table-driven cases cover the
 * number-text routines and Ersetzen. LineFixture and the pacing test draw dashed guide lines onto
 * a QImage through a Canvas and read back the pixels and the pause statistics. The global
 * LinienStaerke must be set before each line is drawn, because the dash pattern depends on it, and
 * ResetPauseStats must run first so the counts belong to one call only.
 */
#include "GlobalU.h"

#include "Numbers.h"
#include "Pause.h"
#include "Recorders.h"

#include <QImage>
#include <gtest/gtest.h>

#include <vector>

TEST(GlobalInit, ResetsSwitchesAndKeepsStartWindowState)
{
    // Every global gets a value that differs from the expected result, so the checks below can
    // tell a reset value from a kept one.
    Teil = 4;
    Maximiert = true;
    SchriftFaktor = 0.75f;
    AktFkt = 3;
    LinienStaerke = 3;
    AnzTab = 7;
    OrdnerRichtung = 'W';
    GleichungAnzeige = false;
    ErsteEingabe = false;
    // Running GlobalInit twice checks that a second call gives the same state as the first.
    for (int round = 0; round < 2; ++round) {
        GlobalInit();
        EXPECT_EQ(AktFkt, 0);
        EXPECT_EQ(LinienStaerke, 1);
        EXPECT_EQ(AnzTab, 0);
        EXPECT_EQ(OrdnerRichtung, 'S');
        EXPECT_TRUE(GleichungAnzeige);
        EXPECT_TRUE(ErsteEingabe);
        EXPECT_FALSE(AktFktAktiv || FktAnzeige || TabAnzeige || OrdnerAnzeige);
        // Teil, Maximiert and SchriftFaktor must come through with the values set above untouched.
        EXPECT_EQ(Teil, 4);
        EXPECT_TRUE(Maximiert);
        EXPECT_FLOAT_EQ(SchriftFaktor, 0.75f);
        EXPECT_EQ(Farben[1], RGB(153, 0, 153));
        EXPECT_EQ(Farben[8], RGB(0, 204, 255));
    }
}

TEST(NumberTexts, Routines)
{
    // Each case pairs a routine with its input and expected text, so one loop can check all five
    // routines.
    struct Case {
        QString (*routine)(const QString&);
        const char* input;
        const char* expected;
    };
    // The routines work on comma-decimal texts. "0,5" loses its leading zero and becomes ",5".
    // "2,000" keeps its comma as "2,". "200" and "10" keep their zeros because they have no comma.
    // NullNormieren turns only zero values such as "-0" or "0,000" into "0".
    const std::vector<Case> cases = {
        {NullenVorneWeg, "007,50", "7,50"},
        {NullenVorneWeg, "0,5", ",5"},
        {NullenVorneWeg, "000", ""},
        {NullenVorneWeg, "", ""},
        {NullenHintenWeg, "2,500", "2,5"},
        {NullenHintenWeg, "2,000", "2,"},
        {NullenHintenWeg, "200", "200"},
        {NullenHintenWeg, "10", "10"},
        {NullenHintenWeg, "1,0", "1,"},
        {NullNormieren, "0,000", "0"},
        {NullNormieren, "-0", "0"},
        {NullNormieren, "0,0", "0"},
        {NullNormieren, "0,01", "0,01"},
        {NullNormieren, "", ""},
        {NullVorKomma, ",5", "0,5"},
        {NullVorKomma, "-,5", "-,5"},
        {KommaHintenWeg, "5,", "5"},
        {KommaHintenWeg, "5", "5"},
    };
    // Streaming the input into the failure message names the case that failed.
    for (const Case& c : cases)
        EXPECT_EQ(c.routine(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;

    EXPECT_TRUE(HatKomma("2,5"));
    EXPECT_FALSE(HatKomma("25"));
    // The count ignores trailing zeros: "2,50" gives 1, "1,05" gives 2, and "2,000" or "0,0" give
    // 0.
    const std::vector<std::pair<const char*, int>> stellen = {
        {"2,50", 1}, {"1,05", 2}, {"2,000", 0}, {"3", 0}, {"0,0", 0}, {"12", 0}};
    for (auto [text, n] : stellen)
        EXPECT_EQ(Nachkommastellen(text), n) << text;
}

TEST(NumberTexts, NullNormierenPassesConversionErrorOn)
{
    // A lone comma, a second comma or letters make NullNormieren throw EConvertError instead of
    // returning a text.
    for (const char* text : {",", "1,2,3", "abc"})
        EXPECT_THROW(NullNormieren(text), EConvertError) << text;
}

TEST(Ersetzen, ReplacesEveryOccurrenceInOnePass)
{
    const QString dash = QString(QChar(0x2013));
    // The argument order is search text, replacement, then subject.
    EXPECT_EQ(Ersetzen(dash, "-", dash + "2,5"), "-2,5");
    EXPECT_EQ(Ersetzen("-", dash, "-1-2"), dash + "1" + dash + "2");
    EXPECT_EQ(Ersetzen("x", "y", "abc"), "abc");
    // An empty search text leaves the subject as it is.
    EXPECT_EQ(Ersetzen("", "y", "abc"), "abc");
    // "a" to "aa" in "aba" gives "aabaa", not endless growth, so replaced text is never searched
    // again.
    EXPECT_EQ(Ersetzen("a", "aa", "aba"), "aabaa");
}

namespace {

// A white 100 x 100 surface; the pixels a guide line leaves in black.
struct LineFixture : ::testing::Test {
    // The image is declared before the canvas because members are built in declaration order and
    // the canvas takes its address.
    QImage image{100, 100, QImage::Format_RGB32};
    Canvas canvas{&image};
    void SetUp() override
    {
        image.fill(Qt::white);
        canvas.Pen.Width = 1;
        // Pause counts persist between calls, so each test starts from zero.
        ResetPauseStats();
    }
    // Collects the black columns of one row, left to right.
    std::vector<int> blackColumns(int row)
    {
        std::vector<int> columns;
        for (int x = 0; x < image.width(); ++x)
            if (canvas.Pixel(x, row) == clBlack)
                columns.push_back(x);
        return columns;
    }
    // Collects the black rows of one column, top to bottom.
    std::vector<int> blackRows(int column)
    {
        std::vector<int> rows;
        for (int y = 0; y < image.height(); ++y)
            if (canvas.Pixel(column, y) == clBlack)
                rows.push_back(y);
        return rows;
    }
};

} // namespace

TEST_F(LineFixture, ThinHorizontalLineHasDottedDashesCutAtTheEnd)
{
    LinienStaerke = 1;
    // Row 50 from column 10 to 60, drawn leftward ('L') with 100 ms pause. Dashes start every 8
    // columns at 10, 18, …, 58, which makes 7 dashes. Dotting leaves 10 and 12 of the first dash,
    // and the last dash is cut at 60 so only 58 remains.
    LinieWaagrecht(&canvas, 10, 60, 50, clBlack, 'L', 100);
    // Dashes of 4 pixels every 8, drawn dotted; the last one ends at column 60.
    EXPECT_EQ(blackColumns(50), (std::vector<int>{10, 12, 18, 20, 26, 28, 34, 36, 42, 44, 50, 52, 58}));
    // One pause per dash: 7 × 100 ms = 700.
    EXPECT_EQ(GetPauseStats().Count, 7);
    EXPECT_EQ(GetPauseStats().TotalMs, 700);
    // Afterwards the pen is left solid, one pixel wide and black.
    EXPECT_EQ(canvas.Pen.Style, PenStyle::Solid);
    EXPECT_EQ(canvas.Pen.Width, 1);
    EXPECT_EQ(canvas.Pen.Color, clBlack);
}

TEST_F(LineFixture, LeftwardWideLineStartsAtTheRightEnd)
{
    LinienStaerke = 3;
    canvas.Pen.Width = 3;
    // 'R' starts at column 55 and works left, with a pause of 0 ms.
    LinieWaagrecht(&canvas, 10, 55, 50, clBlack, 'R', 0);
    // Wide pen: three solid dashes 55..45, 35..25 and the rest 15..10 (give or take the
    // pen's round ends).
    std::vector<std::pair<int, int>> runs;
    // Merges adjacent black columns into runs.
    for (int x : blackColumns(50)) {
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    const std::vector<std::pair<int, int>> expected = {{10, 15}, {25, 35}, {45, 55}};
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        // A tolerance of one pixel absorbs the round ends of the wide pen.
        EXPECT_NEAR(runs[i].first, expected[i].first, 1);
        EXPECT_NEAR(runs[i].second, expected[i].second, 1);
    }
    // Three dashes give three pauses, even at 0 ms.
    EXPECT_EQ(GetPauseStats().Count, 3);
    EXPECT_EQ(canvas.Pen.Width, 3);
    EXPECT_EQ(canvas.Pen.Style, PenStyle::Solid);
}

TEST_F(LineFixture, VerticalLinesRunDownAndUp)
{
    LinienStaerke = 1;
    // 'U' anchors the dashes at row 20 going down; 'O' anchors them at row 36 going up, so the 36
    // to 20 line ends in 26/28 and 34/36.
    LinieSenkrecht(&canvas, 20, 36, 5, clBlack, 'U', 0);
    EXPECT_EQ(blackRows(5), (std::vector<int>{20, 22, 28, 30}));
    LinieSenkrecht(&canvas, 20, 36, 7, clBlack, 'O', 0);
    EXPECT_EQ(blackRows(7), (std::vector<int>{26, 28, 34, 36}));
}

TEST_F(LineFixture, LineOfNoLengthWaitsOnce)
{
    LinienStaerke = 2;
    // A line of zero length draws nothing but still pauses once.
    LinieWaagrecht(&canvas, 30, 30, 50, clBlack, 'L', 100);
    EXPECT_TRUE(blackColumns(50).empty());
    EXPECT_EQ(GetPauseStats().Count, 1);
}

TEST(GuideLinePacing, LongLineWaitsOncePerDash)
{
    QImage image(640, 10, QImage::Format_RGB32);
    Canvas canvas(&image);
    LinienStaerke = 1;
    ResetPauseStats();
    LinieWaagrecht(&canvas, 0, 300, 5, clRed, 'L', 100);
    // Dashes start at 0, 8, …, 296, which is 296 / 8 + 1 = 38 dashes, and 38 × 100 ms = 3800.
    EXPECT_EQ(GetPauseStats().Count, 38);
    EXPECT_EQ(GetPauseStats().TotalMs, 3800);
}

TEST(TextGedreht, DrawsUpwardsAndRestoresTheFont)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(&image);
    canvas.Font.Name = "Arial";
    canvas.Font.SetSize(10);
    // Anchored at (50, 90) with angle 90, size 14, red, in Arial.
    TextGedreht(&canvas, 50, 90, 90, 14, clRed, "Arg", "Arial");
    // Bounding box of every pixel that is not white.
    int top = 100, bottom = -1, left = 100, right = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (canvas.Pixel(x, y) != clWhite) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
    ASSERT_GE(bottom, 0);
    // Rotated by 90 degrees: taller than wide, above and right of nothing below (50, 90).
    EXPECT_GT(bottom - top, right - left);
    EXPECT_LE(bottom, 90);
    EXPECT_GE(left, 50);
    // After drawing at 14 the canvas font is back at Arial, size 10.
    EXPECT_EQ(canvas.Font.Name, "Arial");
    EXPECT_EQ(canvas.Font.Size(), 10);
    EXPECT_TRUE(canvas.TransparentText);

    QStringList log;
    // The log records each text output the canvas makes.
    canvas.Log = &log;
    // Empty text produces no logged output.
    TextGedreht(&canvas, 10, 10, 90, 14, clRed, "", "Arial");
    EXPECT_TRUE(log.isEmpty());
}
