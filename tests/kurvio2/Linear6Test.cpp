// The parameter-change window, driven through its scroll bars, its triangle button, the
// equation box and its menu.
#include "Linear6U.h"

#include "Eingabe6U.h"
#include "GlobalU.h"
#include "Help.h"
#include "Koordinaten6U.h"
#include "MaximiertOeffnen.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "PaintBox.h"
#include "Pictures.h"
#include "Recorders.h"
#include "Text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

// Labels and the lettering show a minus as this en dash, while the stored term keeps an ASCII
// hyphen, so expectations build negative numbers from Dash.
const QString Dash = QString(QChar(EnDash));

// One text a canvas drew: its position, the string and the font part of the log line, which still
// starts with "font=" and carries the colour.
struct TText {
    int X, Y;
    QString Text, Font;
};

// The texts a canvas wrote, from its log.
std::vector<TText> Texte(const QStringList& log)
{
    // The greedy text group runs to the last quote followed by ") font=", so texts that contain
    // quotes are kept whole. Log lines that are not TextOut calls are skipped.
    static const QRegularExpression re(QStringLiteral("^TextOut\\((-?\\d+),(-?\\d+),\"(.*)\"\\) (font=\\S+)"));
    std::vector<TText> t;
    for (const QString& l : log) {
        const auto m = re.match(l);
        if (m.hasMatch())
            t.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3), m.captured(4)});
    }
    return t;
}

// Joins the texts in drawing order with no separator, so a fraction drawn as "Dy", "Dx" and two
// numbers reads as "DyDx1,001,00".
QString Zusammen(const std::vector<TText>& t)
{
    QString s;
    for (const TText& x : t)
        s += x.Text;
    return s;
}

TColor Pixel(const PaintBox* box, int x, int y)
{
    return FromQColor(QColor(box->Surface().pixel(x, y)));
}

// Counts the pixels of one colour in a rectangle whose bounds are both inclusive; 330..362 by
// 322..340 tests 33·19 pixels.
int Zaehlen(const PaintBox* box, int x1, int y1, int x2, int y2, TColor farbe)
{
    int n = 0;
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y)
            n += Pixel(box, x, y) == farbe;
    return n;
}

class Linear6 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The two settings dialogs are created only once and then kept for all tests, so their
        // radio groups are put back to the first entry before every test.
        if (!frmEingabe6)
            frmEingabe6 = new TfrmEingabe6;
        if (!frmKoordinaten6)
            frmKoordinaten6 = new TfrmKoordinaten6;
        frmEingabe6->grpFarben->SetItemIndex(0);
        frmEingabe6->grpLinien->SetItemIndex(0);
        SchriftFaktor = 1;
        Maximiert = false;
        frm = new TfrmLinear6;
        Oeffnen();
    }

    // Closing before deleting runs the window's close handling, which the reopen test shows frees
    // Fkt[1] and KoordSys.
    void TearDown() override
    {
        frm->close();
        delete frm;
    }

    // A fatal assertion here only leaves this helper; the test body keeps running unless it checks
    // HasFailure.
    void Oeffnen()
    {
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }

    // Each call is one key press on the scroll bar. With its steps of 1 and 10, Right moves a
    // value by 0,01 and PageUp by 0,10.
    static void Tasten(QScrollBar* s, Qt::Key key, int n = 1)
    {
        for (int i = 0; i < n; ++i)
            QTest::keyClick(s, key);
    }

    // The thumb dragged to a position in one move.
    static void Ziehen(QScrollBar* s, int position)
    {
        // The position is set while the slider counts as held down, as during a real drag, and
        // released afterwards, so one call makes one jump instead of many single steps.
        s->setSliderDown(true);
        s->setSliderPosition(position);
        s->setSliderDown(false);
    }

    // Call this only while the triangle is off; a second click would hide it again and the
    // assertion would fail.
    void DreieckEin()
    {
        QTest::mouseClick(frm->btnDreieck, Qt::LeftButton);
        ASSERT_TRUE(frm->DreieckAnzeige);
    }

    // Both corners in the plot area, start and width as the scroll bars and labels say.
    void DreieckStimmig(const char* wo)
    {
        // The plot area is rows and columns 20 to 620 at 50 pixels per unit, so x and y run from
        // -6 to 6. scrV counts pixels from column 20 and scrDX is the width in pixels, so 50 on
        // scrDX reads as 1,00.
        const auto& e = frm->Dreieck;
        EXPECT_GE(e.AnfangZeile, 20) << wo;
        EXPECT_LE(e.AnfangZeile, 620) << wo;
        EXPECT_GE(e.EndZeile, 20) << wo;
        EXPECT_LE(e.EndZeile, 620) << wo;
        EXPECT_GE(e.AnfangSpalte, 20) << wo;
        EXPECT_LE(e.EndSpalte, 620) << wo;
        EXPECT_EQ(e.AnfangSpalte - 20, frm->scrV->value()) << wo;
        EXPECT_EQ(e.EndSpalte - e.AnfangSpalte, frm->scrDX->value()) << wo;
        EXPECT_EQ(frm->lblV->text(), TfrmLinear6::Zahltext2(e.AnfangX)) << wo;
        EXPECT_EQ(frm->lblX->text(), TfrmLinear6::Zahltext2(frm->scrDX->value() / 50.0f)) << wo;
    }

    std::vector<TText> TabelleTexte()
    {
        // The log lives on this stack frame, so it is detached again before returning and later
        // paints do not write into freed memory.
        QStringList log;
        frm->pntTab->GetCanvas()->Log = &log;
        frm->pntTab->Repaint();
        frm->pntTab->GetCanvas()->Log = nullptr;
        return Texte(log);
    }

    QString AnzeigeText()
    {
        QStringList log;
        frm->pntAnzeige->GetCanvas()->Log = &log;
        frm->pntAnzeige->Repaint();
        frm->pntAnzeige->GetCanvas()->Log = nullptr;
        return Zusammen(Texte(log));
    }

    QString GleichungText()
    {
        QStringList log;
        frm->pntBez->GetCanvas()->Log = &log;
        frm->pntBez->Repaint();
        frm->pntBez->GetCanvas()->Log = nullptr;
        return Zusammen(Texte(log));
    }

    TfrmLinear6* frm = nullptr;
};

