// The model window of "Wanderweg", "Diskuswurf" and "Rettungshubschrauber", driven as a
// learner drives it: keys, mouse, status-bar clicks and menu items, then the model, the
// messages and the pixels of the plot box.
#include "Bildschirm.h"
#include "Einstieg1U.h"
#include "EinstiegLayout.h"
#include "ErgaenzungU.h"
#include "FktEinstellungenU.h"
#include "GlobalU.h"
#include "Help.h"
#include "KoordinatenU.h"
#include "OCursorU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
#include "PaintBox.h"
#include "Pause.h"
#include "Recorders.h"
#include "StatusBar.h"
#include "StartmenueU.h"
#include "StartU.h"
#include "SzenarienU.h"
#include "TextU.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace {

const TColor Lila = RGB(153, 0, 153);

class Einstieg1 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { FensterErzeugen(); }
    static void TearDownTestSuite() { FensterFreigeben(); }
    void SetUp() override
    {
        SchriftFaktor = 1;
        Maximiert = false;
        frm = frmEinstieg1;
        // Modal, as the start menu shows it: its dialogs belong to it.
        frm->setWindowModality(Qt::ApplicationModal);
    }
    void TearDown() override
    {
        frm->close();
        QApplication::processEvents();
    }

    // Opens scenario teil from the start menu. Scenarios 2 and 4 show the text, then the
    // coordinate dialog, where Koord runs before OK (or closes it with Abbrechen).
    void Oeffnen(int teil, std::function<void(TfrmKoordinaten&)> Koord = {}, bool Ok = true)
    {
        Teil = teil;
        texte = 0;
        if (teil != 1) {
            ImDialog([this, Koord, Ok](QWidget* d) {
                texte += d == frmStarttext;
                ImDialog([Koord, Ok](QWidget* k) {
                    ASSERT_EQ(k, frmKoordinaten);
                    if (Koord)
                        Koord(*frmKoordinaten);
                    QTest::mouseClick(Ok ? frmKoordinaten->btnOk : frmKoordinaten->btnAbbrechen,
                                      Qt::LeftButton);
                });
                static_cast<QDialog*>(d)->accept();
            });
        }
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }
    void Taste(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(frm, key, m); }
    void Spalte(int c)
    {
        while (CursorX < c)
            Taste(Qt::Key_Right);
        while (CursorX > c)
            Taste(Qt::Key_Left);
    }
    // Fixes the point under the cursor (F3).
    void Fixieren(int c)
    {
        Spalte(c);
        Taste(Qt::Key_F3);
    }
    void Klick(int x) { QTest::mouseClick(frm->SBar, Qt::LeftButton, {}, QPoint(x, 10)); }
    QString Panel(int i) const { return frm->SBar->PanelText(i); }
    TColor Pixel(int x, int y) const { return FromQColor(QColor(frm->pntFkt->Surface().pixel(x, y))); }
    TColor LabelFarbe(QLabel* l) const { return FromQColor(l->palette().color(QPalette::WindowText)); }
    bool Leer() const
    {
        const QImage& s = frm->pntFkt->Surface();
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (FromQColor(QColor(s.pixel(x, y))) != clWhite)
                    return false;
        return true;
    }
    int Anzahl(TColor farbe, QRect r) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += Pixel(x, y) == farbe;
        return n;
    }

    TfrmEinstieg1* frm = nullptr;
    int texte = 0;
};

}  // namespace

