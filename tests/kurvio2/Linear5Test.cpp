// The word-problem window, driven as a learner drives it: cursor keys, mouse and menu
// shortcuts on the shown window; its lines and coordinate dialogs through their buttons.
#include "Linear5U.h"

#include "EinfuegenU.h"
#include "Eingabe5U.h"
#include "GeradenU.h"
#include "GlobalU.h"
#include "Koordinaten5U.h"
#include "MaximiertOeffnen.h"
#include "OCursorU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
#include "PaintBox.h"
#include "Pause.h"
#include "Recorders.h"
#include "StatusBar.h"
#include "Text.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString Dash = QString(QChar(EnDash));

// Creates each of the four dialogs only while its global is still null, so they are built once and
// then shared by every later test; TearDown deletes only the window, never these dialogs.
void DialogeAnlegen()
{
    if (!frmEinfuegen)
        frmEinfuegen = new TfrmEinfuegen;
    if (!frmEingabe5)
        frmEingabe5 = new TfrmEingabe5;
    if (!frmGeraden)
        frmGeraden = new TfrmGeraden;
    if (!frmKoordinaten5)
        frmKoordinaten5 = new TfrmKoordinaten5;
}

class Linear5 : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogeAnlegen();
        // These globals are set before the window is constructed and shown, so it reads them as it
        // opens: font factor 1, not maximised, part 5.
        SchriftFaktor = 1;
        Maximiert = false;
        Teil = 5;
        frm = new TfrmLinear5;
        frm->show();
        // The test stops here if the window never becomes active, because the keys that Taste
        // sends reach the menu shortcuts only of the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }

    void TearDown() override
    {
        // Closing before deleting lets the window's close handling run; ReopeningStartsAfresh
        // shows that this handling sets KoordSys and Fkt[1] back to null.
        frm->close();
        delete frm;
    }

    // Keys reach the menu shortcuts of the active window; after a dialog the window is
    // active again.
    void Taste(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // The check runs before every key, so a test may press keys straight after a dialog
        // without first reactivating the window itself.
        if (!frm->isActiveWindow()) {
            frm->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
        }
        QTest::keyClick(frm, key, m);
    }
    // The cursor to plot column c and row r with the mouse.
    void Gehe(int c, int r)
    {
        // The plot area begins 20 pixels into the paint box. Gehe(100, 400) therefore presses at
        // (120, 420), which at 20 pixels per unit puts the cursor on x = 5, y = 10. The press and
        // the release are separate, and the release ends the drag that the press starts.
        QTest::mousePress(frm->pntFkt, Qt::LeftButton, {}, QPoint(c + 20, r + 20));
        QTest::mouseRelease(frm->pntFkt, Qt::LeftButton, {}, QPoint(c + 20, r + 20));
    }
    // Fixes the point (c, r) in the current series.
    void Fixieren(int c, int r)
    {
        Gehe(c, r);
        // F3 toggles: on a column already fixed at this row it releases the point, so two calls on
        // the same place undo each other.
        Taste(Qt::Key_F3);
    }

    // Reads the plot box's backing image, which holds what was last painted without a screen grab;
    // coordinates are box pixels, 20 more than cursor column and row.
    TColor Pixel(int x, int y) const { return FromQColor(QColor(frm->pntFkt->Surface().pixel(x, y))); }
    // Counts pixels of colour c in the rectangle with both corners included; (219, 330) to (221,
    // 600), for example, covers 3 × 271 pixels.
    int Zaehlen(TColor c, int x1, int y1, int x2, int y2) const
    {
        int n = 0;
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y)
                n += Pixel(x, y) == c;
        return n;
    }
    QString Panel(int i) const { return frm->SBar->PanelText(i); }
    // Collects every panel text in order, including the empty ones, so a whole status bar layout
    // compares in a single expectation.
    QStringList Panels() const
    {
        QStringList p;
        for (int i = 0; i < frm->SBar->PanelCount(); ++i)
            p << Panel(i);
        return p;
    }
    // A left click on the status bar at x.
    void Leiste(int x) { QTest::mouseClick(frm->SBar, Qt::LeftButton, {}, QPoint(x, 10)); }

    // Created in SetUp and deleted in TearDown; ReopeningStartsAfresh closes this same object and
    // shows it again.
    TfrmLinear5* frm = nullptr;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Opening and cursor

