// On a screen of 1024 x 768 the start window and the exercise windows open maximised and
// fill the screen's work area. Runs where the test screen has that size (a CTest entry
// of its own); elsewhere it is skipped.
#include "StartmenueU.h"

#include "GlobalU.h"
#include "Linear1U.h"
#include "Linear4U.h"
#include "Linear5U.h"
#include "Linear6U.h"
#include "Recorders.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(Bildschirm1024, ExerciseWindowsFillTheWorkArea)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    if (screen->size() != QSize(1024, 768))
        GTEST_SKIP() << "needs a 1024 x 768 screen";
    const QRect frei = screen->availableGeometry();

    frmStart = StartfensterErzeugen();
    frmLinear1 = new TfrmLinear1;
    frmLinear4 = new TfrmLinear4;
    frmLinear5 = new TfrmLinear5;
    frmLinear6 = new TfrmLinear6;
    frmStart->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmStart));
    EXPECT_TRUE(Maximiert);
    EXPECT_TRUE(frmStart->isMaximized());

    for (const char* punkt : {"Linear2", "Linear4", "Linear5", "menParameter", "Linear1"}) {
        QAction* a = frmStart->findChild<QAction*>(QString::fromLatin1(punkt));
        ASSERT_NE(a, nullptr) << punkt;
        QRect rahmen, innen;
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
        EXPECT_EQ(rahmen, frei) << punkt;
        EXPECT_GE(innen.width(), 1016) << punkt;
        EXPECT_TRUE(frei.contains(innen)) << punkt;
    }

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

}  // namespace
