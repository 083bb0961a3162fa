// The exercise window of the speed, homogeneous and inhomogeneous parts, driven as a
// learner drives it: keys, mouse and menu shortcuts on the shown window.
#include "Linear1U.h"

#include "AchtGeraden.h"
#include "Bildschirm.h"
#include "EinfuegenU.h"
#include "Eingabe2U.h"
#include "GlobalU.h"
#include "Help.h"
#include "Jpeg.h"
#include "KoordinatenU.h"
#include "OCursorU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
#include "PaintBox.h"
#include "Pause.h"
#include "Pictures.h"
#include "Recorders.h"
#include "StatusBar.h"
#include "Text.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The window writes minus signs as an en dash, so expected readouts are built with this string.
const QString Dash = QString(QChar(EnDash));

class Linear1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialogs the window opens are created before the window itself.
        Linear1DialogeAnlegen();
        // SchriftFaktor and Maximiert are globals, so they are reset here to stop earlier tests
        // from changing sizes or the maximised state.
        SchriftFaktor = 1;
        Maximiert = false;
        // Pause counts start from zero, so the guide-line tests can check the exact total wait.
        ResetPauseStats();
        frm = new TfrmLinear1;
    }

    void TearDown() override
    {
        frm->close();
        delete frm;
    }

    void Oeffnen(int teil)
    {
        // Teil must be set before show(), because the window picks its mode (title, origin, scale)
        // from Teil when it opens.
        Teil = teil;
        frm->show();
        // The window must be active, because Taste sends keys to it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }

    // A function as the input dialog's OK leaves it.
    void Funktion(int nr, float k, float d = 0)
    {
        // Fkt[nr] is filled as the input dialog's OK would fill it. The term uses German notation:
        // 0.5 gives "0,5·x" and -2 gives "–2·x" with an en dash. D does not appear in the term.
        Fkt[nr]->Aktiv = true;
        Fkt[nr]->K = k;
        Fkt[nr]->D = d;
        Fkt[nr]->Term = QString::number(k).replace(u'.', u',').replace(u'-', EnDash) + QStringLiteral("·x");
        Fkt[nr]->Geaendert = true;
    }

    // What the window does after the input dialog's OK, with function akt current.
    void Uebernehmen(int akt)
    {
        AktFkt = std::uint8_t(akt);
        AktFktAktiv = Fkt[akt]->Aktiv;
        EingabeBeendet = true;
        // FunktionenUebernehmen treats functions with Geaendert set as changed; these are the ones
        // that lose their points.
        frm->FunktionenUebernehmen();
        // Geaendert is cleared afterwards, so a later call sees these functions as unchanged and
        // keeps their fixed points and table rows.
        for (int i = 1; i <= MaxFkt; ++i)
            Fkt[i]->Geaendert = false;
    }

    // After a dialog the learner works in the window again (the headless platform does not
    // give it back the keyboard by itself).
    void WiederAktiv()
    {
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }

    // keyClick on the window reaches the widget that has focus, which lets menu shortcuts such as
    // F3 and Shift+F7 fire.
    void Taste(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(frm, key, m); }
    void TasteN(Qt::Key key, int n)
    {
        for (int i = 0; i < n; ++i)
            Taste(key);
    }

    // The cursor to column c by cursor keys (step 1).
    void Spalte(int c)
    {
        // Precondition: the cursor step must be 1. With a larger step, a column off the step grid
        // would never be reached exactly, and the two loops would keep alternating.
        while (CursorX < c)
            Taste(Qt::Key_Right);
        while (CursorX > c)
            Taste(Qt::Key_Left);
    }

    // Coordinates are in the plot box's own image. A graph sample at column j and row r appears at
    // box pixel (j + 20, r + 20), as the tests below use.
    TColor Pixel(int x, int y) const { return FromQColor(QColor(frm->pntFkt->Surface().pixel(x, y))); }
    // Pixels of colour c in the box rectangle x1..x2, y1..y2 (inclusive).
    int Zaehlen(TColor c, int x1, int y1, int x2, int y2) const
    {
        int n = 0;
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y)
                n += Pixel(x, y) == c;
        return n;
    }
    QString Panel(int i) const { return frm->SBar->PanelText(i); }

    TfrmLinear1* frm = nullptr;
};

// ---------------------------------------------------------------------------------------
// Set-up, sampling, drawing

