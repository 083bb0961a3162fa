// The term explorer as a pupil drives it: terms typed into the term dialog, graphs that
// break at poles and undefined stretches, a function that overflows, the cursor on the
// samples of a dense function, the table and status bar, and "Ergänzen".
#include "TermeU.h"

#include "EinfuegenU.h"
#include "EingabeU.h"
#include "ErgaenzungU.h"
#include "GlobalU.h"
#include "KoordinatenU.h"
#include "MaximiertOeffnen.h"
#include "Numbers.h"
#include "OCursorU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
#include "Canvas.h"
#include "PaintBox.h"
#include "Pause.h"
#include "Recorders.h"
#include "StatusBar.h"
#include "Text.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QEventLoop>
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

const QString Dash = QString(QChar(EnDash));

QString Fmt(const char* s)
{
    return QString::fromUtf8(s);
}

// A row of the term dialog: function n, the term as typed, the density.
struct TTerm {
    int n;
    const char* term;
    int dichte = 1;
};

int Stufe(int dichte)
{
    for (int s = 1; s <= 6; ++s)
        if (Dichten[std::size_t(s)] == dichte)
            return s;
    return 1;
}

class Terme : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        frmKoordinaten = new TfrmKoordinaten;
        frmEinfuegen = new TfrmEinfuegen;
        frmEingabe = new TfrmEingabe;
        frmTerme = new TfrmTerme;
        frmErgaenzung = new TfrmErgaenzung;
    }
    static void TearDownTestSuite()
    {
        delete frmErgaenzung;
        delete frmTerme;
        delete frmEingabe;
        delete frmEinfuegen;
        delete frmKoordinaten;
        frmErgaenzung = nullptr;
        frmTerme = nullptr;
        frmEingabe = nullptr;
        frmEinfuegen = nullptr;
        frmKoordinaten = nullptr;
    }

    void SetUp() override
    {
        SetPauseScale(0);
        frm = frmTerme;
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }
    void TearDown() override
    {
        if (frm->isVisible())
            frm->close();
        QCoreApplication::processEvents();
    }

    // Types the terms into the term dialog, sets their densities and confirms with OK.
    void Eingeben(const std::vector<TTerm>& terme)
    {
        ImDialog([terme](QWidget* d) {
            auto* dlg = qobject_cast<TfrmEingabe*>(d);
            ASSERT_NE(dlg, nullptr);
            for (const TTerm& t : terme) {
                QLineEdit* e = dlg->edtF[t.n];
                QTest::mouseClick(e, Qt::LeftButton);
                e->selectAll();
                QTest::keyClicks(e, Fmt(t.term));
                TUpDown* u = dlg->UpDownG[t.n];
                while (u->Position() < Stufe(t.dichte))
                    u->Klick(+1);
                while (u->Position() > Stufe(t.dichte))
                    u->Klick(-1);
            }
            QTest::mouseClick(dlg->btnOk, Qt::LeftButton);
            if (dlg->isVisible()) {
                ADD_FAILURE() << "the dialog refused the input";
                QTest::mouseClick(dlg->btnAbbrechen, Qt::LeftButton);
            }
        });
        frm->Eingabe->trigger();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }

    // A new scale, as the coordinate dialog's OK leaves it.
    void Skala(char ursprung, float einheitX, float einheitY)
    {
        KoordSys->SetEinheitX(einheitX);
        KoordSys->SetEinheitY(einheitY);
        KoordSys->SetUrsprung(ursprung);
        frm->KoordinatenUebernehmen();
    }

    void Taste(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(frm, key, m); }
    // The cursor to plot column c with the mouse.
    void Spalte(int c)
    {
        QTest::mouseClick(frm->pntFkt, Qt::LeftButton, {}, QPoint(c + 20, 300));
        ASSERT_EQ(CursorX, c);
    }
    void Klick(int x) { QTest::mouseClick(frm->SBar, Qt::LeftButton, {}, QPoint(x, 10)); }
    QString Panel(int i) const { return frm->SBar->PanelText(i); }
    TColor Pixel(int x, int y) const { return FromQColor(QColor(frm->pntFkt->Surface().pixel(x, y))); }
    // Pixels of colour c in box columns x1..x2, rows y1..y2.
    int Anzahl(TColor c, int x1, int x2, int y1, int y2) const
    {
        int n = 0;
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y)
                n += Pixel(x, y) == c;
        return n;
    }
    static TColor LabelFarbe(QLabel* l) { return FromQColor(l->palette().color(QPalette::WindowText)); }
    static const TFktPunkt& P(int nr, int j) { return Fkt[nr]->Punkte[std::size_t(j)]; }

    // Runs "Ergänzen" (Ctrl+F5); `liste` sees the argument list, which is then closed.
    bool Ergaenzen(const std::function<void(TfrmErgaenzung*)>& liste)
    {
        bool gezeigt = false;
        ImDialog([&](QWidget* d) {
            auto* l = qobject_cast<TfrmErgaenzung*>(d);
            if (!l) {
                ADD_FAILURE() << "not the argument list";
                return;
            }
            gezeigt = true;
            liste(l);
            QTest::mouseClick(l->btnOk, Qt::LeftButton);
        });
        Taste(Qt::Key_F5, Qt::ControlModifier);
        return gezeigt;
    }

    // Runs "Ergänzen" and returns the arguments of the list, which is then closed, or
    // nothing when no list opens.
    QStringList ErgaenzenArgumente()
    {
        QStringList liste;
        ImDialogFallsOffen([&liste](QWidget* d) {
            auto* l = qobject_cast<TfrmErgaenzung*>(d);
            if (!l) {
                ADD_FAILURE() << "not the argument list";
                return;
            }
            for (int z = 1; z <= l->DatenZeilen() && !l->Zelle(z, 0).isEmpty(); ++z)
                liste << l->Zelle(z, 0);
            QTest::mouseClick(l->btnOk, Qt::LeftButton);
        });
        Taste(Qt::Key_F5, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return liste;
    }

    TfrmTerme* frm = nullptr;
};

