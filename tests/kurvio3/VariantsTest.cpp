// Kurvio3's forms of the library units: five function records with three coefficients and
// a pole, the cursor mark of an undefined column, table routines that write their rows,
// the insert dialog's headings and the coordinate dialog's help.
#include "../plotlib/LetteringSupport.h"
#include "EinfuegenU.h"
#include "GlobalU.h"
#include "Help.h"
#include "KoordinatenU.h"
#include "OCursorU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
#include "Recorders.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Pure red marks the cursor's pixels, since nothing else on the white image has that colour.
constexpr TColor Rot = RGB(255, 0, 0);

// The colour pixels of a mark drawn on a white box, and their bounding box.
struct Marke {
    QImage Bild{640, 640, QImage::Format_RGB32};
    Canvas C{&Bild};
    QRect Rahmen;

    // Sets the global line strength before drawing, then scans all 640×640 pixels; Rahmen grows by
    // a 1×1 rect for each red pixel, so it stays empty when the code draws nothing.
    Marke(int ls, int x, int y, char art)
    {
        Bild.fill(Qt::white);
        // A line strength of 3 yields pen width 2, as the thick case below checks.
        LinienStaerke = std::uint8_t(ls);
        TCursor(0, 0, 1).Zeichnen(&C, x, y, Rot, art);
        for (int j = 0; j < 640; ++j)
            for (int i = 0; i < 640; ++i)
                if (At(i, j) == Rot)
                    Rahmen |= QRect(i, j, 1, 1);
    }
    // Converts the pixel to a TColor so it can be compared with Rot and clWhite.
    TColor At(int x, int y) const { return FromQColor(Bild.pixelColor(x, y)); }
};

}  // namespace

TEST(Funktion, FiveSlotsAndRecordsWithThreeCoefficientsAndAPole)
{
    static_assert(MaxFkt == 5);
    // Six entries for five slots: the tests use indices 1 to MaxFkt.
    EXPECT_EQ(Fkt.size(), 6u);
    TFkt f(Farben[1], false, false);
    EXPECT_EQ(f.GetK(), 0.0f);
    EXPECT_EQ(f.GetD(), 0.0f);
    EXPECT_EQ(f.GetC(), 0.0f);
    EXPECT_EQ(f.GetPol(), 0.0f);
    EXPECT_FALSE(f.GetAktiv());
    // ASSERT stops at the first wrong point, so a bad default reports once instead of once per
    // point.
    for (const TFktPunkt& p : f.Punkte)
        ASSERT_EQ(p.Lage, 'N');
    f.SetK(3);
    f.SetD(2);
    f.SetC(-1);
    f.SetPol(0.5f);
    EXPECT_EQ(f.GetK(), 3.0f);
    EXPECT_EQ(f.GetD(), 2.0f);
    EXPECT_EQ(f.GetC(), -1.0f);
    EXPECT_EQ(f.GetPol(), 0.5f);
}

// The mark for code 'F' is placed on row Y0 whatever row is passed; only the column moves it.
TEST(CursorMarke, UndefinedColumnGetsAnOpenCircleOnTheXAxisWhateverTheRow)
{
    struct {
        int y0, spalte, zeile;
    } const faelle[] = {{300, 100, 42}, {300, 0, 600}, {600, 300, 0}, {0, 600, 300}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Y0 " << f.y0 << " column " << f.spalte << " row " << f.zeile);
        // Y0 is the global row of the x axis that the 'F' mark reads.
        Y0 = f.y0;
        Marke m(1, f.spalte, f.zeile, 'F');
        // Bounding box (X + 15, Y0 + 15)-(X + 26, Y0 + 26), right and bottom edge excluded.
        EXPECT_EQ(m.Rahmen, QRect(QPoint(f.spalte + 15, f.y0 + 15), QPoint(f.spalte + 25, f.y0 + 25)));
        EXPECT_EQ(m.At(f.spalte + 20, f.y0 + 20), clWhite);  // open: clear brush
        EXPECT_EQ(m.C.Brush.Style, BrushStyle::Clear);
        EXPECT_EQ(m.C.Pen.Width, 1);
    }
    Y0 = 300;
    // At line strength 3 the ring is thicker, but its inside from X + 16 to X + 24 is still
    // covered and the centre stays white.
    Marke dick(3, 100, 42, 'F');
    EXPECT_EQ(dick.C.Pen.Width, 2);
    EXPECT_TRUE(dick.Rahmen.contains(QRect(QPoint(116, 316), QPoint(124, 324))));
    EXPECT_EQ(dick.At(120, 320), clWhite);
    // The library's marks stay as they are; an unknown code draws nothing.
    EXPECT_EQ(Marke(1, 0, 0, 'N').Rahmen, QRect(QPoint(16, 16), QPoint(24, 24)));
    EXPECT_TRUE(Marke(1, 100, 42, 'X').Rahmen.isEmpty());
}

