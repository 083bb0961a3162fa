// Kurvio5's value table: rows keep the cursor column, marks sit on sample CursorX·k.
#include "GlobalU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
#include "Recorders.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Every test gets fresh globals, so rows and marks from one test never reach the next.
class TabelleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobalInit();
        KoordSys = new TKoordSys('M', 'P', 300, 300, 40, 40, 1.0f, 1.0f, 'x', 'y', QString(), QString());
        // Slots are indexed from 1 up to MaxFkt and MaxTab inclusive.
        for (int i = 1; i <= MaxFkt; ++i)
            Fkt[i] = new TFkt(Farben[i], 1, true, false);
        for (int i = 1; i <= MaxTab; ++i)
            Tab[i] = new TTab(0, 0, 0, 0, 0);
        bild = QImage(300, 330, QImage::Format_RGB32);
        bild.fill(Qt::white);
        leinwand.SetTarget(&bild);
        // Table drawing goes into a white 300 x 330 image, so the tests can read back the pixels.
        TabCanvas = &leinwand;
    }

    void TearDown() override
    {
        // Cleared first because it points at the member canvas, which dies with the fixture.
        TabCanvas = nullptr;
        for (int i = 1; i <= MaxTab; ++i) {
            delete Tab[i];
            Tab[i] = nullptr;
        }
        for (int i = 1; i <= MaxFkt; ++i) {
            delete Fkt[i];
            Fkt[i] = nullptr;
        }
        delete KoordSys;
        KoordSys = nullptr;
        // Emptied so the next test starts without the argument list left by GetXWerte.
        XWerte.clear();
    }

    // Sets function Nr to density k with value Y = j at sample j, its slot's arguments to match.
    void Dichte(int Nr, std::uint8_t k)
    {
        Fkt[Nr]->SetDichte(k);
        // Because Y equals the sample index, a row's Y shows which sample it came from: at density
        // 10, column 300 gives sample 3000 and Y 3000.
        KoordSys->XWerteBerechnen(Nr, k);
        for (std::size_t j = 0; j < Fkt[Nr]->Punkte.size(); ++j)
            Fkt[Nr]->Punkte[j].Y = double(j);
    }

    void Anhaengen(int Nr, int Spalte)
    {
        AktFkt = Nr;
        CursorX = Spalte;
        // Appends only when PunktNeu accepts the point; a duplicate, an invalid position or a full
        // table is refused here.
        if (PunktNeu())
            TabAnhaengen();
    }

    int Markiert(int Nr) const
    {
        // Counts the samples of one function that carry the table mark.
        int n = 0;
        for (const TFktPunkt& p : Fkt[Nr]->Punkte)
            n += p.InTabelle;
        return n;
    }

    QImage bild;
    Canvas leinwand;
};

TEST_F(TabelleTest, ZeileAusDemAbtastwertDerCursorspalte)
{
    Dichte(1, 10);
    // The window's XWerte belong to another slot; the row takes the function's own.
    KoordSys->GetXWerte(2, XWerte);
    Anhaengen(1, 300);
    ASSERT_EQ(AnzTab, 1);
    EXPECT_EQ(Tab[1]->FktNr, 1);
    EXPECT_EQ(Tab[1]->Spalte, 300);
    EXPECT_FLOAT_EQ(Tab[1]->X, 0.0f);
    EXPECT_FLOAT_EQ(Tab[1]->Y, 3000.0f);
    EXPECT_EQ(Tab[1]->Farbe, Farben[1]);
    EXPECT_TRUE(Fkt[1]->Punkte[3000].InTabelle);
    EXPECT_EQ(Markiert(1), 1);

    MessageRecorder rec;
    // The same column again: PunktNeu reports the duplicate and the table keeps one row.
    Anhaengen(1, 300);
    EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Der Punkt ist bereits in der Tabelle eingetragen!")});
    EXPECT_EQ(AnzTab, 1);

    // Drawn in the function's colour, right-aligned at 110 and 290 in row 1 (top 29).
    bool links = false, rechts = false;
    for (int x = 60; x < 110; ++x)
        for (int y = 29; y < 47; ++y)
            links = links || FromQColor(bild.pixelColor(x, y)) == Farben[1];
    for (int x = 200; x < 290; ++x)
        for (int y = 29; y < 47; ++y)
            rechts = rechts || FromQColor(bild.pixelColor(x, y)) == Farben[1];
    EXPECT_TRUE(links);
    EXPECT_TRUE(rechts);
}

