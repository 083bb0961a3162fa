// The graph settings dialog driven by clicks: each choice acts on the function at once,
// closing undoes nothing, the groups keep their state from showing to showing.
#include "Farbwahl.h"
#include "FktEinstellungenU.h"
#include "GlobalU.h"
#include "Help.h"
#include "OEingabeU.h"
#include "Recorders.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr TColor Lila = RGB(153, 0, 153);

// Fixture for the tests: each test gets its own dialog, globals reset by GlobalInit, a new Fkt in
// StandardFarbe, and a colour-dialog hook in place of the real picker.
class Einstellungen : public ::testing::Test {
protected:
    TfrmEinstellungen Dialog;
    // Number of times the hook ran, which is once for each colour picker the dialog opened.
    int FarbDialoge = 0;
    // Whether the hook confirms the picker; false makes it return false and leave the colour
    // untouched.
    bool FarbeBestaetigen = true;
    // The colour the dialog handed to the picker as its proposal.
    TColor Vorschlag = 0;
    // The colour written back through the reference when the hook confirms.
    TColor Gewaehlt = RGB(0, 128, 255);

    void SetUp() override
    {
        GlobalInit();
        Fkt = new TFkt(StandardFarbe, true);
        // The previous hook is kept in altHook_ so TearDown can put it back.
        altHook_ = SetFarbDialogHook([this](TColor& f) {
            ++FarbDialoge;
            Vorschlag = f;
            if (FarbeBestaetigen)
                f = Gewaehlt;
            return FarbeBestaetigen;
        });
    }
    void TearDown() override
    {
        // The dialog is hidden before the hook is restored and Fkt deleted, the reverse order of
        // SetUp.
        Dialog.hide();
        SetFarbDialogHook(altHook_);
        delete Fkt;
        Fkt = nullptr;
    }
    void Oeffnen()
    {
        Dialog.open();
        // Lets the events from open() run so the dialog is shown before isVisible is checked.
        QApplication::processEvents();
        ASSERT_TRUE(Dialog.isVisible());
    }
    // Items are 0-based; for grpFarben 0 is "Standard", 1 "Alle schwarz", 2 "Wählbar", as the
    // tests use them.
    void Klicken(TRadioGroup* grp, int item) { QTest::mouseClick(grp->Button(item), Qt::LeftButton); }
    void Panel() { QTest::mouseClick(Dialog.pnlFarbeF1, Qt::LeftButton); }
    QColor PanelFarbe() const { return Dialog.pnlFarbeF1->palette().color(QPalette::Window); }
    QImage Muster() const { return Dialog.imgF1->pixmap().toImage(); }

private:
    FarbDialogHook altHook_;
};

// Rows of column x of the image in the given colour.
std::vector<int> Zeilen(const QImage& bild, int x, TColor farbe)
{
    // Only exact matches with ToQColor(farbe) count; for example a three-pixel line on row 10
    // yields {9, 10, 11}.
    std::vector<int> r;
    for (int y = 0; y < bild.height(); ++y)
        if (bild.pixelColor(x, y) == ToQColor(farbe))
            r.push_back(y);
    return r;
}

}  // namespace

TEST_F(Einstellungen, LayoutAndOpening)
{
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(Dialog.size(), QSize(503, 190));
    EXPECT_EQ(Dialog.HelpContext, 120);
    EXPECT_EQ(Dialog.grpFarben->ItemIndex(), 0);
    EXPECT_EQ(Dialog.grpLinien->ItemIndex(), 0);
    EXPECT_EQ(Dialog.imgF1->size(), QSize(100, 21));
    EXPECT_TRUE(Dialog.btnOk->isDefault());
    Oeffnen();
    EXPECT_EQ(Dialog.focusWidget(), Dialog.btnOk);
    const QStringList folge = TabFolge(&Dialog);
    // The tab order is circular, so the list is rotated to start at btnOk: with btnOk at index 4,
    // mid(4) + mid(0, 4) puts it first and keeps the rest in order.
    const qsizetype ok = folge.indexOf(QStringLiteral("btnOk"));
    EXPECT_EQ(folge.mid(ok) + folge.mid(0, ok),
              QStringList({"btnOk", "grpFarben", "grpLinien", "btnHilfe", "btnAbbrechen"}));
    EXPECT_EQ(PanelFarbe(), ToQColor(Lila));
    // A thin line on row 10 from x 1 to x 79.
    const QImage m = Muster();
    // Columns 1 and 78 are the line's ends; columns 0, 79 and 90 lie outside it.
    EXPECT_EQ(Zeilen(m, 1, Lila), std::vector<int>{10});
    EXPECT_EQ(Zeilen(m, 78, Lila), std::vector<int>{10});
    EXPECT_TRUE(Zeilen(m, 0, Lila).empty());
    EXPECT_TRUE(Zeilen(m, 79, Lila).empty());
    EXPECT_TRUE(Zeilen(m, 90, Lila).empty());
    SaveGrab(Dialog.grab().toImage(), QStringLiteral("Kurvio1-Einstellungen"));

    // The help button shows context 120.
    std::vector<int> kontexte;
    // The help hook is swapped only around the click and restored before the checks.
    const HelpHook alt = SetHelpHook([&](const QString&, int k) { kontexte.push_back(k); });
    QTest::mouseClick(Dialog.btnHilfe, Qt::LeftButton);
    SetHelpHook(alt);
    EXPECT_EQ(kontexte, std::vector<int>{120});
    EXPECT_TRUE(Dialog.isVisible());
}

