// "Typ – Formel": tasks, sampling and lettering of the graph and assignment boxes, and the
// window driven as a learner drives it (menu clicks, keys, mouse), with the group dialog
// and the result, meaning and evaluation dialogs.
#include "Zuordnen2U.h"

#include "Auswertung2U.h"
#include "BedeutungU.h"
#include "Ergebnis2U.h"
#include "Flaeche.h"
#include "FormelU.h"
#include "Global2U.h"
#include "Help.h"
#include "MaximiertOeffnen.h"
#include "NachDenBalken.h"
#include "OEingabe2U.h"
#include "PaintBox.h"
#include "Pause.h"
#include "Pictures.h"
#include "Random.h"
#include "Recorders.h"
#include "Typeingabe2U.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

using namespace Zuordnen2U;
using Global2U::AufgabeGestellt;
using Global2U::FormelNr;
using Global2U::Gruppe;
using OEingabe2U::Fkt;
using Typeingabe2U::GruppenMenge;

namespace {

const QString CR = QString(QChar(13));
const QString Geloest = QStringLiteral("Die Lösung wird bereits angezeigt !") + CR +
                        QStringLiteral("Ein weiteres Zuordnen ist nicht möglich !!!");
const QString Richtig = QStringLiteral("Richtig zugeordnet !") + CR + QStringLiteral("Bravo !!!");
const QString Falsch = QStringLiteral("Falsch zugeordnet !") + CR;

constexpr TColor Rot = RGB(255, 0, 0);
constexpr TColor Blau = RGB(0, 0, 255);
constexpr TColor Gruen = RGB(0, 128, 0);

int Pixel(const QImage& bild, TColor farbe)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += FromQColor(bild.pixelColor(x, y)) == farbe;
    return n;
}

// The frame 2 pixels inside a box, in the given colour, seen on its left edge.
bool Rahmen(PaintBox* p, TColor farbe)
{
    return FromQColor(p->Surface().pixelColor(2, p->height() / 2)) == farbe;
}

class Zuordnen2 : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        frmErgebnis2 = new TfrmErgebnis2;
        frmTypeingabe2 = new TfrmTypeingabe2;
        frmAuswertung2 = new TfrmAuswertung2;
        frmBedeutung = new TfrmBedeutung;
    }
    static void TearDownTestSuite()
    {
        delete frmBedeutung;
        delete frmAuswertung2;
        delete frmTypeingabe2;
        delete frmErgebnis2;
        frmBedeutung = nullptr;
        frmAuswertung2 = nullptr;
        frmTypeingabe2 = nullptr;
        frmErgebnis2 = nullptr;
    }

    void SetUp() override
    {
        Maximiert = false;
        GruppenMenge.clear();
        frm = new TfrmZuordnen2;
        frmZuordnen2 = frm;
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }

    void TearDown() override
    {
        frm->close();
        delete frm;
        frmZuordnen2 = nullptr;
    }

    void Menue(QAction* a)
    {
        ASSERT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        frm->activateWindow();
        QTest::mouseClick(frm->MainMenu, Qt::LeftButton, {}, frm->MainMenu->actionGeometry(a).center());
    }

    // The group dialog: ticks the groups by clicking their examples, OK.
    void GruppenWaehlen(std::initializer_list<int> gruppen)
    {
        ImDialog([gruppen](QWidget* d) {
            auto* dlg = static_cast<TfrmTypeingabe2*>(d);
            const std::array<PaintBox*, 5> boxen{nullptr, dlg->pntF1, dlg->pntF2, dlg->pntF3, dlg->pntF4};
            for (int g : gruppen)
                QTest::mouseClick(boxen[g], Qt::LeftButton);
            QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
        });
        Menue(frm->Schwierigkeit);
        frm->activateWindow();
    }

    void Taste(Qt::Key k) { QTest::keyClick(frm, k); }

    // Selects cell n and type t with the keys (the cell column first).
    void Waehlen(int n, int t)
    {
        Taste(Qt::Key_Left);
        while (AktZelle != n)
            Taste(Qt::Key_Down);
        Taste(Qt::Key_Right);
        while (AktTyp != t)
            Taste(Qt::Key_Down);
    }
    static int RichtigerTyp(int n) { return CodeTyp[Zuordnung[n]]; }
    static int FalscherTyp(int n) { return RichtigerTyp(n) == 1 ? 2 : 1; }
    static int Zellen() { return FormelU::AnzCodes[Gruppe]; }

    static std::vector<bool> Sichtbar(int n)
    {
        std::vector<bool> v;
        for (QLabel* m : ZellenStatus[n].Marken)
            v.push_back(m->isVisible());
        return v;
    }

    // Plays the rest of the task right at once; the result dialog closes with OK.
    void RestRichtig()
    {
        for (int n = 1; n <= Zellen(); ++n) {
            if (ZellenStatus[n].Geloest)
                continue;
            Waehlen(n, RichtigerTyp(n));
            if (AnzGeloest + 1 == Zellen())
                ImDialog([](QWidget* d) { static_cast<TForm*>(d)->SetModalResult(mrOk); });
            Taste(Qt::Key_Return);
        }
    }

    TfrmZuordnen2* frm = nullptr;
};