namespace {

// Five functions y = f·x over x = (column - 300) / 20, sixteen empty rows and a logged
// table canvas.
class Tabelle : public ::testing::Test {
protected:
    QImage Bild{300, 340, QImage::Format_RGB32};
    Canvas C{&Bild};
    QStringList Log;

    // GlobalInit runs first, so it cannot undo the globals set afterwards; TabCanvas routes every
    // table write to this logged canvas.
    void SetUp() override
    {
        GlobalInit();
        Bild.fill(Qt::white);
        C.Log = &Log;
        TabCanvas = &C;
        for (int i = 0; i <= 600; ++i)
            XWerte[i] = (i - 300) / 20.0f;
        for (int f = 1; f <= MaxFkt; ++f) {
            Fkt[f] = new TFkt(Farben[f], true, false);
            for (int i = 0; i <= 600; ++i)
                Fkt[f]->Punkte[i].Y = f * XWerte[i];
        }
        for (int r = 1; r <= MaxTab; ++r)
            Tab[r] = new TTab(0, 0, 0, 0, 0);
    }
    // Every table and function slot is deleted and nulled, and the counters are reset, so later
    // tests and other suites start from empty globals.
    void TearDown() override
    {
        TabCanvas = nullptr;
        for (int f = 1; f <= MaxFkt; ++f) {
            delete Fkt[f];
            Fkt[f] = nullptr;
        }
        for (int r = 1; r <= MaxTab; ++r) {
            delete Tab[r];
            Tab[r] = nullptr;
        }
        AnzTab = 0;
        AktFkt = 0;
    }
    // The table routines read the chosen function and the cursor column from these globals.
    static void Zeige(int f, int spalte)
    {
        AktFkt = std::uint8_t(f);
        CursorX = spalte;
    }
    // The texts written since the last call: argument and value of each row, with their places.
    std::vector<TextAusgabe> Geschrieben()
    {
        auto a = TextAusgaben(Log);
        Log.clear();
        return a;
    }
    // Checks one right-aligned text: its X plus its width ends at ende, and its row lies at
    // 19·zeile + 10 (row 1 at 29, row 2 at 48). The width is measured at 12 points, and the logged
    // pixel size of 16 must match it.
    static void Rechts(const TextAusgabe& t, int ende, int zeile, const char* text, TColor farbe)
    {
        EXPECT_EQ(t.Text, QString::fromUtf8(text));
        EXPECT_EQ(t.X + Breite(t.Text, QStringLiteral("Arial"), 12), ende) << text;
        EXPECT_EQ(t.Y, 19 * zeile + 10) << text;
        EXPECT_EQ(t.Schrift, QStringLiteral("Arial"));
        EXPECT_EQ(t.Pixel, 16);
        EXPECT_TRUE(t.Fett);
        EXPECT_EQ(t.Farbe, ToQColor(farbe).name());
    }
};

}  // namespace

TEST_F(Tabelle, AppendWritesTheNewRowWithEnDashes)
{
    // Function 2 at column 100: x = (100 - 300) / 20 = -10, y = 2·(-10) = -20. Each row writes its
    // argument with the right edge at 110, then its value with the right edge at 290.
    Zeige(2, 100);  // x = -10, y = -20
    TabAnhaengen();
    auto a = Geschrieben();
    ASSERT_EQ(a.size(), 2u);
    Rechts(a[0], 110, 1, "\u201310,000", Farben[2]);
    Rechts(a[1], 290, 1, "\u201320,000", Farben[2]);

    Zeige(5, 330);  // x = 1,5, y = 7,5
    TabAnhaengen();
    a = Geschrieben();
    ASSERT_EQ(a.size(), 2u);
    Rechts(a[0], 110, 2, "1,500", Farben[5]);
    Rechts(a[1], 290, 2, "7,500", Farben[5]);

    // A point already in the table changes nothing and writes nothing.
    TabAnhaengen();
    EXPECT_TRUE(Geschrieben().empty());
    EXPECT_EQ(AnzTab, 2);
}

