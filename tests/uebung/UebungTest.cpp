// The exercise-window base in a made-up program with five function slots, a function
// that is not defined at one column, and a status bar whose panels lie elsewhere than
// in Kurvio2: driven by keys, mouse and shortcuts as a learner drives it.
#include <UebungU.h>

#include <GlobalU.h>
#include <OCursorU.h>
#include <OEingabeU.h>
#include <OKoordinatenU.h>
#include <OTabelleU.h>

#include "Help.h"
#include "PaintBox.h"
#include "Recorders.h"
#include "StatusBar.h"
#include "Text.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

static_assert(MaxFkt == 5, "the test program has five function slots");

namespace {

// Panels of the made-up map: the step first, then the function squares.
enum {
    PCursor = 0,
    PSchritt = 1,
    PErsteFkt = 2,  // functions 1..5 in panels 2..6
    PPunkt = 7,
    PFix = 8,
    POrdner = 9,
    POrdnerAn = 10,
    PRichtung = 11,
    PErgaenzen = 12,
    AnzPanels = 14,
};

TStatusKarte Karte()
{
    TStatusKarte k;
    k.ErsteFkt = PErsteFkt;
    k.Cursor = PCursor;
    k.Schritt = PSchritt;
    k.Punkt = PPunkt;
    k.Fix = PFix;
    k.Ordner = POrdner;
    k.OrdnerAn = POrdnerAn;
    k.Richtung = PRichtung;
    k.Ergaenzen = PErgaenzen;
    k.Breiten = {80, 50, 25, 25, 25, 25, 25, 80, 50, 80, 50, 100, 100, 50};
    k.Felder = {
        {82, 128, PSchritt},  {132, 153, 2}, {157, 178, 3}, {182, 203, 4}, {207, 228, 5},
        {232, 253, 6},        {337, 383, PFix}, {467, 513, POrdnerAn}, {517, 613, PRichtung},
        {617, 713, PErgaenzen},
    };
    return k;
}

struct TEingabe {
    int Nr;
    float K, C;
};

// The made-up program's window: y = K / (x − C), not defined where x − C is 0.
class TfrmProbe : public TfrmUebung {
public:
    TfrmProbe() : TfrmUebung(Karte())
    {
        FktPanelsBenennen = true;
        ClientHoeheSetzen(714);
    }

    std::vector<TEingabe> Eingaben;  // what the next input dialog enters
    bool BisZumRand = false;  // the graph runs to the edge in an undefined column
    std::vector<std::pair<int, QString>> Zeilen;  // lines of the equations box
    int Ergaenzt = 0;

    void Ordner3Click() override { ++Ergaenzt; }

protected:
    void ModusEinrichten() override
    {
        KoordSys = new TKoordSys('M', 'P', 300, 300, 1, 1, 20, 20, u'x', u'y', QString(), QString());
        setWindowTitle(QStringLiteral("Probe"));
        HelpContext = 100 * Teil;
    }
    bool Abtasten(std::uint8_t Nr, int Spalte, float& Y) const override
    {
        const float d = XWerte[Spalte] - Fkt[Nr]->C;
        if (d == 0)
            return false;
        Y = Fkt[Nr]->K / d;
        return true;
    }
    void FunktionenAnlegen() override
    {
        for (int i = 1; i <= MaxFkt; ++i)
            Fkt[i] = new TFkt(Farben[i], false, false);
    }
    void EingabeDialogZeigen() override
    {
        AktFktAktiv = AktFkt != 0 && Fkt[AktFkt]->Aktiv;
        for (const TEingabe& e : Eingaben) {
            TFkt* f = Fkt[e.Nr];
            f->Aktiv = true;
            f->K = e.K;
            f->C = e.C;
            f->Term = QStringLiteral("%1/x").arg(e.K);
            f->Geaendert = true;
            if (AktFkt == 0)
                AktFkt = std::uint8_t(e.Nr);
        }
        EingabeBeendet = AktFkt != 0;
    }
    void PaarZeichnen(Canvas* C, const TFkt& F, int J) override
    {
        if (BisZumRand && F.Punkte[J - 1].Lage == 'N' && F.Punkte[J].Lage == 'F')
            C->LineTo(J + 20, F.Punkte[J - 1].Y >= 0 ? 20 : 620);
        else
            TfrmUebung::PaarZeichnen(C, F, J);
    }
    void GleichungZeichnen(Canvas*, int Zeile, TColor, const QString& Text) override
    {
        Zeilen.emplace_back(Zeile, Text);
    }
};

class Uebung : public ::testing::Test {
protected:
    void SetUp() override
    {
        SchriftFaktor = 1;
        Maximiert = false;
        Teil = 2;
        frm = new TfrmProbe;
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }
    void TearDown() override
    {
        frm->close();
        delete frm;
    }