// ---------------------------------------------------------------------------------------
// Opening

TEST_F(Terme, OpensEmptyWithItsLayoutAndStatusBar)
{
    EXPECT_EQ(frm->windowTitle(), QString());
    EXPECT_EQ(frm->HelpContext, 100);
    EXPECT_EQ(frm->Client->size(), QSize(1016, 722));
    EXPECT_EQ(AktFkt, 0);
    EXPECT_EQ(KoordSys->GetUrsprung(), 'M');
    EXPECT_FLOAT_EQ(YMin, -7.5f);
    EXPECT_FLOAT_EQ(YMax, 7.5f);
    EXPECT_EQ(CursorX, 300);
    for (int i = 1; i <= MaxFkt; ++i) {
        EXPECT_FALSE(Fkt[i]->Aktiv);
        EXPECT_EQ(Fkt[i]->Punkte.size(), 601u);
        EXPECT_EQ(Panel(i - 1), QString());
    }
    EXPECT_EQ(frm->lblArgTxt->text(), QStringLiteral("Argument (x)"));
    EXPECT_EQ(frm->lblFktTxt->text(), QStringLiteral("Funktionswert (y)"));
    QStringList panels;
    for (int i = 5; i < 14; ++i)
        panels << Panel(i);
    EXPECT_EQ(panels, (QStringList{"Cursor", "1pt", "Punkt", "", "Ordner", "", "Arg => Fkt", Fmt("Ergänzen"), ""}));
    ASSERT_NE(frm->Ordner3, nullptr);
    EXPECT_EQ(frm->Ordner3->text(), Fmt("E&rgänzen"));
    EXPECT_EQ(frm->Ordner3->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
}

// ---------------------------------------------------------------------------------------
// Sampling

TEST_F(Terme, VerbindbarJoinsOnlyInsideAndEdgePairs)
{
    const char lagen[] = {'N', 'O', 'U', 'F', LageUeberlauf};
    QStringList verbunden;
    for (char a : lagen)
        for (char b : lagen)
            if (TfrmTerme::Verbindbar(a, b))
                verbunden << QString(QChar(a)) + QChar(b);
    EXPECT_EQ(verbunden, (QStringList{"NN", "NO", "NU", "ON", "UN"}));
}

TEST_F(Terme, PoleAtDensity50BreaksTheGraph)
{
    Eingeben({{1, "1/x", 50}});
    ASSERT_EQ(AktFkt, 1);
    ASSERT_EQ(Fkt[1]->Punkte.size(), 30001u);
    EXPECT_EQ(P(1, 15000).Lage, 'F');
    EXPECT_EQ(P(1, 14999).Lage, 'U');
    EXPECT_EQ(P(1, 15001).Lage, 'O');
    EXPECT_EQ(P(1, 14999).PixelY, 600);
    EXPECT_EQ(P(1, 15001).PixelY, 0);
    // 1/x = 7.5 at x = 0.1333: the graph leaves the box 5.3 columns from the axis; no line
    // runs into the pole or jumps between the two edges.
    EXPECT_EQ(Anzahl(Fkt[1]->Farbe, 317, 323, 20, 620), 0);
    EXPECT_GT(Anzahl(Fkt[1]->Farbe, 300, 316, 20, 620), 0);
    EXPECT_GT(Anzahl(Fkt[1]->Farbe, 324, 340, 20, 620), 0);

    // The cursor on the pole: a red circle on the x axis, "nicht definiert" in red.
    EXPECT_EQ(CursorX, 300);
    EXPECT_EQ(frm->lblFkt->text(), QStringLiteral("nicht definiert"));
    EXPECT_EQ(LabelFarbe(frm->lblFkt), clRed);
    EXPECT_EQ(frm->lblArg->text(), QStringLiteral("0,000"));
    EXPECT_GT(Anzahl(clRed, 315, 326, 315, 326), 10);

    // One step right: sample 50, 1/0.025 = 40, above the range.
    Taste(Qt::Key_Right);
    EXPECT_EQ(CursorY, 0);
    EXPECT_EQ(frm->lblFkt->text(), QStringLiteral("40,000"));
    EXPECT_EQ(LabelFarbe(frm->lblFkt), Fkt[1]->Farbe);

    // "Ergänzen" on the pole searches nothing (its stored value belongs to nothing).
    Taste(Qt::Key_Left);
    MessageRecorder rec;
    Taste(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(rec.Texts(), std::vector<QString>{Fmt("Es existieren keine weiteren Argumente zum gegebenen Funktionswert!")});
    EXPECT_EQ(OrdnerRichtung, 'S');
}

TEST_F(Terme, UndefinedStretchesAndRowRounding)
{
    struct Fall {
        const char* term;
        int j;
        char lage;
        int pixelY;  // -1: not checked
    };
    const Fall faelle[] = {
        {"ln(x)", 300, 'F', -1},   // ln 0
        {"ln(x)", 299, 'F', -1},   // ln of a negative number
        {"ln(x)", 301, 'N', 448},  // ln 0.025 = -3.689
        {"sqrt(x)", 0, 'F', -1},
        {"sqrt(x)", 300, 'N', 300},
        {"3/16", 0, 'N', 292},     // row 292.5: halves to the even row
        {"5/16", 0, 'N', 288},     // 287.5
        {"-3/16", 0, 'N', 308},    // 307.5
        {"7,5", 0, 'N', 0},        // the range includes its ends
        {"-7,5", 0, 'N', 600},
        {"7,500001", 0, 'O', 0},
        {"-7,500001", 0, 'U', 600},
        {"0/0", 0, 'F', -1},
        {"1/0", 0, 'F', -1},
        {"x^0,5", 0, 'F', -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        Eingeben({{1, f.term, 1}});
        EXPECT_EQ(P(1, f.j).Lage, f.lage);
        if (f.pixelY >= 0) {
            EXPECT_EQ(P(1, f.j).PixelY, f.pixelY);
        }
    }
}

TEST_F(Terme, TheGraphAtDensity2ReachesEveryColumnAndSqrtStartsAtTheOrigin)
{
    Eingeben({{2, "sqrt(x)", 2}});
    ASSERT_EQ(Fkt[2]->Punkte.size(), 1201u);
    const TColor farbe = Fkt[2]->Farbe;
    // Nothing left of the y axis (and the cursor mark at the origin), the graph from the
    // origin on.
    EXPECT_EQ(Anzahl(farbe, 20, 314, 20, 620), 0);
    EXPECT_GT(Anzahl(farbe, 320, 321, 300, 325), 0);
    for (int x = 330; x <= 620; x += 29)
        EXPECT_GT(Anzahl(farbe, x, x, 20, 620), 0) << x;
}

// A graph drawn the plain way, one call per sample: a line to each sample that is
// Verbindbar with the one before, a move to any other.
void GraphProbeFuerProbe(Canvas* C, const TPunkte& P, int Dichte)
{
    const auto zeile = [](const TFktPunkt& p) { return p.Lage == 'O' ? 20 : p.Lage == 'U' ? 620 : p.PixelY + 20; };
    C->MoveTo(20, zeile(P[0]));
    C->BeginRun();
    for (std::size_t j = 1; j < P.size(); ++j) {
        const int x = int(std::nearbyint(double(j) / Dichte)) + 20;  // halves to even
        if (TfrmTerme::Verbindbar(P[j - 1].Lage, P[j].Lage))
            C->LineTo(x, zeile(P[j]));
        else
            C->MoveTo(x, zeile(P[j]));
    }
    C->EndRun();
}

TEST_F(Terme, GraphsHaveThePixelsOfOneLinePerSample)
{
    // Poles, steep stretches, many turns within a column, an undefined stretch, the top edge.
    Eingeben({{1, "1/x", 50}, {2, "tan(x)", 50}, {3, "sin(20*x)", 50}, {4, "ln(x)", 10}, {5, "exp(x)-7", 2}});
    const QSize groesse = frm->pntFkt->Surface().size();
    for (int breite = 1; breite <= 3; ++breite) {
        SCOPED_TRACE(breite);
        QImage neu(groesse, QImage::Format_RGB32), alt(groesse, QImage::Format_RGB32);
        neu.fill(Qt::white);
        alt.fill(Qt::white);
        Canvas cn(&neu), ca(&alt);
        for (int i = 1; i <= MaxFkt; ++i) {
            for (Canvas* c : {&cn, &ca}) {
                c->Pen.Color = Fkt[i]->Farbe;
                c->Pen.Width = breite;
            }
            TfrmTerme::Streckenzug(&cn, Fkt[i]->Punkte, Fkt[i]->Dichte);
            GraphProbeFuerProbe(&ca, Fkt[i]->Punkte, Fkt[i]->Dichte);
            EXPECT_EQ(cn.PenPos(), ca.PenPos()) << i;
        }
        int anders = 0;
        for (int y = 0; y < groesse.height(); ++y)
            for (int x = 0; x < groesse.width(); ++x)
                anders += neu.pixel(x, y) != alt.pixel(x, y);
        EXPECT_EQ(anders, 0);
    }
}

TEST_F(Terme, OverflowSwitchesTheFunctionOffAfterPainting)
{
    Eingeben({{4, "x"}, {2, "exp(1000*x)"}});
    MessageRecorder rec;
    // The first repaint after the dialog found the overflow; its box waits for the paint
    // to end.
    AktFkt = 2;
    Fkt[2]->Aktiv = true;
    frm->pntFkt->Repaint();
    EXPECT_TRUE(rec.Messages.empty());
    EXPECT_FALSE(Fkt[2]->Aktiv);
    EXPECT_EQ(AktFkt, 4);
    EXPECT_EQ(Panel(1), QString());
    EXPECT_EQ(Panel(3), QStringLiteral("y4"));
    QCoreApplication::processEvents();
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Error);
    EXPECT_EQ(rec.Messages[0].Text, QStringLiteral("In der Funktion 2 ist ein Zahlenüberlauf ( y>1,7·10^308 ) aufgetreten!") +
                                        QChar(13) + QStringLiteral("Die Funktion kann daher nicht dargestellt werden!"));
    // Once per switch-off: it stays off.
    frm->pntFkt->Repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(Anzahl(Fkt[4]->Farbe, 20, 620, 20, 620) > 0, true);
}

// Several functions overflow in one repaint: their boxes come one at a time, in function
// order, each after the one before was closed.
TEST_F(Terme, OverflowMessagesOneAtATimeInFunctionOrder)
{
    struct TBox {
        int offen;  // boxes open while this one shows, itself included
        QString text;
    };
    std::vector<TBox> boxen;
    int offen = 0;
    struct TZurueck {
        MessageHandler vorher;
        ~TZurueck() { SetMessageHandler(vorher); }
    } zurueck;
    zurueck.vorher = SetMessageHandler([&](const MessageEvent& m) {
        boxen.push_back({++offen, m.Text});
        // As a modal box: the program's events run until the learner closes it.
        QEventLoop schleife;
        QTimer::singleShot(20, &schleife, &QEventLoop::quit);
        schleife.exec();
        --offen;
        return false;
    });
    Eingeben({{1, "x"}, {2, "exp(1000)"}, {3, "x^2"}, {4, "10^400"}, {5, "exp(999)"}});
    QCoreApplication::processEvents();

    ASSERT_EQ(boxen.size(), 3u);
    const int nummern[] = {2, 4, 5};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxen[i].offen, 1);
        EXPECT_TRUE(boxen[i].text.startsWith(QStringLiteral("In der Funktion %1 ist ein Zahlenüberlauf").arg(nummern[i])))
            << boxen[i].text.toStdString();
    }
    EXPECT_TRUE(Fkt[1]->Aktiv);
    EXPECT_TRUE(Fkt[3]->Aktiv);
    EXPECT_FALSE(Fkt[2]->Aktiv || Fkt[4]->Aktiv || Fkt[5]->Aktiv);
}