TEST_F(Linear5, OpensWithSeriesOneAndTheCursorAtTheOrigin)
{
    EXPECT_EQ(frm->windowTitle(), "Textaufgaben");
    EXPECT_EQ(frm->HelpContext, 500);
    ASSERT_NE(KoordSys, nullptr);
    EXPECT_EQ(KoordSys->Ursprung, 'L');
    EXPECT_EQ(AktFkt, 1);
    EXPECT_EQ(CursorX, 0);
    // Row 600 is the x axis at the bottom of the plot because the origin is at the lower left
    // ('L'). YWerte[0] = 30 spread over 600 rows gives 20 pixels per unit, the same as PixelX.
    EXPECT_EQ(CursorY, 600);
    EXPECT_EQ(YWerte[0], 30);
    EXPECT_EQ(PixelX, 20);
    EXPECT_EQ(frm->lblArg->text(), "0,000");
    EXPECT_EQ(frm->lblFkt->text(), "0,000");
    EXPECT_EQ(frm->lblArgTxt->text(), "Argument (x)");
    EXPECT_EQ(frm->lblFktTxt->text(), "Funktionswert (y)");
    EXPECT_EQ(Panels(), QStringList({"y1", "y2", "Cursor", "1pt", "Punkt", "", "Verbinden", "", "Gerade", "",
                                     "Ordner", "", "Arg => Fkt", "beweglich", "ein"}));
    EXPECT_FALSE(frm->lblFktBezeichnung->isVisible());
    EXPECT_EQ(frm->lblFktBezeichnung->text(), " Funktionsgleichungen der Geraden ");
    // The cursor square at the origin, in the colour of series 1.
    EXPECT_EQ(Pixel(16, 616), Farben[1]);
}

// Checks each item's caption, including its accelerator ampersand, and its shortcut; items that
// have no key expect an empty sequence.
TEST_F(Linear5, MenuCaptionsAndShortcuts)
{
    const struct {
        QAction* item;
        const char* caption;
        QKeySequence key;
    } faelle[] = {
        {frm->menSchliessen, "Schließen", {}},
        {frm->Drucken, "&Drucken", {}},
        {frm->Koordinatensystem, "&Koordinatensystem", {}},
        {frm->Eingabe, "&Funktionen", {}},
        {frm->CursorMenu, "&Cursorschritt: Punkt/Einheit", QKeySequence(Qt::Key_F2)},
        {frm->Punkt1, "&Fixieren/Löschen", QKeySequence(Qt::Key_F3)},
        {frm->Punkt2, "&Verbinden ein/aus", QKeySequence(Qt::SHIFT | Qt::Key_F3)},
        {frm->Punkt3, "&Gerade ein/aus", QKeySequence(Qt::CTRL | Qt::Key_F3)},
        {frm->FktWechsel, "&Wechsel der Funktionen", QKeySequence(Qt::Key_F4)},
        {frm->Ordner1, "&ein/aus", QKeySequence(Qt::Key_F5)},
        {frm->Ordner2, "&Arg => Fkt/Fkt => Arg", QKeySequence(Qt::SHIFT | Qt::Key_F5)},
        {frm->Ordner3, "&Beweglich ein/aus", QKeySequence(Qt::CTRL | Qt::Key_F5)},
        {frm->Funktionen1, "&ein/aus", QKeySequence(Qt::Key_F6)},
        {frm->Funktionen2, "&Gleichung/Term", QKeySequence(Qt::SHIFT | Qt::Key_F6)},
        {frm->Tabelle1, "&ein/aus", QKeySequence(Qt::Key_F7)},
        {frm->Tabelle2, "&anhängen/löschen", QKeySequence(Qt::SHIFT | Qt::Key_F7)},
        {frm->Tabelle3, "ein&fügen/löschen", QKeySequence(Qt::CTRL | Qt::Key_F7)},
        {frm->Hilfe, "&Hilfe", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.caption);
        ASSERT_NE(f.item, nullptr);
        EXPECT_EQ(f.item->text(), QString::fromUtf8(f.caption));
        EXPECT_EQ(f.item->shortcut(), f.key);
    }
    EXPECT_EQ(frm->Punkt->title(), "&Punkte");
    EXPECT_TRUE(frm->Steuerung->actions().contains(frm->Punkt->menuAction()));
    EXPECT_TRUE(frm->Ordner->actions().contains(frm->Ordner3));
}

TEST_F(Linear5, CursorKeysMoveFreelyAndStopAtTheEdgesWithABeep)
{
    MessageRecorder m;
    // At the origin, Down and Left would leave the plot, so the cursor stays where it is and each
    // key gives one beep without a message box.
    Taste(Qt::Key_Down);
    EXPECT_EQ(CursorY, 600);
    EXPECT_EQ(m.Beeps, 1);
    Taste(Qt::Key_Left);
    EXPECT_EQ(m.Beeps, 2);
    Taste(Qt::Key_Up);
    Taste(Qt::Key_Right);
    Taste(Qt::Key_Right);
    // Two Right steps of one pixel give x = 2/20 = 0,1, and one Up step gives y = 1/20 = 0,05.
    EXPECT_EQ(CursorX, 2);
    EXPECT_EQ(CursorY, 599);
    EXPECT_EQ(frm->lblArg->text(), "0,100");
    EXPECT_EQ(frm->lblFkt->text(), "0,050");

    // F2 switches to a step of 20 pixels, which is one unit on this scale.
    Taste(Qt::Key_F2);
    EXPECT_EQ(Panel(TfrmLinear5::PanelSchritt), "20pt");
    Taste(Qt::Key_Up);
    EXPECT_EQ(CursorY, 579);
    // From 579, twenty-nine steps of 20 would reach -1. The cursor is held at the top row 0
    // instead, and that last press beeps, making three beeps in all.
    for (int i = 0; i < 29; ++i)
        Taste(Qt::Key_Up);
    EXPECT_EQ(CursorY, 0);
    EXPECT_EQ(m.Beeps, 3);
    EXPECT_EQ(frm->lblFkt->text(), "30,000");
    Taste(Qt::Key_F2);
    EXPECT_EQ(Panel(TfrmLinear5::PanelSchritt), "1pt");
    EXPECT_TRUE(m.Messages.empty());

    // The mouse puts the cursor where it is pressed, limited to the plot area.
    QTest::mouseClick(frm->pntFkt, Qt::LeftButton, {}, QPoint(635, 5));
    // The press at (635, 5) is column 615 and row -15 in plot terms, and these are clamped to 600
    // and 0.
    EXPECT_EQ(CursorX, 600);
    EXPECT_EQ(CursorY, 0);
    Gehe(100, 400);
    EXPECT_EQ(CursorX, 100);
    EXPECT_EQ(CursorY, 400);
    EXPECT_EQ(frm->lblArg->text(), "5,000");
    EXPECT_EQ(frm->lblFkt->text(), "10,000");
}