TEST_F(Linear1, OpeningSetsUpTheModeWithOnlyTheCoordinateSystem)
{
    const struct {
        int teil;
        const char* caption;
        int kontext;
        char ursprung;
        int x0, y0, pixelX, yMax;
        const char* argTxt;
        const char* fktTxt;
    } faelle[] = {
        {1, "Geschwindigkeit", 100, 'L', 0, 600, 40, 750, "Argument (t)", "Funktionswert (s)"},
        {2, "Homogene lineare Funktionen", 200, 'M', 300, 300, 20, 15, "Argument (x)", "Funktionswert (y)"},
        {3, "Inhomogene lineare Funktionen", 300, 'M', 300, 300, 20, 15, "Argument (x)", "Funktionswert (y)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.teil);
        // Each case opens the same window object with a different Teil. Teil 1 puts the origin at
        // (0, 600) with 40 pixels per unit and YMax 750; Teils 2 and 3 centre it at (300, 300)
        // with 20 pixels per unit and YMax 15.
        Oeffnen(f.teil);
        EXPECT_EQ(frm->windowTitle(), QString::fromUtf8(f.caption));
        EXPECT_EQ(frm->HelpContext, f.kontext);
        ASSERT_NE(KoordSys, nullptr);
        EXPECT_EQ(KoordSys->Ursprung, f.ursprung);
        EXPECT_EQ(X0, f.x0);
        EXPECT_EQ(Y0, f.y0);
        EXPECT_EQ(KoordSys->PixelX, f.pixelX);
        EXPECT_EQ(YMax, f.yMax);
        EXPECT_EQ(frm->lblArgTxt->text(), QString::fromUtf8(f.argTxt));
        EXPECT_EQ(frm->lblFktTxt->text(), QString::fromUtf8(f.fktTxt));
        EXPECT_TRUE(frm->lblArg->text().isEmpty());
        EXPECT_TRUE(frm->lblFkt->text().isEmpty());
        EXPECT_EQ(AktFkt, 0);
        // The cursor starts on the origin, as no function is current yet (AktFkt 0).
        EXPECT_EQ(CursorX, f.x0);
        EXPECT_EQ(CursorY, f.y0);
        // Sixteen status-bar panels: 0..7 hold the function names and are empty before any input;
        // 9 holds the step, 11 the fix mark, 13 the guide-line switch and 14 the reading
        // direction.
        const QStringList panels = {"", "", "", "", "", "", "", "", "Cursor", "1pt", "Punkt", "", "Ordner", "",
                                    "Arg => Fkt", ""};
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(Panel(i), panels[i]) << "panel " << i;

        // The plot box shows the coordinate system and nothing else.
        QImage bild(640, 640, QImage::Format_RGB32);
        bild.fill(Qt::white);
        Canvas c(&bild);
        KoordSys->Zeichnen(&c);
        EXPECT_EQ(frm->pntFkt->Surface(), bild);
        // Closing between cases lets the next Oeffnen run the window's opening set-up again.
        frm->close();
    }
}

TEST_F(Linear1, MenuItemsCarryTheirCaptionsAndShortcuts)
{
    const struct {
        QAction* item;
        const char* caption;
        const char* shortcut;
    } items[] = {
        {frm->menSchliessen, "Schließen", ""},
        {frm->Zwischenablage1, "&Ganzes Formular", ""},
        {frm->Zwischenablage2, "&Koordinatensystem", ""},
        {frm->Bitmap1, "&Ganzes Formular", ""},
        {frm->Bitmap2, "&Koordinatensystem", ""},
        {frm->Drucken, "Drucken", ""},
        {frm->Koordinatensystem, "&Koordinatensystem", ""},
        {frm->Eingabe, "&Funktionen", ""},
        {frm->CursorMenu, "&Cursorschritt: Punkt/Einheit", "F2"},
        {frm->Punkt, "&Punkte: Fixieren/Löschen", "F3"},
        {frm->FktWechsel, "&Wechsel der Funktionen", "F4"},
        {frm->Ordner1, "&ein/aus", "F5"},
        {frm->Ordner2, "&Arg => Fkt/Fkt => Arg", "Shift+F5"},
        {frm->Funktionen1, "&ein/aus", "F6"},
        {frm->Funktionen2, "&Gleichung/Term", "Shift+F6"},
        {frm->Tabelle1, "&ein/aus", "F7"},
        {frm->Tabelle2, "&anhängen/löschen", "Shift+F7"},
        {frm->Tabelle3, "ein&fügen/löschen", "Ctrl+F7"},
        {frm->Hilfe, "&Hilfe", ""},
    };
    for (const auto& i : items) {
        SCOPED_TRACE(i.caption);
        EXPECT_EQ(i.item->text(), QString::fromUtf8(i.caption));
        // PortableText gives "Shift+F5" and "Ctrl+F7" in the same form on every platform, and an
        // empty string for items without a shortcut.
        EXPECT_EQ(i.item->shortcut().toString(QKeySequence::PortableText), QString::fromUtf8(i.shortcut));
    }
    const struct {
        QMenu* menu;
        const char* caption;
    } menus[] = {
        {frm->Formular, "F&ormular"},       {frm->Zwischenablage, "&Zwischenablage"},
        {frm->Bitmap, "&Bitmap (*.JPG)"},   {frm->Steuerung, "&Programmsteuerung"},
        {frm->Ordner, "&Ordnerlinien"},     {frm->Funktionen, "&Anzeige der Funktionen"},
        {frm->Tabelle, "&Tabelle"},
    };
    for (const auto& m : menus)
        EXPECT_EQ(m.menu->title(), QString::fromUtf8(m.caption));
}

TEST_F(Linear1, SamplesAreSinglesWithRowsRoundedHalfToEvenAndRangeCodes)
{
    const struct {
        int teil;
        float k, d;
        int spalte;
        float y;
        int pixelY;
        char lage;
    } faelle[] = {
        {2, 1, 0, 600, 15, 0, 'N'},          // the top end of the range is inside
        {2, -1, 0, 600, -15, 600, 'N'},      // the bottom end too
        {2, 0.25f, 0, 310, 0.125f, 298, 'N'},  // 297.5 -> 298
        {2, 0.75f, 0, 310, 0.375f, 292, 'N'},  // 292.5 -> 292
        {2, 2.5f, 0, 301, 0.125f, 298, 'N'},   // 2.5 · 0.05 held as a Single is 0.125
        {2, -2.5f, 0, 0, 37.5f, -450, 'O'},
        {2, -2.5f, 0, 600, -37.5f, 1050, 'U'},
        {3, 1, 0.125f, 300, 0.125f, 298, 'N'},
        {3, 2, -16, 0, -46, 1220, 'U'},
        {1, 100, 0, 300, 750, 0, 'N'},       // 100 km/h reach 750 km at 7,5 h
        {1, 100, 0, 301, 752.5f, -2, 'O'},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Teil " << f.teil << " k " << f.k << " Spalte " << f.spalte);
        Oeffnen(f.teil);
        Funktion(1, f.k, f.d);
        Uebernehmen(1);
        // These are the samples as FunktionenUebernehmen computed them, one per column from 0 to
        // 600.
        const TFktPunkt& p = Fkt[1]->Punkte[f.spalte];
        EXPECT_EQ(p.Y, f.y);
        EXPECT_EQ(p.PixelY, f.pixelY);
        EXPECT_EQ(p.Lage, f.lage);
        // The window is closed so that the next case starts from a fresh model.
        frm->close();
    }
}

TEST_F(Linear1, GraphIsCutAtTheEdgesAndNotDrawnAcrossTheOutside)
{
    Oeffnen(2);
    Funktion(1, 1);
    Uebernehmen(1);
    // Samples made by hand: inside, above, inside again, below, a jump from below to
    // above, and inside again.
    auto& P = Fkt[1]->Punkte;
    // The real samples are overwritten after sampling, so FktZeichnen draws these by-hand cases.
    // Row 100 (box row 120) is inside, −50 is above, 700 is below, and row 200 is inside again
    // from column 350.
    for (int j = 0; j <= 600; ++j) {
        TFktPunkt& p = P[j];
        if (j < 100 || (j >= 150 && j < 250)) {
            p.Lage = 'N';
            p.PixelY = 100;
        } else if (j < 150 || (j >= 300 && j < 350)) {
            p.Lage = 'O';
            p.PixelY = -50;
        } else if (j < 300) {
            p.Lage = 'U';
            p.PixelY = 700;
        } else {
            p.Lage = 'N';
            p.PixelY = 200;
        }
    }
    QImage bild(640, 640, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Canvas c(&bild);
    // The graph is drawn onto a clean picture, not the plot box, so only the function's pixels are
    // counted.
    frm->FktZeichnen(&c);
    const TColor f = Fkt[1]->Farbe;
    auto farbig = [&](int x, int y) { return FromQColor(QColor(bild.pixel(x, y))) == f; };
    auto spalteZaehlen = [&](int x, int y1, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            n += farbig(x, y);
        return n;
    };

    EXPECT_TRUE(farbig(20, 120));
    EXPECT_TRUE(farbig(118, 120));
    // Up to the top edge where it leaves, not beyond it.
    EXPECT_EQ(spalteZaehlen(119, 20, 120) + spalteZaehlen(120, 20, 120), 100);
    EXPECT_EQ(spalteZaehlen(119, 0, 20) + spalteZaehlen(120, 0, 20), 0);
    for (int x = 121; x <= 169; ++x)
        EXPECT_EQ(spalteZaehlen(x, 0, 639), 0) << x;  // nothing while above the range
    EXPECT_EQ(spalteZaehlen(170, 20, 119), 100);      // back in from the top edge
    EXPECT_EQ(spalteZaehlen(170, 0, 19), 0);
    // Down to the bottom edge where it leaves.
    EXPECT_EQ(spalteZaehlen(269, 121, 619) + spalteZaehlen(270, 121, 619), 499);
    EXPECT_EQ(spalteZaehlen(269, 620, 639) + spalteZaehlen(270, 620, 639), 0);
    for (int x = 271; x <= 369; ++x)
        EXPECT_EQ(spalteZaehlen(x, 0, 639), 0) << x;  // the jump from below to above: nothing
    // Re-entry at column 350 (box 370) is drawn from the top edge, at box row 20, down to the
    // sample at box row 220: 200 pixels.
    EXPECT_EQ(spalteZaehlen(370, 20, 219), 200);      // back in from the top edge
    EXPECT_EQ(spalteZaehlen(370, 0, 19), 0);
    EXPECT_TRUE(farbig(371, 220));
    EXPECT_TRUE(farbig(619, 220));
}

TEST_F(Linear1, SteepGraphEndsAtTheTopEdge)
{
    Oeffnen(2);
    // y = 2x reaches 15 at x = 7,5, which is column 300 + 7,5·20 = 450, or box column 470.
    Funktion(1, 2);  // leaves the range at x = 7,5 (column 450)
    Uebernehmen(1);
    const TColor f = Fkt[1]->Farbe;
    int maxX = -1, minY = 1000;
    for (int x = 0; x < 640; ++x)
        for (int y = 0; y < 640; ++y)
            if (Pixel(x, y) == f) {
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
            }
    EXPECT_EQ(minY, 20);   // the graph reaches the top edge
    EXPECT_EQ(maxX, 470);  // at column 450 + 20 and stops there
    EXPECT_TRUE(Pixel(320, 320) == f);
    EXPECT_GT(Zaehlen(f, 465, 20, 470, 24), 0);
}

// ---------------------------------------------------------------------------------------
// The dialogs

TEST_F(Linear1, InputDialogEntersFunctionsAndCancelKeepsTheModel)
{
    Oeffnen(2);
    // The learner types a slope of 2 in the first row and confirms.
    ImDialog([](QWidget* d) {
        auto* dlg = qobject_cast<TfrmEingabe2*>(d);
        ASSERT_NE(dlg, nullptr);
        QTest::keyClicks(dlg->Zeile[1].edt[0], "0,5");
        QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
    });
    frm->Eingabe->trigger();
    // The headless platform does not hand the keyboard back after the dialog, so WiederAktiv does.
    WiederAktiv();
    ASSERT_EQ(AktFkt, 1);
    EXPECT_TRUE(Fkt[1]->Aktiv);
    EXPECT_EQ(Fkt[1]->K, 0.5f);
    EXPECT_EQ(Panel(0), "y1");  // the current function's panel is named at once
    // The cursor sits at the origin column 300, so the argument reads "0,000".
    EXPECT_EQ(frm->lblArg->text(), "0,000");
    // Column 400 is x = 5, so y = 2,5 lies at row 300 − 50 = 250; the box pixel is (420, 270).
    EXPECT_EQ(Fkt[1]->Punkte[400].PixelY, 250);
    EXPECT_EQ(Pixel(420, 270), Fkt[1]->Farbe);

    // A fixed point in the table survives the dialog when it is cancelled.
    Spalte(400);
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F7);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    ASSERT_EQ(AnzTab, 1);
    const QImage vorher = frm->pntFkt->Surface();
    ImDialog([](QWidget* d) {
        auto* dlg = qobject_cast<TfrmEingabe2*>(d);
        ASSERT_NE(dlg, nullptr);
        QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    });
    frm->Eingabe->trigger();
    WiederAktiv();
    EXPECT_EQ(Fkt[1]->Fixiert, 1);
    EXPECT_TRUE(Fkt[1]->Punkte[400].Fixpunkt);
    EXPECT_EQ(AnzTab, 1);
    EXPECT_EQ(CursorX, 400);
    EXPECT_EQ(Panel(TfrmLinear1::PanelFix), "fix");
    // After Abbrechen the plot box is pixel-identical to before, so the cancel redraws nothing
    // different.
    EXPECT_EQ(frm->pntFkt->Surface(), vorher);
}

TEST_F(Linear1, ChangedOrHiddenFunctionLosesItsPointsAnUnchangedOneKeepsThem)
{
    Oeffnen(3);
    Funktion(1, 1, 1);
    Funktion(2, -1, 2);
    Uebernehmen(1);
    Taste(Qt::Key_F7);
    Spalte(320);
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    // F4 makes function 2 current at the same column, so the second F3 and Shift+F7 work on
    // function 2.
    Taste(Qt::Key_F4);
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    ASSERT_EQ(AnzTab, 2);

    // Function 2 is hidden as the dialog would hide it. Function 1's Geaendert was cleared by the
    // first Uebernehmen, so it counts as unchanged and keeps its point and row.
    Fkt[2]->Aktiv = false;  // hidden in the dialog
    AktFkt = 1;
    Uebernehmen(1);
    EXPECT_EQ(Fkt[1]->Fixiert, 1);
    EXPECT_EQ(Fkt[2]->Fixiert, 0);
    EXPECT_FALSE(Fkt[2]->Punkte[320].Fixpunkt);
    ASSERT_EQ(AnzTab, 1);
    EXPECT_EQ(Tab[1]->FktNr, 1);
}

TEST_F(Linear1, CoordinateDialogOkClearsPointsTableAndStepCancelChangesNothing)
{
    Oeffnen(3);
    Funktion(1, 0.5f, 2);
    Uebernehmen(1);
    Taste(Qt::Key_F7);
    Spalte(350);
    Taste(Qt::Key_F3);
    // F5 draws the guide lines of the point fixed at column 350; Shift+F7 adds its row; F2 sets
    // the step to 20.
    Taste(Qt::Key_F5);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    Taste(Qt::Key_F2);
    ASSERT_EQ(CursorSchritt, 20);

    // Abbrechen after changing a unit: nothing changes in the window.
    const QImage vorher = frm->pntFkt->Surface();
    ImDialog([](QWidget* d) {
        auto* dlg = qobject_cast<TfrmKoordinaten*>(d);
        ASSERT_NE(dlg, nullptr);
        // Button 2 of grpFkt is chosen and then cancelled, so EinheitY must stay 1.
        QTest::mouseClick(dlg->grpFkt->Button(2), Qt::LeftButton);
        QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    });
    frm->Koordinatensystem->trigger();
    EXPECT_EQ(KoordSys->EinheitY, 1);
    EXPECT_EQ(Fkt[1]->Fixiert, 1);
    EXPECT_EQ(AnzTab, 1);
    EXPECT_EQ(CursorSchritt, 20);
    EXPECT_EQ(frm->pntFkt->Surface(), vorher);

    // OK: points, guide lines, table rows and step are gone, the cursor is at the origin's
    // column on the graph.
    ImDialog([](QWidget* d) {
        auto* dlg = qobject_cast<TfrmKoordinaten*>(d);
        ASSERT_NE(dlg, nullptr);
        // Button 1 gives 5 per step, so YMax becomes 15·5 = 75.
        QTest::mouseClick(dlg->grpFkt->Button(1), Qt::LeftButton);  // 5 per step
        QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
    });
    frm->Koordinatensystem->trigger();
    EXPECT_EQ(EinheitY, 5);
    EXPECT_EQ(YMax, 75);
    EXPECT_EQ(Fkt[1]->Fixiert, 0);
    EXPECT_FALSE(Fkt[1]->Punkte[350].Fixpunkt);
    EXPECT_FALSE(Fkt[1]->Punkte[350].Ordnerpunkt);
    EXPECT_EQ(AnzTab, 0);
    EXPECT_TRUE(TabAnzeige);
    EXPECT_EQ(CursorSchritt, 1);
    EXPECT_EQ(Panel(9), "1pt");
    EXPECT_EQ(Panel(11), "");
    EXPECT_EQ(Panel(13), "");
    EXPECT_EQ(CursorX, 300);
    // The cursor returns to the origin column 300, where y = 0,5·0 + 2 = 2. At 5 per step with 20
    // pixels a step, that is 8 pixels above row 300, so row 292.
    EXPECT_EQ(CursorY, Fkt[1]->Punkte[300].PixelY);  // y = 2 at 5 per step: row 292
    EXPECT_EQ(CursorY, 292);
    EXPECT_FALSE(ArgMarke);
    EXPECT_FALSE(FktMarke);
}

TEST_F(Linear1, ClosingFreesTheModelAndReopeningStartsAfresh)
{
    Oeffnen(2);
    Funktion(1, 1);
    Funktion(2, 2);
    Fkt[2]->Farbe = clBlack;
    LinienStaerke = 3;
    Uebernehmen(2);
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F6);
    Taste(Qt::Key_F7);
    // Closing frees the model: the globals go back to null.
    frm->menSchliessen->trigger();
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(KoordSys, nullptr);
    EXPECT_EQ(Cursor, nullptr);
    EXPECT_EQ(Fkt[1], nullptr);
    EXPECT_EQ(Tab[1], nullptr);

    Oeffnen(2);
    EXPECT_EQ(AktFkt, 0);
    // Reopening restores LinienStaerke 1 and each function's default colour Farben[i], which
    // undoes the changes made before the close.
    EXPECT_EQ(LinienStaerke, 1);
    EXPECT_FALSE(TabAnzeige);
    EXPECT_FALSE(FktAnzeige);
    EXPECT_FALSE(frm->lblFktBezeichnung->isVisible());
    for (int i = 1; i <= MaxFkt; ++i) {
        EXPECT_FALSE(Fkt[i]->Aktiv);
        EXPECT_EQ(Fkt[i]->Farbe, Farben[i]);
        EXPECT_EQ(Fkt[i]->Fixiert, 0);
        EXPECT_EQ(Panel(i - 1), "");
    }
    EXPECT_EQ(Panel(11), "");
    EXPECT_EQ(Panel(13), "");
}