// A new scale in the coordinate dialog that makes a function overflow: it leaves the terms
// box as it leaves the plot and the status bar, the other function moves up to line 1.
TEST_F(Terme, OverflowAfterTheCoordinateDialogLeavesTheTermsBox)
{
    Eingeben({{2, "x"}, {5, "exp(x)"}});
    Taste(Qt::Key_F6);
    // Pixels of colour c on line k of the terms box.
    const auto zeile = [this](int k, TColor c) {
        const QImage& b = frm->pntBez->Surface();
        int n = 0;
        for (int y = 30 * (k - 1) + 4; y < 30 * (k - 1) + 25; ++y)
            for (int x = 0; x < b.width(); ++x)
                n += FromQColor(QColor(b.pixel(x, y))) == c;
        return n;
    };
    ASSERT_GT(zeile(2, Fkt[5]->Farbe), 0);

    MessageRecorder rec;
    ImDialog([](QWidget* d) {
        auto* k = static_cast<TfrmKoordinaten*>(d);
        QTest::mouseClick(k->grpArg->Button(6), Qt::LeftButton);  // 100 per unit
        QTest::mouseClick(k->btnOk, Qt::LeftButton);
    });
    frm->Koordinatensystem->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Error);
    EXPECT_FALSE(Fkt[5]->Aktiv);
    EXPECT_EQ(Panel(4), QString());
    EXPECT_GT(zeile(1, Fkt[2]->Farbe), 0);
    EXPECT_EQ(zeile(1, Fkt[5]->Farbe) + zeile(2, Fkt[5]->Farbe), 0);
}