TEST_F(Tabelle, InsertWritesAllRowsDeleteWritesFromTheGapOn)
{
    // Function 1 at columns 310, 320 and 330 fills rows 1 to 3 with x = 0,5, 1,0 and 1,5.
    for (int s : {310, 320, 330}) {
        Zeige(1, s);
        TabAnhaengen();
    }
    Geschrieben();
    // Function 3 at column 300 (x = 0) goes in as row 2; all four rows are rewritten, and the old
    // rows 2 and 3 move down. a[2] is row 2's argument and a[7] is row 4's value.
    Zeige(3, 300);
    TabEinfuegen(2);
    auto a = Geschrieben();
    ASSERT_EQ(a.size(), 8u);  // rows 1..4
    Rechts(a[0], 110, 1, "0,500", Farben[1]);
    Rechts(a[2], 110, 2, "0,000", Farben[3]);
    Rechts(a[7], 290, 4, "1,500", Farben[1]);

    // Deleting that point frees row 2, so only the former rows 3 and 4 are written again, now as
    // rows 2 and 3.
    Zeige(3, 300);
    TabPunktLoeschen();
    a = Geschrieben();
    ASSERT_EQ(a.size(), 4u);  // rows 2..3 moved up
    Rechts(a[0], 110, 2, "1,000", Farben[1]);
    Rechts(a[2], 110, 3, "1,500", Farben[1]);

    Zeige(1, 330);  // the last row: nothing left to write
    TabPunktLoeschen();
    EXPECT_TRUE(Geschrieben().empty());

    // Function 4 at column 290 appends x = -0,5, y = -2,0 as row 3. Removing function 1 then drops
    // rows 1 and 2, and this row moves up to row 1.
    Zeige(4, 290);
    TabAnhaengen();
    Geschrieben();
    TabFktLoeschen(1);
    a = Geschrieben();
    ASSERT_EQ(a.size(), 2u);  // the remaining row
    Rechts(a[1], 290, 1, "\u20132,000", Farben[4]);
    EXPECT_EQ(AnzTab, 1);
}

TEST_F(Tabelle, ClearingRemovesTheMarksOfAllFiveFunctions)
{
    for (int f = 1; f <= MaxFkt; ++f)
        for (TFktPunkt& p : Fkt[f]->Punkte)
            p.InTabelle = true;
    // Seven is only a nonzero count; TabLeeren must reset it along with every InTabelle mark.
    AnzTab = 7;
    TabLeeren();
    EXPECT_EQ(AnzTab, 0);
    for (int f = 1; f <= MaxFkt; ++f)
        for (const TFktPunkt& p : Fkt[f]->Punkte)
            ASSERT_FALSE(p.InTabelle) << f;
    for (int f = 1; f <= MaxFkt; ++f) {
        Zeige(f, 300);
        // With the marks cleared, the point under the cursor counts as new again for each
        // function.
        EXPECT_TRUE(PunktNeu());
    }
}

TEST(Einfuegen, HeadingWithoutBlanksAndTheRowLimits)
{
    TfrmEinfuegen Dialog;
    MessageRecorder Meldungen;
    // AnzTab is set before each opening, because the heading must reflect the row count at that
    // moment. The ASSERT only leaves the lambda.
    const auto oeffnen = [&](int zeilen) {
        AnzTab = std::uint8_t(zeilen);
        Dialog.open();
        QApplication::processEvents();
        ASSERT_TRUE(Dialog.isVisible());
    };
    for (const auto& [zeilen, kopf] : {std::pair{0, "Zeilennummer: 1"}, std::pair{1, "Zeilennummer: 1"},
                                       std::pair{3, "Zeilennummer: 1 bis 3"}, std::pair{15, "Zeilennummer: 1 bis 15"}}) {
        oeffnen(zeilen);
        EXPECT_EQ(Dialog.grpZeilennummer->title(), QString::fromLatin1(kopf));
        Dialog.hide();
    }
    // With 15 rows, 16 (append after the last row) is the highest accepted number: 17 keeps the
    // dialog open with a message and leaves EinfZeile at 0.
    oeffnen(15);
    QTest::keyClicks(Dialog.edtZeile, QStringLiteral("17"));
    QTest::mouseClick(Dialog.btnOk, Qt::LeftButton);
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_EQ(Meldungen.Texts(), std::vector<QString>{QStringLiteral("Die Zahl ist zu groß")});
    EXPECT_EQ(EinfZeile, 0);
    Dialog.edtZeile->clear();
    QTest::keyClicks(Dialog.edtZeile, QStringLiteral("16"));
    QTest::mouseClick(Dialog.btnOk, Qt::LeftButton);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(EinfZeile, 16);
    // Resets the global row count for later tests.
    AnzTab = 0;
}

