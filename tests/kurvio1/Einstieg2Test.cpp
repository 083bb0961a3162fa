// The point-plotting window driven as a learner drives it: the scenario text and the
// coordinate dialog on opening, a free cursor, one point per column, connecting, checking
// against the reference points, movable guide lines in not-xor and the status bar.
#include "Einstieg2U.h"
#include "EinstiegLayout.h"

#include "EinfuegenU.h"
#include "FktEinstellungenU.h"
#include "GlobalU.h"
#include "KoordinatenU.h"
#include "OCursorU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
#include "SzenarienU.h"
#include "TextU.h"

#include "Bildschirm.h"
#include "Help.h"
#include "PaintBox.h"
#include "Recorders.h"
#include "StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr TColor Lila = RGB(153, 0, 153);
const QString CR2 = QString(QChar(13)) + QChar(13);

// A unit step of the coordinate dialog: one of its items, or "Wahl" with the scroll bar.
void Einheit(TRadioGroup* grp, QScrollBar* scr, int wert)
{
    const int items[] = {1, 5, 10, 50, 100};
    for (int i = 0; i < 5; ++i) {
        if (items[i] == wert) {
            QTest::mouseClick(grp->Button(i), Qt::LeftButton);
            return;
        }
    }
    QTest::mouseClick(grp->Button(5), Qt::LeftButton);
    scr->setValue(wert);
}

class Einstieg2 : public ::testing::Test {
protected:
    std::unique_ptr<TfrmKoordinaten> Koordinaten = std::make_unique<TfrmKoordinaten>();
    std::unique_ptr<TfrmStarttext> Starttext = std::make_unique<TfrmStarttext>();
    std::unique_ptr<TfrmEinstellungen> Einstellungen = std::make_unique<TfrmEinstellungen>();
    std::unique_ptr<TfrmEinfuegen> Einfuegen = std::make_unique<TfrmEinfuegen>();
    std::unique_ptr<TfrmEinstieg2> frm;
    MessageRecorder Meldungen;
    QStringList Dialoge;  // the modal windows in the order they opened

    void SetUp() override
    {
        SchriftFaktor = 1;
        Maximiert = false;
        frmKoordinaten = Koordinaten.get();
        frmStarttext = Starttext.get();
        frmEinstellungen = Einstellungen.get();
        frmEinfuegen = Einfuegen.get();
        frm = std::make_unique<TfrmEinstieg2>();
    }
    void TearDown() override
    {
        frm->close();
        frm.reset();
        frmKoordinaten = nullptr;
        frmStarttext = nullptr;
        frmEinstellungen = nullptr;
        frmEinfuegen = nullptr;
    }

    // Answers the coordinate dialog that opens next: OK with the unit steps, or cancel.
    void KoordinatenAntwort(int einheitX, int einheitY, bool ok = true)
    {
        ImDialog([=, this](QWidget* d) {
            Dialoge << d->objectName();
            if (!ok) {
                QTest::mouseClick(Koordinaten->btnAbbrechen, Qt::LeftButton);
                return;
            }
            Einheit(Koordinaten->grpArg, Koordinaten->scrWahlArg, einheitX);
            Einheit(Koordinaten->grpFkt, Koordinaten->scrWahlFkt, einheitY);
            QTest::mouseClick(Koordinaten->btnOk, Qt::LeftButton);
        });
    }
    // Opens the window for scenario n: the text window, then the coordinate dialog.
    void Oeffnen(int n, int einheitX, int einheitY, bool ok = true)
    {
        Teil = n;
        ImDialog([=, this](QWidget* d) {
            Dialoge << d->objectName() + u' ' + d->windowTitle();
            KoordinatenAntwort(einheitX, einheitY, ok);
            QTest::mouseClick(Starttext->btnOk, Qt::LeftButton);
        });
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    }