TEST_F(Terme, MouseMovesAndCursorStepsDoNotResample)
{
    Eingeben({{1, "sin(x)", 50}, {3, "1/x", 20}});
    const long vorher = frm->Abtastungen();
    const QImage bild = frm->pntFkt->Surface().copy();
    for (int x = 100; x < 140; x += 7)
        QTest::mouseMove(frm->pntFkt, QPoint(x, 200));
    Taste(Qt::Key_Right);
    Taste(Qt::Key_Left);
    frm->pntFkt->Repaint();
    EXPECT_EQ(frm->Abtastungen(), vorher);
    EXPECT_EQ(frm->pntFkt->Surface(), bild);

    // The same picture as sampling everything anew.
    for (std::uint8_t i = 1; i <= MaxFkt; ++i)
        frm->FktWerteBerechnen(i);
    frm->pntFkt->Repaint();
    EXPECT_EQ(frm->pntFkt->Surface(), bild);

    // A new scale samples again.
    const long n = frm->Abtastungen();
    Skala('M', 1, 2);
    EXPECT_GT(frm->Abtastungen(), n);
    EXPECT_NE(frm->pntFkt->Surface(), bild);
}

// ---------------------------------------------------------------------------------------
// Cursor, fixed points, table, status bar

TEST_F(Terme, ReadOutOfLargeValuesInExponentForm)
{
    struct Fall {
        long double wert;
        const char* text;
    };
    const Fall faelle[] = {
        {-2.5L, "–2,500"},
        {9999999.0L, "9999999,000"},
        {12345678.0L, "1,234568·10^7"},
        {-1e300L, "–1·10^300"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TfrmTerme::Wertanzeige(f.wert), Fmt(f.text));

    Eingeben({{1, "12345678"}});
    EXPECT_EQ(frm->lblFkt->text(), Fmt("1,234568·10^7"));
    EXPECT_EQ(CursorY, 0);
}

TEST_F(Terme, DenseFunctionFixesTheCursorSampleAndKeepsMarkersOnKeys)
{
    Eingeben({{1, "x^2", 10}});
    Spalte(340);  // x = 1, sample 3400
    Taste(Qt::Key_F3);
    EXPECT_TRUE(P(1, 3400).Fixpunkt);
    EXPECT_EQ(Fkt[1]->Fixiert, 1);
    EXPECT_EQ(Panel(8), QStringLiteral("fix"));
    EXPECT_EQ(Panel(10), QStringLiteral("ein"));
    Taste(Qt::Key_F5);
    EXPECT_TRUE(P(1, 3400).Ordnerpunkt);
    EXPECT_EQ(Panel(10), QStringLiteral("aus"));
    EXPECT_TRUE(ArgMarke);
    EXPECT_TRUE(FktMarke);
    // The cursor keys leave the markers standing; a mouse press clears them.
    Taste(Qt::Key_Right);
    Taste(Qt::Key_Left);
    EXPECT_TRUE(ArgMarke && FktMarke);
    Taste(Qt::Key_A);
    EXPECT_EQ(CursorX, 340);
    EXPECT_TRUE(ArgMarke && FktMarke);
    Spalte(340);
    EXPECT_FALSE(ArgMarke || FktMarke);

    // The table takes sample 3400 and the column.
    frm->Tabelle1Click();
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    ASSERT_EQ(AnzTab, 1);
    EXPECT_EQ(Tab[1]->Spalte, 340);
    EXPECT_FLOAT_EQ(Tab[1]->X, 1.0f);
    EXPECT_FLOAT_EQ(Tab[1]->Y, 1.0f);
    EXPECT_TRUE(P(1, 3400).InTabelle);

    // Twenty points at most, without a blank before the '!'.
    for (int c = 0; Fkt[1]->Fixiert < 20; c += 10) {
        Spalte(c);
        if (!P(1, c * 10).Fixpunkt && P(1, c * 10).Lage == 'N')
            Taste(Qt::Key_F3);
    }
    Spalte(345);
    MessageRecorder rec;
    Taste(Qt::Key_F3);
    EXPECT_EQ(rec.Beeps, 1);
    EXPECT_EQ(rec.Texts(), std::vector<QString>{Fmt("Es können pro Funktion nicht mehr als 20 Punkte fixiert werden!")});
    // After the coordinate system, points can be fixed again.
    Skala('M', 1, 1);
    EXPECT_EQ(Fkt[1]->Fixiert, 0);
    EXPECT_EQ(AnzTab, 0);
}

TEST_F(Terme, TableRowBandsOfTheRightButton)
{
    Eingeben({{1, "x"}});
    frm->Tabelle1Click();
    for (int c : {300, 310, 320}) {
        Spalte(c);
        Taste(Qt::Key_F3);
        Taste(Qt::Key_F7, Qt::ShiftModifier);
    }
    ASSERT_EQ(AnzTab, 3);
    struct Fall {
        int y;
        int zeile;  // where the new point lands, 0: nowhere
    };
    // Three rows: appended below y 96, inserted before row n for y 20n..20n+19.
    const Fall faelle[] = {{45, 2}, {19, 0}, {20, 1}, {79, 3}, {97, 4}, {300, 4}};
    int c = 330;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.y);
        Spalte(c);
        Taste(Qt::Key_F3);
        QTest::mouseClick(frm->pntTab, Qt::RightButton, {}, QPoint(100, f.y));
        if (f.zeile == 0) {
            EXPECT_EQ(AnzTab, 3);
        } else {
            ASSERT_EQ(AnzTab, 4);
            EXPECT_EQ(Tab[f.zeile]->Spalte, c);
            // Out again: a right click on its own row deletes it.
            QTest::mouseClick(frm->pntTab, Qt::RightButton, {}, QPoint(100, 20 * f.zeile + 5));
            EXPECT_EQ(AnzTab, 3);
        }
        Taste(Qt::Key_F3);
        c += 5;
    }
    // An undefined point is reported as such.
    Eingeben({{1, "ln(x)"}});
    Spalte(100);
    MessageRecorder rec;
    QTest::mouseClick(frm->pntTab, Qt::RightButton, {}, QPoint(100, 30));
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(rec.Texts(), (std::vector<QString>{QStringLiteral("Der Punkt existiert nicht!"),
                                                 QStringLiteral("Der Punkt muss zuerst fixiert werden!")}));
}