TEST(Koordinaten, HelpButtonAndF1ShowTopic120OfKurvio3Help)
{
    std::vector<std::pair<QString, int>> anfragen;
    // The hook records each help request as (file, context) instead of showing it; the previous
    // hook is kept so it can be put back.
    const HelpHook alt = SetHelpHook([&](const QString& f, int c) { anfragen.emplace_back(f, c); });
    SetHelpFile(QStringLiteral("Kurvio3.HLP"));
    auto system = std::make_unique<TKoordSys>('M', 'P', 300, 300, 1, 1, 20, 20, u'x', u'y', QString(), QString());
    KoordSys = system.get();
    TfrmKoordinaten Dialog;
    Dialog.open();
    QApplication::processEvents();
    QTest::mouseClick(Dialog.btnHelp, Qt::LeftButton);
    QTest::keyClick(Dialog.btnOk, Qt::Key_F1);
    // The dialog is closed and the global system, hook and help file are all reset before the
    // first ASSERT, so a failure cannot leave them set.
    Dialog.hide();
    KoordSys = nullptr;
    SetHelpHook(alt);
    SetHelpFile(QString());
    ASSERT_EQ(anfragen.size(), 2u);
    for (const auto& a : anfragen)
        EXPECT_EQ(a, std::make_pair(QStringLiteral("Kurvio3.HLP"), 120));
    // Topic 120 must also exist in the help file's own pages.
    bool seite = false;
    for (const HelpPage& p : ReadHelpFile(QStringLiteral("Kurvio3.HLP")))
        seite = seite || p.Context == 120;
    EXPECT_TRUE(seite);
}

TEST(Globals, WindowPlaceIsSignedAndSurvivesGlobalInit)
{
    FormLinks = -4;
    FormOben = -4;
    FormBreite = 1032;
    GlobalInit();
    EXPECT_EQ(FormLinks, -4);
    EXPECT_EQ(FormOben, -4);
    // 1032 + (-4) - 295 - 5 = 728.
    EXPECT_EQ(FormBreite + FormLinks - 295 - 5, 728);  // the argument list's left edge
}

// Kurvio3's coordinate system draws the grids 'L' (grey lines) and 'P' (black points);
// every other kind, the library's dotted 'S' included, draws none.
TEST(KoordSysRaster, NurLinienUndPunkte)
{
    // The image is never filled here, so the white found in the 'N' picture comes from drawing
    // with this brush.
    const auto zeichnen = [](char raster) {
        const TKoordSys k('M', raster, 300, 300, 1, 1, 20, 20, u'x', u'y', QString(), QString());
        QImage bild(640, 640, QImage::Format_RGB32);
        Canvas c(&bild);
        c.Brush = TBrush{clWhite, BrushStyle::Solid};
        k.Zeichnen(&c);
        return bild;
    };
    // Counts pixels of exactly (128, 128, 128), the grey of the 'L' lines.
    const auto grau = [](const QImage& b) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += FromQColor(b.pixelColor(x, y)) == RGB(128, 128, 128);
        return n;
    };
    const QImage ohne = zeichnen('N');
    // A grid point off the axes: (20 + 2*20, 20 + 2*20).
    EXPECT_EQ(FromQColor(ohne.pixelColor(60, 60)), clWhite);
    EXPECT_EQ(grau(ohne), 0);
    // Grid 'S' must give a picture identical to no grid at all.
    EXPECT_EQ(zeichnen('S'), ohne);
    EXPECT_EQ(FromQColor(zeichnen('P').pixelColor(60, 60)), clBlack);
    EXPECT_GT(grau(zeichnen('L')), 20000);
}
