// Lines through two points of a word-problem series: the line records, their equation
// texts, their drawing, and the dialog in which the learner adds and removes them.
#include "GeradenU.h"

#include "GlobalU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "Recorders.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The scale of the word-problem window: origin bottom left, one unit per 20 pixels.
class GeradenModell : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobalInit();
        GeradenLeeren();
        // X0, Y0, EinheitY and PixelY below are set to the same values passed to this constructor,
        // so the globals and KoordSys describe one scale.
        KoordSys = new TKoordSys('L', 'P', 0, 600, 1, 1, 20, 20, u'x', u'y', QString(), QString());
        KoordSys->GetXWerte(XWerte);
        X0 = 0;
        Y0 = 600;
        EinheitY = 1;
        PixelY = 20;
        // Series are indexed from 1. Series 1 and 2 get Farben[1] and Farben[2], the colours the
        // drawing tests compare pixels against.
        for (int i = 1; i <= 2; ++i)
            Fkt[i] = new TFkt(Farben[i], false, false);
        AktFkt = 1;
    }

    void TearDown() override
    {
        // Lines are cleared again after each test so they cannot reach tests that do not use this
        // fixture, such as GeradenText.
        for (int i = 1; i <= 2; ++i) {
            delete Fkt[i];
            Fkt[i] = nullptr;
        }
        delete KoordSys;
        KoordSys = nullptr;
        GeradenLeeren();
    }
};