// ---------------------------------------------------------------------------------------
// Pictures

class Linear1Bild : public Linear1 {
protected:
    void SetUp() override
    {
        Linear1::SetUp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(arbeit.isValid());
        // The working folder is moved to an empty temporary folder, so the tests can check that
        // nothing is ever written there.
        altesArbeitsverzeichnis = QDir::currentPath();
        QDir::setCurrent(arbeit.path());
        // The hook stands in for the save dialog. It records the filter and start folder and
        // returns antwort; an empty antwort acts as a cancel, as used in the clipboard test.
        vorherSave = SetSavePictureDialogHook([this](QWidget*, const QString& filter, const QString& folder) {
            dialogFilter = filter;
            dialogFolder = folder;
            return antwort;
        });
        // Every picture test starts in Teil 2 with y = 0,5·x shown.
        Oeffnen(2);
        Funktion(1, 0.5f);
        Uebernehmen(1);
    }
    void TearDown() override
    {
        SetSavePictureDialogHook(vorherSave);
        QDir::setCurrent(altesArbeitsverzeichnis);
        Linear1::TearDown();
    }
    QStringList Dateien(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    QTemporaryDir arbeit;  // the working folder meanwhile
    QString altesArbeitsverzeichnis;
    QString antwort;
    QString dialogFilter, dialogFolder;
    SavePictureDialogHook vorherSave;
};

TEST_F(Linear1Bild, SavedPlotBoxIsA640JpegInTheChosenFolderUnderTheCutName)
{
    const QString folder = dir.filePath("Bilder.2024");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folder's dot is kept, but the file name is cut at its first dot and given ".jpg":
    // "grafik.test.bmp" is saved as "grafik.jpg".
    antwort = folder + "/grafik.test.bmp";
    frm->Bitmap2->trigger();

    EXPECT_EQ(dialogFilter, "JPEG-Grafikdatei (*.jpg)");
    EXPECT_NE(dialogFolder, QDir::currentPath());  // never the working folder
    EXPECT_EQ(Dateien(folder), QStringList{"grafik.jpg"});
    const QImage bild = ReadJpegFile(folder + "/grafik.jpg");
    EXPECT_EQ(bild.size(), QSize(640, 640));
    // The save must not move the working folder nor leave a file in it.
    EXPECT_EQ(QDir::currentPath(), arbeit.path());
    EXPECT_TRUE(Dateien(arbeit.path()).isEmpty());
    // A wait cursor set during saving must be removed again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The whole window, under a name without a dot.
    antwort = folder + "/fenster";
    frm->Bitmap1->trigger();
    const QImage fenster = ReadJpegFile(folder + "/fenster.jpg");
    EXPECT_EQ(fenster.size(), GrabWindow(frm).size());
    // The window picture has the window's own size, and the window is at least 1016 pixels wide.
    EXPECT_GE(fenster.width(), 1016);
}

TEST_F(Linear1Bild, AnExistingFileIsReplacedOnlyAfterYes)
{
    const QString ziel = dir.filePath("grafik.jpg");
    {
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    // The dialog's answer names a ".png" file, but the file to be written is grafik.jpg, which
    // already exists. So the program must ask on its own before replacing it.
    antwort = dir.filePath("grafik.png");  // the dialog confirmed grafik.png, not grafik.jpg
    MessageRecorder rec;
    // The first answer is No, so the old three-byte content "alt" must remain.
    rec.Answers = {false};
    frm->Bitmap2->trigger();
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_TRUE(rec.Messages[0].YesNo);
    EXPECT_TRUE(rec.Messages[0].Text.contains("grafik.jpg"));
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("alt"));
    f.close();

    rec.Clear();
    rec.Answers = {true};
    frm->Bitmap2->trigger();
    EXPECT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(ReadJpegFile(ziel).size(), QSize(640, 640));

    // The very file chosen in the dialog is asked for as well.
    rec.Clear();
    // A chosen name that is already ".jpg" and exists is asked about in the same way.
    antwort = ziel;
    frm->Bitmap2->trigger();
    EXPECT_EQ(rec.Messages.size(), 1u);
}

TEST_F(Linear1Bild, UnwritableFolderGivesOneErrorAndLeavesNothing)
{
    // A folder the program may not write to (as root: one that does not exist).
    QString folder = dir.filePath("nurlesen");
    ASSERT_TRUE(QDir().mkpath(folder));
    // As root the permission bits do not stop writing, so a folder that does not exist is used
    // instead.
    if (geteuid() == 0)
        folder = dir.filePath("fehlt/ordner");
    else
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    antwort = folder + "/bild.jpg";
    MessageRecorder rec;
    frm->Bitmap2->trigger();
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Error);
    EXPECT_TRUE(rec.Messages[0].Text.contains("bild.jpg"));
    // A failed save reports one error naming the file and leaves no partial file behind.
    EXPECT_TRUE(Dateien(folder).isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Write permission is given back so the temporary folder can be removed.
    QFile::setPermissions(dir.filePath("nurlesen"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner);
    // The window goes on.
    Taste(Qt::Key_Right);
    EXPECT_EQ(CursorX, 301);
}

TEST_F(Linear1Bild, ClipboardHoldsThePlotBoxOrTheWindowAndCancelLeavesIt)
{
    frm->Zwischenablage2->trigger();
    // The clipboard image is converted to the plot box's format, because the clipboard may hand it
    // back in another one.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              frm->pntFkt->Surface());

    frm->Zwischenablage1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), GrabWindow(frm).size());

