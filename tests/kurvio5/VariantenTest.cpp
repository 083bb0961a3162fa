// Kurvio5's variants of the library's dialogs and lettering.
#include "EinfuegenU.h"
#include "FontU.h"
#include "GlobalU.h"
#include "KoordinatenU.h"
#include "OKoordinatenU.h"
#include "Recorders.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks how Kurvio5's dialogs and term drawing read and write the shared globals. The insert
// dialog's group title follows the row count in AnzTab. The coordinate dialog works with the
// global KoordSys and reports its outcome in KoordOk. The fixture creates KoordSys before the
// dialog and deletes it after the dialog, and each scenario sets up KoordSys before opening.
// Clicks in the dialog show up in KoordSys at once: OK keeps them and sets KoordOk, while cancel
// puts back the values from opening and clears KoordOk. The last test paints a term into an image
// and checks its pixels.
TEST(Einfuegen, UeberschriftUndGroesse)
{
    TfrmEinfuegen dlg;
    // Counts 0 and 1 both give the single-row title, and only counts above one give the "1 bis n"
    // range.
    const std::pair<int, QString> faelle[] = {{0, "Zeilennummer: 1"},
                                              {1, "Zeilennummer: 1"},
                                              {3, "Zeilennummer: 1 bis 3"},
                                              {16, "Zeilennummer: 1 bis 16"}};
    for (const auto& [anzahl, text] : faelle) {
        AnzTab = anzahl;
        // The title is checked after each show, so the dialog is shown and hidden again for every
        // case.
        dlg.show();
        EXPECT_EQ(dlg.grpZeilennummer->title(), text) << anzahl;
        dlg.hide();
    }
    EXPECT_EQ(dlg.width(), 429);
    EXPECT_EQ(dlg.height(), 138);
    // AnzTab is a global, so it is set back to zero for the tests that run after this one.
    AnzTab = 0;
}

class KoordinatenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The 'M' origin and the 1.0f units set here are the values WahlUndAbbrechen expects back
        // after cancel.
        KoordSys = new TKoordSys('M', 'P', 300, 300, 40, 40, 1.0f, 1.0f, 'x', 'y', QString(), QString());
        dlg = std::make_unique<TfrmKoordinaten>();
    }
    void TearDown() override
    {
        // The dialog is destroyed first, while the global object it works with still exists.
        dlg.reset();
        delete KoordSys;
        KoordSys = nullptr;
    }
    void Oeffnen()
    {
        dlg->show();
        dlg->activateWindow();
        // In gtest, an ASSERT inside a helper only returns from the helper, so the calling test
        // goes on after a failed activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }
    std::unique_ptr<TfrmKoordinaten> dlg;
};

TEST_F(KoordinatenTest, Aufbau)
{
    EXPECT_EQ(dlg->HelpContext, 102);
    EXPECT_EQ(dlg->width(), 548);
    EXPECT_EQ(dlg->height(), 336);
    EXPECT_EQ(dlg->grpAchsen->height(), 137);
    EXPECT_EQ(dlg->grpRaster->height(), 137);
    QStringList urspruenge, einheiten;
    for (int i = 0; i < dlg->grpAchsen->Count(); ++i)
        urspruenge << dlg->grpAchsen->Button(i)->text();
    for (int i = 0; i < dlg->grpArg->Count(); ++i)
        einheiten << dlg->grpArg->Button(i)->text();
    EXPECT_EQ(urspruenge, (QStringList{"Mitte", "Links-Unten", "Unten-Mitte", "Links-Mitte"}));
    EXPECT_EQ(einheiten, (QStringList{"0,1", "0,5", "1", "5", "10", "50", "100", "Wahl"}));
}