// Builds a record with only slope K and intercept D set, which is all the equation cases need.
TGerade Linie(float k, float d)
{
    TGerade g;
    g.K = k;
    g.D = d;
    return g;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Records and equations

TEST_F(GeradenModell, CoefficientsAreSinglesFromTheTwoPointsInColumnOrder)
{
    // (1,2) and (3,6) give K = (6-2)/(3-1) = 2 and D = 2 - 2·1 = 0.
    GeradeAnfuegen(1, {1, 2}, {3, 6});
    // The points are stored sorted by x, so X1 = 0 and X2 = 2. K = (1,5-0,5)/(0-2) = -0,5 and D =
    // 1,5.
    GeradeAnfuegen(1, {2, 0.5f}, {0, 1.5f});  // given right to left
    const TGeradenReihe& r = Geraden[1];
    ASSERT_EQ(r.Anzahl, 2);
    EXPECT_FLOAT_EQ(r.Linie[1].K, 2);
    EXPECT_FLOAT_EQ(r.Linie[1].D, 0);
    EXPECT_FALSE(r.Linie[1].Gezeigt);
    EXPECT_EQ(r.Linie[2].X1, 0);
    EXPECT_EQ(r.Linie[2].X2, 2);
    EXPECT_FLOAT_EQ(r.Linie[2].K, -0.5f);
    EXPECT_FLOAT_EQ(r.Linie[2].D, 1.5f);

    // k is computed here in float so the exact EXPECT_EQ checks below match single-precision
    // arithmetic bit for bit. D is expected from the second point: y2 - k·x2.
    const float k = (0.35f - 0.1f) / (0.15f - 0.05f);
    GeradeAnfuegen(2, {0.05f, 0.1f}, {0.15f, 0.35f});
    EXPECT_EQ(Geraden[2].Linie[1].K, (0.35f - 0.1f) / (0.15f - 0.05f));
    EXPECT_EQ(Geraden[2].Linie[1].D, 0.35f - k * 0.15f);
    // The count spans all series: two lines in series 1 plus one in series 2 gives 3.
    EXPECT_EQ(GeradenGesamt(), 3);
}

TEST_F(GeradenModell, RemovingALineMovesTheLaterOnesUp)
{
    GeradeAnfuegen(1, {0, 0}, {1, 1});
    GeradeAnfuegen(1, {0, 0}, {2, 1});
    GeradeAnfuegen(1, {0, 0}, {3, 1});
    Geraden[1].Linie[3].Gezeigt = true;
    GeradeEntfernen(1, 2);
    const TGeradenReihe& r = Geraden[1];
    EXPECT_EQ(r.Anzahl, 2);
    EXPECT_EQ(r.Linie[2].X2, 3);
    EXPECT_TRUE(r.Linie[2].Gezeigt);
    // The freed slot 3 is expected reset: Gezeigt false and X2 zero.
    EXPECT_FALSE(r.Linie[3].Gezeigt);
    EXPECT_EQ(r.Linie[3].X2, 0);
    // An index beyond Anzahl leaves the series unchanged.
    GeradeEntfernen(1, 5);  // no such line
    EXPECT_EQ(r.Anzahl, 2);
}

TEST(GeradenText, EquationsAndTermsOfTheLines)
{
    // Each case gives slope, intercept, line number, equation form (y!n = ...) or term form
    // (s!n(t) = ...), the two variable letters and the expected text. The texts use a decimal
    // comma, at most three decimals and no trailing zeros. A zero slope leaves only the constant.
    const struct {
        float k, d;
        int nr;
        bool gleichung;
        char16_t x, y;
        const char* text;
    } faelle[] = {
        {2, 0, 1, true, u'x', u'y', "y!1 = 2·x"},
        {-0.5f, 1.5f, 1, true, u'x', u'y', "y!1 = -0,5·x+1,5"},
        {0, 0, 2, true, u'x', u'y', "y!2 = 0"},
        {0, 3, 3, true, u'x', u'y', "y!3 = 3"},
        {0, -2.25f, 1, true, u'x', u'y', "y!1 = -2,25"},
        {1.25f, 0.125f, 4, true, u'x', u'y', "y!4 = 1,25·x+0,125"},
        {-2, -1.5f, 1, true, u'x', u'y', "y!1 = -2·x-1,5"},
        {1.0f / 3, 0, 1, true, u'x', u'y', "y!1 = 0,333·x"},
        {2, 0, 2, false, u't', u's', "s!2(t) = 2·t"},
        {80, 20, 6, false, u't', u's', "s!6(t) = 80·t+20"},
        // A coefficient whose three-decimal text is zero is written as 0.
        {1.0f / 3, -0.0001f, 1, true, u'x', u'y', "y!1 = 0,333·x"},
        {1.0f / 3, 0.0004f, 1, true, u'x', u'y', "y!1 = 0,333·x"},
        {-0.0002f, 3, 1, true, u'x', u'y', "y!1 = 3"},
        {0.0001f, -0.0001f, 1, true, u'x', u'y', "y!1 = 0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(GeradenGleichung(f.nr, Linie(f.k, f.d), f.gleichung, QChar(f.x), QChar(f.y)),
                  QString::fromUtf8(f.text));
    }
    // GeradenZahl keeps all three decimals, trailing zeros included. The dialog's point columns
    // use this form, as in "5,000".
    EXPECT_EQ(GeradenZahl(-2.5f), "-2,500");
}

// ---------------------------------------------------------------------------------------
// Drawing

namespace {

// Lines drawn into a white plot box, with the operations logged.
struct Zeichnung {
    // The expected coordinates lie 20 pixels right of and below the scale's pixel values. For
    // example, point (0,0) is logged at 20,620.
    QImage Bild{640, 640, QImage::Format_RGB32};
    QStringList Log;
    Canvas C{&Bild};

    // The image is filled white first, so any coloured pixel comes from a line. The log is
    // attached before drawing so every operation is recorded.
    Zeichnung()
    {
        Bild.fill(Qt::white);
        C.Log = &Log;
        GeradenZeichnen(&C);
    }
    // Counts log entries that begin with op, for example "LineTo".
    int Anzahl(const QString& op) const
    {
        int n = 0;
        for (const QString& l : Log)
            n += l.startsWith(op);
        return n;
    }
    // Converts through QColor so the result compares directly with TColor values such as Farben
    // and clWhite.
    TColor Pixel(int x, int y) const { return FromQColor(QColor(Bild.pixel(x, y))); }
};

}  // namespace

TEST_F(GeradenModell, OnlyShownLinesAreDrawnDottedWhenThin)
{
    GeradeAnfuegen(1, {0, 0}, {30, 15});  // y = 0,5·x: rows 600 .. 300
    GeradeAnfuegen(2, {0, 10}, {1, 10});
    Geraden[1].Linie[1].Gezeigt = true;
    // Width 1 gives one LineTo for the whole line, with alternate pixels coloured.
    LinienStaerke = 1;
    const Zeichnung z;
    EXPECT_EQ(z.Anzahl("LineTo"), 1);
    // (30,15) maps to column 30·20 + 20 = 620 and row 600 - 15·20 + 20 = 320.
    EXPECT_TRUE(z.Log.filter("LineTo").first().startsWith("LineTo(620,320) from 20,620"));
    // Every other pixel of the line, in the colour of series 1.
    EXPECT_EQ(z.Pixel(20, 620), Farben[1]);
    EXPECT_EQ(z.Pixel(21, 620), clWhite);
    EXPECT_EQ(z.Pixel(22, 619), Farben[1]);
    // Series 2's line is not shown; the pen is left as it was.
    EXPECT_EQ(z.Pixel(320, 420), clWhite);
    EXPECT_EQ(z.C.Pen.Style, PenStyle::Solid);
    EXPECT_EQ(z.C.Pen.Width, 1);
}

TEST_F(GeradenModell, ThickerLinesAreDashedAndASteepLineStillEnds)
{
    // Width 2 draws the line as separate dashes, each a MoveTo followed by a LineTo.
    LinienStaerke = 2;
    GeradeAnfuegen(1, {0, 5}, {30, 5});  // horizontal: 16 columns per dash and gap
    Geraden[1].Linie[1].Gezeigt = true;
    {
        const Zeichnung z;
        // Dashes over columns 0..16, 32..48, ... 576..592.
        EXPECT_EQ(z.Anzahl("LineTo"), 19);
        EXPECT_EQ(z.Anzahl("MoveTo"), 19);
        // The last dash ends at 592 + 20 = 612, at row 600 - 5·20 + 20 = 520.
        EXPECT_TRUE(z.Log.filter("LineTo").last().startsWith("LineTo(612,520)"));
        // Column 30 is plot column 10, inside the first dash (0..16). Column 44 is plot column 24,
        // inside the first gap (16..32).
        EXPECT_EQ(z.Pixel(30, 520), Farben[1]);
        EXPECT_EQ(z.Pixel(44, 520), clWhite);
        EXPECT_EQ(z.C.Pen.Width, 1);
    }
    // Two points one column apart and 600 rows apart: the dash step would round to 0.
    GeradenLeeren();
    // The slope is 30/0,05 = 600. x = 10 maps to plot column 200 and x = 10,05 to column 201.
    GeradeAnfuegen(2, {10, 0}, {10.05f, 30});
    Geraden[2].Linie[1].Gezeigt = true;
    const Zeichnung z;
    // A dash of one column every other column, and the end piece.
    EXPECT_EQ(z.Anzahl("LineTo"), 301);
    // Four columns around 220/221 are scanned so the check holds however the near-vertical dash is
    // rounded.
    int farbig = 0;
    for (int x = 219; x <= 222; ++x)
        farbig += z.Pixel(x, 400) == Farben[2];
    EXPECT_GT(farbig, 0);  // the dash from column 200 to 201 crosses the whole plot
}

// ---------------------------------------------------------------------------------------
// The dialog

namespace {

class GeradenDialog : public GeradenModell {
protected:
    void SetUp() override
    {
        GeradenModell::SetUp();
        const TGeradenPunkt punkte[] = {{1, 2}, {3, 6}, {5, 1.5f}};
        // The three points are set before the dialog is created and shown.
        AnzGeradenPunkte = 3;
        for (int i = 0; i < 3; ++i)
            GeradenPunkte[i + 1] = punkte[i];
        dlg = new TfrmGeraden;
    }

    void TearDown() override
    {
        // The dialog is closed and deleted before the base TearDown clears the lines.
        dlg->close();
        delete dlg;
        GeradenModell::TearDown();
    }

    void Oeffnen()
    {
        dlg->show();
        // Waiting until the window is exposed ensures that clicks at computed positions reach
        // visible widgets.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    }

    // Ticks or unticks row z of a list with the mouse on its check box.
    static void Klicken(QTableWidget* l, int z)
    {
        const QRect r = l->visualRect(l->model()->index(z, 0));
        // 11 pixels in from the left edge of column 0 lands on the check box, not the text.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 11, r.center().y()));
    }
    // Ticks or unticks row z with the keyboard, with cell s of the row current.
    static void Leertaste(QTableWidget* l, int z, int s = 0)
    {
        // The table needs focus, otherwise the Space key goes elsewhere.
        l->setFocus();
        l->setCurrentCell(z, s);
        QTest::keyClick(l, Qt::Key_Space);
    }
    // Only column 0 carries the check state.
    static bool Haken(const QTableWidget* l, int z) { return l->item(z, 0)->checkState() == Qt::Checked; }
    static QStringList Zeile(const QTableWidget* l, int z)
    {
        return {l->item(z, 0)->text(), l->item(z, 1)->text(), l->item(z, 2)->text()};
    }

    TfrmGeraden* dlg = nullptr;
};

}  // namespace

TEST_F(GeradenDialog, ListsThePointsAndLinesOfTheCurrentSeries)
{
    GeradeAnfuegen(1, {1, 2}, {3, 6});
    GeradeAnfuegen(2, {0, 0}, {1, 1});
    Oeffnen();
    EXPECT_EQ(dlg->windowTitle(), "Geraden durch Punkte");
    // Row 2 holds point 3 (5 | 1,5), shown with three decimals.
    ASSERT_EQ(dlg->lvPunkte->rowCount(), 3);
    EXPECT_EQ(Zeile(dlg->lvPunkte, 2), QStringList({"3", "5,000", "1,500"}));
    // Only series 1's line is listed because AktFkt is 1.
    ASSERT_EQ(dlg->lvGeraden->rowCount(), 1);
    EXPECT_EQ(Zeile(dlg->lvGeraden, 0), QStringList({"1", "1,000/2,000", "3,000/6,000"}));
    EXPECT_EQ(dlg->lvPunkte->horizontalHeaderItem(0)->text(), "Punkt-Nr");
    EXPECT_EQ(dlg->lvGeraden->horizontalHeaderItem(1)->text(), "1.Punkt");
    EXPECT_EQ(dlg->lvPunkte->item(0, 1)->foreground().color(), ToQColor(Farben[1]));
    EXPECT_FALSE(dlg->btnHinzufuegen->isEnabled());
    EXPECT_FALSE(dlg->btnEntfernen->isEnabled());
    // The box is ticked directly, not clicked, so the saved screenshot shows one ticked row.
    dlg->lvPunkte->item(1, 0)->setCheckState(Qt::Checked);
    SaveGrab(dlg->grab().toImage(), "Geraden-Dialog");
}

TEST_F(GeradenDialog, AddIsEnabledExactlyWithTwoTicksByMouseOrKeyboard)
{
    Oeffnen();
    // Add is expected off with one tick, on with two and off again with three.
    Klicken(dlg->lvPunkte, 0);
    ASSERT_TRUE(Haken(dlg->lvPunkte, 0));
    EXPECT_FALSE(dlg->btnHinzufuegen->isEnabled());
    Leertaste(dlg->lvPunkte, 2);
    ASSERT_TRUE(Haken(dlg->lvPunkte, 2));
    EXPECT_TRUE(dlg->btnHinzufuegen->isEnabled());
    Leertaste(dlg->lvPunkte, 1);
    EXPECT_FALSE(dlg->btnHinzufuegen->isEnabled());
    // Three ticks: the handler adds nothing even when called.
    dlg->btnHinzufuegenClick();
    EXPECT_EQ(Geraden[1].Anzahl, 0);
    // Unticking row 1 leaves points 1 and 3, so the new line runs from (1,2) to (5,1,5).
    Klicken(dlg->lvPunkte, 1);
    EXPECT_TRUE(dlg->btnHinzufuegen->isEnabled());

    QTest::mouseClick(dlg->btnHinzufuegen, Qt::LeftButton);
    ASSERT_EQ(Geraden[1].Anzahl, 1);
    EXPECT_EQ(Geraden[1].Linie[1].X1, 1);
    EXPECT_EQ(Geraden[1].Linie[1].X2, 5);
    EXPECT_FALSE(Geraden[1].Linie[1].Gezeigt);
    ASSERT_EQ(dlg->lvGeraden->rowCount(), 1);
    EXPECT_EQ(Zeile(dlg->lvGeraden, 0), QStringList({"1", "1,000/2,000", "5,000/1,500"}));
    // Both ticks are cleared after a successful add.
    EXPECT_FALSE(Haken(dlg->lvPunkte, 0));
    EXPECT_FALSE(Haken(dlg->lvPunkte, 2));
    EXPECT_FALSE(dlg->btnHinzufuegen->isEnabled());
}

// Space ticks the row's point whichever cell of the row is current, and once only.
TEST_F(GeradenDialog, SpaceTicksTheRowFromEveryCell)
{
    Oeffnen();
    // For each cell, one Space ticks and a second one unticks. If a single press toggled twice,
    // the first check would fail.
    for (int s = 0; s < 3; ++s) {
        Leertaste(dlg->lvPunkte, 1, s);
        EXPECT_TRUE(Haken(dlg->lvPunkte, 1)) << "cell " << s;
        Leertaste(dlg->lvPunkte, 1, s);
        EXPECT_FALSE(Haken(dlg->lvPunkte, 1)) << "cell " << s;
    }
    // Rows 0 and 2 are ticked from different cells. Two ticks enable Add.
    Leertaste(dlg->lvPunkte, 0, 2);
    Leertaste(dlg->lvPunkte, 2, 1);
    EXPECT_TRUE(dlg->btnHinzufuegen->isEnabled());
}

TEST_F(GeradenDialog, TheSameLineTwiceAndASeventhLineAreRefused)
{
    MessageRecorder m;
    Oeffnen();
    // The same two points are added twice. Only the second attempt produces a message.
    for (int runde = 0; runde < 2; ++runde) {
        Klicken(dlg->lvPunkte, 0);
        Klicken(dlg->lvPunkte, 1);
        QTest::mouseClick(dlg->btnHinzufuegen, Qt::LeftButton);
    }
    ASSERT_EQ(m.Texts(), std::vector<QString>({"Diese Gerade wurde bereits eingetragen!"}));
    EXPECT_EQ(m.Messages[0].Kind, MsgKind::Information);
    EXPECT_EQ(Geraden[1].Anzahl, 1);
    // After a duplicate is refused the ticks stay, unlike after the limit refusal below.
    EXPECT_TRUE(Haken(dlg->lvPunkte, 0));  // the ticks stay
    EXPECT_TRUE(dlg->btnHinzufuegen->isEnabled());

    // Four lines in series 2 and two in series 1: no further line.
    m.Clear();
    // Four lines in series 2 plus one in series 1 make five. The next add reaches six, so the one
    // after is the seventh.
    for (int i = 1; i <= 4; ++i)
        GeradeAnfuegen(2, {0, 0}, {float(i), 1});
    Klicken(dlg->lvPunkte, 0);
    Klicken(dlg->lvPunkte, 2);
    QTest::mouseClick(dlg->btnHinzufuegen, Qt::LeftButton);
    EXPECT_EQ(Geraden[1].Anzahl, 2);
    Klicken(dlg->lvPunkte, 1);
    Klicken(dlg->lvPunkte, 2);
    QTest::mouseClick(dlg->btnHinzufuegen, Qt::LeftButton);
    EXPECT_EQ(m.Texts(), std::vector<QString>({"Es können insgesamt nur maximal 6 Geraden verwendet werden!"}));
    EXPECT_EQ(GeradenGesamt(), 6);
    // After the limit refusal the ticks are cleared and Add is disabled.
    EXPECT_FALSE(Haken(dlg->lvPunkte, 1));
    EXPECT_FALSE(Haken(dlg->lvPunkte, 2));
    EXPECT_FALSE(dlg->btnHinzufuegen->isEnabled());
}

TEST_F(GeradenDialog, RemovingTickedLinesRenumbersTheRest)
{
    GeradeAnfuegen(1, {1, 2}, {3, 6});
    GeradeAnfuegen(1, {1, 2}, {5, 1.5f});
    GeradeAnfuegen(1, {3, 6}, {5, 1.5f});
    Oeffnen();
    // Space on row 1 ticks it and enables Entfernen. A second Space unticks it and disables it
    // again.
    Leertaste(dlg->lvGeraden, 1);
    EXPECT_TRUE(dlg->btnEntfernen->isEnabled());
    Leertaste(dlg->lvGeraden, 1);
    EXPECT_FALSE(dlg->btnEntfernen->isEnabled());
    Klicken(dlg->lvGeraden, 0);
    Klicken(dlg->lvGeraden, 1);
    QTest::mouseClick(dlg->btnEntfernen, Qt::LeftButton);
    ASSERT_EQ(Geraden[1].Anzahl, 1);
    EXPECT_EQ(Geraden[1].Linie[1].X1, 3);
    ASSERT_EQ(dlg->lvGeraden->rowCount(), 1);
    EXPECT_EQ(Zeile(dlg->lvGeraden, 0), QStringList({"1", "3,000/6,000", "5,000/1,500"}));
    EXPECT_FALSE(dlg->btnEntfernen->isEnabled());
}

TEST_F(GeradenDialog, OnlySchliessenShowsTheLinesOfTheCurrentSeries)
{
    GeradeAnfuegen(2, {0, 0}, {1, 1});
    // The dialog works on series 2, which already holds one line.
    AktFkt = 2;
    Oeffnen();
    Klicken(dlg->lvPunkte, 0);
    Klicken(dlg->lvPunkte, 1);
    QTest::mouseClick(dlg->btnHinzufuegen, Qt::LeftButton);
    // Closing with reject leaves the newly added line unshown.
    dlg->reject();  // the title bar's close box
    EXPECT_EQ(Geraden[2].Anzahl, 2);
    EXPECT_FALSE(Geraden[2].Linie[2].Gezeigt);

    Oeffnen();
    EXPECT_EQ(dlg->lvGeraden->rowCount(), 2);
    // Schliessen closes with mrOk and sets Gezeigt on each line of the current series. The empty
    // slot 3 stays false.
    QTest::mouseClick(dlg->btnSchliessen, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->ModalResult(), mrOk);
    EXPECT_TRUE(Geraden[2].Linie[1].Gezeigt);
    EXPECT_TRUE(Geraden[2].Linie[2].Gezeigt);
    EXPECT_FALSE(Geraden[2].Linie[3].Gezeigt);
}