    void Taste(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(frm.get(), key, m); }
    // The cursor to plot column s, row z by the left mouse button.
    void Hin(int s, int z) { QTest::mouseClick(frm->pntFkt, Qt::LeftButton, {}, QPoint(s + 20, z + 20)); }
    // Fixes (or releases) the point at column s, row z with the right mouse button.
    void Fixieren(int s, int z)
    {
        Hin(s, z);
        QTest::mouseClick(frm->pntFkt, Qt::RightButton, {}, QPoint(s + 20, z + 20));
    }
    void Klick(int x) { QTest::mouseClick(frm->SBar, Qt::LeftButton, {}, QPoint(x, 10)); }
    QString Panel(int i) const { return frm->SBar->PanelText(i); }
    const QImage& Bild() const { return frm->pntFkt->Surface(); }
    TColor Pixel(int x, int y) const { return FromQColor(QColor(Bild().pixel(x, y))); }
    QString Pruefen()
    {
        Meldungen.Clear();
        frm->Punkt3->trigger();
        return Meldungen.Messages.empty() ? QString() : Meldungen.Messages.back().Text;
    }
    // Fixes reference points of the table at column x(n) · 40 / ex, row 600 − y(n) · 40 / ey.
    template <std::size_t N>
    void Referenz(const std::array<TPunkt, N>& punkte, int ex, int ey, std::initializer_list<int> ohne = {})
    {
        for (std::size_t n = 1; n < N; ++n) {
            if (std::find(ohne.begin(), ohne.end(), int(n)) != ohne.end())
                continue;
            Fixieren(int(punkte[n].X) * 40 / ex, 600 - int(punkte[n].Y) * 40 / ey);
        }
    }
};

}  // namespace

