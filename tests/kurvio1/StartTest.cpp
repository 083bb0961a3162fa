// The start window of Kurvio1 and its scenario menu, driven with mouse clicks on the menu
// bar: each item opens its scenario's window with Teil set, and the start window comes
// back however that window closes.
#include "Einstieg1U.h"
#include "Einstieg2U.h"
#include "ErgaenzungU.h"
#include "GlobalU.h"
#include "KoordinatenU.h"
#include "OEingabeU.h"
#include "Recorders.h"
#include "StartmenueU.h"
#include "TextU.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Start : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        altGroesse_ = BildschirmGroesse;
        BildschirmGroesse = [](const QWidget*) { return QSize(1280, 1024); };
        FensterErzeugen();
    }
    static void TearDownTestSuite()
    {
        FensterFreigeben();
        BildschirmGroesse = altGroesse_;
    }
    void SetUp() override
    {
        frmStart->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmStart));
    }

    struct Offen {
        QWidget* Fenster = nullptr;
        int Teil = 0;
        QString Caption;
        bool StartVersteckt = false;
        int Texte = 0;  // scenario texts shown before
    };
    // Answers the scenario text and the coordinate dialog as they come, then notes the
    // scenario window and closes it with Schliessen.
    void Antworten(Offen& o, std::function<void(QDialog*)> Schliessen)
    {
        ImDialog([this, &o, Schliessen](QWidget* d) {
            if (d == frmStarttext) {
                ++o.Texte;
                Antworten(o, Schliessen);
                frmStarttext->accept();
            } else if (d == frmKoordinaten) {
                Antworten(o, Schliessen);
                QTest::mouseClick(frmKoordinaten->btnOk, Qt::LeftButton);
            } else {
                o.Fenster = d;
                o.Teil = Teil;
                o.Caption = d->windowTitle();
                o.StartVersteckt = !frmStart->isVisible();
                Schliessen(static_cast<QDialog*>(d));
            }
        });
    }
    void Menue(const char* name)
    {
        QAction* a = frmStart->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        QTest::mouseClick(frmStart->MainMenu, Qt::LeftButton, {}, frmStart->MainMenu->actionGeometry(a).center());
    }

private:
    static inline std::function<QSize(const QWidget*)> altGroesse_;
};

}  // namespace

TEST_F(Start, WindowLetteringAndMenu)
{
    EXPECT_EQ(frmStart->windowTitle(), QStringLiteral("Einstieg Funktionen"));
    EXPECT_EQ(frmStart->centralWidget()->size(), QSize(1016, 722));
    QStringList punkte;
    for (QAction* a : frmStart->MainMenu->actions())
        punkte << a->objectName() + u'=' + a->text();
    EXPECT_EQ(punkte, (QStringList{"Beenden=&Beenden", "Einstieg1=&Wanderweg", "Einstieg2=&Diskuswurf",
                                   "Einstieg3=&Fitnesslauf", "Einstieg4=&Rettungshubschrauber",
                                   "Einstieg5=&Aktienumsatz"}));
    ASSERT_NE(frmStart->img, nullptr);
    EXPECT_EQ(frmStart->img->objectName(), QStringLiteral("imgKurvio1"));
    EXPECT_FALSE(frmStart->img->pixmap().isNull());
    EXPECT_EQ(frmStart->lblVersion->text(), QStringLiteral("Version 5.0"));
    QCoreApplication::processEvents();
    SaveGrab(frmStart->grab().toImage(), QStringLiteral("k1-start"));
    // The program tag in its colour at the top of the lettering.
    const QImage text = frmStart->TextBild();
    bool kennung = false;
    for (int x = 300; x < 700 && !kennung; ++x)
        for (int y = 0; y < 80 && !kennung; ++y)
            kennung = FromQColor(text.pixelColor(x, y)) == RGB(255, 0, 102);
    EXPECT_TRUE(kennung);
}

TEST_F(Start, EachItemOpensItsScenarioAndTheStartWindowComesBack)
{
    struct Fall {
        const char* Item;
        int Teil;
        QDialog* Fenster;
        const char* Caption;
        int Texte;  // -1: the point-plotting window decides
    };
    const Fall faelle[] = {
        {"Einstieg1", 1, frmEinstieg1, "Wanderweg", 0},
        {"Einstieg2", 2, frmEinstieg1, "Diskuswurf", 1},
        {"Einstieg3", 3, frmEinstieg2, "Fitnesslauf", -1},
        {"Einstieg4", 4, frmEinstieg1, "Rettungshubschrauber", 1},
        {"Einstieg5", 5, frmEinstieg2, "Aktienumsatz", -1},
    };
    // Closed by the title bar's close box and, where the window has one, by "Schließen".
    const std::function<void(QDialog*)> wege[] = {
        [](QDialog* d) { d->close(); },
        [](QDialog* d) {
            if (d == frmEinstieg1)
                frmEinstieg1->menSchliessen->trigger();
            else
                d->reject();
        },
    };
    for (const auto& weg : wege) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.Item);
            Offen o;
            Antworten(o, weg);
            Menue(f.Item);
            EXPECT_EQ(o.Fenster, f.Fenster);
            EXPECT_EQ(o.Teil, f.Teil);
            EXPECT_EQ(o.Caption, QString::fromUtf8(f.Caption));
            if (f.Texte >= 0) {
                EXPECT_EQ(o.Texte, f.Texte);
            }
            EXPECT_TRUE(o.StartVersteckt);
            EXPECT_TRUE(frmStart->isVisible());
            EXPECT_FALSE(f.Fenster->isVisible());
        }
    }
    // The model window freed its model on closing.
    EXPECT_EQ(static_cast<TFkt*>(Fkt), nullptr);
}