TEST_F(Terme, StatusBarClicksByPosition)
{
    Eingeben({{2, "x"}, {4, "x^2"}});
    ASSERT_EQ(AktFkt, 2);
    // Function squares: an inactive one and the current one change nothing.
    Klick(60);
    EXPECT_EQ(AktFkt, 2);
    Klick(30);
    EXPECT_EQ(AktFkt, 2);
    Klick(80);
    EXPECT_EQ(AktFkt, 4);
    Klick(75);  // between the squares
    EXPECT_EQ(AktFkt, 4);
    Taste(Qt::Key_F4);
    EXPECT_EQ(AktFkt, 2);

    Klick(207);
    EXPECT_EQ(Panel(6), QStringLiteral("40pt"));
    Klick(254);
    EXPECT_EQ(Panel(6), QStringLiteral("40pt"));
    Klick(253);
    EXPECT_EQ(Panel(6), QStringLiteral("1pt"));
    Spalte(340);
    Klick(337);
    EXPECT_EQ(Panel(8), QStringLiteral("fix"));
    Klick(467);
    EXPECT_EQ(Panel(10), QStringLiteral("aus"));
    Klick(613);
    EXPECT_EQ(Panel(11), QStringLiteral("Fkt => Arg"));
    Klick(517);
    EXPECT_EQ(Panel(11), QStringLiteral("Arg => Fkt"));
    // "Ergänzen" on y = x: no other argument.
    MessageRecorder rec;
    Klick(714);
    EXPECT_TRUE(rec.Messages.empty());
    Klick(617);
    EXPECT_EQ(rec.Texts(), std::vector<QString>{Fmt("Es existieren keine weiteren Argumente zum gegebenen Funktionswert!")});
}