TEST_F(Linear6, OpensWithTheLineYEqualsX)
{
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("y = k·x + d"));
    // k and d are (position - 500) / 100, so 600 gives k = 1 and 500 gives d = 0.
    EXPECT_EQ(frm->scrK->value(), 600);
    EXPECT_EQ(frm->scrD->value(), 500);
    EXPECT_EQ(frm->lblK->text(), QStringLiteral("1,00"));
    EXPECT_EQ(frm->lblD->text(), QStringLiteral("0,00"));
    EXPECT_EQ(frm->lblKMin->text(), Dash + QStringLiteral("5,00"));
    EXPECT_EQ(frm->lblDMin->text(), Dash + QStringLiteral("5,00"));
    EXPECT_EQ(Fkt[1]->Term, QStringLiteral("1,00·x"));
    EXPECT_EQ(AktFkt, 1);
    EXPECT_EQ(frm->lblFktBezeichnung->text(), QStringLiteral(" Funktionsgleichung "));
    EXPECT_TRUE(frm->lblFktBezeichnung->isVisible());
    EXPECT_EQ(GleichungText(), QStringLiteral("y = 1,00·x"));

    EXPECT_FALSE(frm->DreieckAnzeige);
    EXPECT_FALSE(TabAnzeige);
    EXPECT_FALSE(frm->pnlAnzeige->isVisible());
    EXPECT_FALSE(frm->scrDX->isVisible());
    EXPECT_FALSE(frm->scrV->isVisible());
    EXPECT_FALSE(frm->lblV->isVisible());
    EXPECT_EQ(frm->btnDreieck->text(), QStringLiteral("anzeigen"));
    EXPECT_FALSE(frm->btnDreieck->isChecked());
    EXPECT_EQ(frm->Gerade.LinksSpalte, 20);
    EXPECT_EQ(frm->Gerade.RechtsSpalte, 620);

    // 50 pixels per unit, y = x through the origin.
    EXPECT_EQ(Pixel(frm->pntFkt, 430, 210), Farben[1]);
    EXPECT_EQ(Pixel(frm->pntFkt, 220, 420), Farben[1]);
}

TEST_F(Linear6, HasNoControlCommandsKeysOrMouse)
{
    // The window offers no program-control menu. Its function keys, arrows and mouse clicks on the
    // plot and the table must leave the table, the plot, k and the current function as they were.
    for (QAction* a : frm->MainMenu->actions())
        EXPECT_NE(a->text(), QStringLiteral("&Programmsteuerung"));
    EXPECT_EQ(frm->Eingabe->text(), QStringLiteral("&Funktion"));
    for (Qt::Key k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_Left, Qt::Key_Right})
        QTest::keyClick(frm, k);
    QTest::keyClick(frm, Qt::Key_F7, Qt::ShiftModifier);
    QTest::mouseClick(frm->pntFkt, Qt::LeftButton, {}, QPoint(400, 300));
    QTest::mouseClick(frm->pntFkt, Qt::RightButton, {}, QPoint(400, 300));
    QTest::mouseClick(frm->pntTab, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(TabAnzeige);
    EXPECT_TRUE(FktAnzeige);
    EXPECT_EQ(frm->scrK->value(), 600);
    EXPECT_EQ(AktFkt, 1);
}