// ---------------------------------------------------------------------------------------
// Fixing, releasing and joining points

TEST_F(Linear5, FixingAndReleasingPointsOfBothSeries)
{
    MessageRecorder m;
    Fixieren(100, 400);
    const TFktPunkt& p = Fkt[1]->Punkte[100];
    EXPECT_TRUE(p.Fixpunkt);
    EXPECT_EQ(p.FixPixelY, 400);
    // Row 400 is 200 rows above the axis, which at 20 pixels per unit is y = 10.
    EXPECT_EQ(p.Y, 10);
    EXPECT_EQ(Fkt[1]->Fixiert, 1);
    EXPECT_EQ(Panel(TfrmLinear5::PanelFix), "fix");
    EXPECT_EQ(Panel(TfrmLinear5::PanelOrdnerAn), "ein");
    // With only one point fixed, the join panel stays empty.
    EXPECT_EQ(Panel(TfrmLinear5::PanelVerbindenAn), "");
    // The cross in the colour of series 1.
    EXPECT_EQ(Pixel(115, 420), Farben[1]);
    EXPECT_EQ(Pixel(120, 425), Farben[1]);

    // The same column in another row: refused with a beep.
    Gehe(100, 300);
    // Moving off the point empties the fix panel, which showed "fix" while the cursor stood on the
    // point.
    EXPECT_EQ(Panel(TfrmLinear5::PanelFix), "");
    Taste(Qt::Key_F3);
    EXPECT_EQ(m.Texts(), std::vector<QString>({"Zu einem Argument kann es nur einen Funktionswert geben!"}));
    EXPECT_EQ(m.Messages[0].Kind, MsgKind::Information);
    EXPECT_EQ(m.Beeps, 1);
    // The refused attempt leaves the point at its first row.
    EXPECT_EQ(p.FixPixelY, 400);

    // The same column in series 2 is allowed; the right button fixes as F3 does.
    Taste(Qt::Key_F4);
    EXPECT_EQ(AktFkt, 2);
    // F4 has made series 2 current. The right button fixes at the cursor, (100, 300), not at the
    // clicked place (500, 500).
    QTest::mouseClick(frm->pntFkt, Qt::RightButton, {}, QPoint(500, 500));
    EXPECT_TRUE(Fkt[2]->Punkte[100].Fixpunkt);
    EXPECT_EQ(Fkt[2]->Punkte[100].FixPixelY, 300);
    EXPECT_EQ(CursorX, 100);  // the right button does not move the cursor

    // Releasing needs the cursor on the point.
    Taste(Qt::Key_F4);
    Gehe(100, 400);
    Taste(Qt::Key_F3);
    EXPECT_FALSE(Fkt[1]->Punkte[100].Fixpunkt);
    EXPECT_EQ(Fkt[1]->Fixiert, 0);
    EXPECT_EQ(Panel(TfrmLinear5::PanelFix), "");
    EXPECT_EQ(Fkt[2]->Fixiert, 1);

    // Twenty points per series at most.
    m.Clear();
    // Columns 0, 10, …, 190 at row 300 fill series 1 up to 20 points; the point released above no
    // longer counts toward that.
    for (int i = 0; i < 20; ++i)
        Fixieren(10 * i, 300);
    EXPECT_EQ(Fkt[1]->Fixiert, 20);
    EXPECT_TRUE(m.Messages.empty());
    // A twenty-first column is refused with a message and a beep, and it stays unfixed.
    Fixieren(205, 300);
    EXPECT_EQ(m.Texts(), std::vector<QString>({"Es können pro Funktion nicht mehr als 20 Punkte fixiert werden !"}));
    EXPECT_EQ(m.Beeps, 1);
    EXPECT_FALSE(Fkt[1]->Punkte[205].Fixpunkt);
    EXPECT_EQ(Fkt[1]->Fixiert, 20);
}

