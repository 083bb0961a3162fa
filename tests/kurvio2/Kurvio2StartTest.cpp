// The start window of Kurvio2 and its menu, driven with mouse clicks on the menu bar.
#include "StartmenueU.h"

#include "GlobalU.h"
#include "Linear1U.h"
#include "Linear4U.h"
#include "Linear5U.h"
#include "Linear6U.h"
#include "../plotlib/LetteringSupport.h"
#include "Recorders.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// The start window and the exercise windows its menu opens.
void FensterErzeugen()
{
    // The exercise windows must exist before the menu can open them, because the start window's
    // menu shows these globals.
    frmStart = StartfensterErzeugen();
    frmLinear1 = new TfrmLinear1;
    frmLinear4 = new TfrmLinear4;
    frmLinear5 = new TfrmLinear5;
    frmLinear6 = new TfrmLinear6;
}

void FensterFreigeben()
{
    // The windows are deleted and their globals reset to null, so code run later sees no freed
    // window.
    delete frmLinear6;
    delete frmLinear5;
    delete frmLinear4;
    delete frmLinear1;
    delete frmStart;
    frmLinear1 = nullptr;
    frmLinear4 = nullptr;
    frmLinear5 = nullptr;
    frmLinear6 = nullptr;
    frmStart = nullptr;
}

class Kurvio2StartTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A fixed screen size of 1280 x 1024 keeps the window layout the same on any test screen.
        // The old function is kept so that TearDownTestSuite can put it back.
        altGroesse_ = BildschirmGroesse;
        BildschirmGroesse = [](const QWidget*) { return QSize(1280, 1024); };
        // The windows are created once for the whole suite, so all tests share them and their
        // state.
        FensterErzeugen();
    }

    static void TearDownTestSuite()
    {
        FensterFreigeben();
        BildschirmGroesse = altGroesse_;
    }

    void SetUp() override
    {
        // Each test shows the start window again, since menu choices and Beenden hide it.
        frmStart->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmStart));
    }

    // Menu items are found by object name, not by their visible text.
    static QAction* Punkt(const char* name) { return frmStart->findChild<QAction*>(QString::fromLatin1(name)); }

    // Clicks the menu item; while the exercise window it opens is shown, runs `offen`,
    // which must close it.
    static void Waehlen(const char* name, const std::function<void()>& offen)
    {
        // A failed ASSERT here leaves only Waehlen, and the click is then never made.
        QAction* a = Punkt(name);
        ASSERT_NE(a, nullptr) << name;
        // The timer is queued before the click because the click opens a modal window; its event
        // loop then runs `offen`.
        QTimer::singleShot(0, offen);
        // The click goes to the item's rectangle on the menu bar, as a mouse would.
        const QRect r = frmStart->MainMenu->actionGeometry(a);
        QTest::mouseClick(frmStart->MainMenu, Qt::LeftButton, {}, r.center());
    }

private:
    static inline std::function<QSize(const QWidget*)> altGroesse_;
};

TEST_F(Kurvio2StartTest, FensterUndMenue)
{
    EXPECT_EQ(frmStart->windowTitle(), QStringLiteral("Lineare Funktionen"));
    QStringList punkte;
    for (QAction* a : frmStart->MainMenu->actions())
        punkte << a->objectName() + u'=' + a->text();
    EXPECT_EQ(punkte, (QStringList{"Beenden=B&eenden", "Linear1=&Geschwindigkeit", "Linear2=&Homogen",
                                   "Linear3=&Inhomogen", "Linear4=&Steigungsdreieck", "Linear5=&Textaufgaben",
                                   "menParameter=Parameteränderung"}));
    EXPECT_EQ(frmStart->lblVersion->text(), QStringLiteral("Version 5.0"));
    EXPECT_FALSE(frmStart->lblAutor->text().isEmpty());

    auto* bild = frmStart->findChild<QLabel*>(QStringLiteral("imgKurvio2"));
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->pixmap().size(), QSize(440, 440));

    // The lettering: the tag in pale violet at the top, white in the series title, the
    // program title in black at the bottom.
    SaveGrab(frmStart->grab().toImage(), QStringLiteral("Start"));
    const QImage& schrift = frmStart->TextBild();
    // The three counts cover the lettering image's bands 10..70, 78..120 and 588..630, one colour
    // each. Each band must hold at least the given number of pixels.
    const auto zaehlen = [&](int von, int bis, TColor farbe) { return FarbPixel(schrift, von, bis, farbe); };
    EXPECT_GT(zaehlen(10, 70, RGB(204, 204, 255)), 200);
    EXPECT_GT(zaehlen(78, 120, clWhite), 50);
    EXPECT_GT(zaehlen(588, 630, clBlack), 200);
}