TEST_F(Einstieg1, EachScenarioOpensWithItsCaptionHelpAndSetUp)
{
    struct Fall {
        int Teil;
        const char* Caption;
        int Hilfe;
        bool DialogeZuerst;
        const char* Arg;
        const char* Fkt;
        int Zeile;  // cursor row at the origin: the model's value there
        const char* Wert;
    };
    const Fall faelle[] = {
        {1, "Wanderweg", 100, false, "Argument (t)", "Funktionswert (h)", 500, "200,000"},
        {2, "Diskuswurf", 200, true, "Argument (s)", "Funktionswert (h)", 599, "1,500"},
        {4, "Rettungshubschrauber", 400, true, "Argument (t)", "Funktionswert (h)", 486, "285,000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Caption);
        QList<int> kontexte;
        HelpHook vorher = SetHelpHook([&](const QString&, int c) { kontexte << c; });
        Oeffnen(f.Teil);
        EXPECT_EQ(frm->windowTitle(), QString::fromUtf8(f.Caption));
        EXPECT_EQ(frm->HelpContext, f.Hilfe);
        frm->Hilfe->trigger();
        EXPECT_EQ(kontexte, QList<int>{f.Hilfe});
        SetHelpHook(vorher);

        EXPECT_EQ(texte, f.DialogeZuerst ? 1 : 0);
        EXPECT_EQ(frm->Text->isVisible(), f.DialogeZuerst);
        EXPECT_EQ(frm->Koordinatensystem->isVisible(), f.DialogeZuerst);
        EXPECT_EQ(MinutenWahl, f.Teil == 4);
        EXPECT_TRUE(frm->KoordGezeigt);
        EXPECT_EQ(frm->lblArgTxt->text(), QString::fromUtf8(f.Arg));
        EXPECT_EQ(frm->lblFktTxt->text(), QString::fromUtf8(f.Fkt));
        EXPECT_EQ(LabelFarbe(frm->lblArg), Lila);
        EXPECT_EQ(AktFkt, 1);
        ASSERT_NE(static_cast<TFkt*>(Fkt), nullptr);
        EXPECT_EQ(Fkt->Farbe, Lila);
        EXPECT_EQ(CursorX, 0);
        EXPECT_EQ(CursorY, f.Zeile);
        EXPECT_EQ(frm->lblFkt->text(), QString::fromUtf8(f.Wert));
        const QStringList panels = {"Cursor", "1pt", "Punkt", "", "Ordner", "", "Arg => Fkt", "Ergänzen", ""};
        ASSERT_EQ(frm->SBar->PanelCount(), TfrmEinstieg1::AnzPanels);
        for (int i = 0; i < TfrmEinstieg1::AnzPanels; ++i)
            EXPECT_EQ(Panel(i), panels[i]) << "panel " << i;
        // The cursor mark sits on the graph at the origin.
        EXPECT_EQ(Pixel(20, f.Zeile + 20), Lila);
        frm->close();
    }
}

TEST_F(Einstieg1, MenuHasTheScenarioItemsAndNoFunctionSwitch)
{
    Oeffnen(1);
    QStringList oben;
    for (QAction* a : frm->MainMenu->actions())
        if (a->isVisible())
            oben << a->text();
    EXPECT_EQ(oben, (QStringList{"Schließen", "F&ormular", "&Funktionen", "&Programmsteuerung", "&Hilfe"}));
    QStringList steuerung;
    for (QAction* a : frm->Steuerung->actions())
        if (a->isVisible())
            steuerung << a->text() + u' ' + a->shortcut().toString(QKeySequence::PortableText);
    EXPECT_EQ(steuerung, (QStringList{"&Cursorschritt: Punkt/Einheit F2", "&Punkt: Fixieren/Löschen F3",
                                      "&Ordnerlinien ", "&Tabelle "}));
    EXPECT_EQ(frm->Ordner3->text(), QStringLiteral("&Ergänzen"));
    EXPECT_EQ(frm->Drucken->text(), QStringLiteral("&Drucken"));
    EXPECT_EQ(frm->Eingabe->objectName(), QStringLiteral("Funktionen"));
    EXPECT_TRUE(frm->bevFktBezeichnungen->isHidden());
    // F4 and F6 are plain keys here: no function switch, no equations box.
    Taste(Qt::Key_F6);
    EXPECT_FALSE(FktAnzeige);
    Taste(Qt::Key_F4);
    EXPECT_EQ(AktFkt, 1);
}

TEST_F(Einstieg1, ReadOutsTableStatusBarAndPrintingFromTheKeyboard)
{
    Oeffnen(1);
    EinstiegLayoutPruefen(frm);
}

TEST_F(Einstieg1, SamplesAndPositionCodesAtTheRangeEnds)
{
    // Hike: 50 pixels a step, 15 steps of 100 m count as inside.
    Oeffnen(1);
    EXPECT_FLOAT_EQ(XWerte[0], 0);
    EXPECT_FLOAT_EQ(XWerte[600], 12);
    EXPECT_FLOAT_EQ(Fkt->Punkte[0].Y, 200);
    EXPECT_EQ(Fkt->Punkte[0].PixelY, 500);
    EXPECT_EQ(Fkt->Punkte[0].Lage, 'N');
    EXPECT_FLOAT_EQ(Fkt->Punkte[50].Y, 578);
    EXPECT_EQ(Fkt->Punkte[50].PixelY, 311);
    EXPECT_FLOAT_EQ(Fkt->Punkte[600].Y, 0);
    EXPECT_EQ(Fkt->Punkte[600].PixelY, 600);
    EXPECT_EQ(Fkt->Punkte[600].Lage, 'N');
    EXPECT_EQ(YMax, 1500);
    frm->close();

    // Helicopter with 19 m a step: 285 m is exactly the top of the range and inside, drawn
    // in the top row.
    Oeffnen(4, [](TfrmKoordinaten& d) {
        QTest::mouseClick(d.grpFkt->Button(5), Qt::LeftButton);
        d.scrWahlFkt->setValue(19);
    });
    EXPECT_EQ(YMax, 285);
    EXPECT_FLOAT_EQ(Fkt->Punkte[0].Y, 285);
    EXPECT_EQ(Fkt->Punkte[0].PixelY, 0);
    EXPECT_EQ(Fkt->Punkte[0].Lage, 'N');
    EXPECT_EQ(Fkt->Punkte[600].Lage, 'N');
    EXPECT_EQ(Pixel(20 + 300, 20), Lila);
    frm->close();

    Oeffnen(4, [](TfrmKoordinaten& d) {
        QTest::mouseClick(d.grpArg->Button(1), Qt::LeftButton);  // 5 minutes a step
        QTest::mouseClick(d.grpFkt->Button(5), Qt::LeftButton);
        d.scrWahlFkt->setValue(19);
    });
    // With 5 minutes a step: minute 18 at column 144; 287 m at 18.125 min (column 145) lies
    // above the range, and the graph is not joined to the edge there.
    EXPECT_FLOAT_EQ(XWerte[144], 18);
    EXPECT_EQ(Fkt->Punkte[144].Lage, 'N');
    EXPECT_EQ(Fkt->Punkte[145].Lage, 'O');
    EXPECT_EQ(Fkt->Punkte[600].Lage, 'O');  // minute 75: 760 m
    EXPECT_FLOAT_EQ(Fkt->Punkte[600].Y, 760);
    EXPECT_EQ(Pixel(20 + 100, 20), Lila);  // the flat start along the top row
    for (int x = 20 + 146; x <= 620; ++x)
        EXPECT_NE(Pixel(x, 20), Lila) << "x " << x;
}

TEST_F(Einstieg1, DiscusGraphLeavingTheTopIsNotJoinedToTheEdge)
{
    // 5 m and 1 m a step: the flight rises above 15 m between about 26.6 m and 46.1 m.
    Oeffnen(2, [](TfrmKoordinaten& d) {
        QTest::mouseClick(d.grpArg->Button(1), Qt::LeftButton);
        QTest::mouseClick(d.grpFkt->Button(0), Qt::LeftButton);
    });
    const auto& P = Fkt->Punkte;
    int aus = -1, ein = -1;
    for (int j = 1; j <= 600; ++j) {
        if (P[j - 1].Lage == 'N' && P[j].Lage == 'O')
            aus = j;
        if (P[j - 1].Lage == 'O' && P[j].Lage == 'N')
            ein = j;
    }
    EXPECT_EQ(aus, 213);
    EXPECT_EQ(ein, 369);
    ASSERT_GT(ein, aus);
    EXPECT_EQ(Anzahl(Lila, QRect(20 + aus, 0, ein - aus, 21)), 0);
    // Inside the range the graph is drawn.
    EXPECT_EQ(Pixel(20 + aus - 2, P[aus - 2].PixelY + 20), Lila);
    EXPECT_EQ(Pixel(20 + ein, P[ein].PixelY + 20), Lila);
}

TEST_F(Einstieg1, HikeErgaenzenRightAfterOpeningDrawsAtTheGraph)
{
    Oeffnen(1);
    MessageRecorder rec;
    QStringList zellen;
    int linie = 0;
    ImDialog([&](QWidget* d) {
        ASSERT_EQ(d, frmErgaenzung);
        for (int z = 1; z <= 3; ++z)
            zellen << frmErgaenzung->Zelle(z, 0) + u'|' + frmErgaenzung->Zelle(z, 1);
        // The horizontal guide line runs on the graph's row 500, not along the x axis.
        linie = Anzahl(clBlack, QRect(21, 520, 380, 1));
        // The list sits 10 pixels below the window's top edge, at its right edge.
        EXPECT_EQ(d->frameGeometry().top(), FormOben + 10);
        static_cast<QDialog*>(d)->accept();
    });
    Taste(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(rec.Messages.empty());
    EXPECT_EQ(zellen, (QStringList{"0,000|200,000", "7,744|200,000", "|"}));
    ASSERT_EQ(ErgAnzahl, 2);
    EXPECT_EQ(ErgPunkte[1].Zeile, 500);
    EXPECT_EQ(ErgPunkte[2].Zeile, 500);
    EXPECT_GT(linie, 80);
    // Gone with the first repaint after the list closed; the reading direction is back.
    EXPECT_LT(Anzahl(clBlack, QRect(21, 520, 380, 1)), 20);
    EXPECT_EQ(OrdnerRichtung, 'S');
    EXPECT_EQ(Panel(TfrmEinstieg1::PanelRichtung), QStringLiteral("Arg => Fkt"));
}

TEST_F(Einstieg1, ErgaenzenFindsFourTwoOrTooManyArguments)
{
    Oeffnen(1);
    struct Fall {
        int Spalte;
        int Zeilen;
        bool Warnung;
        bool Keine;
    };
    // Column 100 (2 h, 542 m): two; column 250 (5 h, 350 m): four; column 500 (10 h, 0 m on
    // the zero stretch): five and the warning; the top near 1.32 h: nothing else.
    const Fall faelle[] = {{100, 2, false, false}, {250, 4, false, false}, {500, 5, true, false},
                           {66, 0, false, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Spalte);
        Spalte(f.Spalte);
        MessageRecorder rec;
        std::vector<float> args;
        if (!f.Keine) {
            ImDialog([&](QWidget* d) {
                for (int z = 1; z <= 5 && !frmErgaenzung->Zelle(z, 0).isEmpty(); ++z)
                    args.push_back(frmErgaenzung->Zelle(z, 0).replace(u',', u'.').toFloat());
                static_cast<QDialog*>(d)->accept();
            });
        }
        Klick(500);
        EXPECT_EQ(int(args.size()), f.Zeilen);
        EXPECT_TRUE(std::is_sorted(args.begin(), args.end()));
        if (f.Zeilen > 0) {
            // Each argument found lies where the model takes the cursor's value.
            const float w = Fkt->Punkte[f.Spalte].Y;
            for (float a : args)
                EXPECT_NEAR(WanderwegFkt(a), w, w == 0 ? 0 : 1.5f) << a;
        }
        if (f.Warnung) {
            ASSERT_EQ(rec.Messages.size(), 1u);
            EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Warning);
            EXPECT_EQ(rec.Messages[0].Text, QStringLiteral("Es können nicht mehr als 5 Argumente ausgegeben werden"));
        } else if (f.Keine) {
            ASSERT_EQ(rec.Messages.size(), 1u);
            EXPECT_EQ(rec.Messages[0].Text,
                      QStringLiteral("Es existieren keine weiteren Argumente zum gegebenen Funktionswert!"));
            EXPECT_EQ(Panel(TfrmEinstieg1::PanelRichtung), QStringLiteral("Arg => Fkt"));
        } else {
            EXPECT_TRUE(rec.Messages.empty());
        }
    }
}

TEST_F(Einstieg1, TwentyFixedPointsAndTheTableMessages)
{
    Oeffnen(1);
    MessageRecorder rec;
    for (int k = 0; k < 20; ++k)
        Fixieren(5 * k);
    EXPECT_EQ(Fkt->GetFixiert(), 20);
    EXPECT_EQ(Panel(TfrmEinstieg1::PanelFix), QStringLiteral("fix"));
    EXPECT_EQ(Panel(TfrmEinstieg1::PanelOrdnerAn), QStringLiteral("ein"));
    Fixieren(100);
    EXPECT_EQ(rec.Beeps, 1);
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Text, QStringLiteral("Es können pro Funktion nicht mehr als 20 Punkte fixiert werden !"));
    EXPECT_FALSE(Fkt->Punkte[100].Fixpunkt);
    rec.Clear();

    // A point that is not fixed: no guide lines, no table row.
    Taste(Qt::Key_F5);
    Taste(Qt::Key_F7);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(rec.Texts(), (std::vector<QString>{QStringLiteral("Der Punkt muss zuerst fixiert werden!"),
                                                  QStringLiteral("Der Punkt muss zuerst fixiert werden!")}));
    rec.Clear();

    for (int k = 0; k < 16; ++k) {
        Spalte(5 * k);
        Taste(Qt::Key_F7, Qt::ShiftModifier);
    }
    EXPECT_EQ(AnzTab, 16);
    Spalte(80);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(rec.Texts(), std::vector<QString>{
                               QStringLiteral("Es können keine weiteren Werte in die Tabelle eingetragen werden!")});
    EXPECT_EQ(AnzTab, 16);

    // Releasing a fixed point in the table removes its row at once.
    Spalte(5);
    Taste(Qt::Key_F3);
    EXPECT_EQ(AnzTab, 15);
    EXPECT_EQ(Tab[2]->Spalte, 10);
    EXPECT_EQ(Fkt->GetFixiert(), 19);
    EXPECT_EQ(Panel(TfrmEinstieg1::PanelFix), QString());

    // Switching the table off asks first; "Nein" keeps it.
    rec.Clear();
    rec.Answers = {false, true};
    Taste(Qt::Key_F7);
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_TRUE(rec.Messages[0].YesNo);
    EXPECT_EQ(rec.Messages[0].Title, QStringLiteral("Tabelle löschen"));
    EXPECT_TRUE(TabAnzeige);
    EXPECT_EQ(AnzTab, 15);
    Taste(Qt::Key_F7);
    EXPECT_FALSE(TabAnzeige);
    EXPECT_EQ(AnzTab, 0);
}