// Colour choices act on Fkt at once; neither Abbrechen nor close() puts the old colour back.
TEST_F(Einstellungen, ColourSchemesActAtOnceAndStayAfterAbbrechen)
{
    Oeffnen();
    Klicken(Dialog.grpFarben, 1);
    EXPECT_EQ(Fkt->GetFarbe(), clBlack);
    EXPECT_EQ(PanelFarbe(), QColor(Qt::black));
    EXPECT_EQ(Zeilen(Muster(), 40, clBlack), std::vector<int>{10});
    QTest::mouseClick(Dialog.btnAbbrechen, Qt::LeftButton);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Fkt->GetFarbe(), clBlack);

    // The close box undoes nothing either.
    Oeffnen();
    Klicken(Dialog.grpFarben, 0);
    EXPECT_EQ(Fkt->GetFarbe(), Lila);
    Klicken(Dialog.grpFarben, 1);
    Dialog.close();
    EXPECT_EQ(Fkt->GetFarbe(), clBlack);
}

// Clicking the panel opens the picker only under "Wählbar"; under the other two schemes
// FarbDialoge stays 0.
TEST_F(Einstellungen, OwnColourOnlyWhileWaehlbar)
{
    Oeffnen();
    Panel();  // "Standard"
    Klicken(Dialog.grpFarben, 1);
    Panel();  // "Alle schwarz"
    EXPECT_EQ(FarbDialoge, 0);
    EXPECT_EQ(Fkt->GetFarbe(), clBlack);

    Klicken(Dialog.grpFarben, 2);
    EXPECT_EQ(Fkt->GetFarbe(), clBlack);  // "Wählbar" keeps the colour
    // A declined picker still counts as opened but leaves the function black.
    FarbeBestaetigen = false;
    Panel();
    EXPECT_EQ(FarbDialoge, 1);
    EXPECT_EQ(Vorschlag, clBlack);  // black the first time
    EXPECT_EQ(Fkt->GetFarbe(), clBlack);

    FarbeBestaetigen = true;
    Panel();
    EXPECT_EQ(Fkt->GetFarbe(), Gewaehlt);
    EXPECT_EQ(PanelFarbe(), ToQColor(Gewaehlt));
    EXPECT_EQ(Zeilen(Muster(), 40, Gewaehlt), std::vector<int>{10});
    Panel();
    // The second picker proposes the colour confirmed before it.
    EXPECT_EQ(Vorschlag, Gewaehlt);  // the colour last chosen

    // "Standard" after a colour chosen by hand.
    Klicken(Dialog.grpFarben, 0);
    EXPECT_EQ(Fkt->GetFarbe(), Lila);
    QTest::mouseClick(Dialog.btnOk, Qt::LeftButton);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Dialog.ModalResult(), mrOk);
}

TEST_F(Einstellungen, LineWidths)
{
    Oeffnen();
    // The order 2, 1, 0, 2 checks thinning as well as thickening; LinienStaerke is the item index
    // plus one, and the line widens around row 10.
    for (int i : {2, 1, 0, 2}) {
        SCOPED_TRACE(i);
        Klicken(Dialog.grpLinien, i);
        EXPECT_EQ(LinienStaerke, i + 1);
        const QImage m = Muster();
        const std::vector<int> zeilen = Zeilen(m, 40, Lila);
        EXPECT_EQ(int(zeilen.size()), i + 1);
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), 10), zeilen.end());
        if (i == 2) {
            EXPECT_EQ(zeilen, (std::vector<int>{9, 10, 11}));
        }
        EXPECT_FALSE(Zeilen(m, 1, Lila).empty());
        EXPECT_TRUE(Zeilen(m, 85, Lila).empty());
    }
    SaveGrab(Dialog.grab().toImage(), QStringLiteral("Kurvio1-Einstellungen-Dick"));
}

// The dialog outlives the scenario while GlobalInit and the new Fkt reset width to 1 and colour to
// Lila, so the groups show items that no longer match the model.
TEST_F(Einstellungen, GroupsKeepTheirStateWhenAScenarioOpensAgain)
{
    Oeffnen();
    Klicken(Dialog.grpLinien, 2);
    Klicken(Dialog.grpFarben, 1);
    Dialog.close();

    // The next scenario window: GlobalInit and a new function in the standard colour.
    delete Fkt;
    GlobalInit();
    Fkt = new TFkt(StandardFarbe, true);
    Oeffnen();
    EXPECT_EQ(Dialog.grpLinien->ItemIndex(), 2);
    EXPECT_EQ(Dialog.grpFarben->ItemIndex(), 1);
    EXPECT_EQ(LinienStaerke, 1);
    EXPECT_EQ(Fkt->GetFarbe(), Lila);
    EXPECT_EQ(PanelFarbe(), ToQColor(Lila));
    EXPECT_EQ(Zeilen(Muster(), 40, Lila), std::vector<int>{10});

    // Choosing the item already selected changes nothing.
    Klicken(Dialog.grpFarben, 1);
    Klicken(Dialog.grpLinien, 2);
    EXPECT_EQ(Fkt->GetFarbe(), Lila);
    EXPECT_EQ(LinienStaerke, 1);
}
