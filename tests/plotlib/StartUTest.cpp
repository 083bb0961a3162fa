// The start window frame: stripes, lettering, picture, menu, and what its activation sets.
#include "Form.h"
#include "GlobalU.h"
#include "LetteringSupport.h"
#include "Numbers.h"
#include "Recorders.h"
#include "StartU.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The start-window content for these tests; each '#' in Reihe switches the lettering colour.
TStartInhalt Kurvio2Inhalt()
{
    TStartInhalt i;
    i.Caption = QStringLiteral("Lineare Funktionen");
    i.ClientBreite = 1016;
    i.ClientHoehe = 716;
    i.Kennung = QStringLiteral("Kurvio 2");
    i.Reihe = QStringLiteral("Funktionen #verstehen# und #darstellen#");
    i.Titel = QStringLiteral("Lineare Funktionen");
    i.Farbe = RGB(204, 204, 255);
    i.Bild = QStringLiteral(":/bilder/Kurvio2.jpg");
    i.BildName = QStringLiteral("imgKurvio2");
    i.Autor = QStringLiteral("Kurvio-Projektgruppe \u00B7 Unterrichtsprogramme zu Funktionen");
    i.BeendenText = QStringLiteral("B&eenden");
    return i;
}

// Fixes the screen the activation sees; restores the real one afterwards.
class Bildschirm {
public:
    // Saves the global screen-size and dpi functions and replaces them with fixed answers. The
    // destructor restores them, so each scope, including one loop iteration, gets its own screen.
    Bildschirm(QSize groesse, double dpi)
        : alteGroesse_(BildschirmGroesse), alteDpi_(BildschirmDpi)
    {
        BildschirmGroesse = [groesse](const QWidget*) { return groesse; };
        BildschirmDpi = [dpi](const QWidget*) { return dpi; };
    }
    ~Bildschirm()
    {
        BildschirmGroesse = alteGroesse_;
        BildschirmDpi = alteDpi_;
    }

private:
    std::function<QSize(const QWidget*)> alteGroesse_;
    std::function<double(const QWidget*)> alteDpi_;
};

// Processing events after show lets the pending layout and paint events run before the test reads
// pixels.
void Zeigen(QWidget& w)
{
    w.show();
    QApplication::processEvents();
}

}  // namespace

// Stripe i is drawn at row 5i in (102 + i, 51 + i, i), and black lines cover every seventh row;
// stripes whose row is a multiple of 7 are skipped because a line covers them.
TEST(StartU, StripesRunFromDarkBrownToOrangeUnderBlackLines)
{
    Bildschirm schirm(QSize(1280, 1024), 96);
    TfrmStart frm(Kurvio2Inhalt());
    Zeigen(frm);
    const QImage bild = frm.grab().toImage();
    SaveGrab(bild, QStringLiteral("StartU"));
    const QImage& form = frm.FormBild();
    ASSERT_EQ(form.size(), QSize(1016, 716));
    for (int i : {0, 1, 10, 30, 100, 142}) {
        if ((5 * i) % 7 == 0)
            continue;
        EXPECT_EQ(form.pixel(3, 5 * i), qRgb(102 + i, 51 + i, i)) << "stripe " << i;
    }
    for (int j : {1, 2, 50, 100})
        EXPECT_EQ(form.pixel(1000, 7 * j), qRgb(0, 0, 0)) << "line " << j;
    // Each stripe shows 5 rows of its colour (the next wide line covers the rest).
    EXPECT_EQ(form.pixel(3, 51), qRgb(112, 61, 10));
    EXPECT_EQ(form.pixel(3, 53), qRgb(113, 62, 11));
}

// Red is capped at 255 from stripe 153 on (102 + 153), while green and blue keep rising; a
// 800-pixel client height reaches row 775.
TEST(StartU, RedStopsAtFullIntensityInATallWindow)
{
    Bildschirm schirm(QSize(1280, 1024), 96);
    TStartInhalt hoch = Kurvio2Inhalt();
    hoch.ClientHoehe = 800;
    TfrmStart frm(hoch);
    Zeigen(frm);
    const QImage& form = frm.FormBild();
    ASSERT_GE(form.height(), 790);
    EXPECT_EQ(form.pixel(3, 5 * 152), qRgb(254, 203, 152));
    EXPECT_EQ(form.pixel(3, 5 * 153), qRgb(255, 204, 153));
    EXPECT_EQ(form.pixel(3, 5 * 155), qRgb(255, 206, 155));
}

