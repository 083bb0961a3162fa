// The grid dialog of the parameter-change window and its own confirmation flag.
#include "Koordinaten6U.h"

#include "Help.h"
#include "OKoordinatenU.h"
#include "Recorders.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Koordinaten6 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One dialog object is created for the whole program and kept in the global
        // frmKoordinaten6, never deleted here, so its widgets carry state from one test to the
        // next.
        if (!frmKoordinaten6)
            frmKoordinaten6 = new TfrmKoordinaten6;
        dlg = frmKoordinaten6;
        // The second constructor argument gives the grid 'P' that the tests expect to find after a
        // cancelled dialog.
        KoordSys = new TKoordSys('M', 'P', 300, 300, 1, 1, 50, 50, u'x', u'y', QString(), QString());
    }

    void TearDown() override
    {
        delete KoordSys;
        KoordSys = nullptr;
    }

    void Zeigen(std::function<void()> f)
    {
        // The zero-delay timer runs f inside the event loop that exec() starts. f must close the
        // dialog, or exec() never returns.
        QTimer::singleShot(0, [f] { f(); });
        dlg->exec();
    }

    // The click lands at (5, 5), near the widget's top-left corner, rather than at its centre.
    void Klicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

    TfrmKoordinaten6* dlg = nullptr;
};

TEST_F(Koordinaten6, OkSetsTheGridAndItsOwnFlag)
{
    struct Fall {
        int Punkt;
        char Raster;
    };
    // Each case starts from the grid the previous one left, because KoordSys lives through the
    // whole test. Button 1 gives 'L', button 2 gives 'O', and button 0 gives 'P' again.
    for (const Fall f : {Fall{1, 'L'}, Fall{2, 'O'}, Fall{0, 'P'}}) {
        const char vorher = KoordSys->Raster;
        KoordOk = false;
        Zeigen([&] {
            // Opening selects the current grid.
            EXPECT_EQ(dlg->grpRaster->ItemIndex(), vorher == 'P' ? 0 : vorher == 'L' ? 1 : 2);
            Klicken(dlg->grpRaster->Button(f.Punkt));
            Klicken(dlg->btnOk);
        });
        EXPECT_EQ(KoordSys->Raster, f.Raster);
        EXPECT_TRUE(Koordinaten6Ok);
        // KoordOk is cleared beforehand, so this shows that OK sets only the dialog's own flag.
        EXPECT_FALSE(KoordOk);
    }
    SaveGrab(dlg->grab().toImage(), QStringLiteral("Koordinaten6"));
}

TEST_F(Koordinaten6, AnyOtherCloseKeepsTheGrid)
{
    // An OK first sets the flag, so the false that follows proves the cancel cleared it.
    Zeigen([&] { Klicken(dlg->btnOk); });
    ASSERT_TRUE(Koordinaten6Ok);
    Zeigen([&] {
        Klicken(dlg->grpRaster->Button(1));
        Klicken(dlg->btnAbbrechen);
    });
    EXPECT_FALSE(Koordinaten6Ok);
    EXPECT_EQ(KoordSys->Raster, 'P');

    Zeigen([&] { Klicken(dlg->btnOk); });
    Zeigen([&] {
        Klicken(dlg->grpRaster->Button(2));
        // Escape rejects the dialog, just as Abbrechen does: the flag is cleared and the grid
        // keeps 'P'.
        QTest::keyClick(dlg, Qt::Key_Escape);
    });
    EXPECT_FALSE(Koordinaten6Ok);
    EXPECT_EQ(KoordSys->Raster, 'P');
}

TEST_F(Koordinaten6, F1ShowsContext420)
{
    std::vector<int> kontexte;
    // The hook collects help contexts instead of showing help, and it is restored afterwards for
    // the other tests.
    const HelpHook alt = SetHelpHook([&](const QString&, int k) { kontexte.push_back(k); });
    Zeigen([&] {
        QTest::keyClick(dlg, Qt::Key_F1);
        dlg->reject();
    });
    SetHelpHook(alt);
    // A single F1 gives exactly one help call, with context 420.
    EXPECT_EQ(kontexte, std::vector<int>({420}));
}

}  // namespace