// ---------------------------------------------------------------------------------------
// Opening and tasks

TEST_F(Zuordnen2, NachDemOeffnenTutNichts)
{
    MessageRecorder meldungen;
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Typ – Formel"));
    EXPECT_EQ(frm->HelpContext, 200);
    EXPECT_TRUE(frm->Schwierigkeit->isEnabled());
    EXPECT_FALSE(frm->Zuordnen->isEnabled());
    EXPECT_FALSE(frm->Gesamtauswertung->isEnabled());
    EXPECT_TRUE(frm->Gesamtauswertung->isVisible());
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up})
        Taste(k);
    QTest::mouseClick(frm->pntZ[3], Qt::LeftButton);
    QTest::mouseClick(frm->pntZ[3], Qt::RightButton);
    QTest::mouseClick(frm->pntFkt, Qt::RightButton);
    EXPECT_EQ(AktZelle, 1);
    EXPECT_EQ(AktTyp, 1);
    EXPECT_TRUE(meldungen.Messages.empty());
    EXPECT_EQ(Pixel(frm->pntZ[1]->Surface(), clBlack), 0);
    EXPECT_EQ(Pixel(frm->pntAktFrml->Surface(), clBlack), 0);
    EXPECT_FALSE(Rahmen(frm->pntRahmen1, Blau));
}