TEST_F(Einstieg2, OpensIntoTheTextAndTheCoordinateDialog)
{
    struct Fall {
        int Teil;
        const char* Caption;
        int Hilfe;
    } const faelle[] = {{3, "Fitnesslauf", 300}, {5, "Aktienumsatz", 500}};
    for (const Fall& f : faelle) {
        Dialoge.clear();
        Oeffnen(f.Teil, 1, 1);
        EXPECT_EQ(Dialoge, QStringList({QStringLiteral("frmStarttext ") + QString::fromUtf8(f.Caption),
                                        QStringLiteral("frmKoordinaten")}));
        EXPECT_EQ(frm->windowTitle(), QString::fromUtf8(f.Caption));
        EXPECT_EQ(frm->HelpContext, f.Hilfe);
        EXPECT_FALSE(MinutenWahl);
        EXPECT_TRUE(frm->KoordGezeigt);
        EXPECT_EQ(AktFkt, 1);
        EXPECT_EQ(Fkt->Farbe, Lila);
        // The cursor at the origin of the bottom-left system.
        EXPECT_EQ(CursorX, 0);
        EXPECT_EQ(CursorY, 600);
        EXPECT_EQ(frm->lblArg->text(), QStringLiteral("0,000"));
        EXPECT_EQ(frm->lblFkt->text(), QStringLiteral("0,000"));
        const QStringList panels = {"Cursor", "1pt", "Punkt", "", "Prüfen", "Verbinden", "", "Ordner", "",
                                    "Arg => Fkt", "beweglich", "ein", ""};
        for (int i = 0; i < panels.size(); ++i)
            EXPECT_EQ(Panel(i), panels[i]) << i;
        frm->close();
    }

    // Menus: three point commands, movable guide lines, no function switch or equations box.
    EXPECT_EQ(frm->Zwischenablage->title(), QStringLiteral("&Zwischenablage"));
    EXPECT_EQ(frm->Punkt1->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(frm->Punkt2->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    EXPECT_EQ(frm->Punkt3->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F3));
    EXPECT_EQ(frm->Ordner3->text(), QStringLiteral("&Beweglich ein/aus"));
    EXPECT_EQ(frm->Ordner3->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
    QStringList oben;
    for (QAction* a : frm->MainMenu->actions())
        oben << a->text();
    EXPECT_EQ(oben, QStringList({"Schließen", "F&ormular", "&Beispielbeschreibung", "&Koordinatensystem",
                                 "&Funktionen", "&Programmsteuerung", "&Hilfe"}));
    QStringList steuerung;
    for (QAction* a : frm->Steuerung->actions())
        steuerung << a->text();
    EXPECT_EQ(steuerung, QStringList({"&Cursorschritt: Punkt/Einheit", "&Punkte", "&Ordnerlinien", "&Tabelle"}));
}

// The layout of the model window: read-outs, table box, status bar, "&Drucken".
TEST_F(Einstieg2, ReadOutsTableStatusBarAndPrintingFromTheKeyboard)
{
    Oeffnen(3, 1, 1);
    EinstiegLayoutPruefen(frm.get());
}

TEST_F(Einstieg2, WithoutAScaleTheBoxStaysEmptyAndOnlyCheckingAnswers)
{
    Oeffnen(3, 1, 1, false);
    EXPECT_FALSE(frm->KoordGezeigt);
    const QImage leer = Bild();
    for (int y = 0; y < 640; y += 7)
        for (int x = 0; x < 640; x += 7)
            ASSERT_EQ(Pixel(x, y), clWhite) << x << "," << y;

    Taste(Qt::Key_Right);
    Taste(Qt::Key_Up);
    Hin(300, 300);
    Taste(Qt::Key_F3);
    Taste(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(CursorX, 0);
    EXPECT_EQ(CursorY, 600);
    EXPECT_EQ(Fkt->Fixiert, 0);
    EXPECT_FALSE(frm->Beweglich);
    EXPECT_EQ(Bild(), leer);

    Taste(Qt::Key_F5);
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(Meldungen.Texts(), std::vector<QString>({QStringLiteral("Der Punkt muss zuerst fixiert werden!"),
                                                       QStringLiteral("Es müssen mindestens zwei Punkte fixiert sein!")}));
    QString alle;
    for (int n = 1; n <= 19; ++n)
        alle += QString::number(n) + QStringLiteral("., ");
    alle.chop(2);
    EXPECT_EQ(Pruefen(), QStringLiteral("Von 19 Punkten sind folgende Punkte nicht richtig eingegeben:") + CR2 + alle +
                             QStringLiteral(" Punkt"));

    // The menu's coordinate dialog with OK shows the system.
    KoordinatenAntwort(5, 20);
    frm->Koordinatensystem->trigger();
    EXPECT_TRUE(frm->KoordGezeigt);
    EXPECT_EQ(Pixel(20, 620), clBlack);  // the origin
}

TEST_F(Einstieg2, CheckingJudgesEveryReferencePointExactly)
{
    Oeffnen(3, 5, 20);
    // (13, 199) lies at column 104, row 202.
    Hin(104, 202);
    EXPECT_EQ(frm->lblArg->text(), QStringLiteral("13,000"));
    EXPECT_EQ(frm->lblFkt->text(), QStringLiteral("199,000"));

    Referenz(FitnesslaufPunkte, 5, 20);
    EXPECT_EQ(Fkt->Fixiert, 19);
    EXPECT_EQ(Pruefen(), QStringLiteral("Alle Punkte wurden richtig eingegeben"));
    EXPECT_EQ(Meldungen.Messages.back().Kind, MsgKind::Information);

    // Point 7 released: the one wrong point by its number.
    Fixieren(6 * 8, 600 - 180 * 2);
    EXPECT_EQ(Pruefen(), QStringLiteral("Folgender Punkt ist nicht richtig eingegeben:") + CR2 +
                             QStringLiteral("7. Punkt"));
    // 1, 4 and 19 released as well (7 fixed again): the list of numbers.
    Fixieren(6 * 8, 600 - 180 * 2);
    Fixieren(0, 600 - 72 * 2);
    Fixieren(3 * 8, 600 - 132 * 2);
    Fixieren(18 * 8, 600 - 131 * 2);
    EXPECT_EQ(Pruefen(), QStringLiteral("Von 19 Punkten sind folgende Punkte nicht richtig eingegeben:") + CR2 +
                             QStringLiteral("1., 4., 19. Punkt"));
}

TEST_F(Einstieg2, SharesOneRowOffIsWrong)
{
    Oeffnen(5, 1, 20);
    Referenz(AktienumsatzPunkte, 1, 20, {10});
    Fixieren(400, 263);  // 168 lies at row 264
    EXPECT_EQ(Pruefen(), QStringLiteral("Folgender Punkt ist nicht richtig eingegeben:") + CR2 +
                             QStringLiteral("10. Punkt"));
    Fixieren(400, 263);
    Fixieren(400, 264);
    EXPECT_EQ(Pruefen(), QStringLiteral("Alle Punkte wurden richtig eingegeben"));
}

// Argument and value of a column and row are the exact quotients rounded once: with 50 per
// 40 pixels column 12 is 15, not 15,000001, and the point (15, 150) is right.
TEST_F(Einstieg2, ValuesOfColumnsAndRowsHitTheReferenceExactly)
{
    Oeffnen(3, 50, 10);
    EXPECT_EQ(XWerte[12], 15.0f);
    Fixieren(12, 0);
    EXPECT_EQ(Fkt->Punkte[12].Y, 150.0f);
    QString falsch;
    for (int n = 1; n <= 19; ++n)
        if (n != 16)
            falsch += QString::number(n) + QStringLiteral("., ");
    falsch.chop(2);
    EXPECT_EQ(Pruefen(), QStringLiteral("Von 19 Punkten sind folgende Punkte nicht richtig eingegeben:") + CR2 +
                             falsch + QStringLiteral(" Punkt"));
}

TEST_F(Einstieg2, OnePointPerColumnAndTwentyInAll)
{
    Oeffnen(5, 1, 1);
    Fixieren(100, 300);
    EXPECT_EQ(Panel(3), QStringLiteral("fix"));
    EXPECT_EQ(Panel(8), QStringLiteral("ein"));
    EXPECT_EQ(Panel(6), QString());
    EXPECT_EQ(Fkt->Punkte[100].FixPixelY, 300);
    EXPECT_EQ(Fkt->Punkte[100].Y, YWerte[300]);

    // Same column, other row: refused with a beep; on the point's own row "fix" again.
    Hin(100, 310);
    EXPECT_EQ(Panel(3), QString());
    Meldungen.Clear();
    Taste(Qt::Key_F3);
    EXPECT_EQ(Meldungen.Texts(), std::vector<QString>({QStringLiteral("Zu einem Argument kann es nur einen Funktionswert geben!")}));
    EXPECT_EQ(Meldungen.Beeps, 1);
    EXPECT_EQ(Fkt->Punkte[100].FixPixelY, 300);
    Taste(Qt::Key_Up);  // step 1: row 309
    Hin(100, 300);
    EXPECT_EQ(Panel(3), QStringLiteral("fix"));
    // Fixing it again releases it.
    Taste(Qt::Key_F3);
    EXPECT_FALSE(Fkt->Punkte[100].Fixpunkt);
    EXPECT_EQ(Fkt->Fixiert, 0);
    EXPECT_EQ(Panel(3), QString());

    for (int i = 0; i < 20; ++i)
        Fixieren(10 + 20 * i, 50 + i);
    EXPECT_EQ(Fkt->Fixiert, 20);
    EXPECT_EQ(Panel(6), QStringLiteral("ein"));
    Meldungen.Clear();
    Fixieren(590, 100);
    EXPECT_EQ(Meldungen.Texts(), std::vector<QString>({QStringLiteral("Es können pro Funktion nicht mehr als 20 Punkte fixiert werden !")}));
    EXPECT_EQ(Meldungen.Beeps, 1);
    EXPECT_EQ(Fkt->Fixiert, 20);
    EXPECT_FALSE(Fkt->Punkte[590].Fixpunkt);

    // A new scale clears every point; twenty can be fixed again.
    KoordinatenAntwort(1, 1);
    frm->Koordinatensystem->trigger();
    EXPECT_EQ(Fkt->Fixiert, 0);
    EXPECT_EQ(CursorX, 0);
    EXPECT_EQ(CursorY, 600);
    for (int j = 0; j <= 600; ++j)
        ASSERT_FALSE(Fkt->Punkte[j].Fixpunkt) << j;
}

TEST_F(Einstieg2, CursorKeysStepAndBeepAtTheEdges)
{
    Oeffnen(3, 1, 1);
    Meldungen.Clear();
    Taste(Qt::Key_Left);
    Taste(Qt::Key_Down);
    EXPECT_EQ(Meldungen.Beeps, 2);
    EXPECT_EQ(CursorX, 0);
    EXPECT_EQ(CursorY, 600);
    Taste(Qt::Key_F2);
    EXPECT_EQ(Panel(1), QStringLiteral("40pt"));
    Taste(Qt::Key_Right);
    Taste(Qt::Key_Up);
    Taste(Qt::Key_Up);
    EXPECT_EQ(CursorX, 40);
    EXPECT_EQ(CursorY, 520);
    EXPECT_EQ(frm->lblArg->text(), QStringLiteral("1,000"));
    EXPECT_EQ(frm->lblFkt->text(), QStringLiteral("2,000"));
    // The window's background acts on the plot box at its client position, clamped.
    QTest::mouseClick(frm->Client, Qt::LeftButton, {}, QPoint(900, 250));
    EXPECT_EQ(CursorX, 600);
    EXPECT_EQ(CursorY, 230);
    QTest::mouseClick(frm->Client, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(CursorX, 0);
    EXPECT_EQ(CursorY, 0);
}

// The cursor mark and the movable guide lines drawn twice at one place leave the pixels as
// they were; moving takes them along without leaving a trace.
TEST_F(Einstieg2, NotXorRestoresThePixelsUnderTheCursor)
{
    Oeffnen(5, 1, 1);
    Hin(200, 200);
    const QImage mitMarke = Bild().copy();
    frm->CursorZeichnen(200, 200);
    const QImage ohneMarke = Bild().copy();
    EXPECT_NE(ohneMarke, mitMarke);
    // The square is gone: its corner pixel shows the white box again.
    EXPECT_EQ(FromQColor(QColor(mitMarke.pixel(220 - 4, 220 - 4))), Lila);
    EXPECT_EQ(FromQColor(QColor(ohneMarke.pixel(220 - 4, 220 - 4))), clWhite);
    frm->CursorZeichnen(200, 200);
    EXPECT_EQ(Bild(), mitMarke);
    frm->OrdnerMove();
    EXPECT_NE(Bild(), mitMarke);
    frm->OrdnerMove();
    EXPECT_EQ(Bild(), mitMarke);

    // Movable guide lines: the square is painted over, the lines cross at the cursor.
    Taste(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(frm->Beweglich);
    EXPECT_EQ(Panel(11), QStringLiteral("aus"));
    frm->pntFkt->Repaint();
    EXPECT_EQ(Pixel(220 - 4, 220 - 4), clWhite);
    EXPECT_EQ(Pixel(124, 220), clBlack);  // a dotted dash of the horizontal line
    Taste(Qt::Key_Right);
    Taste(Qt::Key_Right);
    frm->pntFkt->Repaint();
    const QImage bewegt = Bild().copy();
    // Off again: the box is repainted with the square and without lines.
    Taste(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(Panel(11), QStringLiteral("ein"));
    EXPECT_EQ(Pixel(222 - 4, 220 - 4), Lila);
    EXPECT_NE(Bild(), bewegt);
    Hin(200, 200);
    EXPECT_EQ(Bild(), mitMarke);
}

TEST_F(Einstieg2, ConnectingJoinsThePointsInColumnOrder)
{
    Oeffnen(5, 1, 1);
    Meldungen.Clear();
    Fixieren(300, 100);
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(Meldungen.Texts(), std::vector<QString>({QStringLiteral("Es müssen mindestens zwei Punkte fixiert sein!")}));
    EXPECT_EQ(Panel(6), QString());
    EXPECT_FALSE(frm->Verbinden);

    Fixieren(100, 300);
    Fixieren(200, 200);
    EXPECT_EQ(Panel(6), QStringLiteral("ein"));
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_TRUE(frm->Verbinden);
    EXPECT_EQ(Panel(6), QStringLiteral("aus"));
    Hin(500, 500);  // repaint with the cursor elsewhere
    // 100 – 200 – 300 on the diagonal, nothing from 300 back to 100.
    for (int s : {150, 250})
        EXPECT_EQ(Pixel(s + 20, 400 - s + 20), Lila) << s;
    EXPECT_EQ(Pixel(200 + 20, 200 + 20 + 30), clWhite);
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_FALSE(frm->Verbinden);
    EXPECT_EQ(Pixel(150 + 20, 250 + 20), clWhite);

    // Connected while a new scale clears every point: nothing to join, nothing drawn.
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    KoordinatenAntwort(1, 1);
    frm->Koordinatensystem->trigger();
    EXPECT_TRUE(frm->Verbinden);
    EXPECT_EQ(Fkt->Fixiert, 0);
    frm->pntFkt->Repaint();
    EXPECT_EQ(Pixel(150 + 20, 250 + 20), clWhite);
}

TEST_F(Einstieg2, StatusBarClicksByPosition)
{
    Oeffnen(5, 1, 1);
    Hin(40, 600 - 22 * 2);
    struct Fall {
        int X;
        int Panel;
        const char* Vorher;
        const char* Nachher;
    } const faelle[] = {
        {100, 1, "1pt", "40pt"}, {100, 1, "40pt", "1pt"}, {230, 3, "", "fix"},     {600, 8, "ein", "aus"},
        {600, 8, "aus", "ein"},  {700, 9, "Arg => Fkt", "Fkt => Arg"}, {850, 11, "ein", "aus"}, {850, 11, "aus", "ein"},
        {50, 1, "1pt", "1pt"},   {160, 3, "fix", "fix"},   {400, 6, "", ""},       {760, 11, "ein", "ein"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Panel(f.Panel), QString::fromUtf8(f.Vorher)) << f.X;
        Klick(f.X);
        EXPECT_EQ(Panel(f.Panel), QString::fromUtf8(f.Nachher)) << f.X;
    }
    // "Prüfen" and "Verbinden" by their panels.
    Meldungen.Clear();
    Klick(300);
    Klick(460);
    ASSERT_EQ(Meldungen.Texts().size(), 2u);
    EXPECT_TRUE(Meldungen.Texts()[0].startsWith(QStringLiteral("Von 12 Punkten")));
    EXPECT_EQ(Meldungen.Texts()[1], QStringLiteral("Es müssen mindestens zwei Punkte fixiert sein!"));
}

TEST_F(Einstieg2, TableRowsTakeTheFixedPointOfTheColumn)
{
    Oeffnen(5, 1, 20);
    Taste(Qt::Key_F7);
    Fixieren(80, 600 - 29 * 2);
    // In the point's column on another row the table still takes the fixed point.
    Hin(80, 300);
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    ASSERT_EQ(AnzTab, 1);
    EXPECT_EQ(Tab[1]->X, 2.0f);
    EXPECT_EQ(Tab[1]->Y, 29.0f);
    // Releasing the point removes its row.
    Fixieren(80, 600 - 29 * 2);
    EXPECT_EQ(AnzTab, 0);
    Meldungen.Clear();
    Taste(Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(Meldungen.Texts(), std::vector<QString>({QStringLiteral("Der Punkt muss zuerst fixiert werden!")}));
}

TEST_F(Einstieg2, SettingsColourTheReadOutsAndTheGraph)
{
    Oeffnen(5, 1, 1);
    Fixieren(100, 100);
    Fixieren(200, 200);
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    ImDialog([this](QWidget*) {
        QTest::mouseClick(Einstellungen->grpFarben->Button(1), Qt::LeftButton);
        QTest::mouseClick(Einstellungen->grpLinien->Button(2), Qt::LeftButton);
        QTest::mouseClick(Einstellungen->btnOk, Qt::LeftButton);
    });
    frm->Eingabe->trigger();
    EXPECT_EQ(Fkt->Farbe, clBlack);
    EXPECT_EQ(LinienStaerke, 3);
    EXPECT_EQ(FromQColor(frm->lblArg->palette().color(QPalette::WindowText)), clBlack);
    EXPECT_EQ(Pixel(150 + 20, 150 + 20 + 1), clBlack);  // the thick connection
}

TEST_F(Einstieg2, HelpAndTextFromTheMenu)
{
    Oeffnen(5, 1, 1);
    int kontext = 0;
    const auto alt = SetHelpHook([&](const QString&, int k) { kontext = k; });
    frm->Hilfe->trigger();
    SetHelpHook(alt);
    EXPECT_EQ(kontext, 500);
    bool text = false;
    ImDialog([&](QWidget* d) {
        text = d == Starttext.get() && Starttext->windowTitle() == QStringLiteral("Aktienumsatz");
        QTest::mouseClick(Starttext->btnOk, Qt::LeftButton);
    });
    frm->Text->trigger();
    EXPECT_TRUE(text);
}

TEST_F(Einstieg2, ShareTurnoverConnectedPicture)
{
    Oeffnen(5, 1, 20);
    Taste(Qt::Key_F7);
    Referenz(AktienumsatzPunkte, 1, 20);
    const auto punkt = [](int n) { return QPoint(40 * n, 600 - int(AktienumsatzPunkte[n].Y) * 2); };
    for (int n : {1, 4, 10}) {
        Hin(punkt(n).x(), punkt(n).y());
        Taste(Qt::Key_F7, Qt::ShiftModifier);
    }
    Taste(Qt::Key_F3, Qt::ShiftModifier);
    Hin(punkt(9).x(), punkt(9).y());
    Taste(Qt::Key_F5);
    EXPECT_TRUE(Fkt->Punkte[punkt(9).x()].Ordnerpunkt);
    Hin(40 * 11, 600 - 156 * 2);
    EXPECT_EQ(Fkt->Fixiert, 12);
    EXPECT_EQ(AnzTab, 3);
    QApplication::processEvents();
    SaveGrab(frm->grab().toImage(), QStringLiteral("einstieg2-aktienumsatz"));
    EXPECT_EQ(Pruefen(), QStringLiteral("Alle Punkte wurden richtig eingegeben"));
}

class DesktopEinstieg2 : public Einstieg2 {};

// Each scenario maximised, as the start window opens it on a 1024 x 768 screen: the status bar
// stays on the window's bottom edge.
TEST_F(DesktopEinstieg2, MaximiertMitStatusleisteUnten)
{
    if (!AufEchtemBildschirm())
        GTEST_SKIP() << "nur auf einem X-Server (tests/desktop/xsitzung.sh)";
    Maximiert = true;
    for (int teil : {3, 5}) {
        Oeffnen(teil, 1, 1);
        PruefeStatusleisteUnten(frm.get(), frm->SBar);
        frm->close();
    }
}
