// The slope-triangle window, its function and coordinate dialogs and the explanation,
// driven as a learner drives them: menu shortcuts, keys and mouse on the shown window.
#include "Linear4U.h"

#include "Eingabe4U.h"
#include "ErklaerungU.h"
#include "GlobalU.h"
#include "Help.h"
#include "Koordinaten4U.h"
#include "MaximiertOeffnen.h"
#include "OCursorU.h"
#include "ODreieckU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
#include "PaintBox.h"
#include "Pictures.h"
#include "Pause.h"
#include "Recorders.h"
#include "StatusBar.h"
#include "Text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString Dash = QString(QChar(EnDash));
const QString Nicht = QStringLiteral("\nSteigungsdreieck nicht möglich!");

class Linear4 : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!frmEingabe4)
            frmEingabe4 = new TfrmEingabe4;
        if (!frmKoordinaten4)
            frmKoordinaten4 = new TfrmKoordinaten4;
        if (!frmErklaerung)
            frmErklaerung = new TfrmErklaerung;
        SchriftFaktor = 1;
        Maximiert = false;
        Ergaenzen = false;
        ResetPauseStats();
        frm = new TfrmLinear4;
        Oeffnen();
    }

    void TearDown() override
    {
        frm->close();
        delete frm;
    }

    void Oeffnen()
    {
        Teil = 4;
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }

    // Types k and d into the function dialog (keys as typed, '-' for the minus key) and
    // presses OK, or Abbrechen; a refused OK is followed by Abbrechen.
    void Eingeben(const QString& k, const QString& d, bool ok = true)
    {
        ImDialog([&](QWidget* w) {
            auto* dlg = qobject_cast<TfrmEingabe4*>(w);
            ASSERT_NE(dlg, nullptr);
            dlg->edtF1A->clear();
            dlg->edtF1B->clear();
            QTest::keyClicks(dlg->edtF1A, k);
            QTest::keyClicks(dlg->edtF1B, d);
            QTest::mouseClick(ok ? dlg->btnOk : dlg->btnAbbrechen, Qt::LeftButton);
            // A refusal keeps the dialog open: leave it.
            if (dlg->isVisible())
                QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
        });
        frm->Eingabe->trigger();
        Zurueck();
    }

    // The window is active again after a dialog (the offscreen platform leaves the
    // closed dialog active).
    void Zurueck()
    {
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }

    void Taste(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(frm, key, m); }
    void F3() { Taste(Qt::Key_F3); }
    // The cursor to column c: by the mouse on the plot box.
    void Spalte(int c)
    {
        QTest::mouseClick(frm->pntFkt, Qt::LeftButton, Qt::NoModifier, QPoint(c + 20, 300));
        ASSERT_EQ(CursorX, c);
    }

    TColor Pixel(int x, int y) const { return FromQColor(QColor(frm->pntFkt->Surface().pixel(x, y))); }
    int Zaehlen(const QImage& bild, TColor c, int x1, int y1, int x2, int y2) const
    {
        int n = 0;
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y)
                n += FromQColor(QColor(bild.pixel(x, y))) == c;
        return n;
    }
    int Rot(int x1, int y1, int x2, int y2) const { return Zaehlen(frm->pntFkt->Surface(), clRed, x1, y1, x2, y2); }
    QString Panel(int i) const { return frm->SBar->PanelText(i); }
    std::int32_t Anfang(int i) const { return Dreiecke[i]->Anfang; }
    std::int32_t Ende(int i) const { return Dreiecke[i]->Ende; }

    TfrmLinear4* frm = nullptr;
};

}  // namespace