    // A cancelled save writes nothing and leaves the clipboard alone.
    QImage marke(3, 3, QImage::Format_RGB32);
    marke.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(marke);
    // An empty answer cancels both saves, which must leave the clipboard and both folders
    // untouched.
    antwort.clear();
    frm->Bitmap2->trigger();
    frm->Bitmap1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), marke);
    EXPECT_TRUE(Dateien(arbeit.path()).isEmpty());
    EXPECT_TRUE(Dateien(dir.path()).isEmpty());
}

TEST_F(Linear1Bild, PrintingWritesAPageAndReportsAPrinterThatFails)
{
    QString ausgabe;
    bool bestaetigt = true;
    // The hook makes the printer write a PDF file, and its return value stands for the learner's
    // OK or cancel in the print dialog.
    PrintDialogHook vorher = SetPrintDialogHook([&](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(ausgabe);
        return bestaetigt;
    });
    MessageRecorder rec;

    ausgabe = dir.filePath("seite.pdf");
    frm->Drucken->trigger();
    QFile pdf(ausgabe);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_TRUE(rec.Messages.empty());

    bestaetigt = false;
    ausgabe = dir.filePath("nicht.pdf");
    frm->Drucken->trigger();
    EXPECT_FALSE(QFile::exists(ausgabe));

    bestaetigt = true;
    // Printing into a folder that does not exist fails, and this must give exactly one error and
    // no leftover wait cursor.
    ausgabe = dir.filePath("fehlt/seite.pdf");
    frm->Drucken->trigger();
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    SetPrintDialogHook(vorher);
}

// ---------------------------------------------------------------------------------------
// Cursor

TEST_F(Linear1, CursorKeysMoveAlongTheGraphWithReadoutsAndStep)
{
    Oeffnen(2);
    Funktion(1, 0.5f);
    Uebernehmen(1);
    MessageRecorder rec;
    Taste(Qt::Key_Right);
    EXPECT_EQ(CursorX, 301);
    // Column 301 is x = 1/20 = 0,05 and y = 0,025, shown with three decimals and a decimal comma.
    EXPECT_EQ(frm->lblArg->text(), "0,050");
    EXPECT_EQ(frm->lblFkt->text(), "0,025");
    TasteN(Qt::Key_Left, 2);
    EXPECT_EQ(CursorX, 299);
    EXPECT_EQ(frm->lblArg->text(), Dash + "0,050");
    EXPECT_EQ(frm->lblFkt->text(), Dash + "0,025");
    // Up and Down are not cursor moves here; the cursor only follows the graph left and right.
    Taste(Qt::Key_Up);  // up and down do not move this cursor
    EXPECT_EQ(CursorX, 299);

    // F2: one grid step, again: one pixel.
    Taste(Qt::Key_F2);
    EXPECT_EQ(CursorSchritt, 20);
    EXPECT_EQ(Panel(9), "20pt");
    Taste(Qt::Key_F2);
    EXPECT_EQ(CursorSchritt, 1);
    EXPECT_EQ(Panel(9), "1pt");

    // Step 20 at column 5: beep, column 0 on the graph.
    Spalte(5);
    // The step is set to 20 only after reaching column 5, because Spalte needs step 1.
    Taste(Qt::Key_F2);
    rec.Clear();
    // 5 − 20 would be −15, so the cursor stops at column 0 and beeps. Column 0 is x = −300/20 =
    // −15.
    Taste(Qt::Key_Left);
    EXPECT_EQ(rec.Beeps, 1);
    EXPECT_EQ(CursorX, 0);
    EXPECT_EQ(CursorY, Fkt[1]->Punkte[0].PixelY);
    EXPECT_EQ(frm->lblArg->text(), Dash + "15,000");
    // The square mark is drawn on the graph there.
    EXPECT_EQ(Pixel(16, CursorY + 16), Fkt[1]->Farbe);

    // From column 0, 30 steps of 20 reach column 600. The 31st step cannot move and gives the
    // second beep.
    TasteN(Qt::Key_Right, 31);
    EXPECT_EQ(CursorX, 600);
    EXPECT_EQ(rec.Beeps, 2);
    EXPECT_TRUE(rec.Messages.empty());
}

TEST_F(Linear1, StepInTheSpeedPartIsFortyPixels)
{
    Oeffnen(1);
    // In Teil 1 one unit is 40 pixels, so F2 gives a step of 40 even before any function exists.
    Taste(Qt::Key_F2);  // works before any function is entered
    EXPECT_EQ(CursorSchritt, 40);
    EXPECT_EQ(Panel(9), "40pt");
}

TEST_F(Linear1, MinusZeroReadsAsZeroAndOutOfRangeValuesSitOnTheEdges)
{
    Oeffnen(2);
    Funktion(1, -2);
    Funktion(2, 2);
    Uebernehmen(1);
    ASSERT_TRUE(std::signbit(Fkt[1]->Punkte[300].Y));  // -2 · 0 is minus zero
    // −2·0 gives minus zero, but the readout shows "0,000", not "–0,000".
    EXPECT_EQ(frm->lblArg->text(), "0,000");
    EXPECT_EQ(frm->lblFkt->text(), "0,000");

    Taste(Qt::Key_F2);
    // 15 steps of 20 from column 300 reach 600. There y1 = −30, below the range, so the cursor is
    // drawn on the bottom row 600 while the readout shows the true value.
    TasteN(Qt::Key_Right, 15);
    EXPECT_EQ(CursorX, 600);
    EXPECT_EQ(Fkt[1]->Punkte[600].Lage, 'U');
    EXPECT_EQ(CursorY, 600);
    EXPECT_EQ(frm->lblFkt->text(), Dash + "30,000");
    // The mark is a triangle out of the bottom edge.
    EXPECT_GT(Zaehlen(Fkt[1]->Farbe, 615, 621, 625, 629), 5);

    Taste(Qt::Key_F4);
    EXPECT_EQ(AktFkt, 2);
    // F4 moves to function 2 in the same column: y = 30 is above the range, so the cursor sits on
    // row 0.
    EXPECT_EQ(CursorY, 0);
    EXPECT_EQ(frm->lblFkt->text(), "30,000");
}