// ---------------------------------------------------------------------------------------
// "Ergänzen"

TEST_F(Terme, ErgaenzenListsTheMirrorArgumentWithBlackGuideLines)
{
    Eingeben({{1, "x^2"}});
    Spalte(340);
    const bool gezeigt = Ergaenzen([&](TfrmErgaenzung* l) {
        EXPECT_TRUE(ErgAnzeige);
        EXPECT_EQ(l->Zelle(1, 0), QStringLiteral("-1,000"));
        EXPECT_EQ(l->Zelle(1, 1), QStringLiteral("1,000"));
        EXPECT_EQ(l->Zelle(2, 0), QStringLiteral("1,000"));
        EXPECT_EQ(l->Zelle(3, 0), QString());
        EXPECT_EQ(l->size(), QSize(292, 246));
        // The button takes the list's own font.
        const QFont schrift = l->btnOk->font();
        EXPECT_EQ(schrift.family(), QStringLiteral("Arial"));
        EXPECT_EQ(schrift.pixelSize(), 16);
        EXPECT_TRUE(schrift.bold());
        // Guide lines in black from the y axis to both points (row 260 of the plot).
        EXPECT_GT(Anzahl(clBlack, 290, 300, 280, 280), 0);
        EXPECT_GT(Anzahl(clBlack, 340, 350, 280, 280), 0);
    });
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(ErgAnzahl, 2);
    EXPECT_FALSE(ErgAnzeige);
    EXPECT_EQ(OrdnerRichtung, 'S');
}

TEST_F(Terme, ErgaenzenAtDensity10ListsExactHitsWithScrollBar)
{
    Eingeben({{1, "x^2", 10}});
    ASSERT_EQ(CursorX, 300);
    const bool gezeigt = Ergaenzen([&](TfrmErgaenzung* l) {
        // Every sample whose value text is "0,000": x = -0.02 .. 0.02 in steps of 0.0025.
        EXPECT_EQ(l->DatenZeilen(), 17);
        EXPECT_EQ(l->Zelle(1, 0), QStringLiteral("-0,020"));
        EXPECT_EQ(l->Zelle(17, 0), QStringLiteral("0,020"));
        EXPECT_EQ(l->grdWerte->columnWidth(0), 130);
        EXPECT_GT(l->grdWerte->verticalScrollBar()->maximum(), 0);
    });
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(ErgAnzahl, 17);
}

TEST_F(Terme, ErgaenzenStopsAfter30Rows)
{
    Eingeben({{1, "sin(20*x)"}});
    MessageRecorder rec;
    const bool gezeigt = Ergaenzen([&](TfrmErgaenzung* l) {
        EXPECT_EQ(l->DatenZeilen(), 30);
        EXPECT_EQ(l->Zelle(30, 1), QStringLiteral("0,000"));
    });
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(ErgAnzahl, 30);
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Kind, MsgKind::Information);
    EXPECT_EQ(rec.Messages[0].Text, QStringLiteral("Es werden nur 30 Argumente ausgegeben, obwohl mehr existieren!"));
}

TEST_F(Terme, ErgaenzenEndsForLargeArgumentsAndAtAFaultInTheBisection)
{
    // Origin "Links-Mitte", x unit 100: arguments beyond 1024, where singles lie further
    // apart than the bisection's 0.0001.
    Eingeben({{1, "abs(x-1101)"}});
    Skala('O', 100, 1);
    Spalte(438);  // x = 1095, value 6; the mirror 1107 lies between samples 442 and 443
    const bool gezeigt = Ergaenzen([&](TfrmErgaenzung* l) {
        EXPECT_EQ(l->Zelle(1, 0), QStringLiteral("1095,000"));
        EXPECT_EQ(l->Zelle(2, 0), QStringLiteral("1107,000"));
        EXPECT_EQ(l->Zelle(2, 1), QStringLiteral("6,000"));
        EXPECT_EQ(l->Zelle(3, 0), QString());
    });
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(ErgPunkte[2].Spalte, 443);

    // Samples at x = c/8: the bisection between x = 0 and 0.125 meets the pole 0.0625
    // exactly; that pair ends without a result and without an error box.
    Eingeben({{1, "1/(x-0,0625)"}});
    Skala('O', 5, 5);
    Spalte(2);  // x = 0.25, value 5.333
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F5);
    ASSERT_TRUE(P(1, 2).Ordnerpunkt);
    Taste(Qt::Key_F5, Qt::ShiftModifier);  // "Fkt => Arg"
    MessageRecorder rec;
    Taste(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(rec.Texts(), std::vector<QString>{Fmt("Es existieren keine weiteren Argumente zum gegebenen Funktionswert!")});
    EXPECT_EQ(OrdnerRichtung, 'W');
    EXPECT_TRUE(P(1, 2).Ordnerpunkt);
}