TEST_F(Linear6, SlopeAndInterceptFollowTheirScrollBars)
{
    Tasten(frm->scrK, Qt::Key_Home);
    EXPECT_FLOAT_EQ(Fkt[1]->K, -5);
    EXPECT_EQ(frm->lblK->text(), Dash + QStringLiteral("5,00"));
    Tasten(frm->scrK, Qt::Key_End);
    EXPECT_EQ(frm->lblK->text(), QStringLiteral("5,00"));
    EXPECT_EQ(Fkt[1]->Term, QStringLiteral("5,00·x"));

    Tasten(frm->scrK, Qt::Key_Home);
    // 35 page steps of 10 from 0 give 350, which is k = -1,50.
    Tasten(frm->scrK, Qt::Key_PageUp, 35);
    EXPECT_EQ(frm->scrK->value(), 350);
    EXPECT_EQ(frm->lblK->text(), Dash + QStringLiteral("1,50"));
    EXPECT_EQ(Fkt[1]->Term, QStringLiteral("-1,50·x"));
    // PageDown subtracts: 500 - 200 = 300 gives d = -2,00. The next Right step gives 301, which is
    // -1,99.
    Tasten(frm->scrD, Qt::Key_PageDown, 20);
    EXPECT_EQ(frm->lblD->text(), Dash + QStringLiteral("2,00"));
    EXPECT_EQ(Fkt[1]->Term, QStringLiteral("-1,50·x ") + Dash + QStringLiteral(" 2,00"));
    // The lettering shows the minus of k as a dash as well.
    EXPECT_EQ(GleichungText(), QStringLiteral("y = ") + Dash + QStringLiteral("1,50·x ") + Dash + QStringLiteral(" 2,00"));
    Tasten(frm->scrD, Qt::Key_Right);
    EXPECT_EQ(Fkt[1]->Term, QStringLiteral("-1,50·x ") + Dash + QStringLiteral(" 1,99"));

    // 350 + 200 = 550 gives k 0,50, and 301 + 300 = 601 gives d 1,01.
    Tasten(frm->scrK, Qt::Key_PageUp, 20);
    Tasten(frm->scrD, Qt::Key_PageUp, 30);
    EXPECT_EQ(Fkt[1]->Term, QStringLiteral("0,50·x + 1,01"));

    // Without the triangle d runs over its whole range.
    Tasten(frm->scrD, Qt::Key_Home);
    EXPECT_EQ(frm->lblD->text(), Dash + QStringLiteral("5,00"));
    Tasten(frm->scrD, Qt::Key_End);
    EXPECT_EQ(frm->lblD->text(), QStringLiteral("5,00"));
    EXPECT_EQ(frm->LetzteDPosition, 1000);
}

