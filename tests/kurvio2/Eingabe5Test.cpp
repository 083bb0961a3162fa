// The settings dialog of the word-problem window: colours of the two series and the line
// width take effect at once.
#include "Eingabe5U.h"

#include "EingabeBasisU.h"
#include "GlobalU.h"
#include "OEingabeU.h"
#include "Recorders.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Resets the globals and creates functions 1 and 2 in their standard colours. The dialog is then
// shown and exposed before any click is sent to it.
class Eingabe5 : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobalInit();
        for (int i = 1; i <= 2; ++i)
            Fkt[i] = new TFkt(Farben[i], false, false);
        dlg = new TfrmEingabe5;
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    }
    void TearDown() override
    {
        dlg->close();
        delete dlg;
        // The hook lambdas capture test locals, so the hook is cleared before the next test can
        // reach it.
        SetFarbDialogHook(nullptr);
        for (int i = 1; i <= 2; ++i) {
            delete Fkt[i];
            Fkt[i] = nullptr;
        }
    }

    // A colour panel's colour is its palette's Window role.
    static TColor Panel(const QLabel* p) { return FromQColor(p->palette().color(QPalette::Window)); }
    // Colour of the line sample's middle row, and the rows of that colour in its middle column.
    static TColor Linie(const QLabel* img) { return FromQColor(img->pixmap().toImage().pixelColor(36, 12)); }
    // Counts the rows in column 36 whose colour matches the sample's middle row, which is the line
    // width in pixels.
    static int Breite(const QLabel* img)
    {
        const QImage b = img->pixmap().toImage();
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            n += FromQColor(b.pixelColor(36, y)) == Linie(img);
        return n;
    }

    TfrmEingabe5* dlg = nullptr;
};

}  // namespace

TEST_F(Eingabe5, ColoursTakeEffectAtOnceAndAbbrechenKeepsThem)
{
    EXPECT_EQ(dlg->windowTitle(), "Funktionseinstellungen");
    EXPECT_EQ(dlg->HelpContext, 430);
    EXPECT_EQ(Panel(dlg->pnlF1), Farben[1]);
    EXPECT_EQ(Linie(dlg->imgF2), Farben[2]);
    SaveGrab(dlg->grab().toImage(), "Eingabe5-Dialog");

    // Button 1 of the colour group turns both functions black at once.
    QTest::mouseClick(dlg->grpFarben->Button(1), Qt::LeftButton);
    EXPECT_EQ(Fkt[1]->Farbe, clBlack);
    EXPECT_EQ(Fkt[2]->Farbe, clBlack);
    EXPECT_EQ(Panel(dlg->pnlF2), clBlack);
    EXPECT_EQ(Linie(dlg->imgF1), clBlack);

    // A colour panel opens the colour dialog only with "Wählbar".
    int gefragt = 0;
    // Stands in for the colour dialog: it counts each call and picks teal.
    SetFarbDialogHook([&](TColor& f) {
        ++gefragt;
        f = clTeal;
        return true;
    });
    QTest::mouseClick(dlg->pnlF2, Qt::LeftButton);
    EXPECT_EQ(gefragt, 0);
    QTest::mouseClick(dlg->grpFarben->Button(2), Qt::LeftButton);
    QTest::mouseClick(dlg->pnlF2, Qt::LeftButton);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(Fkt[2]->Farbe, clTeal);
    EXPECT_EQ(Fkt[1]->Farbe, clBlack);
    EXPECT_EQ(Panel(dlg->pnlF2), clTeal);

    // Abbrechen closes with mrCancel but keeps the colour already chosen.
    QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    EXPECT_EQ(Fkt[2]->Farbe, clTeal);
    EXPECT_EQ(dlg->ModalResult(), mrCancel);

    dlg->show();
    EXPECT_EQ(dlg->grpFarben->ItemIndex(), 2);  // the group keeps its choice
    // Button 0 puts back the standard colours of both functions.
    QTest::mouseClick(dlg->grpFarben->Button(0), Qt::LeftButton);
    EXPECT_EQ(Fkt[1]->Farbe, Farben[1]);
    EXPECT_EQ(Fkt[2]->Farbe, Farben[2]);
    QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
    EXPECT_EQ(dlg->ModalResult(), mrOk);
}

TEST_F(Eingabe5, LineWidthSetsLinienStaerkeAndTheSamples)
{
    const int breiten[] = {1, 2, 3};
    // The order 2, 0, 1 makes every click a change. LinienStaerke is the button index plus 1.
    for (int i : {2, 0, 1}) {
        QTest::mouseClick(dlg->grpLinien->Button(i), Qt::LeftButton);
        EXPECT_EQ(LinienStaerke, i + 1);
        EXPECT_EQ(Breite(dlg->imgF1), breiten[i]);
        EXPECT_EQ(Breite(dlg->imgF2), breiten[i]);
    }
}