TEST_F(Einstieg1, StatusBarClicksByPosition)
{
    Oeffnen(1);
    MessageRecorder rec;
    struct Fall {
        int X;
        const char* Schritt;
        bool Fix;
        const char* OrdnerAn;
        const char* Richtung;
    };
    // Outside the fields (labels, gaps) nothing happens.
    const Fall faelle[] = {
        {300, "1pt", false, "", "Arg => Fkt"},         {100, "50pt", false, "", "Arg => Fkt"},
        {82, "1pt", false, "", "Arg => Fkt"},          {230, "1pt", true, "ein", "Arg => Fkt"},
        {360, "1pt", true, "aus", "Arg => Fkt"},       {390, "1pt", true, "aus", "Arg => Fkt"},
        {400, "1pt", true, "aus", "Fkt => Arg"},       {488, "1pt", true, "aus", "Arg => Fkt"},
        {40, "1pt", true, "aus", "Arg => Fkt"},        {600, "1pt", true, "aus", "Arg => Fkt"},
    };
    for (const Fall& f : faelle) {
        Klick(f.X);
        SCOPED_TRACE(f.X);
        EXPECT_EQ(Panel(TfrmEinstieg1::PanelSchritt), QString::fromUtf8(f.Schritt));
        EXPECT_EQ(Fkt->Punkte[0].Fixpunkt, f.Fix);
        EXPECT_EQ(Panel(TfrmEinstieg1::PanelOrdnerAn), QString::fromUtf8(f.OrdnerAn));
        EXPECT_EQ(Panel(TfrmEinstieg1::PanelRichtung), QString::fromUtf8(f.Richtung));
    }
    EXPECT_TRUE(rec.Messages.empty());
}

