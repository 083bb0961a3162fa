// "Formelauswahl": the learner ticks formula groups by their check boxes or by clicking
// their example formulas; OK without a choice is refused.
#include "Typeingabe2U.h"

#include "Global2U.h"
#include "Help.h"
#include "PaintBox.h"
#include "Flaeche.h"
#include "Recorders.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using Typeingabe2U::GruppenMenge;

namespace {

class Typeingabe2Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { frmTypeingabe2 = new TfrmTypeingabe2; }
    static void TearDownTestSuite()
    {
        delete frmTypeingabe2;
        frmTypeingabe2 = nullptr;
    }

    void SetUp() override
    {
        Global2U::GlobalInit();
        GruppenMenge.clear();
    }

    static TfrmTypeingabe2* D() { return frmTypeingabe2; }
    static std::array<QCheckBox*, 4> Schalter() { return {D()->chkS1, D()->chkS2, D()->chkS3, D()->chkS4}; }
    static std::array<PaintBox*, 4> Boxen() { return {D()->pntF1, D()->pntF2, D()->pntF3, D()->pntF4}; }

    // The ticks as the learner sees them.
    static std::set<int> Angekreuzt()
    {
        std::set<int> s;
        for (int g = 1; g <= 4; ++g)
            if (Schalter()[g - 1]->isChecked())
                s.insert(g);
        return s;
    }

    // Opens the dialog, runs f in it and returns how it closed.
    static int Zeigen(const std::function<void()>& f)
    {
        ImDialog([f](QWidget*) {
            f();
            if (D()->isVisible())
                D()->reject();
        });
        D()->exec();
        return D()->ModalResult();
    }

    static void Klick(QWidget* w, QPoint p = {}) { QTest::mouseClick(w, Qt::LeftButton, {}, p.isNull() ? w->rect().center() : p); }
};

}  // namespace

TEST_F(Typeingabe2Test, Aufbau)
{
    EXPECT_EQ(D()->windowTitle(), QStringLiteral("Formelauswahl"));
    EXPECT_EQ(D()->size(), QSize(516, 454));
    EXPECT_EQ(D()->HelpContext, 210);
    const std::array<QGroupBox*, 4> grp{D()->grp3Var1, D()->grp4Var1, D()->grp3Var2, D()->grp4Var2};
    const QStringList titel{" 3 Variablen ", " 4 Variablen ", " 3 Variablen ", " 4 Variablen "};
    const QStringList schalter{"alle linear", "alle linear", "eine quadratisch", "eine quadratisch"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grp[i]->title(), titel[i]);
        EXPECT_EQ(grp[i]->geometry(), QRect(8, 8 + 104 * i, 500, 80));
        EXPECT_EQ(Schalter()[i]->text(), schalter[i]);
        EXPECT_EQ(Schalter()[i]->parentWidget(), grp[i]);
        EXPECT_EQ(Schalter()[i]->pos(), QPoint(15, 40));
        EXPECT_EQ(Boxen()[i]->parentWidget(), grp[i]);
    }
    EXPECT_EQ(D()->btnOk->text(), QStringLiteral("&OK"));
    EXPECT_EQ(D()->btnOk->geometry(), QRect(376, 416, 130, 33));
    EXPECT_EQ(D()->btnAbbrechen->text(), QStringLiteral("&Abbrechen"));
    EXPECT_EQ(D()->btnAbbrechen->geometry(), QRect(200, 416, 130, 33));
    EXPECT_EQ(D()->btnHlp->geometry(), QRect(8, 416, 130, 33));
}

// The first opening after the window opened clears the ticks; OK without a tick is
// refused with a warning and the dialog stays; a tick by check box and one by the
// example formulas are taken by OK.
TEST_F(Typeingabe2Test, ErsteWahlUndLeereWahl)
{
    D()->chkS2->setChecked(true);
    MessageRecorder m;
    std::set<int> beimOeffnen{-1};
    bool offenNachLeeremOk = false;
    const int r = Zeigen([&] {
        beimOeffnen = Angekreuzt();
        Klick(D()->btnOk);
        offenNachLeeremOk = D()->isVisible();
        Klick(D()->chkS3);
        Klick(D()->pntF1, {300, 30});
        Klick(D()->btnOk);
    });
    EXPECT_TRUE(beimOeffnen.empty());
    EXPECT_TRUE(offenNachLeeremOk);
    ASSERT_EQ(m.Messages.size(), 1u);
    EXPECT_EQ(m.Messages[0].Kind, MsgKind::Warning);
    EXPECT_EQ(m.Messages[0].Text, QStringLiteral("Es muss ein Funktionstyp ausgewählt werden!"));
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(GruppenMenge, (std::set<int>{1, 3}));
    EXPECT_FALSE(Global2U::ErsteEingabe);
}