// A pole or a jump between two samples is never listed as an argument; exact hits and
// crossings of any steepness are. Cursor at column c, x = (c − X0) · EinheitX / 40.
TEST_F(Terme, ErgaenzenListsNoPoleAndNoJump)
{
    struct Fall {
        const char* Term;
        char Ursprung;
        float EinheitX, EinheitY;
        int Spalte;
        QStringList Argumente;  // as listed; none: the message instead of the list
    } const faelle[] = {
        {"tan(x)", 'M', 1, 50, 300, {"-6,283", "-3,142", "0,000", "3,142", "6,283"}},
        {"1/(x-0,0625)", 'M', 1, 50, 300, {}},
        {"1/(x-1/3)", 'M', 1, 50, 300, {}},
        {"x^2+(x-1/3)/abs(x-1/3)", 'M', 1, 1, 260, {}},
        // A jump of 0,05 at the value 1000 over the value searched.
        {"1000+0,001*x-0,025*(x-1/3)/abs(x-1/3)", 'U', 100, 100, 299, {"-2,500", "47,500"}},
        {"x^2", 'M', 1, 1, 340, {"-1,000", "1,000"}},
        {"sin(x)", 'M', 1, 1, 300, {"-6,283", "-3,142", "0,000", "3,142", "6,283"}},
        {"abs(1000*(x-1/3))", 'M', 1, 50, 300, {"0,000", "0,667"}},
        {"sqrt(abs(x))*(x-1/3)/sqrt(abs(x-1/3))", 'M', 1, 1, 300, {"0,000", "0,333"}},
        // Continuous, its values shrinking towards the crossings at ±√2 as a fifth root does.
        {"(x+1)*((abs(x^2-2)+(x^2-2))^(1/5)-(abs(x^2-2)-(x^2-2))^(1/5))", 'M', 1, 1, 260,
         {"-1,414", "-1,000", "1,414"}},
        // The first midpoint between the samples at 0 and 1,25 lies where the term is undefined.
        {"(x+2)*sqrt((x-0,6)*(x-0,65))", 'M', 50, 1, 299, {"-1,250", "1,082"}},
        // Searched for with the value at 102,5 as a double: its mirror about 1/3 is -101,8333.
        {"1000+0,0001*(x-1/3)^2", 'U', 100, 100, 341, {"-101,833", "102,500"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Term);
        Eingeben({{1, f.Term}});
        Skala(f.Ursprung, f.EinheitX, f.EinheitY);
        Spalte(f.Spalte);
        MessageRecorder rec;
        const QStringList liste = ErgaenzenArgumente();
        EXPECT_EQ(liste.join(QStringLiteral("; ")).toStdString(), f.Argumente.join(QStringLiteral("; ")).toStdString());
        if (f.Argumente.empty()) {
            ASSERT_EQ(rec.Messages.size(), 1u);
            EXPECT_EQ(rec.Messages[0].Text.toStdString(),
                      "Es existieren keine weiteren Argumente zum gegebenen Funktionswert!");
            continue;
        }
        EXPECT_EQ(rec.Messages.size(), 0u);
        // The guide lines go to the arguments listed.
        EXPECT_EQ(ErgAnzahl, f.Argumente.size());
        const double proSpalte = f.EinheitX / 40;
        for (int k = 1; k <= std::min<int>(ErgAnzahl, f.Argumente.size()); ++k) {
            const double x = QString(f.Argumente[k - 1]).replace(u',', u'.').toDouble();
            EXPECT_NEAR(ErgPunkte[std::size_t(k)].Spalte, X0 + x / proSpalte, 1) << k;
        }
    }
}

// Every argument listed is a zero of tan rounded to three decimals, also far from the
// origin, where one end of a bisection 0,0001 wide rounds the other way.
TEST_F(Terme, ErgaenzenShowsTheArgumentsOwnDigits)
{
    Eingeben({{1, "tan(x)"}});
    Skala('M', 100, 100);
    Spalte(300);
    MessageRecorder rec;
    const QStringList liste = ErgaenzenArgumente();
    ASSERT_EQ(liste.size(), 30);
    ASSERT_EQ(rec.Messages.size(), 1u);
    EXPECT_EQ(rec.Messages[0].Text, QStringLiteral("Es werden nur 30 Argumente ausgegeben, obwohl mehr existieren!"));
    for (const QString& a : {"-728,849", "-644,026", "-543,496", "-458,673"})
        EXPECT_TRUE(liste.contains(a)) << a.toStdString();
    const long double pi = 3.141592653589793238462643383279502884L;
    for (const QString& a : liste) {
        const double x = QString(a).replace(u',', u'.').toDouble();
        const long double null = std::round(x / pi) * pi;
        EXPECT_EQ(a.toStdString(), FormatFixed(null, 3).toStdString());
    }
}

TEST_F(Terme, FiveTermsWithTheirNamesTermsAndTable)
{
    Eingeben({{1, "x^2-3"}, {2, "sin(x)", 10}, {3, "1/(x-1)", 50}, {4, "sqrt(x)", 5}, {5, "abs(x)-2"}});
    for (int i = 1; i <= MaxFkt; ++i) {
        EXPECT_EQ(Panel(i - 1), QStringLiteral("y%1").arg(i));
        EXPECT_GT(Anzahl(Fkt[i]->Farbe, 20, 620, 20, 620), 0) << i;
    }
    Taste(Qt::Key_F6);
    EXPECT_TRUE(frm->lblFktBezeichnung->isVisible());
    EXPECT_EQ(frm->lblFktBezeichnung->text(), QStringLiteral(" Funktionsgleichungen "));
    frm->Tabelle1Click();
    Taste(Qt::Key_F4);
    Taste(Qt::Key_F4);  // function 3, the pole at x = 1
    Spalte(340);
    EXPECT_EQ(frm->lblFkt->text(), QStringLiteral("nicht definiert"));
    Spalte(360);
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F5);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(AnzTab, 1);
    // Each line of the terms box in its function's colour.
    const QImage terme = frm->pntBez->Surface();
    for (int i = 1; i <= MaxFkt; ++i) {
        int n = 0;
        for (int x = 0; x < terme.width(); ++x)
            for (int y = 30 * (i - 1) + 4; y < 30 * (i - 1) + 25; ++y)
                n += FromQColor(QColor(terme.pixel(x, y))) == Fkt[i]->Farbe;
        EXPECT_GT(n, 0) << i;
    }
    SaveGrab(frm->grab().toImage(), QStringLiteral("k5-terme"));
}