TEST_F(Kurvio2StartTest, MenuePunktSetztTeilUndOeffnetSeinFenster)
{
    struct Fall {
        const char* Punkt;
        int Teil;
        QWidget* Fenster;
    };
    // Linear1, Linear2 and Linear3 all open frmLinear1 and differ only in Teil. menParameter sets
    // Teil 5, as Linear5 does, but opens frmLinear6.
    const Fall faelle[] = {
        {"Linear1", 1, frmLinear1}, {"Linear2", 2, frmLinear1}, {"Linear3", 3, frmLinear1},
        {"Linear4", 4, frmLinear4}, {"Linear5", 5, frmLinear5}, {"menParameter", 5, frmLinear6},
    };
    for (const Fall& f : faelle) {
        // Teil is reset so that a value left over from the previous case cannot pass the check.
        Teil = 0;
        QWidget* offen = nullptr;
        bool startSichtbar = true;
        int teil = 0;
        Waehlen(f.Punkt, [&] {
            // While the exercise window is modal the start window is hidden; after the close it
            // must be visible again.
            offen = QApplication::activeModalWidget();
            startSichtbar = frmStart->isVisible();
            teil = Teil;
            if (offen)
                offen->close();  // the title bar's close box
        });
        EXPECT_EQ(offen, f.Fenster) << f.Punkt;
        EXPECT_EQ(teil, f.Teil) << f.Punkt;
        EXPECT_FALSE(startSichtbar) << f.Punkt;
        EXPECT_TRUE(frmStart->isVisible()) << f.Punkt;
        EXPECT_FALSE(f.Fenster->isVisible()) << f.Punkt;
        // Teil is not reset when the exercise window closes.
        EXPECT_EQ(Teil, f.Teil) << f.Punkt << ": Teil keeps the last choice";
    }
}

TEST_F(Kurvio2StartTest, ModusDesPlotfenstersFolgtDemMenue)
{
    const std::pair<const char*, QString> faelle[] = {
        {"Linear1", QStringLiteral("Geschwindigkeit")},
        {"Linear2", QStringLiteral("Homogene lineare Funktionen")},
        {"Linear3", QStringLiteral("Inhomogene lineare Funktionen")},
    };
    for (const auto& [punkt, titel] : faelle) {
        QString gesehen;
        Waehlen(punkt, [&] {
            // The window title is read while it is shown, since it tells which of the three modes
            // Teil chose.
            gesehen = frmLinear1->windowTitle();
            frmLinear1->menSchliessen->trigger();
        });
        EXPECT_EQ(gesehen, titel);
        EXPECT_FALSE(frmLinear1->isVisible());
        EXPECT_TRUE(frmStart->isVisible());
    }
}

TEST_F(Kurvio2StartTest, BeendenSchliesstDasStartfenster)
{
    // Beenden only hides the start window here; SetUp shows it again for the next test.
    const QRect r = frmStart->MainMenu->actionGeometry(Punkt("Beenden"));
    QTest::mouseClick(frmStart->MainMenu, Qt::LeftButton, {}, r.center());
    EXPECT_FALSE(frmStart->isVisible());
}

// On a screen of 1024 x 768 the start window and the exercise windows open maximised and
// fill the screen's work area. Runs where the test screen has that size (a CTest entry
// of its own); elsewhere it is skipped.
TEST(Bildschirm1024, ExerciseWindowsFillTheWorkArea)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The test is skipped unless the screen's full size is 1024 x 768.
    if (screen->size() != QSize(1024, 768))
        GTEST_SKIP() << "needs a 1024 x 768 screen";
    const QRect frei = screen->availableGeometry();

    // This test is outside the fixture, so it creates and frees the windows itself and leaves
    // BildschirmGroesse as it is.
    FensterErzeugen();
    frmStart->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmStart));
    // Maximiert is the global that the start window sets when it opens on this screen size.
    EXPECT_TRUE(Maximiert);
    EXPECT_TRUE(frmStart->isMaximized());

    for (const char* punkt : {"Linear2", "Linear4", "Linear5", "menParameter", "Linear1"}) {
        QAction* a = frmStart->findChild<QAction*>(QString::fromLatin1(punkt));
        ASSERT_NE(a, nullptr) << punkt;
        QRect rahmen, innen;
        // Each window is measured inside its own modal loop, and then closed so that the click
        // returns.
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            rahmen = w->frameGeometry();
            innen = w->geometry();
            // A window manager keeps a window of fixed size at its size.
            EXPECT_NE(w->minimumSize(), w->maximumSize());
            w->close();
        });
        QTest::mouseClick(frmStart->MainMenu, Qt::LeftButton, {}, frmStart->MainMenu->actionGeometry(a).center());
        // The outer frame must match the screen's available area exactly, and the client area must
        // lie inside it.
        EXPECT_EQ(rahmen, frei) << punkt;
        EXPECT_GE(innen.width(), 1016) << punkt;
        EXPECT_TRUE(frei.contains(innen)) << punkt;
    }

    FensterFreigeben();
}

}  // namespace