// Later openings show the ticks as they were when the dialog closed, also after Cancel;
// Cancel keeps the last choice; a second click on the examples takes the tick away.
TEST_F(Typeingabe2Test, WahlBleibtUndAbbrechen)
{
    Zeigen([] {
        Klick(D()->pntF2);
        Klick(D()->pntF4);
        Klick(D()->btnOk);
    });
    ASSERT_EQ(GruppenMenge, (std::set<int>{2, 4}));

    std::set<int> beimOeffnen;
    const int r = Zeigen([&] {
        beimOeffnen = Angekreuzt();
        Klick(D()->pntF4);
        Klick(D()->pntF3);
        Klick(D()->btnAbbrechen);
    });
    EXPECT_EQ(beimOeffnen, (std::set<int>{2, 4}));
    EXPECT_EQ(r, mrCancel);
    EXPECT_EQ(GruppenMenge, (std::set<int>{2, 4}));

    // OK with every tick taken away empties the choice, and Cancel leaves it empty.
    MessageRecorder m;
    Zeigen([&] {
        beimOeffnen = Angekreuzt();
        Klick(D()->chkS2);
        Klick(D()->chkS3);
        Klick(D()->btnOk);
        Klick(D()->btnAbbrechen);
    });
    EXPECT_EQ(beimOeffnen, (std::set<int>{2, 3}));
    EXPECT_EQ(m.Messages.size(), 1u);
    EXPECT_TRUE(GruppenMenge.empty());
}

TEST_F(Typeingabe2Test, Hilfe)
{
    std::vector<int> kontexte;
    const HelpHook alt = SetHelpHook([&](const QString&, int k) { kontexte.push_back(k); });
    Zeigen([] {
        Klick(D()->btnHlp);
        QTest::keyClick(D(), Qt::Key_F1);
    });
    SetHelpHook(alt);
    EXPECT_EQ(kontexte, (std::vector<int>{210, 210}));
    EXPECT_TRUE(Angekreuzt().empty());
}

// The example formulas in black: a plain one from x 200, the fractions from x 300 and 400
// with their bar one row above the centre row 25; group 1 has no third formula.
TEST_F(Typeingabe2Test, Beispielformeln)
{
    QImage bild;
    Zeigen([&] { bild = D()->grab().toImage(); });
    SaveGrab(bild, QStringLiteral("Formelauswahl"));
    for (int g = 1; g <= 4; ++g) {
        SCOPED_TRACE(g);
        PaintBox* b = Boxen()[g - 1];
        Flaeche f(b->width(), b->height());
        f.Bild = b->Surface().copy();
        const auto schwarz = [&](int von, int bis) {
            return f.Spalten(10, clBlack, von, bis).size() + f.Spalten(20, clBlack, von, bis).size() +
                   f.Spalten(30, clBlack, von, bis).size();
        };
        EXPECT_GT(schwarz(200, 295), 0u);
        EXPECT_GT(schwarz(300, 395), 0u);
        EXPECT_EQ(schwarz(0, 195), 0u);
        if (g == 1)
            EXPECT_EQ(schwarz(400, b->width()), 0u);
        else
            EXPECT_GT(schwarz(400, b->width()), 0u);
        // The bar of the first fraction: a black run in row 24 behind "a = ".
        EXPECT_GE(f.Spalten(24, clBlack, 330, 395).size(), 5u);
    }
}

// The plain example of each group as its characters are drawn; raised ones are the squares.
TEST_F(Typeingabe2Test, BeispielformelnAlsText)
{
    const char16_t* const erwartet[] = {u"a=b·c", u"a=b·c·d", u"a=b2·c", u"a=b2·c·d"};
    std::array<QStringList, 4> log;
    Zeigen([&] {
        // The first box's paint draws all four: each box's log holds only its own repaint.
        for (int g = 1; g <= 4; ++g) {
            Canvas* c = Boxen()[g - 1]->GetCanvas();
            c->Log = &log[g - 1];
            Boxen()[g - 1]->Repaint();
            c->Log = nullptr;
        }
    });
    for (int g = 1; g <= 4; ++g) {
        QString links;
        for (const TextAusgabe& t : TextAusgaben(log[g - 1]))
            if (t.X < 295)
                links += t.Text.trimmed();
        EXPECT_EQ(links.toStdString(), QString::fromUtf16(erwartet[g - 1]).toStdString()) << g;
    }
}
