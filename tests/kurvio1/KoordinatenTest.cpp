// Kurvio1's coordinate-system dialog driven by clicks and keys: OK applies grid, start
// minute and 15 visible steps; every other way of closing restores the units; the start
// minute must be a whole number 0..18.
#include "GlobalU.h"
#include "KoordinatenU.h"
#include "OKoordinatenU.h"
#include "Recorders.h"
#include "SzenarienU.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fixture that gives each test a fresh dialog and owns the coordinate system handed to the global
// KoordSys. The dialog works on the globals StartMin, KoordOk, KoordSys and MinutenWahl, so SetUp
// and TearDown put them back to known values.
class Koordinaten : public ::testing::Test {
protected:
    TfrmKoordinaten Dialog;
    std::unique_ptr<TKoordSys> System;

    void SetUp() override
    {
        // StartMin and KoordOk start at 0 and false, so any later change can only come from the
        // dialog under test.
        StartMin = 0;
        KoordOk = false;
    }
    void TearDown() override
    {
        // KoordSys is cleared here, before the fixture's System frees the object it points to, so
        // no global is left pointing at a destroyed coordinate system.
        Dialog.hide();
        KoordSys = nullptr;
        MinutenWahl = false;
        StartMin = 0;
    }
    void Szenario(int n)
    {
        // Resetting the unique_ptr frees the previous scenario's system, so a test can call
        // Szenario several times. Only scenario 4 sets MinutenWahl, and the first test shows that
        // this flag decides whether the start-minute group is visible.
        System.reset(SzenarioKoordSys(n));
        KoordSys = System.get();
        MinutenWahl = n == 4;
    }
    void Oeffnen()
    {
        Dialog.open();
        // open() shows the dialog without blocking. processEvents lets the show and focus events
        // arrive before the checks that follow.
        QApplication::processEvents();
        ASSERT_TRUE(Dialog.isVisible());
    }
    void Klicken(TRadioGroup* grp, int item) { QTest::mouseClick(grp->Button(item), Qt::LeftButton); }
    void Ok() { QTest::mouseClick(Dialog.btnOk, Qt::LeftButton); }
    void Minute(const QString& text)
    {
        // Selecting all and then pressing Delete empties the edit first. The typed text must
        // replace whatever an earlier showing left there, because the text is kept between
        // showings.
        Dialog.edtStartMin->setFocus();
        Dialog.edtStartMin->selectAll();
        QTest::keyClick(Dialog.edtStartMin, Qt::Key_Delete);
        QTest::keyClicks(Dialog.edtStartMin, text);
    }
};

}  // namespace

TEST_F(Koordinaten, HelicopterShowsTheStartMinuteWithTheFocus)
{
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Koordinatensystem"));
    EXPECT_EQ(Dialog.HelpContext, 110);
    EXPECT_EQ(Dialog.size(), QSize(545, 321));
    EXPECT_EQ(Dialog.findChild<QWidget*>(QStringLiteral("grpAchsen")), nullptr);
    EXPECT_EQ(Dialog.grpRettung->title(), QStringLiteral(" Minuten (0 - 18) "));

    Szenario(4);
    Oeffnen();
    EXPECT_TRUE(Dialog.grpRettung->isVisible());
    EXPECT_EQ(Dialog.edtStartMin->text(), QStringLiteral("0"));
    EXPECT_EQ(Dialog.focusWidget(), Dialog.edtStartMin);
    EXPECT_EQ(TabFolge(&Dialog), QStringList({"grpArg", "scrWahlArg", "grpFkt", "scrWahlFkt", "grpRaster",
                                              "edtStartMin", "btnHelp", "btnAbbrechen", "btnOk"}));
    EXPECT_EQ(Dialog.grpArg->ItemIndex(), 0);
    EXPECT_EQ(Dialog.grpFkt->ItemIndex(), 4);
    EXPECT_EQ(Dialog.grpRaster->ItemIndex(), 0);
    SaveGrab(Dialog.grab().toImage(), QStringLiteral("Kurvio1-Koordinaten-Hubschrauber"));
    Dialog.close();

    Szenario(2);
    Oeffnen();
    EXPECT_FALSE(Dialog.grpRettung->isVisible());
    EXPECT_EQ(Dialog.focusWidget(), Dialog.btnOk);
    SaveGrab(Dialog.grab().toImage(), QStringLiteral("Kurvio1-Koordinaten"));
}

TEST_F(Koordinaten, OkAppliesGridStartMinuteAndFifteenSteps)
{
    Szenario(4);
    Oeffnen();
    Klicken(Dialog.grpFkt, 3);  // 50 per step
    Klicken(Dialog.grpArg, 1);  // 5 per step
    Klicken(Dialog.grpRaster, 1);
    Minute(QStringLiteral("12"));
    QTest::keyClick(Dialog.edtStartMin, Qt::Key_Return);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_TRUE(KoordOk);
    EXPECT_EQ(StartMin, 12);
    // YMax is the new unit times the 15 visible steps: 50 × 15 = 750.
    EXPECT_EQ(KoordSys->Raster, 'L');
    EXPECT_EQ(KoordSys->EinheitY, 50);
    EXPECT_EQ(KoordSys->YMax, 750);
    // Origin and pixels per step stay.
    EXPECT_EQ(KoordSys->Ursprung, 'L');
    EXPECT_EQ(KoordSys->PixelX, 40);
    // XWerte is indexed by pixel and starts at the start minute. With 40 pixels and 5 units per
    // step, pixel 40 is 12 + 5 = 17 and pixel 600 is 12 + 15 × 5 = 87.
    EXPECT_FLOAT_EQ(KoordSys->XWerte[0], 12);
    EXPECT_FLOAT_EQ(KoordSys->XWerte[40], 17);
    EXPECT_FLOAT_EQ(KoordSys->XWerte[600], 87);

    // The text stays for the next showing; without the group the start minute is 0.
    Oeffnen();
    EXPECT_EQ(Dialog.edtStartMin->text(), QStringLiteral("12"));
    EXPECT_EQ(Dialog.grpRaster->ItemIndex(), 1);
    EXPECT_EQ(Dialog.grpFkt->ItemIndex(), 3);
    Dialog.close();
    // With MinutenWahl off the group is hidden, so OK applies start minute 0 even though "12" is
    // still in the edit.
    MinutenWahl = false;
    Oeffnen();
    Ok();
    EXPECT_EQ(StartMin, 0);
    EXPECT_FLOAT_EQ(KoordSys->XWerte[0], 0);
}

