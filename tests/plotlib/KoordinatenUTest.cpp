// The coordinate-system dialog driven by clicks and keys: what it shows when it opens,
// what OK applies, and that every other way of closing leaves the system as it was.
#include "Help.h"
#include "KoordinatenU.h"
#include "LetteringSupport.h"
#include "OKoordinatenU.h"
#include "Recorders.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test drives one dialog against a TKoordSys the fixture owns; the global KoordSys points at
// it while the dialog is open.
class Koordinaten : public ::testing::Test {
protected:
    TfrmKoordinaten Dialog;
    // Owns the system that the global KoordSys refers to.
    std::unique_ptr<TKoordSys> System;

    // Replaces the system and points KoordSys at the new one. The same pixel count serves both
    // axes.
    void Anlegen(char ursprung, char raster, int x0, int y0, int einheitX, int einheitY, int pixel)
    {
        System = std::make_unique<TKoordSys>(ursprung, raster, x0, y0, einheitX, einheitY, pixel, pixel, u'x', u'y',
                                             QString(), QString());
        KoordSys = System.get();
    }
    void Oeffnen()
    {
        // Processing events lets the show handlers preset the controls before the checks.
        Dialog.open();
        QApplication::processEvents();
        ASSERT_TRUE(Dialog.isVisible());
    }
    // Clicks the button of the given item, as a user would.
    void Klicken(TRadioGroup* grp, int item) { QTest::mouseClick(grp->Button(item), Qt::LeftButton); }
    void Ok() { QTest::mouseClick(Dialog.btnOk, Qt::LeftButton); }
    // Clicks into the scroll bar's track right of the thumb (10 more) or on its right arrow (1 more).
    void Seite(QScrollBar* scr) { QTest::mouseClick(scr, Qt::LeftButton, {}, QPoint(scr->width() * 3 / 4, scr->height() / 2)); }
    void Pfeil(QScrollBar* scr) { QTest::mouseClick(scr, Qt::LeftButton, {}, QPoint(scr->width() - 4, scr->height() / 2)); }
    // The dialog is hidden and KoordSys cleared before System is destroyed with the fixture, so
    // the global never points at a freed system.
    void TearDown() override
    {
        Dialog.hide();
        KoordSys = nullptr;
    }
};

// Draws the system into a logging canvas and returns only the texts written, for checking axis
// labels.
QStringList Beschriftung(const TKoordSys& k)
{
    QImage bild(640, 640, QImage::Format_RGB32);
    Canvas c(&bild);
    QStringList log;
    c.Log = &log;
    k.Zeichnen(&c);
    QStringList texte;
    for (const TextAusgabe& t : TextAusgaben(log))
        texte << t.Text;
    return texte;
}

}  // namespace

TEST_F(Koordinaten, OpensWithTheSelectionsOfTheSystemAndChangesNothing)
{
    Anlegen('U', 'O', 300, 600, 10, 20, 20);
    // Set to true so the test can see that opening the dialog clears it.
    KoordOk = true;
    Oeffnen();
    EXPECT_FALSE(KoordOk);
    // With the 'U' origin and the 'O' grid, both groups open at item 2.
    EXPECT_EQ(Dialog.grpAchsen->ItemIndex(), 2);
    EXPECT_EQ(Dialog.grpRaster->ItemIndex(), 2);
    EXPECT_EQ(Dialog.grpArg->ItemIndex(), 2);
    EXPECT_FALSE(Dialog.grpWahlArg->isEnabled());
    EXPECT_EQ(Dialog.scrWahlArg->value(), 1);
    // EinheitY 20 selects "Wahl" with its scroll bar at 20, while EinheitX 10 selects preset item
    // 2 and leaves its scroll bar disabled.
    EXPECT_EQ(Dialog.grpFkt->ItemIndex(), 5);  // "Wahl"
    EXPECT_TRUE(Dialog.grpWahlFkt->isEnabled());
    EXPECT_EQ(Dialog.scrWahlFkt->value(), 20);
    EXPECT_EQ(Dialog.lblWahlFkt->text(), QStringLiteral("20"));
    EXPECT_EQ(Dialog.focusWidget(), Dialog.btnOk);
    // The expected tab order runs from the argument controls through the function controls to the
    // buttons.
    EXPECT_EQ(TabFolge(&Dialog), QStringList({"grpArg", "scrWahlArg", "grpFkt", "scrWahlFkt", "grpAchsen", "grpRaster",
                                              "btnHelp", "btnAbbrechen", "btnOk"}));
    // Presetting the groups and scroll bars runs none of their handlers.
    EXPECT_EQ(KoordSys->EinheitX, 10);
    EXPECT_EQ(KoordSys->EinheitY, 20);
    Dialog.close();

    // Opened again on the same system, with the selections already in place.
    Oeffnen();
    // A second opening must not touch the units either.
    EXPECT_EQ(KoordSys->EinheitX, 10);
    EXPECT_EQ(KoordSys->EinheitY, 20);
    SaveGrab(Dialog.grab().toImage(), QStringLiteral("KoordinatenU"));
}

