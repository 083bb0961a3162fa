/*
 * Tests for the value-table routines, which keep rows in the global Tab array, Tab[1..AnzTab], and
 * mark each listed sample with InTabelle in the global Fkt array. The routines take the current
 * sample from AktFkt and CursorX, which Zeige sets, and read x from the global XWerte. SetUp must
 * call GlobalInit before it allocates, and TearDown must free and reset the globals, because they
 * outlive each test. Stimmig checks the invariant that ties rows to marks after each change.
 */
#include "OTabelleU.h"

#include "GlobalU.h"
#include "OEingabeU.h"
#include "Recorders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Paar = std::pair<int, int>;  // function, column

// Eight functions y = f·x/10 over x = (column - 300) / 20 and sixteen empty rows.
class TabelleTest : public ::testing::Test {
protected:
    // XWerte maps column 340 to (340 - 300)/20 = 2, so function 3 holds 3·2/10 = 0.6 there. Both
    // arrays are used from index 1.
    void SetUp() override
    {
        GlobalInit();
        for (int i = 0; i <= 600; ++i)
            XWerte[i] = (i - 300) / 20.0f;
        for (int f = 1; f <= MaxFkt; ++f) {
            Fkt[f] = new TFkt(Farben[f], true, false);
            for (int i = 0; i <= 600; ++i)
                Fkt[f]->Punkte[i].Y = f * XWerte[i] / 10;
        }
        for (int r = 1; r <= MaxTab; ++r)
            Tab[r] = new TTab(0, 0, 0, 0, 0);
    }
    // The globals survive between tests, so the pointers are nulled and the counters reset here.
    void TearDown() override
    {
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

    // Sets the current sample that the routines act on: the function number and the column.
    static void Zeige(int f, int spalte)
    {
        AktFkt = std::uint8_t(f);
        CursorX = spalte;
    }
    // Appends without first calling PunktNeu, so the pairs are expected to be new.
    static void Anhaengen(const std::vector<Paar>& punkte)
    {
        for (auto [f, s] : punkte) {
            Zeige(f, s);
            TabAnhaengen();
        }
    }
    static std::vector<Paar> Zeilen()
    {
        std::vector<Paar> z;
        for (int r = 1; r <= AnzTab; ++r)
            z.emplace_back(Tab[r]->GetFktNr(), Tab[r]->GetSpalte());
        return z;
    }
    // Every row holds its sample's values, marks and rows match, no pair twice.
    static void Stimmig()
    {
        // An ASSERT failure returns only from Stimmig; the calling test goes on.
        ASSERT_LE(AnzTab, MaxTab);
        const auto z = Zeilen();
        for (size_t i = 0; i < z.size(); ++i) {
            const TTab& t = *Tab[int(i) + 1];
            EXPECT_EQ(t.GetFarbe(), Fkt[t.GetFktNr()]->GetFarbe());
            EXPECT_EQ(t.GetX(), XWerte[t.GetSpalte()]);
            EXPECT_EQ(t.GetY(), Fkt[t.GetFktNr()]->Punkte[t.GetSpalte()].Y);
            for (size_t j = i + 1; j < z.size(); ++j)
                EXPECT_NE(z[i], z[j]) << "rows " << i + 1 << " and " << j + 1;
        }
        // Checks every function and column in both directions: a mark without a row fails, and so
        // does a row without a mark.
        for (int f = 1; f <= MaxFkt; ++f)
            for (int s = 0; s <= 600; ++s) {
                const bool inZeile = std::find(z.begin(), z.end(), Paar(f, s)) != z.end();
                ASSERT_EQ(Fkt[f]->Punkte[s].InTabelle, inZeile) << f << "/" << s;
            }
    }
};

}  // namespace

// Row 2 is function 3 at column 340: x = 2 and y = 0.6, in function 3's colour. Row 3 at column 0
// gives x = (0 - 300)/20 = -15.
TEST_F(TabelleTest, AppendWritesRowFromCurrentPoint)
{
    Anhaengen({{1, 300}, {3, 340}, {1, 0}});
    ASSERT_EQ(AnzTab, 3);
    EXPECT_EQ(Zeilen(), (std::vector<Paar>{{1, 300}, {3, 340}, {1, 0}}));
    EXPECT_EQ(Tab[2]->GetX(), 2.0f);
    EXPECT_FLOAT_EQ(Tab[2]->GetY(), 0.6f);
    EXPECT_EQ(Tab[2]->GetFarbe(), RGB(255, 102, 51));
    EXPECT_EQ(Tab[3]->GetX(), -15.0f);
    Stimmig();
}

// TabEinfuegen(n) puts the new row at position n and moves later rows down; n = AnzTab + 1 acts
// like appending.
TEST_F(TabelleTest, InsertPlacesRowAndKeepsOrder)
{
    struct Case {
        int zeile;
        std::vector<Paar> ergebnis;
    };
    const std::vector<Case> cases = {
        {1, {{5, 500}, {1, 100}, {2, 200}, {3, 300}}},
        {2, {{1, 100}, {5, 500}, {2, 200}, {3, 300}}},
        {3, {{1, 100}, {2, 200}, {5, 500}, {3, 300}}},
        {4, {{1, 100}, {2, 200}, {3, 300}, {5, 500}}},  // same as appending
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zeile);
        // Emptied each time, so every case starts from the same three rows.
        TabLeeren();
        Anhaengen({{1, 100}, {2, 200}, {3, 300}});
        Zeige(5, 500);
        TabEinfuegen(std::uint8_t(c.zeile));
        EXPECT_EQ(Zeilen(), c.ergebnis);
        Stimmig();
    }
}