TEST_F(TabelleTest, FunktionLoeschenTrifftNurIhreMarken)
{
    Dichte(2, 5);
    Dichte(3, 2);
    Anhaengen(1, 10);
    Anhaengen(2, 10);
    Anhaengen(3, 10);
    // Column 600 at density 5 marks sample 3000, and column 10 marks sample 50.
    Anhaengen(2, 600);
    Anhaengen(1, 20);
    ASSERT_EQ(AnzTab, 5);
    EXPECT_TRUE(Fkt[2]->Punkte[50].InTabelle);
    EXPECT_TRUE(Fkt[2]->Punkte[3000].InTabelle);
    // Rows 2 and 4 belong to function 2; the remaining rows close up in their order, giving 1, 3,
    // 1.
    TabFktLoeschen(2);
    ASSERT_EQ(AnzTab, 3);
    EXPECT_EQ(Tab[1]->FktNr, 1);
    EXPECT_EQ(Tab[2]->FktNr, 3);
    EXPECT_EQ(Tab[3]->FktNr, 1);
    EXPECT_EQ(Markiert(2), 0);
    EXPECT_EQ(Markiert(1), 2);
    EXPECT_TRUE(Fkt[3]->Punkte[20].InTabelle);
}

TEST_F(TabelleTest, EinfuegenUndPunktLoeschen)
{
    Dichte(4, 20);
    Anhaengen(4, 1);
    Anhaengen(4, 2);
    AktFkt = 4;
    CursorX = 3;
    // Inserts before row 1 at column 3, which is sample 60 at density 20, and shifts the rows for
    // columns 1 and 2 down.
    TabEinfuegen(1);
    ASSERT_EQ(AnzTab, 3);
    EXPECT_EQ(Tab[1]->Spalte, 3);
    EXPECT_EQ(Tab[2]->Spalte, 1);
    EXPECT_TRUE(Fkt[4]->Punkte[60].InTabelle);
    CursorX = 1;
    // Removes the row for the cursor column 1 and its mark on sample 20; the row for column 2
    // moves up.
    TabPunktLoeschen();
    EXPECT_EQ(AnzTab, 2);
    EXPECT_FALSE(Fkt[4]->Punkte[20].InTabelle);
    EXPECT_EQ(Tab[2]->Spalte, 2);
}

TEST_F(TabelleTest, LeerenBeiDichte50)
{
    Dichte(5, 50);
    // Marks set by hand with no rows: TabLeeren must clear every mark, not only those of functions
    // that have rows.
    for (auto& p : Fkt[5]->Punkte)
        p.InTabelle = true;
    Anhaengen(1, 0);
    TabLeeren();
    EXPECT_EQ(AnzTab, 0);
    EXPECT_EQ(Fkt[5]->Punkte.size(), 30001u);
    EXPECT_EQ(Markiert(5), 0);
    EXPECT_EQ(Markiert(1), 0);
}

TEST_F(TabelleTest, UngueltigeLagenTragenNichtsEin)
{
    // No current function, a column beyond the plot, a full table.
    Anhaengen(0, 10);
    Anhaengen(1, 601);
    Anhaengen(1, -1);
    EXPECT_EQ(AnzTab, 0);
    // Fills all MaxTab rows at columns 0 upward, so the append at column 100 is refused and leaves
    // sample 100 unmarked.
    for (int s = 0; s < MaxTab; ++s)
        Anhaengen(1, s);
    Anhaengen(1, 100);
    EXPECT_EQ(AnzTab, MaxTab);
    EXPECT_FALSE(Fkt[1]->Punkte[100].InTabelle);
}

}  // namespace