TEST_F(Linear1, MouseClickAndDragMoveTheCursorAndKeepTheMouseInTheBox)
{
    Oeffnen(2);
    Funktion(1, 0.5f);
    Uebernehmen(1);
    // Box point (120, 300) is sample column 100 (box offset 20), which is x = (100 − 300)/20 =
    // −10.
    QTest::mousePress(frm->pntFkt, Qt::LeftButton, {}, QPoint(120, 300));
    EXPECT_TRUE(frm->Ziehen());
    EXPECT_EQ(CursorX, 100);
    EXPECT_EQ(frm->lblArg->text(), Dash + "10,000");

    // Dragged far outside: the cursor stops at the last column, the mouse at the box.
    const QRect box(frm->pntFkt->mapToGlobal(QPoint(0, 0)), frm->pntFkt->size());
    // The real mouse is moved as well as the event sent, so the test can see the window pull the
    // mouse back into the box.
    QCursor::setPos(box.topLeft() + QPoint(900, 300));
    QTest::mouseMove(frm->pntFkt, QPoint(900, 300));
    EXPECT_EQ(CursorX, 600);
    EXPECT_TRUE(box.contains(QCursor::pos()));
    EXPECT_EQ(frm->pntFkt->cursor().shape(), Qt::PointingHandCursor);
    // The mouse is held in the 630 x 630 square at the box's corner.
    EXPECT_EQ(QCursor::pos() - box.topLeft(), QPoint(629, 300));
    QCursor::setPos(box.topLeft() + QPoint(-50, 700));
    QTest::mouseMove(frm->pntFkt, QPoint(-50, 700));
    EXPECT_EQ(CursorX, 0);
    EXPECT_EQ(QCursor::pos() - box.topLeft(), QPoint(0, 629));
    QCursor::setPos(box.topLeft() + QPoint(900, 300));
    QTest::mouseMove(frm->pntFkt, QPoint(900, 300));
    EXPECT_EQ(CursorX, 600);

    QTest::mouseRelease(frm->pntFkt, Qt::LeftButton, {}, QPoint(639, 300));
    // Releasing the button ends the drag and restores the arrow shape.
    EXPECT_FALSE(frm->Ziehen());
    EXPECT_EQ(frm->pntFkt->cursor().shape(), Qt::ArrowCursor);
    // A move event without a pressed button must not move the cursor, so the cursor stays at 600.
    QMouseEvent bewegt(QEvent::MouseMove, QPointF(300, 300), QPointF(box.topLeft() + QPoint(300, 300)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(frm->pntFkt, &bewegt);
    EXPECT_EQ(CursorX, 600);  // moving without the button does not drag
}

TEST_F(Linear1, DragEndsWhenADialogOpens)
{
    Oeffnen(2);
    Funktion(1, 0.5f);
    Uebernehmen(1);
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F7);
    QTest::mousePress(frm->pntFkt, Qt::LeftButton, {}, QPoint(320, 300));
    ASSERT_TRUE(frm->Ziehen());
    bool ziehenImDialog = true;
    ImDialog([&](QWidget* d) {
        ziehenImDialog = frm->Ziehen();
        auto* dlg = qobject_cast<TfrmEinfuegen*>(d);
        ASSERT_NE(dlg, nullptr);
        QTest::mouseClick(dlg->btnAbbruch, Qt::LeftButton);
    });
    // Ctrl+F7 opens the insert dialog. The drag must already have ended inside the dialog, and the
    // cancel enters no row.
    Taste(Qt::Key_F7, Qt::ControlModifier);
    EXPECT_FALSE(ziehenImDialog);
    EXPECT_FALSE(frm->Ziehen());
    EXPECT_EQ(AnzTab, 0);
}

// ---------------------------------------------------------------------------------------
// Fixed points

TEST_F(Linear1, FixingAndReleasingPointsUpToTwentyPerFunction)
{
    Oeffnen(2);
    Funktion(1, 0.5f);
    Uebernehmen(1);
    MessageRecorder rec;
    Spalte(400);
    Taste(Qt::Key_F3);
    EXPECT_TRUE(Fkt[1]->Punkte[400].Fixpunkt);
    EXPECT_EQ(Fkt[1]->Fixiert, 1);
    // Panel 11 shows "fix" for a fixed point at the cursor, and panel 13 offers "ein" for its
    // guide lines.
    EXPECT_EQ(Panel(11), "fix");
    EXPECT_EQ(Panel(13), "ein");
    // The cross: arms of 5 pixels around box (420, 270).
    const TColor f = Fkt[1]->Farbe;
    EXPECT_EQ(Pixel(415, 270), f);
    EXPECT_EQ(Pixel(425, 270), f);
    EXPECT_EQ(Pixel(420, 265), f);
    EXPECT_EQ(Pixel(420, 275), f);
    // F3 on a fixed point releases it and erases the cross.
    Taste(Qt::Key_F3);
    EXPECT_FALSE(Fkt[1]->Punkte[400].Fixpunkt);
    EXPECT_EQ(Fkt[1]->Fixiert, 0);
    EXPECT_EQ(Panel(11), "");
    EXPECT_EQ(Pixel(420, 275), clWhite);

    // A right click fixes the point under the cursor, wherever the mouse is.
    QTest::mouseClick(frm->pntFkt, Qt::RightButton, {}, QPoint(100, 500));
    EXPECT_EQ(CursorX, 400);
    EXPECT_TRUE(Fkt[1]->Punkte[400].Fixpunkt);

    // Columns 401..419 add 19 more points, making 20 with column 400.
    for (int i = 1; i < 20; ++i) {
        Taste(Qt::Key_Right);
        Taste(Qt::Key_F3);
    }
    EXPECT_EQ(Fkt[1]->Fixiert, 20);
    EXPECT_TRUE(rec.Messages.empty());
    // The 21st point (column 420) is refused with a beep and one information message.
    Taste(Qt::Key_Right);
    Taste(Qt::Key_F3);
    EXPECT_EQ(Fkt[1]->Fixiert, 20);
    EXPECT_FALSE(Fkt[1]->Punkte[420].Fixpunkt);
    EXPECT_EQ(rec.Beeps, 1);
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Information);
    EXPECT_EQ(rec.Messages[0].Text,
              QString::fromUtf8("Es können pro Funktion nicht mehr als 20 Punkte fixiert werden !"));
}

TEST_F(Linear1, PointOutsideTheRangeCannotBeFixed)
{
    Oeffnen(2);
    Funktion(1, 2);
    Uebernehmen(1);
    MessageRecorder rec;
    Taste(Qt::Key_F2);
    TasteN(Qt::Key_Right, 15);
    // y = 2·15 = 30 is above the range at column 600, so F3 silently fixes nothing.
    ASSERT_EQ(Fkt[1]->Punkte[600].Lage, 'O');
    Taste(Qt::Key_F3);
    EXPECT_FALSE(Fkt[1]->Punkte[600].Fixpunkt);
    EXPECT_EQ(Fkt[1]->Fixiert, 0);
    EXPECT_TRUE(rec.Messages.empty());
}

// ---------------------------------------------------------------------------------------
// Guide lines and markers