TEST_F(Koordinaten, FreeStepChosenWithTheScrollBarLabelsTheAxis)
{
    Anlegen('M', 'P', 300, 300, 1, 1, 20);
    Oeffnen();
    Klicken(Dialog.grpArg, 5);
    EXPECT_TRUE(Dialog.grpWahlArg->isEnabled());
    EXPECT_EQ(KoordSys->EinheitX, 1);  // the scroll bar's position, at once
    for (int i = 0; i < 3; ++i)
        Seite(Dialog.scrWahlArg);
    for (int i = 0; i < 6; ++i)
        Pfeil(Dialog.scrWahlArg);
    // Scroll bar 1 + 3 page clicks × 10 + 6 arrow clicks = 37.
    EXPECT_EQ(Dialog.lblWahlArg->text(), QStringLiteral("37"));
    // The keyboard moves it as well.
    Dialog.scrWahlArg->setFocus();
    // Right then left returns to 37; the checks after it show each key step reaching EinheitX at
    // once.
    QTest::keyClick(Dialog.scrWahlArg, Qt::Key_Right);
    QTest::keyClick(Dialog.scrWahlArg, Qt::Key_Left);
    EXPECT_EQ(KoordSys->EinheitX, 37);
    QTest::keyClick(Dialog.scrWahlArg, Qt::Key_Right);
    EXPECT_EQ(KoordSys->EinheitX, 38);
    QTest::keyClick(Dialog.scrWahlArg, Qt::Key_Left);
    Ok();
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_TRUE(KoordOk);
    EXPECT_EQ(Dialog.ModalResult(), mrOk);
    // X0 300 and 20 pixels per step: column 600 is 15 steps right, and 15 × 37 = 555.
    EXPECT_FLOAT_EQ(KoordSys->XWerte[600], 555);
    const QStringList texte = Beschriftung(*KoordSys);
    // Labels appear at one, five and ten steps: 37, 185, 370.
    for (const char* t : {"37", "185", "370"})
        EXPECT_TRUE(texte.contains(QString::fromLatin1(t))) << t;
}

TEST_F(Koordinaten, OkAppliesOriginAndGridWithTwentyPixelsPerStep)
{
    // The speed window: 40 pixels per step, 50 km per step, shown up to 750 km.
    System = std::make_unique<TKoordSys>('L', 'P', 0, 600, 1, 50, 40, 40, u't', u's', QStringLiteral("h"),
                                         QStringLiteral("km"));
    System->YMax = 750;
    KoordSys = System.get();
    Oeffnen();
    EXPECT_EQ(Dialog.grpAchsen->ItemIndex(), 1);
    EXPECT_EQ(Dialog.grpFkt->ItemIndex(), 3);
    // Grid item 1 gives the 'L' grid.
    Klicken(Dialog.grpRaster, 1);
    Ok();
    EXPECT_TRUE(KoordOk);
    EXPECT_EQ(KoordSys->Ursprung, 'L');
    EXPECT_EQ(KoordSys->Raster, 'L');
    // OK sets 20 pixels per step. That doubles the shown range: 600 pixels / 20 × 50 km = 1500,
    // and column 600 is 30 steps from X0 0.
    EXPECT_EQ(KoordSys->PixelX, 20);
    EXPECT_EQ(KoordSys->PixelY, 20);
    EXPECT_EQ(KoordSys->YMin, 0);
    EXPECT_EQ(KoordSys->YMax, 1500);
    EXPECT_FLOAT_EQ(KoordSys->XWerte[600], 30);

    Oeffnen();
    Klicken(Dialog.grpAchsen, 0);
    // Return on the focused OK button applies like a click.
    QTest::keyClick(Dialog.btnOk, Qt::Key_Return);
    EXPECT_EQ(KoordSys->Ursprung, 'M');
    // Origin 'M' moves X0 to 300, so YMin is −300 / 20 × 50 = −750 and column 0 is −15.
    EXPECT_EQ(KoordSys->X0, 300);
    EXPECT_EQ(KoordSys->YMin, -750);
    EXPECT_FLOAT_EQ(KoordSys->XWerte[0], -15);
}