TEST_F(Linear4, OpensWithItsScaleStatusBarAndNoTriangles)
{
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Steigungsdreiecke"));
    EXPECT_EQ(frm->HelpContext, 400);
    EXPECT_EQ(frm->Client->size(), QSize(1016, 716));
    ASSERT_NE(KoordSys, nullptr);
    EXPECT_EQ(KoordSys->PixelX, 60);
    EXPECT_EQ(PixelY, 60);
    EXPECT_EQ(YMin, -5);
    EXPECT_EQ(YMax, 5);
    EXPECT_EQ(frm->SBar->PanelCount(), 9);
    const QStringList panels = {"Cursor", "1pt", "Punkt", "", "Dreieck", "Zeichnen", "Auto", "Alle löschen", ""};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Panel(i), panels[i]) << i;
    for (int i = 1; i <= MaxDreiecke; ++i)
        ASSERT_NE(Dreiecke[i], nullptr);
    EXPECT_EQ(AnzDreiecke, 0);
    EXPECT_TRUE(AutoModus);
    EXPECT_FALSE(frm->pnlHinweis->isVisible());

    // Nothing to do before a function exists.
    MessageRecorder rec;
    F3();
    Taste(Qt::Key_F3, Qt::ControlModifier);
    Taste(Qt::Key_F3, Qt::ControlModifier);
    F3();
    EXPECT_TRUE(rec.Messages.empty());
    EXPECT_EQ(AnzDreiecke, 0);

    // The reference window's commands that this window lacks are gone.
    EXPECT_EQ(frm->Punkt, nullptr);
    EXPECT_EQ(frm->Tabelle3, nullptr);
    EXPECT_EQ(frm->Eingabe->text(), QStringLiteral("&Funktion"));
}

