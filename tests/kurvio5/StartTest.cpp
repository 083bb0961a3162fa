// The start window of Kurvio5 and its menu, driven with mouse clicks on the menu bar.
#include "StartmenueU.h"

#include "GlobalU.h"
#include "Help.h"
#include "Recorders.h"
#include "TermeU.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class StartTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, so every test shares one start window and one term window.
    static void SetUpTestSuite()
    {
        altGroesse_ = BildschirmGroesse;
        // The fixed size is installed before StartfensterErzeugen, so any size the window takes
        // from the screen comes from 1280 x 1024 and the central widget's 1016 x 722 can be
        // checked exactly.
        BildschirmGroesse = [](const QWidget*) { return QSize(1280, 1024); };
        frmStart = StartfensterErzeugen();
        frmTerme = new TfrmTerme;
    }
    static void TearDownTestSuite()
    {
        // Deletes in reverse order of creation, then nulls both globals and restores the saved
        // screen-size function so later suites find neither dangling windows nor the fake size.
        delete frmTerme;
        delete frmStart;
        frmTerme = nullptr;
        frmStart = nullptr;
        BildschirmGroesse = altGroesse_;
    }
    void SetUp() override
    {
        // Shown again before every test because the term-menu test hides and re-shows the start
        // window.
        frmStart->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmStart));
    }

private:
    // Holds the real screen-size function between SetUpTestSuite and TearDownTestSuite.
    static inline std::function<QSize(const QWidget*)> altGroesse_;
};

TEST_F(StartTest, FensterUndMenue)
{
    EXPECT_EQ(frmStart->windowTitle(), QStringLiteral("Beliebige Funktionen"));
    QStringList punkte;
    for (QAction* a : frmStart->MainMenu->actions())
        punkte << a->objectName() + u'=' + a->text();
    EXPECT_EQ(punkte, (QStringList{"Beenden=&Beenden", "Termmenue=&Funktionsterme"}));
    EXPECT_EQ(frmStart->centralWidget()->size(), QSize(1016, 722));
    ASSERT_NE(frmStart->img, nullptr);
    EXPECT_EQ(frmStart->img->objectName(), QStringLiteral("imgKurvio5"));
    EXPECT_FALSE(frmStart->img->pixmap().isNull());
    EXPECT_EQ(frmStart->lblVersion->text(), QStringLiteral("Version 5.0"));
    QCoreApplication::processEvents();
    SaveGrab(frmStart->grab().toImage(), QStringLiteral("k5-start"));
    // The program tag in its colour somewhere at the top of the lettering.
    const QImage text = frmStart->TextBild();
    bool kennung = false;
    // Scans columns 300..699 and rows 0..79 and stops at the first pixel of exactly that colour.
    for (int x = 300; x < 700 && !kennung; ++x)
        for (int y = 0; y < 80 && !kennung; ++y)
            kennung = FromQColor(text.pixelColor(x, y)) == RGB(255, 204, 102);
    EXPECT_TRUE(kennung);
}

TEST_F(StartTest, TermmenueVerstecktUndZeigtDasStartfenster)
{
    bool verstecktWaehrendOffen = false;
    // The zero timer runs on the first event-loop pass after the click has opened the term window,
    // so it sees both windows' visibility at that moment before closing the term window.
    QTimer::singleShot(0, [&] {
        verstecktWaehrendOffen = !frmStart->isVisible() && frmTerme->isVisible();
        frmTerme->reject();  // the title bar's close box
    });
    QAction* a = frmStart->findChild<QAction*>(QStringLiteral("Termmenue"));
    ASSERT_NE(a, nullptr);
    // Clicks the centre of the action's own rectangle on the menu bar, as a mouse user would.
    QTest::mouseClick(frmStart->MainMenu, Qt::LeftButton, {}, frmStart->MainMenu->actionGeometry(a).center());
    EXPECT_TRUE(verstecktWaehrendOffen);
    EXPECT_TRUE(frmStart->isVisible());
    EXPECT_FALSE(frmTerme->isVisible());
    EXPECT_EQ(frmTerme->HelpContext, 100);
}

}  // namespace