TEST_F(Koordinaten, EveryOtherWayOfClosingGivesBackTheUnitsOfThisOpening)
{
    // Each non-OK way of closing runs on its own fresh system.
    for (const Schliessweg& w : AndereSchliesswege()) {
        SCOPED_TRACE(w.Name);
        Anlegen('M', 'P', 300, 300, 1, 1, 20);
        Oeffnen();
        Klicken(Dialog.grpArg, 1);
        Ok();  // this showing's OK: units 5 and 1
        ASSERT_TRUE(KoordOk);

        Oeffnen();
        Klicken(Dialog.grpArg, 4);
        EXPECT_EQ(KoordSys->EinheitX, 100);  // takes effect as soon as it is chosen
        Klicken(Dialog.grpFkt, 5);
        // One page click moves the scroll bar from 1 to 11.
        Seite(Dialog.scrWahlFkt);
        EXPECT_EQ(KoordSys->EinheitY, 11);
        Klicken(Dialog.grpAchsen, 1);
        Klicken(Dialog.grpRaster, 2);
        // Closing without OK must undo the immediate unit changes and the unapplied origin and
        // grid.
        w.Schliessen(Dialog);
        EXPECT_FALSE(Dialog.isVisible());
        EXPECT_FALSE(KoordOk);
        // The units fall back to the previous OK's values, not to the values the system was
        // created with.
        EXPECT_EQ(KoordSys->EinheitX, 5);
        EXPECT_EQ(KoordSys->EinheitY, 1);
        EXPECT_EQ(KoordSys->Ursprung, 'M');
        EXPECT_EQ(KoordSys->Raster, 'P');
        // 300 pixels right of X0 at 20 per step is 15 steps, and 15 × 5 = 75.
        EXPECT_FLOAT_EQ(KoordSys->XWerte[600], 75);
        // Cleared before reset so the global never points at the freed system.
        KoordSys = nullptr;
        System.reset();
    }
}

TEST_F(Koordinaten, DottedGridOpensWithThePreviousSelection)
{
    // The first opening with the 'L' grid is accepted with OK.
    Anlegen('M', 'L', 300, 300, 1, 1, 20);
    Oeffnen();
    Ok();
    // A system with the 'S' grid opens on grid item 1, the earlier choice, and OK then sets 'L'.
    Anlegen('M', 'S', 300, 300, 1, 1, 20);
    Oeffnen();
    EXPECT_EQ(Dialog.grpRaster->ItemIndex(), 1);
    Ok();
    EXPECT_EQ(KoordSys->Raster, 'L');
}

TEST_F(Koordinaten, HelpButtonAndF1ShowContext120OfTheProgramsHelpFile)
{
    std::vector<std::pair<QString, int>> anfragen;
    // SetHelpHook returns the previous hook, which is put back before any ASSERT can leave the
    // test early.
    const HelpHook alt = SetHelpHook([&](const QString& f, int c) { anfragen.emplace_back(f, c); });
    SetHelpFile(QStringLiteral("Kurvio2.HLP"));
    Anlegen('M', 'P', 300, 300, 1, 1, 20);
    Oeffnen();
    QTest::mouseClick(Dialog.btnHelp, Qt::LeftButton);
    // F1 pressed on any focused control asks for help as well.
    QTest::keyClick(Dialog.btnOk, Qt::Key_F1);
    SetHelpHook(alt);
    SetHelpFile(QString());
    ASSERT_EQ(anfragen.size(), 2u);
    for (const auto& a : anfragen) {
        EXPECT_EQ(a.first, QStringLiteral("Kurvio2.HLP"));
        EXPECT_EQ(a.second, 120);
    }
    // Asking for help neither closes the dialog nor counts as OK.
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_FALSE(KoordOk);
    EXPECT_EQ(Dialog.btnHelp->text(), QStringLiteral("&Hilfe"));
}