TEST_F(Einstieg1, CursorKeysBeepAtTheEndsAndTheMouseKeepsTheMarkers)
{
    Oeffnen(1);
    MessageRecorder rec;
    Taste(Qt::Key_F2);
    EXPECT_EQ(CursorSchritt, 50);
    Taste(Qt::Key_Left);
    EXPECT_EQ(rec.Beeps, 1);
    EXPECT_EQ(CursorX, 0);
    EXPECT_EQ(CursorY, 500);
    for (int k = 0; k < 12; ++k)
        Taste(Qt::Key_Right);
    EXPECT_EQ(CursorX, 600);
    Taste(Qt::Key_Right);
    EXPECT_EQ(rec.Beeps, 2);
    EXPECT_EQ(frm->lblArg->text(), QStringLiteral("12,000"));

    // Guide lines of a fixed point with their markers; a mouse press leaves the markers.
    Taste(Qt::Key_Left);
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F5);
    EXPECT_TRUE(ArgMarke && FktMarke);
    QTest::mouseClick(frm->pntFkt, Qt::LeftButton, {}, QPoint(20 + 200, 300));
    EXPECT_EQ(CursorX, 200);
    EXPECT_EQ(CursorY, Fkt->Punkte[200].PixelY);
    EXPECT_TRUE(ArgMarke && FktMarke);
    EXPECT_EQ(Panel(TfrmEinstieg1::PanelFix), QString());
    Taste(Qt::Key_Right);
    EXPECT_FALSE(ArgMarke || FktMarke);
    // The fixed point at 550 keeps its cross and its guide lines.
    EXPECT_TRUE(Fkt->Punkte[550].Ordnerpunkt);
    EXPECT_EQ(Pixel(20 + 550, Fkt->Punkte[550].PixelY + 20 - 4), Lila);
}