    // Enters the functions through the menu's input dialog.
    void Eingeben(std::vector<TEingabe> e)
    {
        frm->Eingaben = std::move(e);
        frm->Eingabe->trigger();
        for (int i = 1; i <= MaxFkt; ++i)
            Fkt[i]->Geaendert = false;
    }
    void Taste(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(frm, key, m); }
    void Spalte(int c)
    {
        while (CursorX < c)
            Taste(Qt::Key_Right);
        while (CursorX > c)
            Taste(Qt::Key_Left);
    }
    void Klick(int x) { QTest::mouseClick(frm->SBar, Qt::LeftButton, {}, QPoint(x, 10)); }
    QString Panel(int i) const { return frm->SBar->PanelText(i); }
    TColor Pixel(int x, int y) const { return FromQColor(QColor(frm->pntFkt->Surface().pixel(x, y))); }
    TColor LabelFarbe(QLabel* l) const { return FromQColor(l->palette().color(QPalette::WindowText)); }

    TfrmProbe* frm = nullptr;
};

TEST_F(Uebung, OpensWithFiveSlotsAndTheProgramsPanelMap)
{
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Probe"));
    EXPECT_EQ(frm->HelpContext, 200);
    for (int i = 1; i <= MaxFkt; ++i) {
        ASSERT_NE(Fkt[i], nullptr);
        EXPECT_FALSE(Fkt[i]->Aktiv);
        EXPECT_EQ(Fkt[i]->Farbe, Farben[i]);
    }
    // A client area lower than the reference window's, the status bar at its bottom.
    EXPECT_EQ(frm->Client->height(), 714);
    EXPECT_EQ(frm->SBar->geometry().bottom(), 713);
    EXPECT_EQ(frm->Client->geometry().bottom() + 1, frm->height());

    ASSERT_EQ(frm->SBar->PanelCount(), AnzPanels);
    const QStringList texte = {"Cursor", "1pt", "", "", "", "", "", "Punkt", "", "Ordner", "", "Arg => Fkt",
                               "Ergänzen", ""};
    for (int i = 0; i < AnzPanels; ++i)
        EXPECT_EQ(Panel(i), texte[i]) << "panel " << i;
    for (int nr = 1; nr <= MaxFkt; ++nr)
        EXPECT_EQ(frm->FktPanel(nr), PErsteFkt + nr - 1);
    EXPECT_EQ(frm->FktPanel(6), -1);

    // The map's "Ergänzen" panel brings its menu item.
    ASSERT_NE(frm->Ordner3, nullptr);
    EXPECT_EQ(frm->Ordner3->text(), QStringLiteral("E&rgänzen"));
    EXPECT_EQ(frm->Ordner3->shortcut().toString(QKeySequence::PortableText), QStringLiteral("Ctrl+F5"));
    Taste(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(frm->Ergaenzt, 1);
}

TEST_F(Uebung, AnUndefinedColumnIsMarkedAndLeftOutOfTheGraph)
{
    // y = 0,01 / x: defined everywhere but at x = 0, column 300.
    Eingeben({{1, 0.01f, 0}});
    ASSERT_EQ(AktFkt, 1);
    const auto& P = Fkt[1]->Punkte;
    EXPECT_EQ(P[300].Lage, 'F');
    EXPECT_EQ(P[299].Lage, 'N');
    EXPECT_EQ(P[301].Lage, 'N');
    EXPECT_FLOAT_EQ(P[301].Y, 0.2f);
    EXPECT_EQ(P[301].PixelY, 296);
    for (int i = 0; i <= 600; ++i) {
        if (i != 300) {
            ASSERT_NE(P[i].Lage, 'F') << i;
        }
    }
    // Every active function's panel carries its name.
    EXPECT_EQ(Panel(PErsteFkt), QStringLiteral("y1"));

    // The graph is drawn on both sides of the pole, but nothing in its column.
    const TColor f = Fkt[1]->Farbe;
    EXPECT_EQ(Pixel(318, P[298].PixelY + 20), f);
    EXPECT_EQ(Pixel(321, P[301].PixelY + 20), f);
    for (int y = 0; y < 640; ++y)
        ASSERT_NE(Pixel(320, y), f) << y;

    // A program's own rule for a pair: the left branch runs down to the bottom edge in the
    // undefined column.
    frm->BisZumRand = true;
    frm->pntFkt->Repaint();
    int unten = 0;
    for (int y = P[299].PixelY + 21; y < 620; ++y)
        unten += Pixel(319, y) == f || Pixel(320, y) == f;
    EXPECT_EQ(unten, 620 - (P[299].PixelY + 21));

    // After moving the pole to x = 1 (column 320) the old column is defined again.
    Eingeben({{1, 0.01f, 1}});
    EXPECT_EQ(Fkt[1]->Punkte[300].Lage, 'N');
    EXPECT_EQ(Fkt[1]->Punkte[320].Lage, 'F');
}

TEST_F(Uebung, CursorKeysCrossTheUndefinedColumnKeepingTheRow)
{
    Eingeben({{1, 0.01f, 0}});
    Spalte(299);
    const int zeile = CursorY;
    EXPECT_EQ(zeile, Fkt[1]->Punkte[299].PixelY);
    EXPECT_EQ(frm->lblFkt->text(), QString(QChar(EnDash)) + QStringLiteral("0,200"));

    Taste(Qt::Key_Right);
    EXPECT_EQ(CursorX, 300);
    EXPECT_EQ(CursorY, zeile);
    EXPECT_EQ(frm->lblArg->text(), QStringLiteral("0,000"));
    EXPECT_EQ(frm->lblFkt->text(), QStringLiteral("nicht definiert"));
    EXPECT_EQ(LabelFarbe(frm->lblFkt), clRed);
    EXPECT_EQ(LabelFarbe(frm->lblArg), Fkt[1]->Farbe);

    // F3 fixes nothing there; the table commands say why.
    Taste(Qt::Key_F3);
    EXPECT_EQ(Fkt[1]->Fixiert, 0);
    EXPECT_EQ(Panel(PFix), QString());
    Taste(Qt::Key_F7);
    ASSERT_TRUE(TabAnzeige);
    {
        MessageRecorder rec;
        Taste(Qt::Key_F7, Qt::ControlModifier);
        Taste(Qt::Key_F7, Qt::ShiftModifier);
        QTest::mouseClick(frm->pntTab, Qt::RightButton, {}, QPoint(100, 200));
        EXPECT_EQ(rec.Texts(), (std::vector<QString>{QStringLiteral("Der Punkt existiert nicht!"),
                                                     QStringLiteral("Der Punkt muss zuerst fixiert werden!"),
                                                     QStringLiteral("Der Punkt existiert nicht!")}));
    }
    EXPECT_EQ(AnzTab, 0);

    Taste(Qt::Key_Right);
    EXPECT_EQ(CursorY, Fkt[1]->Punkte[301].PixelY);
    EXPECT_EQ(frm->lblFkt->text(), QStringLiteral("0,200"));
    EXPECT_EQ(LabelFarbe(frm->lblFkt), Fkt[1]->Farbe);

    // A defined point is fixed and goes into the table.
    Taste(Qt::Key_F3);
    EXPECT_EQ(Fkt[1]->Fixiert, 1);
    EXPECT_EQ(Panel(PFix), QStringLiteral("fix"));
    EXPECT_EQ(Panel(POrdnerAn), QStringLiteral("ein"));
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    ASSERT_EQ(AnzTab, 1);
    EXPECT_EQ(Tab[1]->FktNr, 1);
    EXPECT_FLOAT_EQ(Tab[1]->Y, 0.2f);
    SaveGrab(frm->grab().toImage(), QStringLiteral("Uebung5"));

    // The ends of the plot stop the cursor with a beep.
    MessageRecorder rec;
    Spalte(600);
    Taste(Qt::Key_Right);
    EXPECT_EQ(CursorX, 600);
    EXPECT_EQ(rec.Beeps, 1);
}

TEST_F(Uebung, FunctionSwitchRunsOverTheFiveSlots)
{
    Eingeben({{5, 1, 10}, {2, 1, 10}});
    ASSERT_EQ(AktFkt, 5);
    Taste(Qt::Key_F4);
    EXPECT_EQ(AktFkt, 2);
    Taste(Qt::Key_F4);
    EXPECT_EQ(AktFkt, 5);
    EXPECT_EQ(Panel(PErsteFkt + 4), QStringLiteral("y5"));

    // The equations box numbers the active functions' lines without gaps.
    frm->Zeilen.clear();
    Taste(Qt::Key_F6);
    ASSERT_EQ(frm->Zeilen.size(), 2u);
    EXPECT_EQ(frm->Zeilen[0].first, 1);
    EXPECT_TRUE(frm->Zeilen[0].second.startsWith(QStringLiteral("y!2 = ")));
    EXPECT_EQ(frm->Zeilen[1].first, 2);
    EXPECT_TRUE(frm->Zeilen[1].second.startsWith(QStringLiteral("y!5 = ")));
}

TEST_F(Uebung, StatusBarClicksFollowTheMap)
{
    Eingeben({{1, 1, 10}, {3, -1, 10}});
    ASSERT_EQ(AktFkt, 1);

    Klick(190);  // function 3's square
    EXPECT_EQ(AktFkt, 3);
    Klick(215);  // function 4 is not active
    EXPECT_EQ(AktFkt, 3);
    Klick(30);  // "Cursor" does nothing
    EXPECT_EQ(CursorSchritt, 1);

    Klick(100);
    EXPECT_EQ(CursorSchritt, 20);
    EXPECT_EQ(Panel(PSchritt), QStringLiteral("20pt"));

    Klick(360);
    EXPECT_EQ(Fkt[3]->Fixiert, 1);
    EXPECT_EQ(Panel(PFix), QStringLiteral("fix"));

    Klick(550);
    EXPECT_EQ(OrdnerRichtung, 'W');
    EXPECT_EQ(Panel(PRichtung), QStringLiteral("Fkt => Arg"));

    Klick(490);
    EXPECT_TRUE(Fkt[3]->Punkte[CursorX].Ordnerpunkt);
    EXPECT_EQ(Panel(POrdnerAn), QStringLiteral("aus"));

    Klick(650);
    EXPECT_EQ(frm->Ergaenzt, 1);
}

// Counts the paint events a widget receives.
class PaintZaehler : public QObject {
public:
    int Anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        Anzahl += e->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(Uebung, EveryPlotBoxActionRepaintsAtMostOnce)
{
    Eingeben({{1, 1, 10}, {3, -1, 10}});
    ASSERT_EQ(AktFkt, 1);
    Spalte(150);
    QApplication::processEvents();
    PaintBox* box = frm->pntFkt;
    // The mouse stands over the box, where dragging keeps it.
    QCursor::setPos(box->mapToGlobal(QPoint(310, 300)));
    QApplication::processEvents();
    PaintZaehler zaehler;
    box->installEventFilter(&zaehler);
    const auto maus = [box](QEvent::Type typ, Qt::MouseButton knopf, Qt::MouseButtons gehalten, int x) {
        QMouseEvent e(typ, QPointF(x, 300), box->mapToGlobal(QPointF(x, 300)), knopf, gehalten, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
    };
    struct Fall {
        const char* Was;
        std::function<void()> Tun;
        int Neuzeichnen;  // runs of the box's paint handler
        int Zeigen;       // paint events the box gets
    };
    const Fall faelle[] = {
        {"move without a button", [&] { maus(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 200); }, 0, 0},
        {"step right", [&] { Taste(Qt::Key_Right); }, 1, 1},
        {"step left", [&] { Taste(Qt::Key_Left); }, 1, 1},
        {"another move", [&] { maus(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 210); }, 0, 0},
        {"right click fixes", [&] { maus(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, 250); }, 1, 1},
        {"right click releases", [&] { maus(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, 250); }, 1, 1},
        {"left press", [&] { maus(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 300); }, 1, 1},
        {"drag", [&] { maus(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 320); }, 1, 1},
        {"release", [&] { maus(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 320); }, 0, 0},
        // The function switch draws the new cursor over the box as it stands; the next move
        // repaints it without the old cursor, the one after that changes nothing.
        {"function switch", [&] { Taste(Qt::Key_F4); }, 0, 1},
        {"move after the switch", [&] { maus(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 200); }, 1, 1},
        {"move once more", [&] { maus(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 201); }, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Was);
        const int vorher = box->RepaintCount();
        const QImage wieVorher = box->Surface().copy();
        zaehler.Anzahl = 0;
        f.Tun();
        QApplication::processEvents();
        EXPECT_EQ(box->RepaintCount() - vorher, f.Neuzeichnen);
        EXPECT_EQ(zaehler.Anzahl, f.Zeigen);
        // Without a repaint the box shows what a repaint would show.
        if (f.Zeigen == 0) {
            EXPECT_TRUE(box->Surface() == wieVorher);
            box->Repaint();
            EXPECT_TRUE(box->Surface() == wieVorher);
            QApplication::processEvents();
        }
    }
    EXPECT_EQ(AktFkt, 3);
    EXPECT_EQ(CursorX, 300);
    EXPECT_EQ(Fkt[1]->Fixiert, 0);
    EXPECT_FALSE(frm->Ziehen());
    // The read-outs followed the cursor without its mark being drawn twice.
    EXPECT_EQ(frm->lblArg->text(), TfrmUebung::Zahltext(XWerte[300]));
}

TEST_F(Uebung, HelpShowsTheWindowsContext)
{
    QList<int> kontexte;
    HelpHook vorher = SetHelpHook([&](const QString&, int c) { kontexte << c; });
    frm->Hilfe->trigger();
    SetHelpHook(vorher);
    EXPECT_EQ(kontexte, QList<int>{200});
}

}  // namespace