TEST_F(Linear6, TriangleOverOneUnitWithTableAndReadOut)
{
    DreieckEin();
    const auto& e = frm->Dreieck;
    // Start (0, 0) is at column and row 320. The end is one unit (50 pixels) to the right and,
    // with k = 1, one unit up at row 270.
    EXPECT_EQ(e.AnfangSpalte, 320);
    EXPECT_EQ(e.AnfangZeile, 320);
    EXPECT_EQ(e.EndSpalte, 370);
    EXPECT_EQ(e.EndZeile, 270);
    EXPECT_EQ(frm->btnDreieck->text(), QStringLiteral("nicht anzeigen"));
    EXPECT_TRUE(frm->btnDreieck->isChecked());
    EXPECT_TRUE(TabAnzeige);
    EXPECT_TRUE(frm->pnlAnzeige->isVisible());
    EXPECT_TRUE(frm->scrDX->isVisible());
    EXPECT_TRUE(frm->lblXMax->isVisible());
    EXPECT_TRUE(frm->scrV->isVisible());
    EXPECT_EQ(frm->lblX->text(), QStringLiteral("1,00"));
    EXPECT_EQ(frm->lblV->text(), QStringLiteral("0,00"));
    // The start bar covers the whole plot width, so its lowest value 0 is column 20, which is -6.
    EXPECT_EQ(frm->lblVMin->text(), Dash + QStringLiteral("6,00"));

    // Legs in red, the horizontal one on the x axis, crosses in the line's colour.
    EXPECT_EQ(Pixel(frm->pntFkt, 345, 320), clRed);
    EXPECT_EQ(Pixel(frm->pntFkt, 370, 295), clRed);
    EXPECT_EQ(Pixel(frm->pntFkt, 375, 270), Farben[1]);
    EXPECT_EQ(Pixel(frm->pntFkt, 315, 320), Farben[1]);
    // Δx below the horizontal leg of a rising line.
    EXPECT_GT(Zaehlen(frm->pntFkt, 330, 322, 362, 340, clRed), 0);
    EXPECT_EQ(Zaehlen(frm->pntFkt, 330, 300, 362, 318, clRed), 0);
    SaveGrab(frm->grab().toImage(), QStringLiteral("Linear6-Dreieck"));

    // Texts at y below 25 are treated as headings; the rest are the six table numbers. The eighth
    // text sits at x 290 and the seventh at (20, 38) in red.
    const auto t = TabelleTexte();
    QStringList zahlen;
    for (const TText& x : t)
        if (x.Y >= 25)
            zahlen << x.Text;
    EXPECT_EQ(zahlen, QStringList({"0,00", "0,00", "1,00", "1,00", "1,00", "1,00"}));
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[6].X, 20);
    EXPECT_EQ(t[6].Y, 38);
    EXPECT_TRUE(t[6].Font.contains(QStringLiteral("#ff0000"))) << t[6].Font.toStdString();
    EXPECT_EQ(t[7].X, 290);

    EXPECT_EQ(AnzeigeText(), QStringLiteral("k =DyDx=1,001,00= 1,00"));
    // The second fraction bar ends at 23 + 155 for a rising line.
    EXPECT_EQ(Pixel(frm->pntAnzeige, 170, 26), clBlack);
    EXPECT_EQ(Pixel(frm->pntAnzeige, 182, 26), clWhite);
}

TEST_F(Linear6, FallingLineLabelsAboveAndWiderReadOut)
{
    // 20 page steps down from 600 give 400, so k = -1. The triangle ends one unit down at row 370,
    // and the Δx label moves above the leg.
    Tasten(frm->scrK, Qt::Key_PageDown, 20);
    ASSERT_FLOAT_EQ(Fkt[1]->K, -1);
    DreieckEin();
    EXPECT_EQ(frm->Dreieck.EndSpalte, 370);
    EXPECT_EQ(frm->Dreieck.EndZeile, 370);
    EXPECT_GT(Zaehlen(frm->pntFkt, 330, 300, 362, 318, clRed), 0);
    EXPECT_EQ(Zaehlen(frm->pntFkt, 330, 322, 362, 340, clRed), 0);
    EXPECT_EQ(AnzeigeText(), QStringLiteral("k =DyDx=") + Dash + QStringLiteral("1,001,00= ") + Dash +
                                 QStringLiteral("1,00"));
    // With a minus sign in front of the numbers the bar is longer, so column 182 is now black.
    EXPECT_EQ(Pixel(frm->pntAnzeige, 182, 26), clBlack);
    SaveGrab(frm->grab().toImage(), QStringLiteral("Linear6-Fallend"));
}

TEST_F(Linear6, InterceptMarkedInGreenOnlyWithTheTriangle)
{
    // 500 + 200 = 700 gives d = 2. Without the triangle, no green may appear on the y axis.
    Tasten(frm->scrD, Qt::Key_PageUp, 20);  // d = 2
    EXPECT_EQ(Zaehlen(frm->pntFkt, 319, 221, 321, 318, clGreen), 0);
    DreieckEin();
    // From the origin up to row 300 - 2·50 + 20.
    EXPECT_EQ(Pixel(frm->pntFkt, 320, 250), clGreen);
    EXPECT_EQ(Pixel(frm->pntFkt, 321, 300), clGreen);
    EXPECT_GT(Zaehlen(frm->pntFkt, 300, 255, 318, 285, clGreen), 0);  // "d" left of the axis
    SaveGrab(frm->grab().toImage(), QStringLiteral("Linear6-D"));
    Tasten(frm->scrD, Qt::Key_PageDown, 20);
    EXPECT_EQ(Zaehlen(frm->pntFkt, 300, 221, 318, 318, clGreen), 0);
}