TEST_F(Linear5, JoiningTheSeriesDrawsAPolylineInColumnOrder)
{
    MessageRecorder m;
    Fixieren(450, 200);
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    // With a single fixed point Shift+F3 is refused, and the series stays unjoined.
    EXPECT_EQ(m.Texts(), std::vector<QString>({"Es müssen mindestens zwei Punkte fixiert sein!"}));
    EXPECT_FALSE(Verbinden[1]);
    Fixieren(410, 400);
    Fixieren(600, 500);
    EXPECT_EQ(Panel(TfrmLinear5::PanelVerbindenAn), "ein");
    EXPECT_EQ(Panel(TfrmLinear5::PanelGeradeAn), "ein/aus");
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_TRUE(Verbinden[1]);
    // Once joined, the panel offers "aus" to switch back.
    EXPECT_EQ(Panel(TfrmLinear5::PanelVerbindenAn), "aus");
    // From (410|400) up to (450|200), then down to (600|500).
    EXPECT_EQ(Pixel(430 + 20, 300 + 20), Farben[1]);
    // On the segment from (450|200) to (600|500) the row falls two per column, so column 525 gives
    // 200 + 75·2 = 350.
    EXPECT_EQ(Pixel(525 + 20, 350 + 20), Farben[1]);
    // A straight join from (410|400) to (600|500) would cross column 500 near row 400 + 90·100/190
    // ≈ 447. That pixel is white, so the points are joined in column order, not in the order they
    // were fixed.
    EXPECT_EQ(Pixel(500 + 20, 447 + 20), clWhite);  // not joined from 410 straight to 600
    // Series 2 is not joined.
    Taste(Qt::Key_F4);
    // Series 2 has no fixed points, so its join panel is empty and Shift+F3 leaves it unjoined.
    EXPECT_EQ(Panel(TfrmLinear5::PanelVerbindenAn), "");
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_FALSE(Verbinden[2]);
    Taste(Qt::Key_F4);
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    // Back on series 1, Shift+F3 switches the join off, and the polyline is painted over in white.
    EXPECT_FALSE(Verbinden[1]);
    EXPECT_EQ(Pixel(430 + 20, 300 + 20), clWhite);
}

TEST_F(Linear5, ReleasingAPointAsksBeforeItsLinesGo)
{
    MessageRecorder m;
    Fixieren(20, 580);   // (1 | 1)
    Fixieren(60, 540);   // (3 | 3)
    Fixieren(100, 580);  // (5 | 1)
    // GeradeAnfuegen adds lines to series 1 without the lines dialog, here the three sides of the
    // triangle through all three points.
    GeradeAnfuegen(1, {1, 1}, {3, 3});
    GeradeAnfuegen(1, {3, 3}, {5, 1});
    GeradeAnfuegen(1, {1, 1}, {5, 1});
    Gehe(60, 540);
    // Answers are queued replies to yes/no questions; answering No keeps the point and all three
    // lines.
    m.Answers = {false};
    Taste(Qt::Key_F3);
    ASSERT_EQ(m.Messages.size(), 1u);
    EXPECT_TRUE(m.Messages[0].YesNo);
    EXPECT_EQ(m.Messages[0].Text, QStringLiteral("Alle Geraden durch den markierten Punkt werden gelöscht!") +
                                      QChar(13) + QStringLiteral("Wirklich löschen?"));
    EXPECT_TRUE(Fkt[1]->Punkte[60].Fixpunkt);
    EXPECT_EQ(Geraden[1].Anzahl, 3);

    // Yes: both lines through the point go, the third one stays as line 1.
    m.Answers = {true};
    // Yes removes the two lines that meet at (3|3), and the base line from (1|1) to (5|1) moves up
    // into slot 1.
    Taste(Qt::Key_F3);
    EXPECT_EQ(m.Messages.size(), 2u);
    EXPECT_FALSE(Fkt[1]->Punkte[60].Fixpunkt);
    ASSERT_EQ(Geraden[1].Anzahl, 1);
    EXPECT_EQ(Geraden[1].Linie[1].X1, 1);
    EXPECT_EQ(Geraden[1].Linie[1].X2, 5);
    // A point without lines goes without a question.
    Fixieren(300, 300);
    // No line passes through this point, so releasing it asks nothing and the count stays at two.
    Taste(Qt::Key_F3);
    EXPECT_EQ(m.Messages.size(), 2u);
}

// ---------------------------------------------------------------------------------------
// Lines through points