TEST_F(Einstieg1, EmptyPlotBoxUntilTheFirstScaleIsConfirmed)
{
    Oeffnen(2, {}, false);
    EXPECT_FALSE(frm->KoordGezeigt);
    EXPECT_TRUE(Leer());
    // Keys still move the cursor and change the read-outs; points fixed now show nothing.
    Taste(Qt::Key_F2);
    Taste(Qt::Key_Right);
    EXPECT_EQ(CursorX, 40);
    EXPECT_EQ(frm->lblArg->text(), QStringLiteral("1,000"));
    Taste(Qt::Key_F3);
    ResetPauseStats();
    Taste(Qt::Key_F5);
    EXPECT_TRUE(Fkt->Punkte[40].Ordnerpunkt);
    EXPECT_EQ(Panel(TfrmEinstieg1::PanelOrdnerAn), QStringLiteral("aus"));
    EXPECT_EQ(GetPauseStats().Count, 0);  // no invisible animation to wait for
    EXPECT_TRUE(Leer());

    // "Koordinatensystem" with OK: axes, graph and the cursor at the origin, points gone.
    ImDialog([](QWidget*) { QTest::mouseClick(frmKoordinaten->btnOk, Qt::LeftButton); });
    frm->Koordinatensystem->trigger();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    EXPECT_TRUE(frm->KoordGezeigt);
    EXPECT_FALSE(Leer());
    EXPECT_EQ(CursorX, 0);
    EXPECT_EQ(CursorY, 599);
    EXPECT_EQ(CursorSchritt, 1);
    EXPECT_EQ(Fkt->GetFixiert(), 0);
    EXPECT_FALSE(Fkt->Punkte[40].Fixpunkt);
    EXPECT_EQ(Pixel(20 + 200, Fkt->Punkte[200].PixelY + 20), Lila);
    // Twenty new points can be fixed.
    MessageRecorder rec;
    for (int k = 0; k < 20; ++k)
        Fixieren(10 * k);
    EXPECT_EQ(int(Fkt->GetFixiert()), 20);
    EXPECT_TRUE(rec.Messages.empty());
}