TEST_F(Linear4, FunctionDialogBuildsTheTermAndRefusesBadNumbers)
{
    struct Fall {
        QString k, d;
        QString term;
        float K, D;
    };
    for (const Fall& f : {Fall{"2", "-1,5", "2·x–1,5", 2, -1.5f}, Fall{"-0,50", "", "–0,5·x", -0.5f, 0},
                          Fall{"", "2,0", "2", 0, 2}, Fall{"0", "1", "+1", 0, 1}, Fall{"1", "0", "1·x", 1, 0}}) {
        SCOPED_TRACE(f.k.toStdString() + " " + f.d.toStdString());
        MessageRecorder rec;
        Eingeben(f.k, f.d);
        EXPECT_TRUE(rec.Messages.empty());
        EXPECT_EQ(AktFkt, 1);
        EXPECT_TRUE(Fkt[1]->Aktiv);
        EXPECT_EQ(Fkt[1]->Term, f.term);
        EXPECT_EQ(Fkt[1]->K, f.K);
        EXPECT_EQ(Fkt[1]->D, f.D);
    }
    EXPECT_TRUE(FktAnzeige);
    EXPECT_TRUE(TabAnzeige);
    EXPECT_TRUE(frm->lblFktBezeichnung->isVisible());

    struct Abgelehnt {
        QString k, d;
        QString meldung;
    };
    const QString bereich = QStringLiteral("Die Zahl liegt nicht im Bereich!");
    const QString ungueltig = QStringLiteral("Die eingegebene Zahl ist ungültig!");
    for (const Abgelehnt& a : {Abgelehnt{"5,5", "", bereich}, Abgelehnt{"-6", "1", bereich},
                               Abgelehnt{"1", "2,01", bereich}, Abgelehnt{",", "", ungueltig},
                               Abgelehnt{"1", "1,,", ungueltig},
                               Abgelehnt{"", "", "Es muss mindestens eine Zahl eingegeben werden!"}}) {
        SCOPED_TRACE(a.k.toStdString() + " " + a.d.toStdString());
        const float k = Fkt[1]->K;
        MessageRecorder rec;
        Eingeben(a.k, a.d);
        ASSERT_EQ(rec.Messages.size(), 1u);
        EXPECT_EQ(rec.Messages[0].Text, a.meldung);
        EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Error);
        EXPECT_EQ(Fkt[1]->K, k);  // nothing applied
    }

    // Leaving a field checks it at once: Tab puts the focus back after a refusal, Enter
    // moves on with the normalised text.
    MessageRecorder rec;
    ImDialog([&](QWidget* w) {
        auto* dlg = qobject_cast<TfrmEingabe4*>(w);
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
        ASSERT_TRUE(dlg->edtF1A->hasFocus());
        dlg->edtF1A->clear();
        QTest::keyClicks(dlg->edtF1A, "7");
        QTest::keyClick(dlg->edtF1A, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(rec.Texts(), std::vector<QString>{bereich});
        EXPECT_TRUE(dlg->edtF1A->hasFocus());
        dlg->edtF1A->clear();
        QTest::keyClicks(dlg->edtF1A, "0,250");
        QTest::keyClick(dlg->edtF1A, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(dlg->edtF1A->text(), QStringLiteral("0,25"));
        EXPECT_TRUE(dlg->edtF1B->hasFocus());
        EXPECT_EQ(rec.Messages.size(), 1u);
        QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    });
    frm->Eingabe->trigger();
    Zurueck();
}

// Auto triangles over one unit climb the graph; the corners become fixed points and
// two table rows each.
TEST_F(Linear4, AutoTrianglesClimbTheGraph)
{
    Eingeben("1", "");
    ASSERT_EQ(CursorX, 300);
    MessageRecorder rec;
    ResetPauseStats();
    F3();
    EXPECT_TRUE(rec.Messages.empty());
    ASSERT_EQ(AnzDreiecke, 1);
    EXPECT_EQ(GetPauseStats().Count, 120);  // one pause per pixel of both legs
    EXPECT_EQ(Anfang(1), 300);
    EXPECT_EQ(Ende(1), 360);
    EXPECT_EQ(Dreiecke[1]->Gezeichnet, 1);
    EXPECT_EQ(Dreiecke[1]->GetArt(), 1);
    EXPECT_EQ(CursorX, 360);
    EXPECT_TRUE(Fkt[1]->Punkte[300].Fixpunkt);
    EXPECT_TRUE(Fkt[1]->Punkte[360].Fixpunkt);
    EXPECT_EQ(Panel(3), QStringLiteral("fix"));
    EXPECT_EQ(AnzTab, 2);
    EXPECT_EQ(Tab[1]->X, 0.0f);
    EXPECT_EQ(Tab[2]->X, 1.0f);
    EXPECT_EQ(Tab[2]->Y, 1.0f);

    F3();
    ASSERT_EQ(AnzDreiecke, 2);
    EXPECT_EQ(Anfang(2), 360);
    EXPECT_EQ(Ende(2), 420);
    EXPECT_EQ(AnzTab, 4);

    // The repainted box: both horizontal legs under the graph, the vertical legs up to it.
    EXPECT_GE(Rot(325, 320, 375, 320), 45);
    EXPECT_GE(Rot(385, 260, 435, 260), 45);
    EXPECT_GE(Rot(380, 265, 380, 315), 30);
    EXPECT_GE(Rot(440, 205, 440, 255), 30);
    EXPECT_EQ(Rot(320, 200, 440, 258), Rot(440, 200, 440, 258));  // nothing above the second leg but its riser
}

TEST_F(Linear4, FallingGraphHasItsLegAboveAndNegativeTableValues)
{
    Eingeben("-1", "");
    F3();
    ASSERT_EQ(AnzDreiecke, 1);
    // Start (0|0) at box (320, 320), end (1|-1) at box (380, 380).
    EXPECT_GE(Rot(325, 320, 375, 320), 45);
    EXPECT_GE(Rot(380, 325, 380, 375), 40);
    EXPECT_EQ(Rot(321, 321, 379, 379), 0);  // no leg below the start row
    EXPECT_EQ(TfrmLinear4::Zahltext(Tab[2]->Y), Dash + QStringLiteral("1,000"));
}

TEST_F(Linear4, AutoRefusalsAndLimits)
{
    Eingeben("0,5", "");
    const QString ende = QStringLiteral("Der Endpunkt liegt nicht im sichtbaren Bereich.") + Nicht;
    {
        MessageRecorder rec;
        Spalte(541);
        F3();
        EXPECT_EQ(rec.Texts(), std::vector<QString>{ende});
        EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Error);
        EXPECT_EQ(AnzDreiecke, 0);
        Spalte(540);
        F3();
        EXPECT_EQ(rec.Messages.size(), 1u);
        ASSERT_EQ(AnzDreiecke, 1);
        EXPECT_EQ(Ende(1), 600);
    }
    {
        // The same place twice.
        MessageRecorder rec;
        Spalte(540);
        F3();
        EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Dieses Steigungsdreieck ist schon vorhanden!")});
        EXPECT_EQ(AnzDreiecke, 1);
    }
    {
        // y = 4·x: at x = 1,5 the value 6 lies above the range; from x = 1 the end does.
        Eingeben("4", "");
        EXPECT_EQ(AnzDreiecke, 0);  // a changed function takes its triangles with it
        MessageRecorder rec;
        Spalte(390);
        F3();
        Spalte(360);
        F3();
        Spalte(240);
        F3();
        EXPECT_EQ(rec.Texts(), (std::vector<QString>{
                                   QStringLiteral("Der Anfangspunkt liegt nicht im sichtbaren Bereich.") + Nicht,
                                   ende,
                               }));
        EXPECT_EQ(AnzDreiecke, 1);
    }
    {
        // Six at most.
        Eingeben("0", "");
        MessageRecorder rec;
        Spalte(0);
        for (int i = 0; i < 7; ++i)
            F3();
        EXPECT_EQ(AnzDreiecke, 6);
        EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Es können nicht mehr als 6 Steigungsdreiecke gezeichnet werden!")});
    }
}