TEST_F(Linear5, LinesThroughChosenPointsAreDrawnWithTheirEquations)
{
    MessageRecorder m;
    Fixieren(20, 560);  // (1 | 2)
    Taste(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(m.Texts(), std::vector<QString>({"Es müssen mindestens zwei Punkte fixiert sein!"}));
    Fixieren(60, 480);  // (3 | 6)
    Fixieren(0, 570);   // (0 | 1,5)
    m.Clear();

    // The lines dialog lists points by column, so (0|1,5), fixed last, is row 0. Checking rows 1
    // and 2 picks (1|2) and (3|6), which give k = (6 − 2)/(3 − 1) = 2 and d = 2 − 2·1 = 0.
    ImDialog([](QWidget* d) {
        auto* dlg = qobject_cast<TfrmGeraden*>(d);
        ASSERT_NE(dlg, nullptr);
        ASSERT_EQ(dlg->lvPunkte->rowCount(), 3);
        EXPECT_EQ(dlg->lvPunkte->item(0, 1)->text(), "0,000");  // column order
        EXPECT_EQ(dlg->lvPunkte->item(0, 2)->text(), "1,500");
        dlg->lvPunkte->item(1, 0)->setCheckState(Qt::Checked);
        dlg->lvPunkte->item(2, 0)->setCheckState(Qt::Checked);
        QTest::mouseClick(dlg->btnHinzufuegen, Qt::LeftButton);
        QTest::mouseClick(dlg->btnSchliessen, Qt::LeftButton);
    });
    Taste(Qt::Key_F3, Qt::ControlModifier);
    ASSERT_EQ(Geraden[1].Anzahl, 1);
    EXPECT_TRUE(Geraden[1].Linie[1].Gezeigt);
    EXPECT_FLOAT_EQ(Geraden[1].Linie[1].K, 2);
    EXPECT_FLOAT_EQ(Geraden[1].Linie[1].D, 0);
    // y = 2x, dotted in the colour of series 1 through (5 | 10).
    EXPECT_GT(Zaehlen(Farben[1], 118, 418, 122, 422), 0);

    // Series 2: (0 | 1,5) and (2 | 0,5) give y = -0,5x + 1,5.
    Taste(Qt::Key_F4);
    Fixieren(0, 570);
    // These are (0|1,5) and (2|0,5), so k = (0,5 − 1,5)/2 = −0,5.
    Fixieren(40, 590);
    ImDialog([](QWidget* d) {
        auto* dlg = qobject_cast<TfrmGeraden*>(d);
        ASSERT_NE(dlg, nullptr);
        dlg->lvPunkte->item(0, 0)->setCheckState(Qt::Checked);
        dlg->lvPunkte->item(1, 0)->setCheckState(Qt::Checked);
        QTest::mouseClick(dlg->btnHinzufuegen, Qt::LeftButton);
        QTest::mouseClick(dlg->btnSchliessen, Qt::LeftButton);
    });
    // A click on this panel opens the same lines dialog that Ctrl+F3 does.
    Leiste(580);  // the "Gerade" panel
    ASSERT_EQ(Geraden[2].Anzahl, 1);
    EXPECT_FLOAT_EQ(Geraden[2].Linie[1].K, -0.5f);

    // F6 shows the equations: one row per shown line, in the series' colours.
    Taste(Qt::Key_F6);
    EXPECT_TRUE(frm->lblFktBezeichnung->isVisible());
    const QImage& bez = frm->pntBez->Surface();
    // Counts colour c in the left 200 columns of rows y1 to y2 of the equation box; rows 5–25 hold
    // the first line's row and rows 33–53 the second's.
    const auto farbigeZeilen = [&](TColor c, int y1, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = 0; x < 200; ++x)
                n += FromQColor(QColor(bez.pixel(x, y))) == c;
        return n;
    };
    EXPECT_GT(farbigeZeilen(Farben[1], 5, 25), 20);
    EXPECT_GT(farbigeZeilen(Farben[2], 33, 53), 20);
    EXPECT_EQ(farbigeZeilen(Farben[1], 33, 53), 0);
    // Shift+F6 switches from equations to terms, and the caption changes with it.
    Taste(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(frm->lblFktBezeichnung->text(), " Funktionsterme der Geraden ");
    SaveGrab(frm->pntBez->Surface(), "Linear5-Terme");
}

// ---------------------------------------------------------------------------------------
// Guide lines

TEST_F(Linear5, GuideLinesOfAFixedPointAndMovableGuideLines)
{
    MessageRecorder m;
    Fixieren(200, 300);  // (10 | 15)
    // F5 on a fixed point makes it a guide point and sets both the argument mark and the function
    // mark.
    Taste(Qt::Key_F5);
    EXPECT_TRUE(Fkt[1]->Punkte[200].Ordnerpunkt);
    EXPECT_EQ(Panel(TfrmLinear5::PanelOrdnerAn), "aus");
    EXPECT_EQ(Panel(TfrmLinear5::PanelBeweglich), "beweglich");
    EXPECT_TRUE(ArgMarke);
    EXPECT_TRUE(FktMarke);
    // Dashes on the vertical line down to the x axis and on the horizontal one to the y axis.
    EXPECT_GT(Zaehlen(Farben[1], 219, 330, 221, 600), 20);
    EXPECT_GT(Zaehlen(Farben[1], 30, 319, 200, 321), 20);
    // A second F5 on the same point removes its guide lines again.
    Taste(Qt::Key_F5);
    EXPECT_FALSE(Fkt[1]->Punkte[200].Ordnerpunkt);
    EXPECT_EQ(Panel(TfrmLinear5::PanelOrdnerAn), "ein");
    EXPECT_EQ(Zaehlen(Farben[1], 219, 330, 221, 600), 0);

    // Row 301 lies one row below the fixed point, so the cursor is not on it and F5 is refused.
    Gehe(200, 301);
    Taste(Qt::Key_F5);
    EXPECT_EQ(m.Texts(), std::vector<QString>({"Der Punkt muss zuerst fixiert werden!"}));

    // Movable guide lines follow the cursor in red; the cursor square is hidden.
    Taste(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(OrdnerBeweglich);
    EXPECT_EQ(Panel(TfrmLinear5::PanelBeweglichAn), "aus");
    // With the cursor at (400, 100), the red lines run down box column 420 and along box row 120
    // toward the y axis.
    Gehe(400, 100);
    EXPECT_GT(Zaehlen(clRed, 419, 130, 421, 610), 100);
    EXPECT_GT(Zaehlen(clRed, 30, 119, 410, 121), 50);
    // Switching the movable lines off erases them, and the panel offers "ein" again.
    Taste(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(Zaehlen(clRed, 419, 130, 421, 610), 0);
    EXPECT_EQ(Panel(TfrmLinear5::PanelBeweglichAn), "ein");

    Taste(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(OrdnerRichtung, 'W');
    EXPECT_EQ(Panel(TfrmLinear5::PanelRichtung), "Fkt => Arg");
}

// ---------------------------------------------------------------------------------------
// Value table, dialogs, status bar

TEST_F(Linear5, TheTableTakesThePointsOfBothSeries)
{
    MessageRecorder m;
    Taste(Qt::Key_F7);
    Fixieren(60, 540);
    // Shift+F7 appends the fixed point under the cursor as a table row.
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    Taste(Qt::Key_F4);
    // In series 2, (20, 100) is (1|25), which is not fixed yet, so appending it is refused.
    Gehe(20, 100);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(m.Texts(), std::vector<QString>({"Der Punkt muss zuerst fixiert werden!"}));
    // Fixing the point first lets the append succeed, and each row records its series number.
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    ASSERT_EQ(AnzTab, 2);
    EXPECT_EQ(Tab[1]->FktNr, 1);
    EXPECT_EQ(Tab[1]->X, 3);
    EXPECT_EQ(Tab[1]->Y, 3);
    EXPECT_EQ(Tab[2]->FktNr, 2);
    EXPECT_EQ(Tab[2]->Y, 25);

    // Releasing a point removes its row.
    Taste(Qt::Key_F3);
    EXPECT_EQ(AnzTab, 1);
    EXPECT_EQ(Tab[1]->FktNr, 1);

    m.Clear();
    // F7 with rows present asks before hiding the table; answering No keeps the table shown and
    // its row.
    m.Answers = {false};
    Taste(Qt::Key_F7);
    ASSERT_EQ(m.Messages.size(), 1u);
    EXPECT_EQ(m.Messages[0].Text, QStringLiteral("Es gehen alle Tabelleneinträge verloren! ") + QChar(13) +
                                      QStringLiteral("Wirklich löschen?"));
    EXPECT_TRUE(TabAnzeige);
    EXPECT_EQ(AnzTab, 1);
}

TEST_F(Linear5, ConfirmedCoordinateDialogClearsTheModelAndShowsTheNewNames)
{
    Fixieren(60, 540);
    Fixieren(100, 500);
    Taste(Qt::Key_F7);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    GeradeAnfuegen(1, {3, 3}, {5, 5});
    Geraden[1].Linie[1].Gezeigt = true;
    // The step is put at 20 so that the reset to 1 after OK can be seen.
    Taste(Qt::Key_F2);

    // Abbrechen changes nothing.
    ImDialog([](QWidget* d) {
        auto* dlg = qobject_cast<TfrmKoordinaten5*>(d);
        ASSERT_NE(dlg, nullptr);
        // A changed choice followed by Abbrechen leaves the points, the row, the line and the step
        // as they were.
        QTest::mouseClick(dlg->grpArg->Button(1), Qt::LeftButton);
        QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    });
    frm->Koordinatensystem->trigger();
    EXPECT_EQ(Fkt[1]->Fixiert, 2);
    EXPECT_EQ(AnzTab, 1);
    EXPECT_EQ(Geraden[1].Anzahl, 1);
    EXPECT_EQ(CursorSchritt, 20);

    ImDialog([](QWidget* d) {
        auto* dlg = qobject_cast<TfrmKoordinaten5*>(d);
        ASSERT_NE(dlg, nullptr);
        dlg->edt1Var->setText("t");
        dlg->edt1Bez->setText("h");
        dlg->edt2Var->setText("s");
        dlg->edt2Bez->setText("km");
        // Button 3 of grpFkt gives a y range of 1500 over 600 rows, that is one unit of 50 per 20
        // pixels.
        QTest::mouseClick(dlg->grpFkt->Button(3), Qt::LeftButton);
        QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
    });
    frm->Koordinatensystem->trigger();
    EXPECT_EQ(Fkt[1]->Fixiert, 0);
    EXPECT_FALSE(Fkt[1]->Punkte[60].Fixpunkt);
    EXPECT_EQ(AnzTab, 0);
    EXPECT_EQ(GeradenGesamt(), 0);
    EXPECT_EQ(CursorSchritt, 1);
    EXPECT_EQ(CursorX, 0);
    EXPECT_EQ(CursorY, 600);
    EXPECT_EQ(YWerte[0], 1500);
    EXPECT_EQ(EinheitY, 50);
    EXPECT_EQ(frm->lblArgTxt->text(), "Argument (t)");
    EXPECT_EQ(frm->lblFktTxt->text(), "Funktionswert (s)");
    // The series panels take the new variable name, s.
    EXPECT_EQ(Panel(0), "s1");
    EXPECT_EQ(Panel(1), "s2");
    EXPECT_EQ(Panel(TfrmLinear5::PanelSchritt), "1pt");
    EXPECT_EQ(Panel(TfrmLinear5::PanelFix), "");
    EXPECT_EQ(Panel(TfrmLinear5::PanelVerbindenAn), "");
    // A new point has a value on the new scale.
    Fixieren(20, 580);
    // Row 580 lies 20 pixels above the axis, which is one unit, worth 50.
    EXPECT_EQ(Fkt[1]->Punkte[20].Y, 50);
    SaveGrab(frm->pntFkt->Surface(), "Linear5-Achsen");
}

TEST_F(Linear5, StatusBarPanelsActAsButtons)
{
    Leiste(40);
    EXPECT_EQ(AktFkt, 2);
    EXPECT_EQ(Panel(TfrmLinear5::PanelReihe2), "y2");
    // A click on the y1 square switches series just as the y2 square does.
    Leiste(10);  // either square switches
    EXPECT_EQ(AktFkt, 1);
    Leiste(150);
    EXPECT_EQ(CursorSchritt, 20);
    Gehe(100, 100);
    // x = 280 hits the Punkt panel and fixes at the cursor; x = 720 hits the guide switch, 800 the
    // direction and 970 the movable switch.
    Leiste(280);
    EXPECT_TRUE(Fkt[1]->Punkte[100].Fixpunkt);
    Leiste(720);
    EXPECT_TRUE(Fkt[1]->Punkte[100].Ordnerpunkt);
    Leiste(800);
    EXPECT_EQ(OrdnerRichtung, 'W');
    Leiste(970);
    EXPECT_TRUE(OrdnerBeweglich);
    Leiste(900);  // a label does nothing
    EXPECT_TRUE(OrdnerBeweglich);

    // The current series' square is white on its colour.
    frm->SBar->Repaint();
    // Panel 0 is the y1 square, and series 1 is current here.
    const QRect r = frm->SBar->PanelRect(0);
    int weiss = 0;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            weiss += FromQColor(QColor(frm->SBar->Surface().pixel(x, y))) == clWhite;
    EXPECT_GT(weiss, 5);
}

TEST_F(Linear5, SettingsDialogRecoloursSeriesAndTable)
{
    Fixieren(60, 540);
    Taste(Qt::Key_F7);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    ImDialog([](QWidget* d) {
        auto* dlg = qobject_cast<TfrmEingabe5*>(d);
        ASSERT_NE(dlg, nullptr);
        // Button 1 of grpFarben makes series 1 black, and button 2 of grpLinien sets the line
        // strength to 3.
        QTest::mouseClick(dlg->grpFarben->Button(1), Qt::LeftButton);
        QTest::mouseClick(dlg->grpLinien->Button(2), Qt::LeftButton);
        QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
    });
    frm->Eingabe->trigger();
    EXPECT_EQ(Fkt[1]->Farbe, clBlack);
    EXPECT_EQ(Tab[1]->Farbe, clBlack);
    EXPECT_EQ(LinienStaerke, 3);
    EXPECT_EQ(frm->lblArg->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The thick cross of the point.
    EXPECT_EQ(Pixel(72, 561), clBlack);
    ImDialog([](QWidget* d) {
        auto* dlg = qobject_cast<TfrmEingabe5*>(d);
        ASSERT_NE(dlg, nullptr);
        QTest::mouseClick(dlg->grpFarben->Button(0), Qt::LeftButton);
        QTest::mouseClick(dlg->grpLinien->Button(0), Qt::LeftButton);
        QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    });
    frm->Eingabe->trigger();
    EXPECT_EQ(Fkt[1]->Farbe, Farben[1]);
    EXPECT_EQ(LinienStaerke, 1);
}

// A word problem with both series, two lines and the table, to look at.
TEST_F(Linear5, PictureOfAWordProblem)
{
    // Series 1: distance of a cyclist; series 2: of a walker.
    const int reihe1[][2] = {{0, 600}, {40, 520}, {80, 440}, {120, 360}, {160, 280}};
    // The series come to (0|0), (2|4), (4|8), (6|12), (8|16) and (0|5), (3|6,5), (6|8), (10|10),
    // and the two lines added below match them.
    const int reihe2[][2] = {{0, 500}, {60, 470}, {120, 440}, {200, 400}};
    Taste(Qt::Key_F7);
    for (const auto& p : reihe1) {
        Fixieren(p[0], p[1]);
        Taste(Qt::Key_F7, Qt::ShiftModifier);
    }
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    Taste(Qt::Key_F4);
    for (const auto& p : reihe2) {
        Fixieren(p[0], p[1]);
        Taste(Qt::Key_F7, Qt::ShiftModifier);
    }
    GeradeAnfuegen(1, {0, 0}, {8, 16});
    GeradeAnfuegen(2, {0, 5}, {10, 10});
    Geraden[1].Linie[1].Gezeigt = true;
    Geraden[2].Linie[1].Gezeigt = true;
    ImDialog([](QWidget* d) {
        auto* dlg = qobject_cast<TfrmEingabe5*>(d);
        ASSERT_NE(dlg, nullptr);
        QTest::mouseClick(dlg->grpLinien->Button(1), Qt::LeftButton);  // dashed lines
        QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
    });
    frm->Eingabe->trigger();
    Gehe(200, 400);
    Taste(Qt::Key_F5);
    Taste(Qt::Key_F6);
    frm->pntFkt->Repaint();
    frm->pntBez->Repaint();
    // Five rows come from series 1 and four from series 2.
    EXPECT_EQ(AnzTab, 9);
    const QImage bild = frm->grab().toImage();
    SaveGrab(bild, "Linear5-Textaufgabe");
    EXPECT_EQ(bild.width(), frm->width());
}

TEST_F(Linear5, DraggingMovesTheCursorOverThePlot)
{
    // The press at (120, 420) sets the cursor to (100, 400) and starts a drag.
    QTest::mousePress(frm->pntFkt, Qt::LeftButton, {}, QPoint(120, 420));
    EXPECT_TRUE(frm->Ziehen());
    QTest::mouseMove(frm->pntFkt, QPoint(320, 220));
    // The move to (320, 220) is (300, 200), which gives y = (600 − 200)/20 = 20.
    EXPECT_EQ(CursorX, 300);
    EXPECT_EQ(CursorY, 200);
    EXPECT_EQ(frm->lblFkt->text(), "20,000");
    QTest::mouseMove(frm->pntFkt, QPoint(5, 639));
    // The move to (5, 639) is (-15, 619) in plot terms, clamped to the origin (0, 600).
    EXPECT_EQ(CursorX, 0);
    EXPECT_EQ(CursorY, 600);
    QTest::mouseRelease(frm->pntFkt, Qt::LeftButton, {}, QPoint(5, 639));
    EXPECT_FALSE(frm->Ziehen());
    // After the release, a plain move no longer carries the cursor.
    QTest::mouseMove(frm->pntFkt, QPoint(320, 220));
    EXPECT_EQ(CursorX, 0);
}

TEST_F(Linear5, ReopeningStartsAfresh)
{
    Fixieren(20, 560);
    Fixieren(60, 480);
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    Taste(Qt::Key_F5, Qt::ControlModifier);
    Taste(Qt::Key_F6);
    Taste(Qt::Key_F6, Qt::ShiftModifier);
    GeradeAnfuegen(1, {1, 2}, {3, 6});
    Taste(Qt::Key_F4);
    frm->close();
    // Closing frees the coordinate system and the series, so nothing carries over to the next
    // opening.
    EXPECT_EQ(KoordSys, nullptr);
    EXPECT_EQ(Fkt[1], nullptr);

    // Shown again, the window starts from scratch: series 1 is current, with no fixed points,
    // joins, lines or equations, and the movable switch is back at "ein".
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    EXPECT_EQ(AktFkt, 1);
    EXPECT_EQ(Fkt[1]->Fixiert, 0);
    EXPECT_FALSE(Verbinden[1]);
    EXPECT_FALSE(OrdnerBeweglich);
    EXPECT_EQ(GeradenGesamt(), 0);
    EXPECT_FALSE(FktAnzeige);
    EXPECT_FALSE(frm->lblFktBezeichnung->isVisible());
    EXPECT_EQ(frm->lblFktBezeichnung->text(), " Funktionsgleichungen der Geraden ");
    EXPECT_EQ(Panel(TfrmLinear5::PanelBeweglichAn), "ein");
    EXPECT_EQ(CursorX, 0);
    EXPECT_EQ(CursorY, 600);
}

class DesktopLinear5 : public Linear5 {};

// Opened again maximised, as the start window opens it on a 1024 x 768 screen: the status bar
// stays on the window's bottom edge.
TEST_F(DesktopLinear5, MaximiertMitStatusleisteUnten)
{
    // Skipped on the offscreen platform, because this test needs a real display to open a
    // maximised window.
    if (!AufEchtemBildschirm())
        GTEST_SKIP() << "nur auf einem X-Server (tests/desktop/xsitzung.sh)";
    MaximiertWiederOeffnen(frm, Maximiert, frm->SBar);
}