TEST_F(Einstieg1, ErgaenzenBeforeTheFirstScaleDrawsNothing)
{
    // The helicopter's flat start: every column is a hit, so the list opens.
    Oeffnen(4, {}, false);
    MessageRecorder rec;
    bool offen = false;
    ImDialog([&](QWidget* d) {
        offen = d == frmErgaenzung;
        EXPECT_TRUE(Leer());
        static_cast<QDialog*>(d)->accept();
    });
    Klick(500);
    EXPECT_TRUE(offen);
    EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("Es können nicht mehr als 5 Argumente ausgegeben werden")});
    EXPECT_TRUE(Leer());
}

TEST_F(Einstieg1, HelicopterCountsTheStartMinute)
{
    Oeffnen(4, [](TfrmKoordinaten& d) {
        d.edtStartMin->setText(QStringLiteral("5"));
    });
    EXPECT_EQ(StartMin, 5);
    EXPECT_FLOAT_EQ(XWerte[0], 5);
    EXPECT_EQ(frm->lblArg->text(), QStringLiteral("5,000"));
    EXPECT_EQ(frm->lblFkt->text(), QStringLiteral("285,000"));
    // The y axis's zero left of the axis, about a line above the x axis.
    EXPECT_GT(Anzahl(clBlack, QRect(6, 600, 10, 14)), 0);
    SaveGrab(frm->pntFkt->Surface(), QStringLiteral("k1-hubschrauber"));

    Taste(Qt::Key_F3);
    Taste(Qt::Key_F7);
    Spalte(40);
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    ASSERT_EQ(AnzTab, 1);
    EXPECT_FLOAT_EQ(Tab[1]->X, 6);
    EXPECT_FLOAT_EQ(Tab[1]->Y, 285);
    frm->close();

    // The next visit starts at minute 0; the dialog proposes the minute typed last.
    QString vorschlag;
    Oeffnen(4, [&](TfrmKoordinaten& d) { vorschlag = d.edtStartMin->text(); d.edtStartMin->setText("0"); });
    EXPECT_EQ(vorschlag, QStringLiteral("5"));
    EXPECT_EQ(StartMin, 0);
    EXPECT_EQ(AnzTab, 0);
}

TEST_F(Einstieg1, SettingsColourReachesReadOutsAndTable)
{
    Oeffnen(1);
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F7);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    ImDialog([](QWidget* d) {
        ASSERT_EQ(d, frmEinstellungen);
        QTest::mouseClick(frmEinstellungen->grpFarben->Button(1), Qt::LeftButton);  // black
        static_cast<QDialog*>(d)->accept();
    });
    frm->Eingabe->trigger();
    EXPECT_EQ(Fkt->Farbe, clBlack);
    EXPECT_EQ(LabelFarbe(frm->lblArg), clBlack);
    EXPECT_EQ(LabelFarbe(frm->lblFkt), clBlack);
    EXPECT_EQ(Tab[1]->Farbe, clBlack);
    EXPECT_EQ(Pixel(20 + 100, Fkt->Punkte[100].PixelY + 20), clBlack);
    frm->close();

    // A new visit starts in the standard colour again.
    Oeffnen(1);
    EXPECT_EQ(Fkt->Farbe, Lila);
}

TEST_F(Einstieg1, GrabHikeWithPointsGuideLinesAndTable)
{
    Oeffnen(1);
    Taste(Qt::Key_F7);
    for (int c : {0, 66, 150, 208, 327, 402}) {
        Fixieren(c);
        Taste(Qt::Key_F5);
        Taste(Qt::Key_F7, Qt::ShiftModifier);
    }
    EXPECT_EQ(AnzTab, 6);
    EXPECT_EQ(Fkt->GetFixiert(), 6);
    QApplication::processEvents();
    const QImage bild = frm->grab().toImage();
    SaveGrab(bild, QStringLiteral("k1-wanderweg"));
    // A table row in the function's colour.
    const QImage tab = frm->pntTab->Surface();
    int lila = 0;
    for (int x = 0; x < tab.width(); ++x)
        lila += FromQColor(QColor(tab.pixel(x, 6 * 19 + 18))) == Lila;
    EXPECT_GT(lila, 0);
}