TEST_F(TabelleTest, BrokenPreconditionsChangeNothing)
{
    // Sixteen distinct pairs: functions 1..8 in turn, at columns 0, 10, …, 150.
    std::vector<Paar> voll;
    for (int i = 0; i < MaxTab; ++i)
        voll.emplace_back(1 + i % 8, 10 * i);
    Anhaengen(voll);
    ASSERT_EQ(AnzTab, 16);
    const TTab letzte = *Tab[16];

    // Seventeenth row.
    Zeige(2, 590);
    TabAnhaengen();
    TabEinfuegen(1);
    EXPECT_EQ(Zeilen(), voll);
    EXPECT_EQ(Tab[16]->GetSpalte(), letzte.GetSpalte());
    EXPECT_FALSE(Fkt[2]->Punkte[590].InTabelle);

    // Deleting a point that is not in the table keeps the last row.
    TabPunktLoeschen();
    EXPECT_EQ(Zeilen(), voll);
    Stimmig();

    // Rows outside 1..AnzTab + 1, a point already in the table, no current function.
    TabLeeren();
    Anhaengen({{1, 100}, {2, 200}});
    const std::vector<Paar> zwei{{1, 100}, {2, 200}};
    Zeige(3, 300);
    // With two rows, only rows 1..3 are valid for insertion, so 0 and 4 are refused.
    TabEinfuegen(0);
    TabEinfuegen(4);
    EXPECT_EQ(Zeilen(), zwei);
    Zeige(2, 200);
    TabAnhaengen();
    TabEinfuegen(1);
    EXPECT_EQ(Zeilen(), zwei);
    // Function numbers 0 and 9 lie outside 1..MaxFkt, so every routine leaves the table as it is.
    for (int f : {0, 9}) {
        Zeige(f, 100);
        TabAnhaengen();
        TabEinfuegen(1);
        TabPunktLoeschen();
        EXPECT_EQ(Zeilen(), zwei);
    }
    // Column 601 is one past the last sample and is refused.
    Zeige(1, 601);
    TabAnhaengen();
    EXPECT_EQ(Zeilen(), zwei);
    TabFktLoeschen(0);
    TabFktLoeschen(9);
    EXPECT_EQ(Zeilen(), zwei);
    Stimmig();
}

// Deleting clears the mark and moves later rows up; deleting the last row only shortens the table.
TEST_F(TabelleTest, DeletePointMovesRowsUp)
{
    Anhaengen({{1, 100}, {2, 200}, {3, 300}, {2, 400}});
    Zeige(2, 200);
    TabPunktLoeschen();
    EXPECT_EQ(Zeilen(), (std::vector<Paar>{{1, 100}, {3, 300}, {2, 400}}));
    Stimmig();
    Zeige(2, 400);
    TabPunktLoeschen();
    EXPECT_EQ(Zeilen(), (std::vector<Paar>{{1, 100}, {3, 300}}));
    Stimmig();
    // The point can go in again.
    Zeige(2, 200);
    EXPECT_TRUE(PunktNeu());
    TabEinfuegen(1);
    EXPECT_EQ(Zeilen(), (std::vector<Paar>{{2, 200}, {1, 100}, {3, 300}}));
    Stimmig();
}

// All rows of the named function go, and the other rows keep their order.
TEST_F(TabelleTest, DeleteFunctionRemovesAllItsRows)
{
    // Function 2 in rows 2, 3 and 7; the other functions keep rows and marks.
    Anhaengen({{1, 10}, {2, 20}, {2, 30}, {3, 20}, {4, 40}, {1, 50}, {2, 60}, {5, 70}});
    TabFktLoeschen(2);
    EXPECT_EQ(Zeilen(), (std::vector<Paar>{{1, 10}, {3, 20}, {4, 40}, {1, 50}, {5, 70}}));
    Stimmig();
    TabFktLoeschen(8);  // no rows of this function
    EXPECT_EQ(AnzTab, 5);
    for (int f : {1, 3, 4, 5})
        TabFktLoeschen(std::uint8_t(f));
    EXPECT_EQ(AnzTab, 0);
    Stimmig();
    TabFktLoeschen(1);  // empty table
    EXPECT_EQ(AnzTab, 0);
}

// TabLeeren resets AnzTab and every mark, so each former point counts as new again and no message
// appears.
TEST_F(TabelleTest, EmptyingClearsEveryMark)
{
    const std::vector<Paar> punkte{{1, 0}, {8, 600}, {4, 300}};
    Anhaengen(punkte);
    TabLeeren();
    EXPECT_EQ(AnzTab, 0);
    Stimmig();
    MessageRecorder m;
    for (auto [f, s] : punkte) {
        Zeige(f, s);
        EXPECT_TRUE(PunktNeu());
    }
    EXPECT_TRUE(m.Messages.empty());
}

// PunktNeu matches on both function and column: the same column under another function is new. A
// duplicate gives one information message without a yes/no choice, returns false, and leaves the
// table as it is.
TEST_F(TabelleTest, PunktNeuReportsDuplicate)
{
    MessageRecorder m;
    Zeige(1, 250);
    EXPECT_TRUE(PunktNeu());  // empty table
    TabAnhaengen();
    Zeige(2, 250);
    EXPECT_TRUE(PunktNeu());  // other function, same column
    Zeige(1, 251);
    EXPECT_TRUE(PunktNeu());
    EXPECT_TRUE(m.Messages.empty());

    Zeige(1, 250);
    EXPECT_FALSE(PunktNeu());
    ASSERT_EQ(m.Messages.size(), 1u);
    EXPECT_EQ(m.Messages[0].Kind, MsgKind::Information);
    EXPECT_FALSE(m.Messages[0].YesNo);
    EXPECT_EQ(m.Messages[0].Text, "Der Punkt ist bereits in der Tabelle eingetragen!");
    EXPECT_EQ(AnzTab, 1);
}