TEST(StartU, LetteringIsCentredAtTheWorldRowsInItsColours)
{
    Bildschirm schirm(QSize(1280, 1024), 96);
    TStartInhalt inhalt = Kurvio2Inhalt();
    TfrmStart frm(inhalt);
    Zeigen(frm);
    ASSERT_NE(TextCanvas, nullptr);
    QStringList log;
    // Logs only this one paint; the log is detached afterwards because the canvas outlives the
    // local list.
    TextCanvas->Log = &log;
    frm.FormPaint();
    TextCanvas->Log = nullptr;
    const auto a = TextAusgaben(log);
    const QString arial = QStringLiteral("Arial");
    ASSERT_EQ(Texte(a), QStringLiteral("Kurvio 2Funktionen verstehen und darstellenLineare Funktionen"));
    EXPECT_EQ(a[0].X, 500 - Breite(inhalt.Kennung, arial, 36) / 2);
    EXPECT_EQ(a[0].Y, 12);
    EXPECT_EQ(a[0].Pixel, 48);
    EXPECT_EQ(a[0].Farbe, QStringLiteral("#ccccff"));
    // One output per character: the 8 characters of "Kurvio 2" come first, then the 35 characters
    // of the series line, then the title.
    const size_t reihe = 8, titel = 8 + 35;
    EXPECT_EQ(a[reihe].X, 500 - Breite(QStringLiteral("Funktionen verstehen und darstellen"), arial, 24) / 2);
    EXPECT_EQ(a[reihe].Y, 80);
    EXPECT_EQ(a[reihe].Farbe, QStringLiteral("#ccccff"));
    // Index 11 is the 'v' after "Funktionen ", the first character between the '#' marks, drawn in
    // white.
    EXPECT_EQ(a[reihe + 11].Farbe, QStringLiteral("#ffffff"));  // "verstehen"
    // World y -7.5 gives the title row 335 + 7.5·34 = 590.
    EXPECT_EQ(a[titel].Y, 590);
    EXPECT_EQ(a[titel].Farbe, QStringLiteral("#000000"));
    for (const TextAusgabe& t : a)
        EXPECT_TRUE(t.Fett);

    // The stripes show through the lettering box: its surface is transparent between letters.
    EXPECT_EQ(qAlpha(frm.TextBild().pixel(0, 0)), 0);
    // The grab starts below the menu bar, so it shows the form surface at its own coordinates.
    const QImage bild = frm.grab(QRect(0, frm.menuBar()->height(), 1016, 716)).toImage();
    EXPECT_EQ(bild.pixel(8 + 3, 8 + 3), qRgb(102 + 2, 51 + 2, 2));  // row 11: stripe 2
}