TEST_F(Linear1, GuideLinesAreDrawnDashByDashAndSwitchedOffAgain)
{
    Oeffnen(2);
    Funktion(1, 0.5f);
    Uebernehmen(1);
    MessageRecorder rec;
    Spalte(400);  // x = 5, y = 2,5: box (420, 270)
    // Guide lines need a fixed point, so this F5 gives only the message and makes no pause.
    Taste(Qt::Key_F5);
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Text, "Der Punkt muss zuerst fixiert werden!");
    EXPECT_EQ(GetPauseStats().Count, 0);

    Taste(Qt::Key_F3);
    const TColor f = Fkt[1]->Farbe;
    EXPECT_EQ(Zaehlen(f, 420, 280, 420, 318), 0);
    Taste(Qt::Key_F5);
    // 50 pixels up (7 dashes) and 100 pixels left (13 dashes), 100 ms after each.
    EXPECT_EQ(GetPauseStats().TotalMs, 2000);
    EXPECT_TRUE(Fkt[1]->Punkte[400].Ordnerpunkt);
    EXPECT_EQ(Panel(13), "aus");
    EXPECT_GT(Zaehlen(f, 420, 280, 420, 318), 5);  // down to the x axis
    EXPECT_GT(Zaehlen(f, 322, 270, 413, 270), 10); // left to the y axis
    EXPECT_TRUE(ArgMarke);
    EXPECT_TRUE(FktMarke);
    // The markers sit at fixed offsets from the axes: "Arg" below the x axis at box row 320, and
    // "Fkt" left of the y axis at box column 320.
    EXPECT_EQ(ArgMarkeX, 412);
    EXPECT_EQ(ArgMarkeY, 322);  // below the x axis
    EXPECT_EQ(FktMarkeX, 302);  // left of the y axis
    EXPECT_EQ(FktMarkeY, 279);
    EXPECT_GT(Zaehlen(f, 412, 325, 430, 336), 5);  // "Arg" in the function's colour
    EXPECT_GT(Zaehlen(f, 305, 263, 315, 279), 5);  // "Fkt" reading upwards

    // Any key clears the markers; the lines stay.
    Taste(Qt::Key_Up);
    EXPECT_FALSE(ArgMarke);
    EXPECT_FALSE(FktMarke);
    EXPECT_EQ(Zaehlen(f, 412, 325, 430, 336), 0);
    EXPECT_GT(Zaehlen(f, 420, 280, 420, 318), 5);

    ResetPauseStats();
    // Switching the lines off is immediate: no pauses are made.
    Taste(Qt::Key_F5);
    EXPECT_FALSE(Fkt[1]->Punkte[400].Ordnerpunkt);
    EXPECT_EQ(Panel(13), "ein");
    EXPECT_EQ(GetPauseStats().TotalMs, 0);
    EXPECT_EQ(Zaehlen(f, 420, 280, 420, 318), 0);
    EXPECT_EQ(Zaehlen(f, 322, 270, 413, 270), 0);
}

TEST_F(Linear1, ReadingDirectionDrawsTheHorizontalLineFirst)
{
    Oeffnen(2);
    Funktion(1, 0.5f);
    Uebernehmen(1);
    QStringList log;
    // The log records each drawing call of the plot canvas. The first dotted LineTo shows which
    // guide line is drawn first.
    auto ersteOrdnerlinie = [&]() -> QString {
        for (const QString& l : log)
            if (l.startsWith("LineTo") && l.contains("/Dot/"))
                return l;
        return {};
    };
    Spalte(400);
    Taste(Qt::Key_F3);
    FktCanvas->Log = &log;
    Taste(Qt::Key_F5);
    FktCanvas->Log = nullptr;
    // In direction 'S' the first dash starts on the x axis (box row 320) below the point's box
    // column 420 and goes up 4 pixels.
    EXPECT_TRUE(ersteOrdnerlinie().startsWith("LineTo(420,316) from 420,320")) << ersteOrdnerlinie().toStdString();
    // This F5 switches the lines off again, so the next F5 can draw them afresh.
    Taste(Qt::Key_F5);

    Taste(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(OrdnerRichtung, 'W');
    EXPECT_EQ(Panel(14), "Fkt => Arg");
    log.clear();
    ResetPauseStats();
    FktCanvas->Log = &log;
    Taste(Qt::Key_F5);
    FktCanvas->Log = nullptr;
    // In direction 'W' the first dash starts on the y axis (box column 320) at the point's box row
    // 270 and goes right 4 pixels. The total time is the same.
    EXPECT_TRUE(ersteOrdnerlinie().startsWith("LineTo(324,270) from 320,270")) << ersteOrdnerlinie().toStdString();
    EXPECT_EQ(GetPauseStats().TotalMs, 2000);
    EXPECT_TRUE(ArgMarke);
    EXPECT_TRUE(FktMarke);

    Taste(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(OrdnerRichtung, 'S');
    EXPECT_EQ(Panel(14), "Arg => Fkt");
}

TEST_F(Linear1, GuideLinesOfAPointLeftOfAndBelowTheOrigin)
{
    Oeffnen(2);
    Funktion(1, 0.5f);
    Uebernehmen(1);
    // Column 200 is x = −5 and y = −2,5, at row 350, which is box (220, 370).
    Spalte(200);  // x = -5, y = -2,5: box (220, 370)
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F5);
    const TColor f = Fkt[1]->Farbe;
    EXPECT_GT(Zaehlen(f, 220, 322, 220, 362), 5);   // from the x axis down to the point
    EXPECT_GT(Zaehlen(f, 227, 370, 318, 370), 10);  // from the point right to the y axis
    // For a point below and left of the origin, the markers switch sides: "Arg" goes above the x
    // axis and "Fkt" right of the y axis.
    EXPECT_EQ(ArgMarkeY, 305);                      // above the x axis
    EXPECT_EQ(FktMarkeX, 321);                      // right of the y axis
}

TEST_F(Linear1, ShortcutsLeaveTheMarkersOtherKeysClearThem)
{
    Oeffnen(2);
    Funktion(1, 0.5f);
    Uebernehmen(1);
    Spalte(400);
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F5);
    ASSERT_TRUE(ArgMarke && FktMarke);
    // F6, Shift+F6, F7 and Shift+F5 are the window's own shortcuts and keep the markers; a plain
    // key such as A clears them.
    Taste(Qt::Key_F6);
    Taste(Qt::Key_F6, Qt::ShiftModifier);
    Taste(Qt::Key_F7);
    Taste(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_TRUE(ArgMarke && FktMarke);
    Taste(Qt::Key_A);
    EXPECT_FALSE(ArgMarke || FktMarke);
}

// ---------------------------------------------------------------------------------------
// Value table

class Linear1Tabelle : public Linear1 {
protected:
    void SetUp() override
    {
        Linear1::SetUp();
        Oeffnen(2);
        Funktion(1, 0.5f);
        Uebernehmen(1);
        // F7 shows the empty table, so each test here starts with it on.
        Taste(Qt::Key_F7);
    }
    // Fixes the point at column c and enters it with the key of `modifiers`.
    void Eintragen(int c, Qt::KeyboardModifiers modifiers = Qt::ShiftModifier)
    {
        Spalte(c);
        // F3 toggles, so it is pressed only for a point not yet fixed; otherwise it would release
        // the point.
        if (!Fkt[AktFkt]->Punkte[c].Fixpunkt)
            Taste(Qt::Key_F3);
        Taste(Qt::Key_F7, modifiers);
    }
    QList<int> Spalten() const
    {
        QList<int> s;
        for (int r = 1; r <= AnzTab; ++r)
            s << Tab[r]->Spalte;
        return s;
    }
};

TEST_F(Linear1Tabelle, AppendInsertToggleAndRelease)
{
    MessageRecorder rec;
    Spalte(350);
    // Shift+F7 on an unfixed point gives the message and adds no row.
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Text, "Der Punkt muss zuerst fixiert werden!");
    EXPECT_EQ(AnzTab, 0);

    Eintragen(350);
    Eintragen(250);
    Eintragen(450);
    EXPECT_EQ(Spalten(), (QList<int>{350, 250, 450}));
    // Row 2 is column 250: x = −50/20 = −2,5 and y = −1,25.
    EXPECT_EQ(Tab[2]->X, -2.5f);
    EXPECT_EQ(Tab[2]->Y, -1.25f);
    EXPECT_TRUE(Fkt[1]->Punkte[250].InTabelle);

    // Ctrl+F7 asks for the row in the insert dialog.
    ImDialog([](QWidget* d) {
        auto* dlg = qobject_cast<TfrmEinfuegen*>(d);
        ASSERT_NE(dlg, nullptr);
        // Row "2" inserts the new entry before the current row 2.
        QTest::keyClicks(dlg->edtZeile, "2");
        QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
    });
    Eintragen(500, Qt::ControlModifier);
    WiederAktiv();
    EXPECT_EQ(Spalten(), (QList<int>{350, 500, 250, 450}));

    // Each command toggles: a point in the table is removed.
    Spalte(250);
    // Shift+F7 on a point already in the table removes its row but keeps the point fixed.
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(Spalten(), (QList<int>{350, 500, 450}));
    EXPECT_FALSE(Fkt[1]->Punkte[250].InTabelle);
    EXPECT_TRUE(Fkt[1]->Punkte[250].Fixpunkt);

    // Releasing a point removes its row.
    Spalte(500);
    // Releasing the point also removes its row, and this needs no message: the count stays 1.
    Taste(Qt::Key_F3);
    EXPECT_EQ(Spalten(), (QList<int>{350, 450}));
    EXPECT_EQ(rec.Messages.size(), 1u);
}