TEST_F(KoordinatenTest, OeffnenZeigtDieEinheiten)
{
    // 0.1 is the first preset, so grpArg shows index 0. 7 is not a preset, so grpFkt selects index
    // 7 ("Wahl"), enables the custom group and shows 7 on the scroll bar and label. Origin 'O'
    // shows as index 3 (Links-Mitte) and raster 'L' as index 1.
    KoordSys->SetEinheitX(0.1f);
    KoordSys->SetEinheitY(7);
    KoordSys->SetUrsprung('O');
    KoordSys->SetRaster('L');
    Oeffnen();
    EXPECT_EQ(dlg->grpArg->ItemIndex(), 0);
    EXPECT_EQ(dlg->grpFkt->ItemIndex(), 7);
    EXPECT_TRUE(dlg->grpWahlFkt->isEnabled());
    EXPECT_EQ(dlg->scrWahlFkt->value(), 7);
    EXPECT_EQ(dlg->lblWahlFkt->text(), QStringLiteral("7"));
    EXPECT_EQ(dlg->grpAchsen->ItemIndex(), 3);
    EXPECT_EQ(dlg->grpRaster->ItemIndex(), 1);
    // Presetting changed nothing.
    EXPECT_FLOAT_EQ(KoordSys->GetEinheitY(), 7.0f);
    dlg->hide();

    // 0.5 and 100 are presets at indexes 1 and 6, so the custom group is disabled and its scroll
    // bar shows 1 again.
    KoordSys->SetEinheitX(0.5f);
    KoordSys->SetEinheitY(100);
    Oeffnen();
    EXPECT_EQ(dlg->grpArg->ItemIndex(), 1);
    EXPECT_EQ(dlg->grpFkt->ItemIndex(), 6);
    EXPECT_FALSE(dlg->grpWahlFkt->isEnabled());
    EXPECT_EQ(dlg->scrWahlFkt->value(), 1);
    dlg->hide();
}

TEST_F(KoordinatenTest, OkMitLinksMitte)
{
    KoordSys->SetEinheitY(2);
    Oeffnen();
    dlg->grpFkt->Button(1)->click();  // 0,5 at once
    EXPECT_FLOAT_EQ(KoordSys->GetEinheitY(), 0.5f);
    dlg->grpFkt->Button(3)->click();  // 5
    // Button 3 of grpAchsen is Links-Mitte, which the dialog stores as origin 'O'.
    dlg->grpAchsen->Button(3)->click();
    dlg->grpRaster->Button(2)->click();
    QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
    // The expected X0, Y0 and Y range are the dialog's results for a Links-Mitte origin with y
    // unit 5, starting from the fixture's KoordSys.
    EXPECT_TRUE(KoordOk);
    EXPECT_EQ(KoordSys->GetUrsprung(), 'O');
    EXPECT_EQ(KoordSys->GetRaster(), 'O');
    EXPECT_EQ(KoordSys->GetX0(), 0);
    EXPECT_EQ(KoordSys->GetY0(), 300);
    EXPECT_FLOAT_EQ(KoordSys->GetYMin(), -37.5f);
    EXPECT_FLOAT_EQ(KoordSys->GetYMax(), 37.5f);
}

TEST_F(KoordinatenTest, WahlUndAbbrechen)
{
    Oeffnen();
    // Button 7 is "Wahl". It enables the custom group, and a scroll value goes straight into both
    // the label and EinheitX.
    dlg->grpArg->Button(7)->click();
    EXPECT_TRUE(dlg->grpWahlArg->isEnabled());
    dlg->scrWahlArg->setValue(37);
    EXPECT_EQ(dlg->lblWahlArg->text(), QStringLiteral("37"));
    EXPECT_FLOAT_EQ(KoordSys->GetEinheitX(), 37.0f);
    // Cancel undoes the live change: EinheitX returns to its opening value 1 and the origin stays
    // 'M'.
    QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    EXPECT_FALSE(KoordOk);
    EXPECT_FLOAT_EQ(KoordSys->GetEinheitX(), 1.0f);
    EXPECT_EQ(KoordSys->GetUrsprung(), 'M');
}

// Checks that the absolute-value bars are drawn in the function's colour.
TEST(TermZeichnen, BetragsstricheInDerFarbeDerFunktion)
{
    QImage bild(300, 60, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Canvas c(&bild);
    const TColor farbe = RGB(153, 0, 153);
    TermZeichnen(&c, 10, 30, farbe, QStringLiteral("|x|+1"), 14);
    int farbig = 0, schwarz = 0;
    for (int x = 0; x < bild.width(); ++x)
        for (int y = 0; y < bild.height(); ++y) {
            const TColor p = FromQColor(bild.pixelColor(x, y));
            // No pixel may be black, so the bars of "|x|+1" must also be drawn in the term's
            // colour.
            farbig += p == farbe;
            schwarz += p == clBlack;
        }
    EXPECT_EQ(schwarz, 0);
    // The first bar stands at the start of the text.
    bool strich = false;
    // The window x 10..15, y 15..44 lies at the text's start point (10, 30), where the first bar
    // is drawn.
    for (int x = 10; x < 16; ++x)
        for (int y = 15; y < 45; ++y)
            strich = strich || FromQColor(bild.pixelColor(x, y)) == farbe;
    EXPECT_TRUE(strich);
    EXPECT_GT(farbig, 0);
}

}  // namespace