// ---------------------------------------------------------------------------------------
// On a real display (tests/desktop/xsitzung.sh)

namespace {

class DesktopEinstieg1 : public Einstieg1 {
protected:
    void SetUp() override
    {
        Einstieg1::SetUp();
        if (!AufEchtemBildschirm())
            GTEST_SKIP() << "nur auf einem X-Server (tests/desktop/xsitzung.sh)";
    }
    QRect Menuepunkt(QAction* a) const
    {
        const QRect r = frm->MainMenu->actionGeometry(a);
        return QRect(frm->MainMenu->mapToGlobal(r.topLeft()), r.size());
    }
};

// "Funktionen" opens its dialog at once: the menu bar is drawn normally while the dialog
// is shown, whether the item was chosen with Alt+F or with the mouse.
TEST_F(DesktopEinstieg1, MenuetitelNichtHervorgehobenWaehrendSeinDialogOffenIst)
{
    Oeffnen(1);
    ASSERT_TRUE(WarteAufFenster(frm));
    const QRect titel = Menuepunkt(frm->Eingabe);
    const QImage vorher = BildschirmFoto().copy(titel);
    const std::vector<std::pair<const char*, std::function<void()>>> wege = {
        {"Alt+F", [this] { Taste(Qt::Key_F, Qt::AltModifier); }},
        {"Maus", [this] {
             QTest::mouseClick(frm->MainMenu, Qt::LeftButton, {},
                               frm->MainMenu->actionGeometry(frm->Eingabe).center());
         }},
    };
    for (const auto& [name, waehlen] : wege) {
        bool offen = false;
        QImage waehrend;
        ImDialog([&](QWidget* d) {
            offen = d == frmEinstellungen;
            EXPECT_TRUE(WarteAufFenster(d));
            waehrend = BildschirmFoto();
            static_cast<QDialog*>(d)->reject();
        });
        waehlen();
        ASSERT_TRUE(offen) << name;
        SaveGrab(waehrend, QStringLiteral("DesktopMenue_") + QString::fromLatin1(name).replace(u'+', u'_'));
        EXPECT_EQ(waehrend.copy(titel), vorher) << name;
        frm->activateWindow();
        QTest::qWait(200);
    }
}

// The argument list opens at the same place every time, the first time after the program
// starts as well: 10 pixels below the top edge of the window, maximised as on a 1024 x 768
// screen, at its right edge.
TEST_F(DesktopEinstieg1, ErgaenzungswerteJedesMalAmSelbenOrt)
{
    delete frmErgaenzung;
    frmErgaenzung = nullptr;
    Maximiert = true;
    Oeffnen(1);
    ASSERT_TRUE(WarteAufFenster(frm));
    ASSERT_TRUE(frm->isMaximized());
    PruefeListeAmSelbenOrt(frm, 10, [this] { Taste(Qt::Key_F5, Qt::ControlModifier); });
}

// A window that the window manager gave back its normal size in one visit: in the next visit,
// maximised again, the argument list is at its place, not at the frame the window had then.
TEST_F(DesktopEinstieg1, ErgaenzungswerteAmOrtNachWiederhergestelltemFenster)
{
    Maximiert = true;
    Oeffnen(2);
    ASSERT_TRUE(WarteAufFenster(frm));
    ASSERT_TRUE(frm->isMaximized());
    FensterverwalterMaximieren(frm, false);
    ASSERT_FALSE(frm->isMaximized());
    frm->close();
    QTest::qWait(100);
    Oeffnen(4);
    ASSERT_TRUE(WarteAufFenster(frm));
    ASSERT_TRUE(frm->isMaximized());
    PruefeListeAmSelbenOrt(frm, 10, [this] { Taste(Qt::Key_F5, Qt::ControlModifier); });
}

// The warning before the guide lines of "Ergänzen" is closed; while the lines are still
// being drawn, the window is painted again where the warning stood.
TEST_F(DesktopEinstieg1, WoDieWarnungStandWirdWaehrendDerOrdnerlinienGemalt)
{
    Oeffnen(1);
    ASSERT_TRUE(WarteAufFenster(frm));
    Spalte(500);
    const MessageHandler testAntworten = SetMessageHandler(nullptr);
    QRect warnung;
    ImDialog([&](QWidget* box) {
        EXPECT_TRUE(WarteAufFenster(box));
        warnung = AufDemSchirm(box);
        ImDialog([](QWidget* liste) { static_cast<QDialog*>(liste)->accept(); });
        static_cast<QDialog*>(box)->accept();
    });
    QImage schirm, fenster;
    int schritt = 0;
    SetPauseScale(1);
    SetPauseHook([&] {
        if (++schritt == 30) {
            schirm = BildschirmFoto();
            fenster = frm->grab().toImage();
        }
    });
    Klick(500);
    SetPauseHook({});
    SetPauseScale(0);
    SetMessageHandler(testAntworten);
    ASSERT_GT(schritt, 30);
    ASSERT_FALSE(warnung.isEmpty());
    SaveGrab(schirm, QStringLiteral("DesktopWarnungWeg"));
    const QRect innen = AufDemSchirm(frm);
    const QRect r = warnung.intersected(innen);
    ASSERT_FALSE(r.isEmpty());
    int anders = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            anders += schirm.pixel(x, y) != fenster.pixel(x - innen.left(), y - innen.top());
    EXPECT_EQ(anders, 0);
}

// "Diskuswurf" opens with its text, then the coordinate dialog: each stands over the
// scenario window, which the screen shows around it.
TEST_F(DesktopEinstieg1, TextUndKoordinatensystemUeberDemSzenariofenster)
{
    Maximiert = true;
    Teil = 2;
    struct Foto {
        QImage Schirm, Fenster;
        QRect Dialog;
    };
    Foto text, koord;
    const auto aufnehmen = [this](QWidget* d, Foto& f) {
        EXPECT_TRUE(WarteAufFenster(d));
        f.Schirm = BildschirmFoto();
        f.Fenster = frm->grab().toImage();
        f.Dialog = d->frameGeometry();
    };
    ImDialog([&](QWidget* d) {
        ASSERT_EQ(d, frmStarttext);
        aufnehmen(d, text);
        ImDialog([&](QWidget* k) {
            ASSERT_EQ(k, frmKoordinaten);
            aufnehmen(k, koord);
            QTest::mouseClick(frmKoordinaten->btnOk, Qt::LeftButton);
        });
        static_cast<QDialog*>(d)->accept();
    });
    frm->show();
    ASSERT_TRUE(WarteAufFenster(frm));
    const QRect innen = AufDemSchirm(frm);
    for (const Foto* f : {&text, &koord}) {
        ASSERT_FALSE(f->Schirm.isNull());
        SaveGrab(f->Schirm, f == &text ? QStringLiteral("DesktopDiskusText") : QStringLiteral("DesktopDiskusKoord"));
        int gleich = 0, ausserhalb = 0;
        for (int y = innen.top(); y <= innen.bottom(); ++y)
            for (int x = innen.left(); x <= innen.right(); ++x) {
                if (f->Dialog.contains(x, y))
                    continue;
                ++ausserhalb;
                gleich += f->Schirm.pixel(x, y) == f->Fenster.pixel(x - innen.left(), y - innen.top());
            }
        ASSERT_GT(ausserhalb, 0);
        EXPECT_EQ(gleich, ausserhalb);
    }
}

// Maximised on the 1024 x 768 screen, the window can be given its normal size by the
// window manager: then it keeps the layout's size and cannot be resized; maximised again,
// its status bar is back at the bottom edge.
TEST_F(DesktopEinstieg1, FesteGroesseAusserhalbDesMaximiertenZustands)
{
    Maximiert = true;
    Oeffnen(1);
    PruefeStatusleisteUnten(frm, frm->SBar);
    EXPECT_FALSE(FesteGroesseFuerFensterverwalter(frm));
    FensterverwalterMaximieren(frm, false);
    EXPECT_FALSE(frm->isMaximized());
    EXPECT_TRUE(FesteGroesseFuerFensterverwalter(frm));
    EXPECT_EQ(frm->Client->geometry().bottom() + 1, frm->height());

    // The start window likewise.
    frmStart->show();
    ASSERT_TRUE(WarteAufFenster(frmStart));
    QTest::qWait(300);
    EXPECT_TRUE(frmStart->isMaximized());
    FensterverwalterMaximieren(frmStart, false);
    EXPECT_FALSE(frmStart->isMaximized());
    EXPECT_TRUE(FesteGroesseFuerFensterverwalter(frmStart));
    frmStart->hide();
}

// Each scenario maximised, as the start window opens it on a 1024 x 768 screen: the status bar
// stays on the window's bottom edge.
TEST_F(DesktopEinstieg1, MaximiertMitStatusleisteUnten)
{
    Maximiert = true;
    for (int teil : {1, 2, 4}) {
        Oeffnen(teil);
        PruefeStatusleisteUnten(frm, frm->SBar);
        frm->close();
    }
}

}  // namespace