// User triangles between two marked points, the left one first, labelled with Δx, Δy.
TEST_F(Linear4, UserTrianglesBetweenTwoMarkedPoints)
{
    Eingeben("0,5", "1");
    Taste(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_FALSE(AutoModus);
    EXPECT_EQ(Panel(6), QStringLiteral("User"));
    EXPECT_TRUE(frm->pnlHinweis->isVisible());
    // The layout's caption until a marking changes it.
    EXPECT_EQ(frm->pnlHinweis->text(), QStringLiteral("1. Punkt des Steigungsdreiecks markieren!!!"));

    Spalte(420);
    F3();
    EXPECT_TRUE(ErsterPunkt);
    EXPECT_EQ(AnzDreiecke, 1);
    EXPECT_EQ(frm->pnlHinweis->text(), QStringLiteral("2. Punkt des Steigungsdreiecks markieren !!!"));
    EXPECT_TRUE(Fkt[1]->Punkte[420].Fixpunkt);
    {
        MessageRecorder rec;
        F3();  // same column
        EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Der Anfangs- und Endpunkt sind gleich.") + Nicht});
        EXPECT_TRUE(ErsterPunkt);
    }
    Spalte(300);
    F3();
    EXPECT_FALSE(ErsterPunkt);
    EXPECT_FALSE(ZweiterPunkt);
    ASSERT_EQ(AnzDreiecke, 1);
    EXPECT_EQ(Anfang(1), 300);
    EXPECT_EQ(Ende(1), 420);
    EXPECT_EQ(Dreiecke[1]->GetArt(), 0);
    EXPECT_EQ(Dreiecke[1]->Gezeichnet, 1);
    EXPECT_EQ(CursorX, 420);
    EXPECT_EQ(Tab[1]->X, 0.0f);
    EXPECT_EQ(Tab[1]->Y, 1.0f);
    EXPECT_EQ(Tab[2]->X, 2.0f);
    EXPECT_EQ(Tab[2]->Y, 2.0f);
    EXPECT_EQ(frm->pnlHinweis->text(), QStringLiteral("1. Punkt des Steigungsdreiecks markieren !!!"));
    SaveGrab(frm->grab().toImage(), "Linear4-User");
    // Horizontal leg on the start row 300 - 60 = 240, vertical leg in column 420.
    EXPECT_GE(Rot(330, 260, 430, 260), 80);
    EXPECT_GE(Rot(440, 205, 440, 255), 30);

    // The same two points again: refused, the marking ends, the count stays.
    MessageRecorder rec;
    F3();
    Spalte(300);
    F3();
    EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Dieses Steigungsdreieck ist schon vorhanden!")});
    EXPECT_EQ(AnzDreiecke, 1);
    EXPECT_FALSE(ErsterPunkt);
}

TEST_F(Linear4, UserLimitComesWhenAFirstPointWouldBeMarked)
{
    Eingeben("0", "");
    Spalte(0);
    for (int i = 0; i < 6; ++i)
        F3();
    ASSERT_EQ(AnzDreiecke, 6);
    Taste(Qt::Key_F3, Qt::ControlModifier);
    MessageRecorder rec;
    F3();
    EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Es können nicht mehr als 6 Steigungsdreiecke gezeichnet werden!")});
    EXPECT_FALSE(ErsterPunkt);

    // With five, the sixth can be marked and completed.
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    Taste(Qt::Key_F3, Qt::ControlModifier);  // Auto
    Spalte(0);
    for (int i = 0; i < 5; ++i)
        F3();
    Taste(Qt::Key_F3, Qt::ControlModifier);  // User
    Spalte(320);
    F3();
    Spalte(330);
    F3();
    EXPECT_EQ(AnzDreiecke, 6);
    EXPECT_EQ(Dreiecke[6]->Gezeichnet, 1);
}

// A first point marked and then left: its slot is released at every step that ends the
// marking, so the next marking starts afresh and fills a proper slot.
TEST_F(Linear4, PendingMarkingIsDroppedWithItsSlot)
{
    Eingeben("1", "");
    F3();  // Auto triangle 1 from 300 to 360
    Taste(Qt::Key_F3, Qt::ControlModifier);

    struct Schritt {
        const char* name;
        std::function<void()> tun;
        int bleiben;  // triangles left
    };
    const std::vector<Schritt> schritte = {
        {"Auto", [&] { Taste(Qt::Key_F3, Qt::ControlModifier); Taste(Qt::Key_F3, Qt::ControlModifier); }, 1},
        {"Shift+F3", [&] { Taste(Qt::Key_F3, Qt::ShiftModifier); }, 0},
        {"Funktion", [&] { Eingeben("0,5", ""); }, 0},
        {"Koordinaten",
         [&] {
             ImDialog([](QWidget* w) { QTest::mouseClick(qobject_cast<TfrmKoordinaten4*>(w)->btnOk, Qt::LeftButton); });
             frm->Koordinatensystem->trigger();
             Zurueck();
         },
         0},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        const int vorher = AnzDreiecke;
        Spalte(200);
        F3();
        ASSERT_TRUE(ErsterPunkt);
        ASSERT_EQ(AnzDreiecke, vorher + 1);
        s.tun();
        EXPECT_FALSE(ErsterPunkt);
        EXPECT_EQ(AnzDreiecke, s.bleiben);
        EXPECT_FALSE(Fkt[1]->Punkte[200].Fixpunkt);
        if (s.bleiben == 1) {
            EXPECT_TRUE(Fkt[1]->Punkte[300].Fixpunkt);  // the drawn triangle keeps its corners
            EXPECT_EQ(Dreiecke[1]->Gezeichnet, 1);
        }

        // A new marking completes into the next slot.
        Spalte(100);
        F3();
        Spalte(160);
        F3();
        EXPECT_EQ(AnzDreiecke, s.bleiben + 1);
        EXPECT_EQ(Anfang(AnzDreiecke), 100);
        EXPECT_EQ(Ende(AnzDreiecke), 160);
        EXPECT_EQ(Dreiecke[AnzDreiecke]->Gezeichnet, 1);
        Taste(Qt::Key_F3, Qt::ShiftModifier);
        if (s.bleiben == 1) {
            Taste(Qt::Key_F3, Qt::ControlModifier);
            Spalte(300);
            F3();
            Taste(Qt::Key_F3, Qt::ControlModifier);
        }
    }

    // Closing and opening again.
    Spalte(200);
    F3();
    ASSERT_TRUE(ErsterPunkt);
    frm->close();
    Oeffnen();
    EXPECT_FALSE(ErsterPunkt);
    EXPECT_EQ(AnzDreiecke, 0);
}

TEST_F(Linear4, DeleteAllRemovesTrianglesAndCrossesButKeepsTheRows)
{
    Eingeben("1", "");
    const QImage leer = frm->pntFkt->Surface();
    F3();
    F3();
    ASSERT_EQ(AnzTab, 4);
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(AnzDreiecke, 0);
    EXPECT_EQ(AnzTab, 4);
    for (int i = 1; i <= MaxDreiecke; ++i)
        EXPECT_EQ(Dreiecke[i]->Gezeichnet, 0);
    for (const TFktPunkt& p : Fkt[1]->Punkte)
        EXPECT_FALSE(p.Fixpunkt);
    EXPECT_EQ(Panel(3), QString());
    // No red but the axes' unit marks.
    EXPECT_EQ(Rot(0, 0, 639, 639), Zaehlen(leer, clRed, 0, 0, 639, 639));
    // The table shows its header only.
    const QImage tab = frm->pntTab->Surface();
    EXPECT_EQ(Zaehlen(tab, Fkt[1]->Farbe, 0, 25, 344, 335), 0);
}

TEST_F(Linear4, CoordinateDialogCancelKeepsOkClearsAndRescales)
{
    Eingeben("1", "");
    F3();
    ASSERT_EQ(AnzDreiecke, 1);

    ImDialog([](QWidget* w) { QTest::mouseClick(qobject_cast<TfrmKoordinaten4*>(w)->btnAbbrechen, Qt::LeftButton); });
    frm->Koordinatensystem->trigger();
    Zurueck();
    EXPECT_FALSE(Koord4Ok);
    EXPECT_EQ(AnzDreiecke, 1);
    EXPECT_EQ(Dreiecke[1]->Gezeichnet, 1);
    EXPECT_EQ(KoordSys->PixelX, 60);

    ImDialog([](QWidget* w) {
        auto* d = qobject_cast<TfrmKoordinaten4*>(w);
        EXPECT_EQ(d->grpAchsen->ItemIndex(), 0);
        EXPECT_EQ(d->grpRaster->ItemIndex(), 0);
        QTest::mouseClick(d->grpRaster->Button(1), Qt::LeftButton);
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    frm->Koordinatensystem->trigger();
    Zurueck();
    EXPECT_TRUE(Koord4Ok);
    EXPECT_EQ(AnzDreiecke, 0);
    EXPECT_EQ(KoordSys->Raster, 'L');
    EXPECT_EQ(KoordSys->PixelX, 20);
    EXPECT_EQ(YMax, 15);
    EXPECT_EQ(Panel(1), QStringLiteral("1pt"));
    Spalte(300);
    F3();
    ASSERT_EQ(AnzDreiecke, 1);
    EXPECT_EQ(Ende(1) - Anfang(1), 20);
}

TEST_F(Linear4, SameFunctionKeepsTrianglesChangedOneDeletesThem)
{
    Eingeben("1", "0,5");
    F3();
    ASSERT_EQ(AnzDreiecke, 1);
    // OK with the texts left as they are.
    ImDialog([](QWidget* w) { QTest::mouseClick(qobject_cast<TfrmEingabe4*>(w)->btnOk, Qt::LeftButton); });
    frm->Eingabe->trigger();
    Zurueck();
    EXPECT_EQ(AnzDreiecke, 1);
    // A change that is cancelled changes nothing either.
    Eingeben("2", "0,5", false);
    EXPECT_EQ(AnzDreiecke, 1);
    EXPECT_EQ(Fkt[1]->K, 1.0f);
    ImDialog([](QWidget* w) {
        auto* d = qobject_cast<TfrmEingabe4*>(w);
        EXPECT_EQ(d->edtF1A->text(), QStringLiteral("1"));
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    frm->Eingabe->trigger();
    Zurueck();
    EXPECT_EQ(AnzDreiecke, 1);
    Eingeben("1", "1");
    EXPECT_EQ(AnzDreiecke, 0);
}

// The differences beside the rows, in red, and the explanation of Δy/Δx = k.
TEST_F(Linear4, DifferencesAndExplanation)
{
    Eingeben("-2", "1");
    Spalte(240);
    F3();  // (-1|3) to (0|1)
    Taste(Qt::Key_F3, Qt::ControlModifier);
    Spalte(300);
    F3();
    Spalte(330);
    F3();  // (0|1) to (0,5|0), a user triangle
    Spalte(400);
    F3();  // a first point still pending
    ASSERT_EQ(AnzDreiecke, 3);

    Taste(Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_TRUE(Ergaenzen);
    const QImage tab = frm->pntTab->Surface();
    EXPECT_GT(Zaehlen(tab, clRed, 20, 35, 75, 55), 0);    // Δx of triangle 1
    EXPECT_GT(Zaehlen(tab, clRed, 270, 35, 344, 55), 0);  // Δy of triangle 1
    EXPECT_GT(Zaehlen(tab, clRed, 270, 85, 344, 105), 0);  // triangle 2
    EXPECT_EQ(Zaehlen(tab, clRed, 0, 130, 344, 335), 0);  // no row for the pending marking

    QStringList log;
    frmErklaerung->pntErklaerung->GetCanvas()->Log = &log;
    QImage bild, dialogBild;
    ImDialog([&](QWidget* w) {
        auto* d = qobject_cast<TfrmErklaerung*>(w);
        ASSERT_NE(d, nullptr);
        d->pntErklaerung->Repaint();
        bild = d->imgErklaerung->pixmap().toImage();
        dialogBild = d->grab().toImage();
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    Taste(Qt::Key_F7, Qt::ControlModifier);
    Zurueck();
    frmErklaerung->pntErklaerung->GetCanvas()->Log = nullptr;
    SaveGrab(dialogBild, "Linear4-Erklaerung");

    // The table box's place in the client area, one column wider than the box.
    EXPECT_EQ(bild.size(), QSize(346, 336));
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(346, 336));
    EXPECT_EQ(bild.copy(0, 0, frm->pntTab->width(), 336),
              frm->Client->grab(frm->pntTab->geometry()).toImage().convertToFormat(QImage::Format_RGB32));
    QStringList texte;
    for (const QString& l : log)
        if (l.startsWith(QLatin1String("TextOut(")) && !l.contains(QLatin1String("Symbol")))
            texte << l.section(u'"', 1, 1);
    const QStringList erwartet = {
        "Anstieg: k",
        "y", "x", "=", Dash + "2,000", "1,000", "=", Dash + "2,000",
        "y", "x", "=", Dash + "1,000", "0,500", "=", Dash + "2,000",
    };
    EXPECT_EQ(texte, erwartet) << texte.join(u'|').toStdString();
    // Δy of triangle 1 centred on x 85 by its text with the minus.
    const int w = [] {
        Canvas c;
        c.Font.Name = QStringLiteral("Arial");
        c.Font.SetSize(12);
        c.Font.Bold = true;
        return c.TextWidth(QStringLiteral("-2,000"));
    }();
    EXPECT_TRUE(log.filter(QStringLiteral("\"") + Dash + QStringLiteral("2,000\"")).first().startsWith(
        QStringLiteral("TextOut(%1,33,").arg(85 - w / 2)));
}

TEST_F(Linear4, StatusBarAndMouseActAsCommands)
{
    Eingeben("1", "");
    const int y = frm->SBar->height() / 2;
    QTest::mouseClick(frm->SBar, Qt::LeftButton, Qt::NoModifier, QPoint(100, y));
    EXPECT_EQ(Panel(1), QStringLiteral("60pt"));
    QTest::mouseClick(frm->SBar, Qt::LeftButton, Qt::NoModifier, QPoint(400, y));
    EXPECT_EQ(AnzDreiecke, 1);
    QTest::mouseClick(frm->SBar, Qt::LeftButton, Qt::NoModifier, QPoint(460, y));
    EXPECT_FALSE(AutoModus);
    QTest::mouseClick(frm->SBar, Qt::LeftButton, Qt::NoModifier, QPoint(550, y));
    EXPECT_EQ(AnzDreiecke, 0);
    QTest::mouseClick(frm->SBar, Qt::LeftButton, Qt::NoModifier, QPoint(620, y));
    EXPECT_EQ(AnzDreiecke, 0);

    // Right button on the plot box: F3 (here the first user point).
    QTest::mouseClick(frm->pntFkt, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_TRUE(ErsterPunkt);
    // Left button on the table: differences on; right button on the equation: terms.
    QTest::mouseClick(frm->pntTab, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_TRUE(Ergaenzen);
    QTest::mouseClick(frm->pntBez, Qt::RightButton, Qt::NoModifier, QPoint(50, 10));
    EXPECT_FALSE(GleichungAnzeige);
    EXPECT_EQ(frm->lblFktBezeichnung->text(), QStringLiteral(" Funktionsterm "));
    QTest::mouseClick(frm->pntBez, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    EXPECT_FALSE(GleichungAnzeige);
    // The function dialog switches back to equations and names them.
    ImDialog([](QWidget* w) { QTest::mouseClick(qobject_cast<TfrmEingabe4*>(w)->btnOk, Qt::LeftButton); });
    frm->Eingabe->trigger();
    Zurueck();
    EXPECT_TRUE(GleichungAnzeige);
    EXPECT_EQ(frm->lblFktBezeichnung->text(), QStringLiteral(" Funktionsgleichung "));

    std::vector<int> kontexte;
    const HelpHook alt = SetHelpHook([&](const QString&, int c) { kontexte.push_back(c); });
    frm->Hilfe->trigger();
    SetHelpHook(alt);
    EXPECT_EQ(kontexte, std::vector<int>{400});
}

TEST_F(Linear4, PictureWithThreeTriangles)
{
    Eingeben("0,5", "-1");
    Spalte(120);
    F3();
    F3();
    Taste(Qt::Key_F3, Qt::ControlModifier);
    Spalte(420);
    F3();
    Spalte(560);
    F3();
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    ASSERT_EQ(AnzDreiecke, 3);
    SaveGrab(frm->grab().toImage(), "Linear4");
}

// Saving the coordinate system puts it on the clipboard first, even when the save is
// cancelled.
TEST_F(Linear4, CoordinateSystemPictureGoesToTheClipboard)
{
    QApplication::clipboard()->clear();
    const SavePictureDialogHook alt = SetSavePictureDialogHook([](QWidget*, const QString&, const QString&) { return QString(); });
    frm->Bitmap2->trigger();
    SetSavePictureDialogHook(alt);
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(640, 640));
}

class DesktopLinear4 : public Linear4 {};

// Opened again maximised, as the start window opens it on a 1024 x 768 screen: the status bar
// stays on the window's bottom edge.
TEST_F(DesktopLinear4, MaximiertMitStatusleisteUnten)
{
    if (!AufEchtemBildschirm())
        GTEST_SKIP() << "nur auf einem X-Server (tests/desktop/xsitzung.sh)";
    MaximiertWiederOeffnen(frm, Maximiert, frm->SBar);
}