// A change of d that would put a corner outside the plot area is undone at once.
TEST_F(Linear6, RefusesAnInterceptThatPushesACornerOut)
{
    struct Fall {
        int k, anfang, d;
        bool angenommen;
    };
    // Worked cases for k 2: start 0 and d 4,5 put the end at y = 2 + 4,5 = 6,5, past 6; d 4 gives
    // exactly 6, row 20. Start -1 and d -4,5 put the start at y = -6,5. For k -2 the mirrored
    // cases apply.
    const Fall faelle[] = {
        {700, 300, 950, false},  // k 2: the end above the top
        {700, 300, 900, true},   // ... exactly on the top edge
        {700, 250, 50, false},   // start at -1: below the bottom
        {700, 300, 50, true},
        {300, 300, 50, false},   // k -2: the end of a falling line below the bottom
        {300, 300, 100, true},
        {300, 250, 950, false},  // start at -1 of a falling line above the top
        {300, 300, 950, true},
    };
    for (const Fall& f : faelle) {
        // Every case reopens the window so that it starts again from k 1 and d 0 with the triangle
        // off, as DreieckEin needs.
        frm->close();
        Oeffnen();
        Ziehen(frm->scrK, f.k);
        DreieckEin();
        Ziehen(frm->scrV, f.anfang);
        const auto vorher = frm->Dreieck;
        const QString wo = QStringLiteral("k %1, start %2, d %3").arg(f.k).arg(f.anfang).arg(f.d);
        Ziehen(frm->scrD, f.d);
        if (f.angenommen) {
            EXPECT_EQ(frm->scrD->value(), f.d) << wo.toStdString();
            EXPECT_EQ(frm->LetzteDPosition, f.d) << wo.toStdString();
        } else {
            // A refused position goes back to the one before the drag, 500. D, the label, the term
            // and the triangle's rows then keep their old values.
            EXPECT_EQ(frm->scrD->value(), 500) << wo.toStdString();
            EXPECT_FLOAT_EQ(Fkt[1]->D, 0) << wo.toStdString();
            EXPECT_EQ(frm->lblD->text(), QStringLiteral("0,00")) << wo.toStdString();
            // A positive d would show as " + " in the term, so no plus sign means d stayed
            // unchanged.
            EXPECT_FALSE(Fkt[1]->Term.contains(u'+')) << wo.toStdString();
            EXPECT_EQ(frm->Dreieck.AnfangZeile, vorher.AnfangZeile) << wo.toStdString();
            EXPECT_EQ(frm->Dreieck.EndZeile, vorher.EndZeile) << wo.toStdString();
            EXPECT_FLOAT_EQ(frm->Dreieck.EndeY, vorher.EndeY) << wo.toStdString();
        }
        DreieckStimmig(wo.toUtf8().constData());
    }
}

TEST_F(Linear6, InterceptStepsStopAtTheLastFittingValue)
{
    Tasten(frm->scrK, Qt::Key_PageUp, 10);  // k 2
    DreieckEin();
    // 45 page steps would reach 950, but with k 2 and the triangle from 0 to 1 the end reaches y =
    // 6 at d = 4 (position 900). The next single step would go past 6 and is refused.
    Tasten(frm->scrD, Qt::Key_PageUp, 45);
    EXPECT_EQ(frm->scrD->value(), 900);
    EXPECT_EQ(frm->lblD->text(), QStringLiteral("4,00"));
    EXPECT_EQ(frm->Dreieck.EndZeile, 20);
    Tasten(frm->scrD, Qt::Key_Right);
    EXPECT_EQ(frm->scrD->value(), 900);
}

TEST_F(Linear6, StartAndWidthStayOnTheVisibleLine)
{
    // With d 0 and k 2, |2x| stays within 6 only for x from -3 to 3. That is scrV 150 on the left,
    // and 2 at the right end because the triangle is one unit wide.
    Tasten(frm->scrK, Qt::Key_PageUp, 10);  // k 2: visible from -3 to 3
    DreieckEin();
    Tasten(frm->scrV, Qt::Key_Home);
    EXPECT_EQ(frm->lblV->text(), Dash + QStringLiteral("3,00"));
    EXPECT_EQ(frm->scrV->value(), 150);
    Tasten(frm->scrV, Qt::Key_End);
    EXPECT_EQ(frm->lblV->text(), QStringLiteral("2,00"));
    DreieckStimmig("k 2");

    Tasten(frm->scrK, Qt::Key_PageDown, 10);  // k 1
    // Back at k 1, position 400 is column 420, x = 2. Width 200 (4 units) then ends at x 6, the
    // right edge.
    Ziehen(frm->scrV, 400);
    EXPECT_EQ(frm->lblV->text(), QStringLiteral("2,00"));
    Tasten(frm->scrDX, Qt::Key_End);
    EXPECT_EQ(frm->scrDX->value(), 200);
    EXPECT_EQ(frm->lblX->text(), QStringLiteral("4,00"));
    DreieckStimmig("k 1");

    // After both extremes and k 0, the horizontal line spans the whole plot width again.
    Tasten(frm->scrK, Qt::Key_End);
    Tasten(frm->scrK, Qt::Key_Home);
    Ziehen(frm->scrK, 500);
    EXPECT_EQ(frm->Gerade.LinksSpalte, 20);
    EXPECT_EQ(frm->Gerade.RechtsSpalte, 620);
}

