// The start window of Kurvio4 and its menu, driven with mouse clicks on the menu bar.
#include "StartmenueU.h"

#include "Global1U.h"
#include "Zuordnen1U.h"
#include "Zuordnen2U.h"
#include "../plotlib/LetteringSupport.h"
#include "Recorders.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One start window serves the whole suite; the screen size and dpi hooks are replaced before it is
// built and restored only after it is deleted.
class Kurvio4StartTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        altGroesse_ = BildschirmGroesse;
        altDpi_ = BildschirmDpi;
        // A fixed 1280 × 1024 screen at 120 dpi gives every test the same layout, independent of
        // the machine.
        BildschirmGroesse = [](const QWidget*) { return QSize(1280, 1024); };
        BildschirmDpi = [](const QWidget*) { return 120.0; };
        // The window is built only after the hooks are replaced, so anything it measures while
        // being constructed sees the faked values.
        frmStart = StartfensterErzeugen();
    }

    static void TearDownTestSuite()
    {
        // The window is deleted before the hooks are restored, so it still sees the faked values
        // while being destroyed.
        delete frmStart;
        frmStart = nullptr;
        BildschirmGroesse = altGroesse_;
        BildschirmDpi = altDpi_;
    }

    void SetUp() override
    {
        // Each test shows the window again because the Beenden test hides it.
        frmStart->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmStart));
    }

    static QAction* Punkt(const char* name) { return frmStart->findChild<QAction*>(QString::fromLatin1(name)); }

    // The click goes to the centre of the item's rectangle in the menu bar, so the real mouse path
    // runs; a failed ASSERT leaves only this helper, not the test.
    static void Klicken(const char* name)
    {
        QAction* a = Punkt(name);
        ASSERT_NE(a, nullptr) << name;
        QTest::mouseClick(frmStart->MainMenu, Qt::LeftButton, {}, frmStart->MainMenu->actionGeometry(a).center());
    }

private:
    static inline std::function<QSize(const QWidget*)> altGroesse_;
    static inline std::function<double(const QWidget*)> altDpi_;
};

TEST_F(Kurvio4StartTest, FensterMenueUndSchrift)
{
    EXPECT_EQ(frmStart->windowTitle(), QStringLiteral("Zuordnen von Funktionstypen"));
    // 1016 × 714 is the client size derived for the faked 1280 × 1024 screen.
    EXPECT_EQ(frmStart->centralWidget()->size(), QSize(1016, 714));
    QStringList punkte;
    for (QAction* a : frmStart->MainMenu->actions())
        punkte << a->objectName() + u'=' + a->text();
    EXPECT_EQ(punkte, (QStringList{"Beenden=&Beenden", "Typ1=Term \u2013 Graph", "Typ2=Typ \u2013 Formel"}));
    EXPECT_EQ(frmStart->lblVersion->text(), QStringLiteral("Version 5.0"));
    EXPECT_FALSE(frmStart->lblAutor->text().isEmpty());

    auto* bild = frmStart->findChild<QLabel*>(QStringLiteral("imgKurvio4"));
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->pixmap().size(), QSize(440, 440));

    // The tag in pale yellow at the top, white in the series title, the title in black.
    SaveGrab(frmStart->grab().toImage(), QStringLiteral("Kurvio4Start"));
    const QImage& schrift = frmStart->TextBild();
    // FarbPixel counts pixels of one colour in a band of the rendered lettering, so each check
    // needs a minimum amount of that colour, not an exact shape.
    const auto zaehlen = [&](int von, int bis, TColor farbe) { return FarbPixel(schrift, von, bis, farbe); };
    EXPECT_GT(zaehlen(10, 70, RGB(255, 255, 153)), 200);
    EXPECT_GT(zaehlen(78, 120, clWhite), 50);
    EXPECT_GT(zaehlen(78, 120, RGB(255, 255, 153)), 50);
    EXPECT_GT(zaehlen(588, 630, clBlack), 200);
}

// The activation sets the flag and the font factor of the "Term – Graph" half.
TEST_F(Kurvio4StartTest, AktivierungSetztMaximiertUndSchriftFaktor)
{
    // The faked screen is not 1024 × 768, so activation must clear the flag that was set to true
    // here.
    Maximiert = true;
    Global1U::SchriftFaktor = 0;
    frmStart->FormActivate();
    EXPECT_FALSE(Global1U::Maximiert);
    EXPECT_FLOAT_EQ(Global1U::SchriftFaktor, 0.8f);
}

// Each exercise item hides the start window while its window is open.
TEST_F(Kurvio4StartTest, MenuepunkteOeffnenIhreFenster)
{
    // The menu opens these global windows, so they must exist before the clicks; they are deleted
    // and set to null at the end so later tests see no dangling pointers.
    frmZuordnen1 = new TfrmZuordnen1;
    frmZuordnen2 = new TfrmZuordnen2;
    MessageRecorder meldungen;
    for (const auto& [name, erwartet] : {std::pair{"Typ1", u"Term – Graph"}, std::pair{"Typ2", u"Typ – Formel"}}) {
        bool startVerborgen = false;
        QString titel;
        // The callback runs while the exercise window is open: it records whether the start window
        // is hidden and the window's title, then closes it so the click returns.
        ImDialog([&](QWidget* d) {
            startVerborgen = !frmStart->isVisible();
            titel = d->windowTitle();
            d->close();
        });
        Klicken(name);
        EXPECT_TRUE(startVerborgen) << name;
        EXPECT_EQ(titel, QString::fromUtf16(erwartet));
        // After the exercise window closes, the start window is visible again.
        EXPECT_TRUE(frmStart->isVisible()) << name;
    }
    // Neither item may bring up a message box.
    EXPECT_TRUE(meldungen.Messages.empty());
    delete frmZuordnen2;
    delete frmZuordnen1;
    frmZuordnen2 = nullptr;
    frmZuordnen1 = nullptr;
}

// Both exercise windows open maximised when the start window found a 1024 x 768 screen.
TEST_F(Kurvio4StartTest, UebungsfensterMaximiert)
{
    TfrmZuordnen1 z1;
    TfrmZuordnen2 z2;
    for (TForm* f : std::initializer_list<TForm*>{&z1, &z2}) {
        for (bool maximiert : {false, true}) {
            // The global flag decides the state at show time; the state is reset after each close
            // so every round starts from a normal window.
            Maximiert = maximiert;
            f->show();
            EXPECT_EQ(bool(f->windowState() & Qt::WindowMaximized), maximiert) << f->objectName().toStdString();
            f->close();
            f->setWindowState(Qt::WindowNoState);
        }
    }
    Maximiert = false;
}

TEST_F(Kurvio4StartTest, BeendenSchliesstDasStartfenster)
{
    Klicken("Beenden");
    // Beenden only hides the window; SetUp shows it again for any test that follows.
    EXPECT_FALSE(frmStart->isVisible());
}

}  // namespace