TEST_F(Linear1Tabelle, MouseRowsInsertBeforeTheRowAndTheFullTableIsReported)
{
    MessageRecorder rec;
    Eintragen(310);
    Eintragen(320);
    // A right click on row 2 (y 49..67) inserts before it; below the rows appends.
    Spalte(330);
    Taste(Qt::Key_F3);
    // A right click on a row inserts the point fixed at the cursor before that row. Rows seem to
    // be 19 pixels apart (row 2 spans 49..67), so y 60 lies in row 2.
    QTest::mouseClick(frm->pntTab, Qt::RightButton, {}, QPoint(100, 60));
    EXPECT_EQ(Spalten(), (QList<int>{310, 330, 320}));
    Spalte(340);
    Taste(Qt::Key_F3);
    QTest::mouseClick(frm->pntTab, Qt::RightButton, {}, QPoint(100, 200));
    EXPECT_EQ(Spalten(), (QList<int>{310, 330, 320, 340}));
    // A click above row 1, in the header, adds nothing.
    QTest::mouseClick(frm->pntTab, Qt::RightButton, {}, QPoint(100, 10));  // above row 1
    EXPECT_EQ(AnzTab, 4);

    // The table holds 16 rows; filling it from column 350 in steps of 10 gives no message.
    for (int c = 350; AnzTab < 16; c += 10)
        Eintragen(c);
    ASSERT_EQ(AnzTab, 16);
    EXPECT_TRUE(rec.Messages.empty());
    Spalte(500);
    Taste(Qt::Key_F3);
    // A click on a row of the full table gives no message here, while a click below the last row
    // reports the full table.
    QTest::mouseClick(frm->pntTab, Qt::RightButton, {}, QPoint(100, 320));  // on row 16
    EXPECT_TRUE(rec.Messages.empty());
    QTest::mouseClick(frm->pntTab, Qt::RightButton, {}, QPoint(100, 334));  // below it
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Text,
              QString::fromUtf8("Es können keine weiteren Werte in die Tabelle eingetragen werden!"));
    // Shift+F7 on the full table is reported in the same way and enters nothing.
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(rec.Messages.size(), 2u);
    EXPECT_EQ(AnzTab, 16);
    EXPECT_FALSE(Fkt[1]->Punkte[500].InTabelle);
}

TEST_F(Linear1Tabelle, SwitchingOffAsksAndNoKeepsEverything)
{
    Eintragen(250);
    Eintragen(350);
    MessageRecorder rec;
    rec.Answers = {false};
    // With entries present, switching the table off asks first. The answer No keeps the table
    // shown and every row.
    Taste(Qt::Key_F7);
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_TRUE(rec.Messages[0].YesNo);
    EXPECT_EQ(rec.Messages[0].Text, QString::fromUtf8("Es gehen alle Tabelleneinträge verloren! \rWirklich löschen?"));
    EXPECT_EQ(rec.Messages[0].Title, QString::fromUtf8("Tabelle löschen"));
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Plain);
    EXPECT_TRUE(TabAnzeige);
    EXPECT_EQ(AnzTab, 2);
    EXPECT_TRUE(Fkt[1]->Punkte[250].InTabelle);

    rec.Answers = {true};
    Taste(Qt::Key_F7);
    // Yes empties the table but keeps the points fixed.
    EXPECT_FALSE(TabAnzeige);
    EXPECT_EQ(AnzTab, 0);
    EXPECT_FALSE(Fkt[1]->Punkte[250].InTabelle);
    EXPECT_TRUE(Fkt[1]->Punkte[250].Fixpunkt);
    // Off, the box shows the window's background.
    EXPECT_EQ(FromQColor(QColor(frm->pntTab->Surface().pixel(100, 100))), clBtnFace);

    // On again: only the header; an empty table is switched off without a question.
    QTest::mouseClick(frm->pntTab, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(TabAnzeige);
    EXPECT_EQ(FromQColor(QColor(frm->pntTab->Surface().pixel(100, 100))), clWhite);
    // The empty table is switched off without asking, so the message count stays 2.
    Taste(Qt::Key_F7);
    EXPECT_FALSE(TabAnzeige);
    EXPECT_EQ(rec.Messages.size(), 2u);
}

TEST_F(Linear1Tabelle, RowsAreRightAlignedWithDecimalCommaAndEnDash)
{
    Eintragen(200);  // x = -5, y = -2,5
    QStringList log;
    TabCanvas->Log = &log;
    frm->pntTab->Repaint();
    TabCanvas->Log = nullptr;
    auto text = [&](const QString& t) -> QString {
        for (const QString& l : log)
            if (l.contains("\"" + t + "\""))
                return l;
        return {};
    };
    EXPECT_FALSE(text("Argument: x ").isEmpty());
    EXPECT_FALSE(text("Funktionswert: y ").isEmpty());
    const QString zeile = text(Dash + "2,500");
    ASSERT_FALSE(zeile.isEmpty());
    Canvas c;
    c.Font.Name = "Arial";
    c.Font.SetSize(12);
    c.Font.Bold = true;
    // Entries are right-aligned at x = 290: the expected TextOut x is 290 minus the width of
    // "–2,500" in bold Arial 12, on the first row's baseline y 29.
    const int x = 290 - c.TextWidth(Dash + "2,500");
    EXPECT_TRUE(zeile.startsWith(QStringLiteral("TextOut(%1,29,").arg(x))) << zeile.toStdString();
    // The row's text is drawn in its function's colour.
    EXPECT_TRUE(zeile.contains(ToQColor(Fkt[1]->Farbe).name()));
    EXPECT_FALSE(text(Dash + "5,000").isEmpty());
    EXPECT_TRUE(text(Dash + "2,500").contains(ToQColor(Fkt[1]->Farbe).name()));
}

TEST_F(Linear1Tabelle, SpeedPartHeaderCarriesTheUnits)
{
    frm->close();
    Oeffnen(1);
    Taste(Qt::Key_F7);
    QStringList log;
    TabCanvas->Log = &log;
    frm->pntTab->Repaint();
    TabCanvas->Log = nullptr;
    // Teil 1 adds the units [h] and [km] to the column headers.
    EXPECT_TRUE(log.join('\n').contains("\"Argument: t [h]\""));
    EXPECT_TRUE(log.join('\n').contains("\"Funktionswert: s [km]\""));
}

// ---------------------------------------------------------------------------------------
// Equations box, status bar, help

TEST_F(Linear1, EquationsBoxListsTheActiveFunctionsWithoutGaps)
{
    Oeffnen(2);
    Funktion(1, 1);
    Funktion(3, 2);
    Funktion(4, -1);
    Uebernehmen(1);
    EXPECT_FALSE(frm->lblFktBezeichnung->isVisible());
    Taste(Qt::Key_F6);
    EXPECT_TRUE(frm->lblFktBezeichnung->isVisible());
    EXPECT_EQ(frm->lblFktBezeichnung->text(), " Funktionsgleichungen ");
    const QImage& b = frm->pntBez->Surface();
    // The rows are 23 pixels apart (10, 33, 56), and each row is searched 8 pixels above and below
    // its centre over the first 200 columns.
    auto zeileHat = [&](TColor f, int mitte) {
        for (int y = mitte - 8; y <= mitte + 8; ++y)
            for (int x = 0; x < 200; ++x)
                if (FromQColor(QColor(b.pixel(x, y))) == f)
                    return true;
        return false;
    };
    EXPECT_TRUE(zeileHat(Fkt[1]->Farbe, 10));
    EXPECT_TRUE(zeileHat(Fkt[3]->Farbe, 33));
    EXPECT_TRUE(zeileHat(Fkt[4]->Farbe, 56));
    // Functions 1, 3 and 4 take rows 1..3 with no gap for function 2, so there is nothing at row
    // 4.
    EXPECT_FALSE(zeileHat(Fkt[4]->Farbe, 79));

    QStringList log;
    BezCanvas->Log = &log;
    Taste(Qt::Key_F6, Qt::ShiftModifier);
    BezCanvas->Log = nullptr;
    EXPECT_EQ(frm->lblFktBezeichnung->text(), " Funktionsterme ");
    // In term mode each line reads like "y1(x) = …", so a "(" is drawn.
    EXPECT_TRUE(log.join('\n').contains("\"(\""));  // y1(x) = ...

    // A click on the equations box hides it, as F6 does.
    QTest::mouseClick(frm->pntBez, Qt::LeftButton);
    EXPECT_FALSE(FktAnzeige);
    EXPECT_FALSE(frm->lblFktBezeichnung->isVisible());
}