// After a change of k the triangle is pulled back onto the visible part of the line,
// for rising and falling lines alike.
TEST_F(Linear6, SteeperLinePullsTheTriangleIn)
{
    DreieckEin();
    // At k 1 the whole range from -6 is visible. At k 2 the start is pulled to -3, where y = -6 is
    // the bottom row 620.
    Tasten(frm->scrV, Qt::Key_Home);
    ASSERT_EQ(frm->lblV->text(), Dash + QStringLiteral("6,00"));
    Tasten(frm->scrK, Qt::Key_PageUp, 10);  // k 2
    EXPECT_EQ(frm->lblV->text(), Dash + QStringLiteral("3,00"));
    EXPECT_EQ(frm->Dreieck.AnfangZeile, 620);
    DreieckStimmig("rising, start at the left");

    Tasten(frm->scrK, Qt::Key_PageDown, 10);
    Tasten(frm->scrK, Qt::Key_PageDown, 20);  // k -1
    Tasten(frm->scrV, Qt::Key_Home);
    ASSERT_EQ(frm->lblV->text(), Dash + QStringLiteral("6,00"));
    // At k -2 the start at -3 lies on y = 6, the top row 20.
    Tasten(frm->scrK, Qt::Key_PageDown, 10);  // k -2
    EXPECT_EQ(frm->lblV->text(), Dash + QStringLiteral("3,00"));
    EXPECT_EQ(frm->Dreieck.AnfangZeile, 20);
    DreieckStimmig("falling, start at the left");

    // Width shrinks first, then the start moves left.
    Tasten(frm->scrK, Qt::Key_PageUp, 30);  // k 1
    // Start 2 with width 4 ends at 6. At k 2 the visible part ends at 3, so the width drops to 1
    // while the start stays. At k 3 the visible part ends at 2, so the start moves to 1.
    Ziehen(frm->scrV, 400);
    Ziehen(frm->scrDX, 200);
    Tasten(frm->scrK, Qt::Key_PageUp, 10);  // k 2: visible up to 3
    EXPECT_EQ(frm->lblX->text(), QStringLiteral("1,00"));
    EXPECT_EQ(frm->lblV->text(), QStringLiteral("2,00"));
    Tasten(frm->scrK, Qt::Key_PageUp, 10);  // k 3: up to 2
    EXPECT_EQ(frm->lblX->text(), QStringLiteral("1,00"));
    EXPECT_EQ(frm->lblV->text(), QStringLiteral("1,00"));
    EXPECT_EQ(frm->Dreieck.EndZeile, 20);
    DreieckStimmig("rising, end at the right");
}

TEST_F(Linear6, TriangleSwitchedOnFitsTheVisibleLine)
{
    Tasten(frm->scrK, Qt::Key_End);
    // For y = 5x + 5, -6 ≤ 5x + 5 ≤ 6 gives -2,2 ≤ x ≤ 0,2.
    Tasten(frm->scrD, Qt::Key_End);  // y = 5x + 5: visible from -2,2 to 0,2
    DreieckEin();
    // A width of 1 ending at 0,2 starts at -0,8, which is position (6 - 0,8)·50 = 260. The start
    // lies at y = 1 (row 270) and the end at y = 6 (row 20).
    EXPECT_EQ(frm->lblX->text(), QStringLiteral("1,00"));
    EXPECT_EQ(frm->lblV->text(), Dash + QStringLiteral("0,80"));
    EXPECT_EQ(frm->scrV->value(), 260);
    EXPECT_EQ(frm->Dreieck.EndZeile, 20);
    EXPECT_EQ(frm->Dreieck.AnfangZeile, 270);
    DreieckStimmig("switched on");

    // The visible part follows d as well: y = 2x + 2 is visible from -4 to 2.
    QTest::mouseClick(frm->btnDreieck, Qt::LeftButton);
    EXPECT_FALSE(frm->pnlAnzeige->isVisible());
    // Positions 700 give k 2 and d 2. Then -6 ≤ 2x + 2 ≤ 6 gives -4 ≤ x ≤ 2, so the start can go
    // no higher than 1.
    Ziehen(frm->scrK, 700);
    Ziehen(frm->scrD, 700);
    DreieckEin();
    Tasten(frm->scrV, Qt::Key_End);
    EXPECT_EQ(frm->lblV->text(), QStringLiteral("1,00"));
    Tasten(frm->scrV, Qt::Key_Home);
    EXPECT_EQ(frm->lblV->text(), Dash + QStringLiteral("4,00"));
    DreieckStimmig("after d");
}

