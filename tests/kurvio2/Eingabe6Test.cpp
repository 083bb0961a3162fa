// The settings dialog of the parameter-change window: colour and line width of its line.
#include "Eingabe6U.h"

#include "EingabeBasisU.h"
#include "GlobalU.h"
#include "Help.h"
#include "OEingabeU.h"
#include "Recorders.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Eingabe6 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog is one global, created once and then reused. Both groups are set back to 0
        // because an earlier test may have left another choice.
        if (!frmEingabe6)
            frmEingabe6 = new TfrmEingabe6;
        dlg = frmEingabe6;
        dlg->grpFarben->SetItemIndex(0);
        dlg->grpLinien->SetItemIndex(0);
        GlobalInit();
        // A colour outside the standard set, so the swatch and the sample can only show it if they
        // were taken from the function.
        Fkt[1] = new TFkt(RGB(10, 20, 30), true, false);
    }

    void TearDown() override
    {
        delete Fkt[1];
        Fkt[1] = nullptr;
        // Removes the hook, whose lambda refers to this test's locals.
        SetFarbDialogHook(nullptr);
    }

    // Shows the dialog modally and runs `f` in it.
    int Zeigen(std::function<void()> f)
    {
        // The zero-time timer runs f inside exec's event loop. f must close the dialog, or exec
        // never returns.
        QTimer::singleShot(0, [f] { f(); });
        return dlg->exec();
    }

    void Klicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

    // Quadrat is the colour swatch, Flaeche the sample's background and Muster a pixel of the line
    // sample.
    TColor Quadrat() const { return FromQColor(dlg->pnlFarbeF1->palette().color(QPalette::Window)); }
    TColor Flaeche() const { return FromQColor(dlg->imgF1->palette().color(QPalette::Window)); }
    TColor Muster(int x, int y) const { return FromQColor(dlg->imgF1->pixmap().toImage().pixelColor(x, y)); }

    TfrmEingabe6* dlg = nullptr;
};

TEST_F(Eingabe6, OpensWithTheColourAndLineOfTheFunction)
{
    LinienStaerke = 1;
    Zeigen([&] {
        EXPECT_EQ(Quadrat(), RGB(10, 20, 30));
        // At width 1 the line covers x 1 to 78 on row 10. Columns 0 and 79 and the row above stay
        // background.
        EXPECT_EQ(Muster(1, 10), RGB(10, 20, 30));
        EXPECT_EQ(Muster(78, 10), RGB(10, 20, 30));
        EXPECT_EQ(Muster(0, 10), Flaeche());
        EXPECT_EQ(Muster(79, 10), Flaeche());
        EXPECT_EQ(Muster(40, 9), Flaeche());
        dlg->reject();
    });
}

TEST_F(Eingabe6, ColourChoicesTakeEffectAtOnce)
{
    int gefragt = 0;
    SetFarbDialogHook([&](TColor& c) {
        ++gefragt;
        c = RGB(0, 0, 200);
        return true;
    });
    Zeigen([&] {
        Klicken(dlg->pnlFarbeF1);  // only "Wählbar" opens the colour dialog
        EXPECT_EQ(gefragt, 0);
        Klicken(dlg->grpFarben->Button(1));
        EXPECT_EQ(Fkt[1]->Farbe, clBlack);
        EXPECT_EQ(Quadrat(), clBlack);
        EXPECT_EQ(Muster(40, 10), clBlack);
        Klicken(dlg->grpFarben->Button(0));
        EXPECT_EQ(Fkt[1]->Farbe, Farben[1]);
        Klicken(dlg->grpFarben->Button(2));
        EXPECT_EQ(Fkt[1]->Farbe, Farben[1]);
        Klicken(dlg->pnlFarbeF1);
        EXPECT_EQ(gefragt, 1);
        EXPECT_EQ(Fkt[1]->Farbe, RGB(0, 0, 200));
        EXPECT_EQ(Muster(40, 10), RGB(0, 0, 200));
        Klicken(dlg->btnAbbrechen);
    });
    // Abbrechen undoes nothing.
    EXPECT_EQ(Fkt[1]->Farbe, RGB(0, 0, 200));
    // This dialog's Abbrechen ends with mrAbort, whereas the Eingabe5 dialog gives mrCancel.
    EXPECT_EQ(dlg->ModalResult(), mrAbort);

    // A cancelled colour dialog changes nothing; the groups keep their choice.
    SetFarbDialogHook([](TColor&) { return false; });
    Zeigen([&] {
        // The group still shows "Wählbar" from the previous opening.
        EXPECT_EQ(dlg->grpFarben->ItemIndex(), 2);
        Klicken(dlg->pnlFarbeF1);
        EXPECT_EQ(Quadrat(), RGB(0, 0, 200));
        Klicken(dlg->btnOk);
    });
    EXPECT_EQ(dlg->ModalResult(), mrOk);
    EXPECT_EQ(Fkt[1]->Farbe, RGB(0, 0, 200));
}

TEST_F(Eingabe6, LineWidthRedrawsTheSample)
{
    Zeigen([&] {
        Klicken(dlg->grpLinien->Button(1));
        EXPECT_EQ(LinienStaerke, 2);
        int n = 0;
        for (int y = 0; y < dlg->imgF1->height(); ++y)
            n += Muster(40, y) == RGB(10, 20, 30);
        // Medium width covers two rows in the sample's column 40.
        EXPECT_EQ(n, 2);
        Klicken(dlg->grpLinien->Button(2));
        EXPECT_EQ(LinienStaerke, 3);
        Klicken(dlg->btnOk);
    });
    SaveGrab(dlg->grab().toImage(), QStringLiteral("Eingabe6"));
}

TEST_F(Eingabe6, HelpShowsContext120)
{
    std::vector<int> kontexte;
    // SetHelpHook returns the previous hook, which is put back afterwards.
    const HelpHook alt = SetHelpHook([&](const QString&, int k) { kontexte.push_back(k); });
    Zeigen([&] {
        Klicken(dlg->btnHilfe);
        QTest::keyClick(dlg, Qt::Key_F1);
        dlg->reject();
    });
    SetHelpHook(alt);
    // The help button and F1 both ask for context 120.
    EXPECT_EQ(kontexte, std::vector<int>({120, 120}));
}

}  // namespace