TEST(TermeErgaenzung, HitsAtDensity2LandOnTheEvenColumn)
{
    // Samples 0..4 at columns 0, 0.5, 1, 1.5, 2; the value 1 at samples 1 and 3.
    const float y[] = {0, 1, 0, 1, 0};
    TErgFunktion F;
    F.Letzte = 4;
    F.Dichte = 2;
    F.Lage = [](int) { return 'N'; };
    F.Y = [&y](int j) { return y[j]; };
    F.X = [](int j) { return float(j); };
    F.Wert = [](long double, long double&) { return false; };
    TErgVariante v;
    v.TextGleich = true;
    const TErgSuche S = ArgumenteSuchen(F, 1, v);
    ASSERT_EQ(S.Treffer.size(), 2u);
    EXPECT_EQ(S.Treffer[0].Spalte, 0);
    EXPECT_EQ(S.Treffer[1].Spalte, 2);
}

class DesktopTerme : public Terme {
protected:
    void SetUp() override
    {
        Terme::SetUp();
        if (!AufEchtemBildschirm())
            GTEST_SKIP() << "nur auf einem X-Server (tests/desktop/xsitzung.sh)";
    }
    void TearDown() override
    {
        Terme::TearDown();
        frm->setWindowModality(Qt::NonModal);
        Maximiert = false;
    }
    // Shown again as the start menu shows it: maximised on a 1024 x 768 screen and modal,
    // so that its dialogs belong to it.
    void WieVomStartmenue()
    {
        frm->close();
        Maximiert = true;
        frm->setWindowModality(Qt::ApplicationModal);
        frm->show();
        ASSERT_TRUE(WarteAufFenster(frm));
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }
    // "Ergänzen" on y1 = x^2 three times: the list opens 5 pixels below the window's top
    // edge, at its right edge, each time.
    void ListeAmSelbenOrt()
    {
        Eingeben({{1, "x^2"}});
        Spalte(340);
        PruefeListeAmSelbenOrt(frm, 5, [this] { Taste(Qt::Key_F5, Qt::ControlModifier); });
    }
};

// The argument list opens at the same place every time, the first time after the program
// starts as well: 5 pixels below the top edge of the maximised window, at its right edge.
TEST_F(DesktopTerme, ErgaenzungswerteJedesMalAmSelbenOrt)
{
    delete frmErgaenzung;
    frmErgaenzung = new TfrmErgaenzung;
    WieVomStartmenue();
    ASSERT_TRUE(frm->isMaximized());
    ListeAmSelbenOrt();
}

// Given back its normal size by the window manager in one visit, maximised again in the
// next: the argument list is at its place there too.
TEST_F(DesktopTerme, ErgaenzungswerteAmOrtNachWiederhergestelltemFenster)
{
    WieVomStartmenue();
    ASSERT_TRUE(frm->isMaximized());
    FensterverwalterMaximieren(frm, false);
    ASSERT_FALSE(frm->isMaximized());
    WieVomStartmenue();
    ASSERT_TRUE(frm->isMaximized());
    ListeAmSelbenOrt();
}

// Alt with D, F or Z from the keyboard types nothing into the term the editor opens with
// selected; Alt+O, its OK, still closes it.
TEST_F(DesktopTerme, AltTastenImFormeleditor)
{
    WieVomStartmenue();
    Eingeben({{1, "x^2"}});
    bool geprueft = false;
    ImDialog([&](QWidget* d) {
        auto* dlg = qobject_cast<TfrmEingabe*>(d);
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(WarteAufFenster(dlg));
        EXPECT_TRUE(QTest::qWaitForWindowActive(dlg));
        QLineEdit* e = dlg->edtF[1];
        e->setFocus();
        e->selectAll();
        const QString vorher = e->text();
        for (Qt::Key k : {Qt::Key_D, Qt::Key_F, Qt::Key_Z})
            EchteTaste(k, true);
        QTest::qWait(300);
        EXPECT_EQ(e->text(), vorher);
        EXPECT_TRUE(dlg->btnOk->isEnabled());
        geprueft = true;
        EchteTaste(Qt::Key_O, true);
        for (int i = 0; i < 100 && dlg->isVisible(); ++i)
            QTest::qWait(10);
        EXPECT_FALSE(dlg->isVisible());
        if (dlg->isVisible())
            dlg->reject();
    });
    frm->Eingabe->trigger();
    EXPECT_TRUE(geprueft);
}

// The window has no title on the desktop either (the toolkit would put the program's name
// there), and keeps none when it is shown again.
TEST_F(DesktopTerme, OhneTitel)
{
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        WieVomStartmenue();
        EXPECT_EQ(FensterEigenschaft(frm, "_NET_WM_NAME"), QByteArray());
        EXPECT_EQ(FensterEigenschaft(frm, "WM_NAME"), QByteArray());
    }
}

// Opened again maximised, as the start window opens it on a 1024 x 768 screen: the status bar
// stays on the window's bottom edge.
TEST_F(DesktopTerme, MaximiertMitStatusleisteUnten)
{
    MaximiertWiederOeffnen(frm, Maximiert, frm->SBar);
}

}  // namespace