// Tasks of each group: the cells hold a permutation of the group's codes, the types come
// from the parsed codes, and no task repeats the formula number of the one before, even
// across groups.
TEST_F(Zuordnen2, AufgabenJeGruppe)
{
    RandSeed(5);
    GruppenWaehlen({1, 2, 3, 4});
    std::set<int> gesehen;
    for (std::uint32_t seed = 1; seed <= 80; ++seed) {
        const int vorige = FormelNr;
        RandSeed(seed);
        frm->ZuordnenClick();
        gesehen.insert(Gruppe);
        ASSERT_GE(Gruppe, 1);
        ASSERT_LE(Gruppe, 4);
        EXPECT_NE(FormelNr, vorige) << seed;
        EXPECT_EQ(VorigeFormel, FormelNr);
        EXPECT_GE(FormelNr, 1);
        EXPECT_LE(FormelNr, FormelU::AnzFormeln[Gruppe]);
        const int N = Zellen();
        std::set<int> codes;
        for (int n = 1; n <= MaxZellen; ++n) {
            if (n <= N)
                codes.insert(Zuordnung[n]);
            else
                EXPECT_EQ(Zuordnung[n], 0);
        }
        ASSERT_EQ(codes.size(), std::size_t(N));
        EXPECT_EQ(*codes.begin(), 1);
        EXPECT_EQ(*codes.rbegin(), N);
        for (int k = 1; k <= N; ++k)
            EXPECT_EQ(CodeTyp[k], FormelU::Abh(Gruppe, FormelNr, k).Typ);
        EXPECT_EQ(FormelU::ZerlegtKopf(Gruppe, FormelNr).Formel, FormelU::Formel(Gruppe, FormelNr));
    }
    EXPECT_EQ(gesehen, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(Global2U::Durchgaenge, 81);

    // One group chosen: every task comes from it.
    frm->close();
    frm->show();
    GruppenWaehlen({3});
    for (int i = 0; i < 20; ++i) {
        frm->ZuordnenClick();
        EXPECT_EQ(Gruppe, 3);
    }
}

// A task of group 1 fills cells 1 to 6: clicks below do not move the selection, Up from
// cell 1 goes to 6; the red and blue frames follow the selection and the active column.
TEST_F(Zuordnen2, AuswahlUndSpalten)
{
    RandSeed(11);
    GruppenWaehlen({1});
    ASSERT_EQ(Gruppe, 1);
    EXPECT_FALSE(frm->Schwierigkeit->isEnabled());
    EXPECT_FALSE(frm->Zuordnen->isEnabled());
    EXPECT_TRUE(ZellenAktiv);
    EXPECT_TRUE(Rahmen(frm->pntRahmen1, Blau));
    EXPECT_TRUE(Rahmen(frm->pntZ[1], Rot));
    EXPECT_TRUE(Rahmen(frm->pntBez[1], Rot));
    EXPECT_EQ(Pixel(frm->pntZ[7]->Surface(), clBlack), 0);

    QTest::mouseClick(frm->pntZ[4], Qt::LeftButton);
    EXPECT_EQ(AktZelle, 4);
    QTest::mouseClick(frm->pntZ[7], Qt::LeftButton);
    EXPECT_EQ(AktZelle, 4);
    EXPECT_TRUE(Rahmen(frm->pntZ[4], Rot));
    QTest::mouseClick(frm->pntZ[1], Qt::LeftButton);
    Taste(Qt::Key_Up);
    EXPECT_EQ(AktZelle, 6);
    EXPECT_TRUE(Rahmen(frm->pntZ[6], Rot));
    EXPECT_FALSE(Rahmen(frm->pntZ[1], Rot));
    Taste(Qt::Key_Down);
    EXPECT_EQ(AktZelle, 1);

    // A click on a type box makes the type column active; Up wraps from 1 to 6.
    QTest::mouseClick(frm->pntBez[1], Qt::LeftButton);
    EXPECT_TRUE(TypenAktiv);
    EXPECT_FALSE(ZellenAktiv);
    EXPECT_TRUE(Rahmen(frm->pntRahmen2, Blau));
    EXPECT_FALSE(Rahmen(frm->pntRahmen1, Blau));
    Taste(Qt::Key_Up);
    EXPECT_EQ(AktTyp, 6);
    EXPECT_EQ(AktZelle, 1);
    EXPECT_TRUE(Rahmen(frm->pntBez[6], Rot));
    EXPECT_FALSE(Rahmen(frm->pntBez[1], Rot));
    Taste(Qt::Key_Left);
    EXPECT_TRUE(ZellenAktiv);
    EXPECT_FALSE(TypenAktiv);
    EXPECT_TRUE(Rahmen(frm->pntRahmen1, Blau));
    EXPECT_FALSE(Rahmen(frm->pntRahmen2, Blau));
    // A right click on the heading judges nothing.
    MessageRecorder meldungen;
    QTest::mouseClick(frm->pntArgFkt, Qt::RightButton);
    QTest::mouseClick(frm->pnlFormel, Qt::RightButton, {}, QPoint(20, 35));
    EXPECT_TRUE(meldungen.Messages.empty());

    // With the type column active when a task ends, both columns are active in the next.
    Taste(Qt::Key_Right);
    RestRichtig();
    EXPECT_TRUE(TypenAktiv);
    Menue(frm->Zuordnen);
    EXPECT_TRUE(ZellenAktiv);
    EXPECT_TRUE(TypenAktiv);
    EXPECT_TRUE(Rahmen(frm->pntRahmen1, Blau));
    EXPECT_TRUE(Rahmen(frm->pntRahmen2, Blau));
    Taste(Qt::Key_Down);
    EXPECT_EQ(AktZelle, 2);
    EXPECT_EQ(AktTyp, 2);
}

// A whole task played by keys: three wrong answers on one cell, one wrong then right on
// another, right at once on the rest; messages, marks, counters and the result. A second
// task enables the evaluation.
TEST_F(Zuordnen2, AufgabeMitTastenSpielen)
{
    MessageRecorder meldungen;
    RandSeed(42);
    GruppenWaehlen({3});
    ASSERT_EQ(Zellen(), 8);
    EXPECT_TRUE(AufgabeGestellt);
    EXPECT_TRUE(DurchgangAktiv);

    Waehlen(2, FalscherTyp(2));
    Taste(Qt::Key_Return);
    EXPECT_EQ(meldungen.Texts().back(), Falsch + QStringLiteral("Überlege genau !!!"));
    EXPECT_EQ(meldungen.Messages.back().Kind, MsgKind::Information);
    EXPECT_EQ(Sichtbar(2), (std::vector<bool>{false, true, false, false}));
    Taste(Qt::Key_Return);
    EXPECT_EQ(meldungen.Texts().back(), Falsch + QStringLiteral("Konzentriere dich auf den nächsten Versuch !!!"));
    EXPECT_FALSE(LoesungZeigen);
    QTest::mouseClick(frm->pntZ[5], Qt::RightButton);  // judges the selected cell 2
    EXPECT_EQ(meldungen.Texts().back(), Falsch + QStringLiteral("Ich zeige dir nun die richtige Lösung !!!"));
    EXPECT_EQ(Sichtbar(2), (std::vector<bool>{false, true, true, true}));
    EXPECT_TRUE(ZellenStatus[2].Geloest);
    EXPECT_EQ(ZellenStatus[2].Fehler, 3);
    EXPECT_TRUE(LoesungZeigen);
    EXPECT_EQ(Global2U::Falsch, 3);
    EXPECT_EQ(Global2U::Versuche, 3);
    EXPECT_EQ(AnzGeloest, 1);
    // The finished cell shows its type in blue; the solution boxes are filled.
    EXPECT_GT(Pixel(frm->pntZ[2]->Surface(), Blau), 20);
    EXPECT_GT(Pixel(frm->pntGewFrml->Surface(), Gruen), 10);
    EXPECT_GT(Pixel(frm->pntTxtFrml->Surface(), Gruen), 10);
    EXPECT_GT(Pixel(frm->pntFkt->Surface(), RGB(144, 106, 67)), 100);

    // A fourth check, with the right type, changes nothing.
    Waehlen(2, RichtigerTyp(2));
    meldungen.Clear();
    Taste(Qt::Key_Return);
    QTest::mouseClick(frm->imgNotZ[2][2], Qt::RightButton);
    EXPECT_EQ(meldungen.Texts(), (std::vector<QString>{Geloest, Geloest}));
    EXPECT_EQ(Global2U::Versuche, 3);
    EXPECT_EQ(ZellenStatus[2].Fehler, 3);

    // Cell 5: wrong once, then right.
    Waehlen(5, FalscherTyp(5));
    Taste(Qt::Key_Return);
    Waehlen(5, RichtigerTyp(5));
    EXPECT_FALSE(LoesungZeigen);
    Taste(Qt::Key_Return);
    EXPECT_EQ(meldungen.Texts().back(), Richtig);
    EXPECT_EQ(Sichtbar(5), (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(LoesungZeigen);
    Waehlen(4, 1);
    SaveGrab(frm->grab().toImage(), QStringLiteral("Zuordnen2MitteDerAufgabe"));
    Waehlen(5, 1);
    SaveGrab(frm->grab().toImage(), QStringLiteral("Zuordnen2Loesung"));

    QString ergebnis;
    bool bedeutung = false;
    for (int n = 1; n <= 8; ++n) {
        if (ZellenStatus[n].Geloest)
            continue;
        Waehlen(n, RichtigerTyp(n));
        if (AnzGeloest == 7)
            ImDialog([&ergebnis, &bedeutung](QWidget* d) {
                auto* e = static_cast<TfrmErgebnis2*>(d);
                ergebnis = e->pnlVersuche->text() + u' ' + e->pnlAnzRichtig->text() + u' ' + e->pnlAnzFalsch->text() +
                           u' ' + e->pnlProzentRichtig->text() + u' ' + e->pnlMeldung->text();
                bedeutung = e->btnFormel->isEnabled();
                QTest::mouseClick(e->btnOk, Qt::LeftButton);
            });
        Taste(Qt::Key_Return);
        EXPECT_EQ(meldungen.Texts().back(), Richtig);
    }
    EXPECT_EQ(ergebnis, QStringLiteral("11 7 4 63,64 Könnte noch besser sein !"));
    EXPECT_EQ(bedeutung, !FormelU::ZerlegtKopf(Gruppe, FormelNr).Name.isEmpty());
    EXPECT_TRUE(frm->Schwierigkeit->isEnabled());
    EXPECT_TRUE(frm->Zuordnen->isEnabled());
    EXPECT_FALSE(frm->Gesamtauswertung->isEnabled());
    // Every cell is finished: a further check only repeats the message and opens no result.
    meldungen.Clear();
    bool nochEinErgebnis = false;
    QTimer::singleShot(0, [&nochEinErgebnis] {
        if (auto* d = qobject_cast<TForm*>(QApplication::activeModalWidget())) {
            nochEinErgebnis = true;
            d->SetModalResult(mrOk);
        }
    });
    Taste(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(meldungen.Texts(), (std::vector<QString>{Geloest}));
    EXPECT_FALSE(nochEinErgebnis);

    // Second task of group 3: all right at once, 8 checks.
    const int erste = FormelNr;
    Menue(frm->Zuordnen);
    EXPECT_NE(FormelNr, erste);
    EXPECT_EQ(Global2U::Durchgaenge, 2);
    EXPECT_EQ(Global2U::Versuche, 0);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(Sichtbar(n), (std::vector<bool>{false, false, false, false}));
    RestRichtig();
    EXPECT_EQ(Global2U::Richtig, 8);
    EXPECT_EQ(Global2U::Versuche, 8);
    EXPECT_TRUE(frm->Gesamtauswertung->isEnabled());

    // The evaluation: 15 of 19 -> 79.
    QString auswertung;
    ResetPauseStats();
    ImDialog([&auswertung](QWidget* d) {
        auto* a = static_cast<TfrmAuswertung2*>(d);
        NachDenBalken(a, [&auswertung, a] {
            auswertung = a->pnlAnzahl->text() + u'|' + a->pnlRichtig->text() + u'|' +
                         QString::number(a->gauRichtig->Progress());
            QTest::mouseClick(a->btnOk, Qt::LeftButton);
        });
    });
    Menue(frm->Gesamtauswertung);
    EXPECT_EQ(auswertung, QStringLiteral("Es wurden insgesamt 2 Durchgänge durchgeführt|15 / 19|79"));

    Menue(frm->Zuordnen);
    EXPECT_FALSE(frm->Gesamtauswertung->isEnabled());
    EXPECT_FALSE(frm->Schwierigkeit->isEnabled());
}

// Formula 1.1 "s = v·t": the cells show t -> s, v -> s, v -> t, s -> t, t -> v, s -> v;
// type 1 for t -> s is right and the cell then shows "Typ 1". A group-4 task answered right
// at once ends after exactly 15 checks.
TEST_F(Zuordnen2, BewegungsgleichungUndGruppe4)
{
    GruppenWaehlen({1});
    for (std::uint32_t seed = 1; FormelNr != 1; ++seed) {
        RandSeed(seed);
        frm->ZuordnenClick();
        ASSERT_LT(seed, 200u);
    }
    std::multiset<QString> zellen;
    int ts = 0;
    for (int n = 1; n <= 6; ++n) {
        const auto& a = FormelU::Abh(1, 1, Zuordnung[n]);
        zellen.insert(a.Argument + QStringLiteral("->") + a.Wert);
        if (a.Argument == QStringLiteral("t") && a.Wert == QStringLiteral("s"))
            ts = n;
    }
    EXPECT_EQ(zellen, (std::multiset<QString>{"t->s", "v->s", "v->t", "s->t", "t->v", "s->v"}));
    ASSERT_GT(ts, 0);
    MessageRecorder meldungen;
    Waehlen(ts, 1);
    Taste(Qt::Key_Return);
    EXPECT_EQ(meldungen.Texts().back(), Richtig);
    // "Typ 1" in blue right of x 105.
    const QImage& z = frm->pntZ[ts]->Surface();
    EXPECT_GT(Pixel(z.copy(105, 0, 60, 32), Blau), 20);
    EXPECT_EQ(Pixel(z.copy(0, 0, 100, 32), Blau), 0);
    while (AnzGeloest < 6)
        RestRichtig();

    // Group 4.
    ImDialog([](QWidget* d) {
        auto* dlg = static_cast<TfrmTypeingabe2*>(d);
        QTest::mouseClick(dlg->pntF1, Qt::LeftButton);
        QTest::mouseClick(dlg->pntF4, Qt::LeftButton);
        QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
    });
    Menue(frm->Schwierigkeit);
    ASSERT_EQ(GruppenMenge, (std::set<int>{4}));
    ASSERT_EQ(Zellen(), 15);
    meldungen.Clear();
    RestRichtig();
    EXPECT_EQ(meldungen.Messages.size(), 15u);
    EXPECT_EQ(Global2U::Richtig, 15);
    EXPECT_EQ(Global2U::Falsch, 0);
    EXPECT_EQ(Global2U::Versuche, 15);
    SaveGrab(frm->grab().toImage(), QStringLiteral("Zuordnen2Gruppe4"));
}

// The group dialog: an empty choice after cancelling starts no task; Cancel after an
// earlier choice starts one with it. Reopening the window clears the boxes and ticks.
TEST_F(Zuordnen2, GruppendialogUndWiederOeffnen)
{
    MessageRecorder meldungen;
    ImDialog([&meldungen](QWidget* d) {
        auto* dlg = static_cast<TfrmTypeingabe2*>(d);
        QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(meldungen.Messages.size(), 1u);
        QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    });
    Menue(frm->Schwierigkeit);
    EXPECT_FALSE(frm->Zuordnen->isEnabled());
    EXPECT_FALSE(AufgabeGestellt);
    EXPECT_FALSE(DurchgangAktiv);

    GruppenWaehlen({2});
    RestRichtig();
    ImDialog([](QWidget* d) {
        auto* dlg = static_cast<TfrmTypeingabe2*>(d);
        EXPECT_TRUE(dlg->chkS2->isChecked());
        QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    });
    Menue(frm->Schwierigkeit);
    EXPECT_TRUE(AufgabeGestellt);
    EXPECT_EQ(Gruppe, 2);
    EXPECT_EQ(Global2U::Durchgaenge, 2);

    // Closed with finished cells on show, reopened: empty boxes, no marks, fresh counters.
    Waehlen(3, RichtigerTyp(3));
    Taste(Qt::Key_Return);
    frm->close();
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    EXPECT_FALSE(AufgabeGestellt);
    EXPECT_FALSE(LoesungZeigen);
    EXPECT_EQ(Global2U::Durchgaenge, 0);
    EXPECT_FALSE(frm->Zuordnen->isEnabled());
    EXPECT_FALSE(frm->imgOkZ[3]->isVisible());
    for (PaintBox* p : {frm->pntZ[3], frm->pntAktFrml, frm->pntGewFrml, frm->pntTxtFrml})
        EXPECT_EQ(Pixel(p->Surface(), clBlack) + Pixel(p->Surface(), Blau), 0) << p->objectName().toStdString();
    ImDialog([](QWidget* d) {
        EXPECT_FALSE(static_cast<TfrmTypeingabe2*>(d)->chkS2->isChecked());
        static_cast<TForm*>(d)->reject();
    });
    Menue(frm->Schwierigkeit);
}

// Reopened, the window has forgotten the groups of the last visit: a group dialog left
// without OK, in any way, starts no task.
TEST_F(Zuordnen2, WiederOeffnenVergisstDieGruppen)
{
    for (const Schliessweg& w : AndereSchliesswege()) {
        SCOPED_TRACE(w.Name);
        GruppenWaehlen({1});
        ASSERT_TRUE(AufgabeGestellt);
        frm->close();
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));

        ImDialog([&w](QWidget* d) {
            EXPECT_FALSE(static_cast<TfrmTypeingabe2*>(d)->chkS1->isChecked());
            w.Schliessen(*d);
        });
        Menue(frm->Schwierigkeit);
        EXPECT_TRUE(GruppenMenge.empty());
        EXPECT_FALSE(AufgabeGestellt);
        EXPECT_FALSE(DurchgangAktiv);
        EXPECT_FALSE(frm->Zuordnen->isEnabled());
        EXPECT_EQ(Global2U::Durchgaenge, 0);
        for (PaintBox* p : {frm->pntZ[1], frm->pntAktFrml})
            EXPECT_EQ(Pixel(p->Surface(), clBlack), 0) << p->objectName().toStdString();
    }
}

// ---------------------------------------------------------------------------------------
// Sampling and drawing

std::string Lagen(int t, int von, int bis)
{
    std::string s;
    for (int j = von; j <= bis; ++j)
        s += Fkt[t]->Punkte[j].Lage;
    return s;
}

// x = (j - 180)/36, row = 180 - 36·y. Undefined: x = 0 for 1/x and 1/x², x < 0 for √x,
// x <= 0 for 1/√x.
TEST_F(Zuordnen2, AbtastungDerSechsTypen)
{
    for (int t = 1; t <= 6; ++t)
        FktWerteBerechnen(t);
    EXPECT_EQ(Lagen(1, 0, 360), std::string(361, 'N'));
    EXPECT_EQ(Fkt[1]->Punkte[216].PixelY, 144);  // y = 1
    EXPECT_EQ(Fkt[2]->Punkte[252].PixelY, 36);   // y = 4
    EXPECT_EQ(Lagen(2, 99, 100), "ON");           // x² = 5,06 and 4,94
    EXPECT_EQ(Lagen(3, 179, 181), "UFO");
    EXPECT_EQ(Lagen(4, 179, 181), "OFO");
    EXPECT_EQ(Lagen(5, 0, 179), std::string(180, 'F'));
    EXPECT_EQ(Lagen(5, 180, 181), "NN");
    EXPECT_EQ(Fkt[5]->Punkte[180].PixelY, 180);
    EXPECT_EQ(Lagen(6, 0, 180), std::string(181, 'F'));
    EXPECT_EQ(Lagen(6, 181, 181), "O");            // 1/√(1/36) = 6
    EXPECT_EQ(Fkt[6]->Punkte[216].PixelY, 144);   // 1/√1 = 1

    // Type 5 starts at the origin, type 6 right of the y axis; 1/x leaves a gap at 0.
    Flaeche f5(400, 400);
    FktZeichnen(&f5.C, 5);
    const QStringList z5 = f5.Zeilen(QStringLiteral("MoveTo"));
    EXPECT_EQ(z5.back(), QStringLiteral("MoveTo(200,200)"));
    EXPECT_EQ(f5.Zeilen(QStringLiteral("LineTo")).size(), 180);
    Flaeche f6(400, 400);
    FktZeichnen(&f6.C, 6);
    EXPECT_TRUE(f6.Zeilen(QStringLiteral("MoveTo")).back().startsWith(QStringLiteral("MoveTo(201,")));
    Flaeche f3(400, 400);
    FktZeichnen(&f3.C, 3);
    EXPECT_FALSE(f3.Log.filter(QStringLiteral("LineTo(200,")).size() > 0);
    EXPECT_EQ(f3.At(236, 20 + 180 - 36), RGB(144, 106, 67));  // (1, 1)
}

// The assignment "1V(#p·h/3)r^2" reads V = π·h/3 · r²: the value green, then the factor
// blue, then the argument part (red, a quotient of types 3 and 4 all black), centred in
// the box.
TEST(Zuordnen2Zuweisung, FarbenUndMitte)
{
    for (const char16_t* code : {u"1V(#p·h/3)r^2", u"2V(#p·h/3)r|^2", u"5r(sqrt(3·V)/sqrt(#p·h))V",
                                 u"6v(sqrt(2·R)/sqrt(#r·c!W))A", u"6a(sqrt(3·V))h", u"4m(2·E)v|^2", u"3t(s)v",
                                 u"1s(v)t"}) {
        int typ = 0;
        QString wert, faktor, argument;
        FormelU::FormelCodeZerlegen(QString::fromUtf16(code), typ, wert, faktor, argument);
        Flaeche f(300, 66);
        ZuweisungZeichnen(&f.C, typ, wert, argument, faktor);
        // Leftmost and rightmost column of a colour; any colour but white for clWhite.
        const auto spalten = [&f](TColor c) {
            int links = 300, rechts = -1;
            for (int y = 0; y < 66; ++y)
                for (int x = 0; x < 300; ++x)
                    if (c == clWhite ? f.At(x, y) != clWhite : f.At(x, y) == c) {
                        links = std::min(links, x);
                        rechts = std::max(rechts, x);
                    }
            return std::pair{links, rechts};
        };
        const auto [gl, gr] = spalten(Gruen);
        const auto [bl, br] = spalten(Blau);
        const auto [rl, rr] = spalten(Rot);
        const auto [al, ar] = spalten(clWhite);
        const std::string c = QString::fromUtf16(code).toStdString();
        ASSERT_LT(gl, gr) << c;
        ASSERT_LT(bl, br) << c;
        EXPECT_LT(gr, bl) << c;
        if (typ == 3 || typ == 4) {
            EXPECT_EQ(rr, -1) << c;
        } else {
            ASSERT_LT(rl, rr) << c;
            EXPECT_LT(br, rl) << c;
        }
        EXPECT_EQ(al, gl) << c;
        EXPECT_LT(std::abs((al + ar) - 300), 30) << c << " " << al << " " << ar;
    }
}

// ---------------------------------------------------------------------------------------
// Result, pictures, help

// The result's button opens the meaning of a named formula; for an abstract formula it is
// disabled.
TEST_F(Zuordnen2, BedeutungNurMitNamen)
{
    struct Fall {
        int gruppe, nr;
        bool name;
    };
    for (const Fall& f : {Fall{1, 2, true}, Fall{2, 5, false}, Fall{4, 6, false}, Fall{4, 9, true}}) {
        Gruppe = f.gruppe;
        FormelNr = f.nr;
        FormelU::FormelEntpacken(Gruppe, FormelNr);
        Global2U::Richtig = Global2U::Versuche = 6;
        QString titel;
        if (f.name)
            ImDialog([&titel](QWidget* d) {
                auto* e = static_cast<TfrmErgebnis2*>(d);
                EXPECT_TRUE(e->btnFormel->isEnabled());
                ImDialog([&titel](QWidget* b) {
                    titel = static_cast<TfrmBedeutung*>(b)->pnlFormel->text();
                    static_cast<TForm*>(b)->SetModalResult(mrOk);
                });
                QTest::mouseClick(e->btnFormel, Qt::LeftButton);
                e->SetModalResult(mrOk);
            });
        else
            ImDialog([](QWidget* d) {
                auto* e = static_cast<TfrmErgebnis2*>(d);
                EXPECT_FALSE(e->btnFormel->isEnabled());
                e->SetModalResult(mrOk);
            });
        frmErgebnis2->exec();
        EXPECT_EQ(titel, f.name ? FormelU::Name(f.gruppe, f.nr) : QString()) << f.gruppe << "." << f.nr;
    }
}

// Printing leaves the three flags as they were (also before the first task) and prints
// no blue column frame; clipboard and file take the whole window.
TEST_F(Zuordnen2, BildZwischenablageUndDruck)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("druck.pdf"));
    QImage gedruckt;
    PrintDialogHook vorherDruck = SetPrintDialogHook([&](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    SavePictureDialogHook vorherBild = SetSavePictureDialogHook(
        [&](QWidget*, const QString&, const QString&) { return dir.filePath(QStringLiteral("bild.test.bmp")); });

    frm->DruckenClick();
    EXPECT_TRUE(QFile::exists(pdf));
    MessageRecorder meldungen;
    Taste(Qt::Key_Return);
    EXPECT_TRUE(meldungen.Messages.empty());

    RandSeed(3);
    GruppenWaehlen({1});
    Taste(Qt::Key_Right);
    QFile::remove(pdf);
    frm->DruckenClick();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(DurchgangAktiv);
    EXPECT_TRUE(TypenAktiv);
    EXPECT_FALSE(ZellenAktiv);
    EXPECT_TRUE(Rahmen(frm->pntRahmen2, Blau));

    QApplication::clipboard()->clear();
    frm->ZwischenablageClick();
    const QImage ablage = QApplication::clipboard()->image();
    EXPECT_GE(ablage.width(), 1016);
    EXPECT_GE(ablage.height(), 714);
    frm->BitmapClick();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("bild.jpg"))));
    EXPECT_TRUE(Rahmen(frm->pntRahmen2, Blau));
    EXPECT_FALSE(Rahmen(frm->pntRahmen1, Blau));

    SetSavePictureDialogHook(vorherBild);
    SetPrintDialogHook(vorherDruck);
}

// Help context 200 from the menu and F1, 210 from the group dialog's help button.
TEST_F(Zuordnen2, Hilfe)
{
    std::vector<int> kontexte;
    HelpHook vorher = SetHelpHook([&](const QString&, int k) { kontexte.push_back(k); });
    Menue(frm->Hilfe);
    Taste(Qt::Key_F1);
    ImDialog([](QWidget* d) {
        auto* dlg = static_cast<TfrmTypeingabe2*>(d);
        QTest::mouseClick(dlg->btnHlp, Qt::LeftButton);
        QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
    });
    Menue(frm->Schwierigkeit);
    EXPECT_EQ(kontexte, (std::vector<int>{200, 200, 210}));
    SetHelpHook(vorher);
}

class DesktopZuordnen2 : public Zuordnen2 {};

// Opened again maximised, as the start window opens it on a 1024 x 768 screen. The window has
// no status bar: its client area fills the window.
TEST_F(DesktopZuordnen2, MaximiertFuelltDieKlientflaeche)
{
    if (!AufEchtemBildschirm())
        GTEST_SKIP() << "nur auf einem X-Server (tests/desktop/xsitzung.sh)";
    MaximiertWiederOeffnen(frm, Maximiert, frm->Client);
}

}  // namespace