// The stripes and the lettering share one surface: it shows what one painter per stripe,
// the thin lines and a transparent lettering box laid over them would show.
TEST(StartU, LetteringLiesOnTheStripesAsATransparentBoxWouldShowIt)
{
    Bildschirm schirm(QSize(1280, 1024), 96);
    TfrmStart frm(Kurvio2Inhalt());
    Zeigen(frm);
    const QImage& form = frm.FormBild();
    ASSERT_EQ(form.size(), QSize(1016, 716));
    const int breite = frm.frameGeometry().width(), hoehe = frm.frameGeometry().height();
    QImage soll(form.size(), QImage::Format_RGB32);
    soll.fill(Qt::black);
    for (int i = 0; 5 * i < hoehe; ++i) {
        QPainter p(&soll);
        // Red is clamped with std::min as in the stripes of a tall window.
        p.setPen(QPen(QColor(std::min(102 + i, 255), 51 + i, i), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(0, 5 * i, breite, 5 * i);
    }
    for (int y = 0; y < std::min(hoehe, soll.height()); y += 7)
        for (int x = 0; x < std::min(breite, soll.width()); ++x)
            soll.setPixel(x, y, qRgb(0, 0, 0));
    const QImage schrift = frm.TextBild();
    ASSERT_EQ(schrift.size(), QSize(1001, 705));
    QPainter(&soll).drawImage(frm.pntText->pos(), schrift);
    EXPECT_TRUE(form == soll);
    EXPECT_GT(FarbPixel(schrift, 10, 70, RGB(204, 204, 255)), 200);
}

// Shown first, the window has painted before the program goes on, without an event loop.
TEST(StartU, ShownFirstItHasPaintedBeforeTheProgramGoesOn)
{
    Bildschirm schirm(QSize(1280, 1024), 96);
    TfrmStart frm(Kurvio2Inhalt());
    // Counts paint events on the central widget; returning false lets each paint go through.
    struct Maler : QObject {
        int Anzahl = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            Anzahl += e->type() == QEvent::Paint;
            return false;
        }
    } maler;
    frm.centralWidget()->installEventFilter(&maler);
    // Must paint at least once before returning, although no event loop runs in this test.
    frm.ZuerstZeigen();
    EXPECT_TRUE(frm.isVisible());
    EXPECT_GE(maler.Anzahl, 1);
}

TEST(StartU, ShowsThePictureVersionAuthorAndMenu)
{
    Bildschirm schirm(QSize(1280, 1024), 96);
    TfrmStart frm(Kurvio2Inhalt());
    int geklickt = 0;
    // The callback is counted so that triggering the returned action can be checked.
    QAction* linear1 = frm.MenuePunkt(QStringLiteral("Linear1"), QStringLiteral("&Geschwindigkeit"), [&] { ++geklickt; });
    Zeigen(frm);
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Lineare Funktionen"));
    EXPECT_EQ(frm.centralWidget()->size(), QSize(1016, 716));
    ASSERT_NE(frm.findChild<QLabel*>(QStringLiteral("imgKurvio2")), nullptr);
    // The picture is shown at 440 x 440 at (296, 152).
    EXPECT_EQ(frm.img->pixmap().size(), QSize(440, 440));
    EXPECT_EQ(frm.img->geometry(), QRect(296, 152, 440, 440));
    EXPECT_EQ(frm.lblVersion->text(), QStringLiteral("Version 5.0"));
    EXPECT_LT(frm.lblVersion->geometry().bottom(), frm.lblAutor->geometry().top());
    EXPECT_EQ(frm.lblAutor->geometry().bottom(), 715);

    // Beenden comes first and the entry added through MenuePunkt after it.
    const QList<QAction*> punkte = frm.MainMenu->actions();
    ASSERT_EQ(punkte.size(), 2);
    EXPECT_EQ(punkte[0], frm.Beenden);
    EXPECT_EQ(punkte[0]->text(), QStringLiteral("B&eenden"));
    EXPECT_EQ(punkte[1], linear1);
    linear1->trigger();
    EXPECT_EQ(geklickt, 1);

    // Beenden hides the window once the queued events have been processed.
    frm.Beenden->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(frm.isVisible());
}

// Only a screen of exactly 1024 x 768 maximises; a screen with a matching height or width alone
// does not.
TEST(StartU, OpensMaximisedOnlyOnA1024By768Screen)
{
    struct {
        QSize schirm;
        bool maximiert;
    } const faelle[] = {{{1024, 768}, true}, {{1280, 1024}, false}, {{800, 600}, false}, {{1024, 600}, false},
                        {{768, 1024}, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(f.schirm.width()).arg(f.schirm.height()).toStdString());
        Bildschirm schirm(f.schirm, 96);
        // Preset to the opposite answer, so the check proves that the activation wrote Maximiert.
        Maximiert = !f.maximiert;
        TfrmStart frm(Kurvio2Inhalt());
        Zeigen(frm);
        EXPECT_EQ(Maximiert, f.maximiert);
        EXPECT_EQ(frm.isMaximized(), f.maximiert);
    }
}

TEST(StartU, FontFactorIs96DividedByThePixelsPerInch)
{
    for (double dpi : {96.0, 120.0, 144.0}) {
        Bildschirm schirm(QSize(1280, 1024), dpi);
        // Reset to 0 so the checked value must come from the activation.
        SchriftFaktor = 0;
        TfrmStart frm(Kurvio2Inhalt());
        Zeigen(frm);
        EXPECT_FLOAT_EQ(SchriftFaktor, float(96.0 / dpi)) << dpi;
    }
    // A status-bar font of 12 points at 120 dpi.
    Bildschirm schirm(QSize(1280, 1024), 120);
    TfrmStart frm(Kurvio2Inhalt());
    Zeigen(frm);
    // 12·96/120 = 9.6, which rounds to 10.
    EXPECT_EQ(Round(12 * SchriftFaktor), 10);
}

TEST(StartU, OpeningAnExerciseWindowHidesTheStartWindowAndActivatesItAgainAfter)
{
    Bildschirm schirm(QSize(1280, 1024), 96);
    TfrmStart frm(Kurvio2Inhalt());
    Zeigen(frm);
    TForm fenster;
    bool startSichtbar = true;
    // The timer fires while Oeffnen is still running, so Oeffnen must process events until the
    // window closes; the lambda checks the start window's visibility at that moment.
    QTimer::singleShot(0, &fenster, [&] {
        startSichtbar = frm.isVisible();
        SchriftFaktor = 0;  // the activation sets it again
        fenster.close();
    });
    frm.Oeffnen(&fenster);
    EXPECT_FALSE(startSichtbar);
    EXPECT_TRUE(frm.isVisible());
    // At 96 dpi the factor set by the renewed activation is 96/96 = 1.
    EXPECT_FLOAT_EQ(SchriftFaktor, 1.0f);
}