TEST_F(Linear1, StatusBarPanelsActAsTheirShortcuts)
{
    Oeffnen(2);
    Funktion(1, 0.5f);
    Funktion(3, -1);
    Funktion(8, 2);
    Uebernehmen(1);
    // Clicks go to fixed x positions on the status bar: 300 is the step panel, 420 the fix panel,
    // 550 the guide lines, 600 the direction, 250 the "Cursor" label and 60, 130 and 180 function
    // panels.
    auto klick = [&](int x) { QTest::mouseClick(frm->SBar, Qt::LeftButton, {}, QPoint(x, 10)); };

    klick(300);
    EXPECT_EQ(CursorSchritt, 20);
    klick(300);
    EXPECT_EQ(CursorSchritt, 1);
    Spalte(400);
    klick(420);
    EXPECT_TRUE(Fkt[1]->Punkte[400].Fixpunkt);
    klick(550);
    EXPECT_TRUE(Fkt[1]->Punkte[400].Ordnerpunkt);
    // The guide lines started from the status bar take the same 2000 ms of pauses as F5.
    EXPECT_EQ(GetPauseStats().TotalMs, 2000);
    klick(600);
    EXPECT_EQ(OrdnerRichtung, 'W');
    klick(250);  // the "Cursor" label does nothing
    EXPECT_EQ(CursorSchritt, 1);

    klick(180);  // function 8
    EXPECT_EQ(AktFkt, 8);
    EXPECT_EQ(Panel(7), "y8");
    // Function 8 at column 400 gives y = 2·5 = 10, shown as "10,000".
    EXPECT_EQ(frm->lblFkt->text(), "10,000");
    // A click on an inactive function's panel leaves the current function unchanged.
    klick(130);  // function 6 is not active
    EXPECT_EQ(AktFkt, 8);
    klick(60);
    EXPECT_EQ(AktFkt, 3);
    // F4 goes on from there in the cyclic order.
    Taste(Qt::Key_F4);
    EXPECT_EQ(AktFkt, 8);
    Taste(Qt::Key_F4);
    EXPECT_EQ(AktFkt, 1);
    EXPECT_EQ(Panel(0), "y1");
    EXPECT_EQ(Panel(2), "y3");

    // The current function's panel is white on its colour.
    frm->SBar->Repaint();
    const QRect r = frm->SBar->PanelRect(0);
    bool weissAufFarbe = false;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            weissAufFarbe |= FromQColor(QColor(frm->SBar->Surface().pixel(x, y))) == Fkt[1]->Farbe;
    EXPECT_TRUE(weissAufFarbe);
}

TEST_F(Linear1, HelpShowsTheContextOfThePart)
{
    QList<int> kontexte;
    HelpHook vorher = SetHelpHook([&](const QString&, int c) { kontexte << c; });
    for (int teil = 1; teil <= 3; ++teil) {
        Oeffnen(teil);
        // Both the menu item and F1 show the part's context: 100, 200 or 300.
        frm->Hilfe->trigger();
        Taste(Qt::Key_F1);
        frm->close();
    }
    SetHelpHook(vorher);
    EXPECT_EQ(kontexte, (QList<int>{100, 100, 200, 200, 300, 300}));
}

// A picture to look at: three functions, points, guide lines, markers and a table.
TEST_F(Linear1, WindowPicture)
{
    Oeffnen(3);
    Funktion(1, 0.5f, 2);
    Funktion(2, -1, 3);
    Funktion(3, 2, -4);
    // The terms are set by hand so that the saved picture shows readable equations.
    Fkt[1]->Term = QStringLiteral("0,5·x+2");
    Fkt[2]->Term = QStringLiteral("–x+3");
    Fkt[3]->Term = QStringLiteral("2·x–4");
    Uebernehmen(1);
    Taste(Qt::Key_F6);
    Taste(Qt::Key_F7);
    for (int c : {400, 200, 460}) {
        Spalte(c);
        Taste(Qt::Key_F3);
        Taste(Qt::Key_F7, Qt::ShiftModifier);
    }
    Taste(Qt::Key_F4);
    Spalte(240);
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    Taste(Qt::Key_F5);
    Taste(Qt::Key_F4);
    Spalte(380);
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F5);
    EXPECT_EQ(AnzTab, 4);
    SaveGrab(frm->grab().toImage(), "Linear1");
}

class DesktopLinear1 : public Linear1 {
protected:
    void SetUp() override
    {
        Linear1::SetUp();
        // These tests need a real X server with a window manager; otherwise they are skipped.
        if (!AufEchtemBildschirm())
            GTEST_SKIP() << "nur auf einem X-Server (tests/desktop/xsitzung.sh)";
    }
    void TearDown() override
    {
        // The pause hook and scale are globals, so they are reset for the tests that follow.
        SetPauseHook({});
        SetPauseScale(0);
        Linear1::TearDown();
    }

    // y = 0,5·x with the point at column 400 fixed, the window active on the screen; its
    // guide lines take 20 waits of 100 ms (here 50 ms each), then the plot box is repainted
    // at once (waits of 0 ms).
    void FixpunktBereit()
    {
        Oeffnen(2);
        Funktion(1, 0.5f);
        Uebernehmen(1);
        Spalte(400);
        Taste(Qt::Key_F3);
        // The window must be shown on the real screen before the animation is timed.
        ASSERT_TRUE(WarteAufFenster(frm));
        // A scale of 0.5 halves the real waits, while the stats still count 100 ms per wait, as
        // the later 2000 ms check shows.
        SetPauseScale(0.5);
        // The stats are reset after the set-up, so InDerAnimation counts only the waits of this
        // F5.
        ResetPauseStats();
    }
    // The hook is in the animation, before its last wait.
    static bool InDerAnimation() { return GetPauseStats().TotalMs <= 2000 && GetPauseStats().Count <= 20; }
};

// While the guide lines are drawn the window answers the window manager's ping, but a key
// pressed meanwhile waits for the end of the animation: then it moves the cursor.
TEST_F(DesktopLinear1, OrdnerlinienAntwortenDemFensterverwalterUndNehmenKeineTaste)
{
    FixpunktBereit();
    std::unique_ptr<Ping> ping;
    int schritt = 0, beantwortet = 0;
    SetPauseHook([&] {
        // The 0 ms repaint waits after the animation push Count past 20, so the hook ignores them.
        if (!InDerAnimation())
            return;
        ++schritt;
        if (schritt == 1) {
            // At the first wait a ping is sent and a real key is pressed. The ping must be
            // answered during the later waits, while the cursor stays at 400.
            ping = std::make_unique<Ping>(frm);
            EchteTaste(Qt::Key_Right);
        } else if (!beantwortet && ping->Beantwortet()) {
            beantwortet = schritt;
        }
        EXPECT_EQ(CursorX, 400) << "Schritt " << schritt;
    });
    Taste(Qt::Key_F5);
    SetPauseHook({});
    ASSERT_EQ(schritt, 20);
    ASSERT_EQ(GetPauseStats().TotalMs, 2000);
    // The ping must be answered before the last wait of the animation.
    EXPECT_GT(beantwortet, 1) << "keine Antwort, solange die Linien gezeichnet wurden";
    EXPECT_TRUE(Fkt[1]->Punkte[400].Ordnerpunkt);
    // Nothing else happens on the screen: the key is acted on as soon as the lines are done.
    QElapsedTimer uhr;
    uhr.start();
    // The key is acted on only after the animation; up to 500 ms are allowed for the event to
    // arrive.
    while (CursorX == 400 && uhr.elapsed() < 500)
        QTest::qWait(10);
    EXPECT_EQ(CursorX, 401);
}

// Closing the window while the guide lines are drawn waits for their end.
TEST_F(DesktopLinear1, SchliessenWartetAufDasEndeDerOrdnerlinien)
{
    FixpunktBereit();
    int schritt = 0;
    SetPauseHook([&] {
        if (!InDerAnimation())
            return;
        if (++schritt == 1)
            FensterverwalterSchliessen(frm);
        else
            EXPECT_TRUE(frm->isVisible()) << "Schritt " << schritt;
    });
    Taste(Qt::Key_F5);
    SetPauseHook({});
    ASSERT_EQ(schritt, 20);
    EXPECT_TRUE(Fkt[1]->Punkte[400].Ordnerpunkt);
    // Up to a second is allowed for the deferred close to happen.
    for (int i = 0; i < 100 && frm->isVisible(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(frm->isVisible());
}

// Maximised, as the start window opens it on a 1024 x 768 screen: the status bar stays on the
// window's bottom edge in every part.
TEST_F(DesktopLinear1, MaximiertMitStatusleisteUnten)
{
    // Maximiert is set as the start window would set it on a 1024 x 768 screen.
    Maximiert = true;
    for (int teil : {1, 2, 3}) {
        Oeffnen(teil);
        PruefeStatusleisteUnten(frm, frm->SBar);
        frm->close();
    }
}

}  // namespace