// Whatever the learner does, the triangle stays in the plot area and its labels, table
// and scroll bars agree.
TEST_F(Linear6, RandomWorkKeepsTheTriangleConsistent)
{
    DreieckEin();
    // A fixed seed makes the 400 steps the same on every run, so a failing step number can be
    // replayed.
    std::mt19937 zufall(6);
    QScrollBar* schieber[] = {frm->scrK, frm->scrD, frm->scrDX, frm->scrV};
    const Qt::Key tasten[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    for (int i = 0; i < 400; ++i) {
        QScrollBar* s = schieber[zufall() % 4];
        // About a third of the steps jump to a uniform position in the bar's whole range; the rest
        // press one key.
        if (zufall() % 3 == 0)
            Ziehen(s, s->minimum() + int(zufall() % unsigned(s->maximum() - s->minimum() + 1)));
        else
            Tasten(s, tasten[zufall() % 6]);
        const QString wo = QStringLiteral("step %1: k %2, d %3").arg(i).arg(Fkt[1]->K).arg(Fkt[1]->D);
        DreieckStimmig(wo.toUtf8().constData());
        EXPECT_EQ(frm->lblK->text(), TfrmLinear6::Zahltext2(Fkt[1]->K));
        EXPECT_EQ(frm->lblD->text(), TfrmLinear6::Zahltext2(Fkt[1]->D));
        // Stops at the first broken step so that one fault does not flood the output with hundreds
        // of failures.
        if (HasFailure())
            break;
    }
}

TEST_F(Linear6, RightClickSwitchesEquationAndTerm)
{
    // A left click leaves the lettering alone; each right click switches between equation and
    // term, and the term form starts with "y(x) =".
    QTest::mouseClick(frm->pntBez, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_TRUE(GleichungAnzeige);
    QTest::mouseClick(frm->pntBez, Qt::RightButton, {}, QPoint(50, 10));
    EXPECT_FALSE(GleichungAnzeige);
    EXPECT_EQ(frm->lblFktBezeichnung->text(), QStringLiteral(" Funktionsterm "));
    EXPECT_EQ(GleichungText(), QStringLiteral("y(x) = 1,00·x"));
    QTest::mouseClick(frm->pntBez, Qt::RightButton, {}, QPoint(50, 10));
    EXPECT_EQ(frm->lblFktBezeichnung->text(), QStringLiteral(" Funktionsgleichung "));
}

TEST_F(Linear6, ReopensWithoutTriangle)
{
    DreieckEin();
    Tasten(frm->scrK, Qt::Key_PageUp, 5);
    // Closing frees the function and the coordinate system. Reopening must hide the triangle again
    // and reset k, the line width and the colour, even though they were changed here.
    LinienStaerke = 3;
    frm->close();
    EXPECT_EQ(Fkt[1], nullptr);
    EXPECT_EQ(KoordSys, nullptr);
    Oeffnen();
    EXPECT_FALSE(frm->DreieckAnzeige);
    EXPECT_FALSE(frm->pnlAnzeige->isVisible());
    EXPECT_FALSE(frm->scrDX->isVisible());
    EXPECT_FALSE(frm->scrV->isVisible());
    EXPECT_EQ(frm->btnDreieck->text(), QStringLiteral("anzeigen"));
    EXPECT_EQ(frm->scrK->value(), 600);
    EXPECT_EQ(LinienStaerke, 1);
    EXPECT_EQ(Fkt[1]->Farbe, Farben[1]);
}

TEST_F(Linear6, BlackAndThickFromTheSettingsDialog)
{
    DreieckEin();
    // The callback clicks the dialog's buttons. It is handed over before the menu action that
    // opens the dialog is triggered.
    ImDialog([](QWidget*) {
        QTest::mouseClick(frmEingabe6->grpFarben->Button(1), Qt::LeftButton);
        QTest::mouseClick(frmEingabe6->grpLinien->Button(2), Qt::LeftButton);
        QTest::mouseClick(frmEingabe6->btnAbbrechen, Qt::LeftButton);
    });
    frm->Eingabe->trigger();
    EXPECT_EQ(Fkt[1]->Farbe, clBlack);
    EXPECT_EQ(LinienStaerke, 3);
    EXPECT_EQ(Pixel(frm->pntFkt, 430, 210), clBlack);
    // With line width 3, the column next to the line point (430, 210) is black too.
    EXPECT_EQ(Pixel(frm->pntFkt, 431, 210), clBlack);  // three pixels wide
    // The lettering in the strip 345 × 25 must hold no pixel of the old colour and at least one
    // black one.
    EXPECT_EQ(Zaehlen(frm->pntBez, 0, 0, 344, 24, Farben[1]), 0);
    EXPECT_GT(Zaehlen(frm->pntBez, 0, 0, 344, 24, clBlack), 0);
    const auto t = TabelleTexte();
    ASSERT_EQ(t.size(), 8u);
    EXPECT_TRUE(t[2].Font.contains(QStringLiteral("#000000"))) << t[2].Font.toStdString();
    SaveGrab(frm->grab().toImage(), QStringLiteral("Linear6-Schwarz"));
    // Legs two pixels wide.
    EXPECT_EQ(Zaehlen(frm->pntFkt, 333, 316, 333, 324, clRed), 2);
}

TEST_F(Linear6, GridDialogRepaintsOnlyAfterOk)
{
    // Grid points lie every 50 pixels from 20, so (70, 70) is one.
    ASSERT_EQ(Pixel(frm->pntFkt, 70, 70), clBlack);  // a grid point
    ImDialog([](QWidget*) {
        QTest::mouseClick(frmKoordinaten6->grpRaster->Button(2), Qt::LeftButton);
        QTest::mouseClick(frmKoordinaten6->btnAbbrechen, Qt::LeftButton);
    });
    frm->Koordinatensystem->trigger();
    // Raster keeps 'P' and the picture stays unchanged here.
    EXPECT_EQ(KoordSys->Raster, 'P');
    EXPECT_EQ(Pixel(frm->pntFkt, 70, 70), clBlack);

    // KoordOk is cleared first to show that OK in this dialog sets only Koordinaten6Ok. The grey
    // at (70, 100) lies on a grid line between two grid points.
    KoordOk = false;
    ImDialog([](QWidget*) {
        QTest::mouseClick(frmKoordinaten6->grpRaster->Button(1), Qt::LeftButton);
        QTest::mouseClick(frmKoordinaten6->btnOk, Qt::LeftButton);
    });
    frm->Koordinatensystem->trigger();
    EXPECT_EQ(KoordSys->Raster, 'L');
    EXPECT_TRUE(Koordinaten6Ok);
    EXPECT_FALSE(KoordOk);
    EXPECT_EQ(Pixel(frm->pntFkt, 70, 100), RGB(128, 128, 128));
}

TEST_F(Linear6, HelpAndCoordinateSystemPicture)
{
    std::vector<int> kontexte;
    // The hook records the help context of each request. The old hook is restored before the
    // assertion, so a failure does not leave it installed.
    const HelpHook alt = SetHelpHook([&](const QString&, int k) { kontexte.push_back(k); });
    frm->Hilfe->trigger();
    QTest::keyClick(frm, Qt::Key_F1);
    SetHelpHook(alt);
    EXPECT_EQ(kontexte, std::vector<int>({600, 600}));

    // Saving the coordinate system puts it on the clipboard, even when the dialog is
    // cancelled.
    QApplication::clipboard()->clear();
    // The hook stands in for the save dialog and returns an empty name, as a cancel would. The 640
    // × 640 image is the 600-pixel plot with its 20-pixel margins.
    const SavePictureDialogHook altSpeichern =
        SetSavePictureDialogHook([](QWidget*, const QString&, const QString&) { return QString(); });
    frm->Bitmap2->trigger();
    SetSavePictureDialogHook(altSpeichern);
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(640, 640));
}

// A separate fixture name lets the tests that need a real screen be selected or left out by
// filter.
class DesktopLinear6 : public Linear6 {};

// Opened again maximised, as the start window opens it on a 1024 x 768 screen. The window has
// no status bar: its client area fills the window.
TEST_F(DesktopLinear6, MaximiertFuelltDieKlientflaeche)
{
    // Without a real display server, maximising cannot be checked, so the test is skipped rather
    // than failed.
    if (!AufEchtemBildschirm())
        GTEST_SKIP() << "nur auf einem X-Server (tests/desktop/xsitzung.sh)";
    MaximiertWiederOeffnen(frm, Maximiert, frm->Client);
}

}  // namespace