TEST_F(Koordinaten, StartMinuteOutsideZeroToEighteenIsRefused)
{
    Szenario(4);
    const QString nichtImBereich = QStringLiteral("Die Zahl liegt nicht im Bereich!");
    // Refused: above the range, empty, letters, negative, a decimal comma, a number too large for
    // int, and digits with a space between them.
    for (const char* text : {"19", "", "abc", "-1", "1,5", "99999999999999999999", "1 2"}) {
        SCOPED_TRACE(text);
        KoordOk = false;
        Oeffnen();
        Klicken(Dialog.grpRaster, 2);
        Klicken(Dialog.grpFkt, 2);
        Minute(QString::fromLatin1(text));
        MessageRecorder rec;
        Ok();
        ASSERT_EQ(rec.Messages.size(), 1u);
        EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Error);
        EXPECT_EQ(rec.Messages[0].Text, nichtImBereich);
        EXPECT_TRUE(Dialog.isVisible());
        EXPECT_EQ(Dialog.focusWidget(), Dialog.edtStartMin);
        EXPECT_FALSE(KoordOk);
        EXPECT_EQ(StartMin, 0);
        // 'P' and 1500 (100 × 15) are scenario 4's values as built, so a refused OK has changed
        // neither grid nor range.
        EXPECT_EQ(KoordSys->Raster, 'P');  // nothing applied
        EXPECT_EQ(KoordSys->YMax, 1500);
        Dialog.close();
        // Checked only after closing, because choosing in grpFkt changes the unit at once; closing
        // without OK puts it back to 100.
        EXPECT_EQ(KoordSys->EinheitY, 100);
    }
    // Accepted: both bounds, and leading zeros, which toInt reads as 7.
    for (const char* text : {"0", "18", "007"}) {
        SCOPED_TRACE(text);
        Oeffnen();
        Minute(QString::fromLatin1(text));
        MessageRecorder rec;
        Ok();
        EXPECT_TRUE(rec.Messages.empty());
        EXPECT_TRUE(KoordOk);
        EXPECT_EQ(StartMin, QString::fromLatin1(text).toInt());
    }
}

TEST_F(Koordinaten, EveryOtherWayOfClosingRestoresTheUnitsAndChangesNothingElse)
{
    for (const Schliessweg& w : AndereSchliesswege()) {
        SCOPED_TRACE(w.Name);
        // Each way of closing gets a fresh scenario and first stores start minute 3 with OK, so
        // the checks below can tell a discarded "9" from a kept value.
        Szenario(4);
        Oeffnen();
        Minute(QStringLiteral("3"));
        Ok();  // an earlier OK
        ASSERT_TRUE(KoordOk);
        ASSERT_EQ(StartMin, 3);

        Oeffnen();
        EXPECT_FALSE(KoordOk);  // reset for this showing
        Klicken(Dialog.grpArg, 4);
        EXPECT_EQ(KoordSys->EinheitX, 100);  // takes effect as soon as it is chosen
        Klicken(Dialog.grpFkt, 5);
        // This click lands to the right of the scroll handle. The unit changes to 11, which shows
        // that the scroll bar also changes the unit as soon as it is used.
        QTest::mouseClick(Dialog.scrWahlFkt, Qt::LeftButton, {},
                          QPoint(Dialog.scrWahlFkt->width() * 3 / 4, Dialog.scrWahlFkt->height() / 2));
        EXPECT_EQ(KoordSys->EinheitY, 11);
        Klicken(Dialog.grpRaster, 1);
        Minute(QStringLiteral("9"));
        w.Schliessen(Dialog);
        EXPECT_FALSE(Dialog.isVisible());
        EXPECT_FALSE(KoordOk);
        // Both units fall back to their values before this showing: X to 1 and Y to 100.
        EXPECT_EQ(KoordSys->EinheitX, 1);
        EXPECT_EQ(KoordSys->EinheitY, 100);
        EXPECT_EQ(KoordSys->Raster, 'P');
        EXPECT_EQ(KoordSys->YMax, 1500);
        EXPECT_EQ(StartMin, 3);
        // The x values still start at the earlier OK's minute 3, not at the discarded 9.
        EXPECT_FLOAT_EQ(KoordSys->XWerte[0], 3);
    }
}

// Alt with a letter that no button takes types nothing into the start minute.
TEST_F(Koordinaten, AltTastenTippenNichtsInDieStartminute)
{
    Szenario(4);
    Oeffnen();
    Minute(QStringLiteral("7"));
    // The helper is given both the start-minute edit and the help button.
    AltTastenTippenNichts(Dialog.edtStartMin, Dialog.btnHelp);
}
