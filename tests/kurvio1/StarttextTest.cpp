// The scenario text window: lettering placed by world points, the texts and their
// colours, the two tables, caption and closing.
#include "../plotlib/LetteringSupport.h"
#include "GlobalU.h"
#include "KoordU.h"
#include "PaintBox.h"
#include "Recorders.h"
#include "SchriftU.h"
#include "TextU.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

// Colours the text window uses: Rosa for emphasised words, Ocker for instructions, Marine for a
// table's first row and Kastanie for its second row.
constexpr TColor Rosa = RGB(255, 102, 153);
constexpr TColor Ocker = RGB(204, 153, 51);
constexpr TColor Marine = RGB(0, 0, 128);
constexpr TColor Kastanie = RGB(128, 0, 0);

// The text window's mapping: 33 pixels per unit across, 25 down, (0, 0) at (330, 250).
void TextKoord()
{
    // The pixel range is 0..660 across and 0..500 down, and the world range is -10..10 on both
    // axes. That gives 660 / 20 = 33 and 500 / 20 = 25 pixels per unit, so world (-9.5, 1.5) lands
    // on pixel (16, 212).
    KoordInit(0, 660, 0, 500, -10, 10, -10, 10);
}

// Converts a world x to its pixel column. The y passed in is ignored. Px and Py depend on
// whichever mapping KoordInit set last.
int Px(float x)
{
    int px = 0, py = 0;
    WeltZuPixel(x, 0, px, py);
    return px;
}

int Py(float y)
{
    int px = 0, py = 0;
    WeltZuPixel(0, y, px, py);
    return py;
}

// Pixels of colour farbe in the rectangle x1..x2 - 1, y1..y2 - 1.
int Anzahl(const QImage& bild, int x1, int y1, int x2, int y2, TColor farbe)
{
    // The rectangle's right and bottom edges are excluded. A pixel counts only when its colour
    // matches farbe exactly after FromQColor.
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            n += FromQColor(bild.pixelColor(x, y)) == farbe;
    return n;
}

// The lettered lines by their top row: the characters in x order, and the characters
// drawn in colour farbe.
struct Zeile {
    // X is the left edge of the line's first fragment. Farben holds each distinct colour name
    // once, in the order the colours first appear.
    int X = 0;
    QString Text;
    QString InFarbe;
    QString Farben;
};

std::map<int, Zeile> Zeilen(const std::vector<TextAusgabe>& a, TColor farbe)
{
    // Fragments are grouped by their exact top row. Because std::map is ordered by y, begin() is
    // the topmost line.
    std::map<int, std::vector<TextAusgabe>> nachY;
    for (const TextAusgabe& t : a)
        nachY[t.Y].push_back(t);
    std::map<int, Zeile> r;
    for (auto& [y, ts] : nachY) {
        // Sorting by X puts the characters in the order they read, whatever order they were drawn
        // in.
        std::sort(ts.begin(), ts.end(), [](const TextAusgabe& l, const TextAusgabe& rr) { return l.X < rr.X; });
        Zeile z;
        z.X = ts.front().X;
        for (const TextAusgabe& t : ts) {
            z.Text += t.Text;
            // Colours are compared as QColor name strings, the form the log stores them in.
            if (t.Farbe == ToQColor(farbe).name())
                z.InFarbe += t.Text;
            if (!z.Farben.contains(t.Farbe))
                z.Farben += t.Farbe;
        }
        r[y] = z;
    }
    return r;
}

class Starttext : public ::testing::Test {
protected:
    TfrmStarttext Fenster;
    QStringList Log;

    // SchriftFaktor is fixed at 1 so that the font sizes and pixel positions compared below do not
    // depend on a value left by an earlier test.
    void SetUp() override { SchriftFaktor = 1; }
    void TearDown() override { Fenster.hide(); }

    // The window's drawing surface is taken to be its first PaintBox child.
    PaintBox* Flaeche() { return Fenster.findChild<PaintBox*>(); }

    // Shows the window for scenario n and paints it once more with the canvas logged.
    void Zeigen(int n)
    {
        // Teil must be set before show, so the window shows scenario n.
        Teil = n;
        Fenster.show();
        QApplication::processEvents();
        ASSERT_TRUE(Fenster.isVisible());
        Log.clear();
        // The log is attached only for this one repaint. That way it holds exactly one painting
        // and no later paint adds to it.
        Flaeche()->GetCanvas()->Log = &Log;
        Flaeche()->Repaint();
        Flaeche()->GetCanvas()->Log = nullptr;
    }
    // By default the emphasis colour Rosa is the one collected into InFarbe.
    std::map<int, Zeile> Texte(TColor farbe = Rosa) { return Zeilen(TextAusgaben(Log), farbe); }
};

}  // namespace

TEST(SchriftLinks, PlacesTextAndLinesByWorldPoints)
{
    // Px and Py below need the text window's mapping.
    TextKoord();
    QImage bild(660, 500, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Canvas c(&bild);
    QStringList log;
    c.Log = &log;
    c.Font.Name = QStringLiteral("Arial");
    c.Font.SetSize(20);  // the font that the shifted forms measure with
    c.Font.Bold = true;
    // h and w are measured in bold Arial 20, the font that is set when the shifted forms are
    // called.
    const int h = c.TextHeight(QStringLiteral("Zeit"));
    const int w = c.TextWidth(QStringLiteral("9.00"));

    // The '#' marks split "a#b#c" into three fragments, and the middle one switches to the second
    // colour.
    TitelLinks(&c, QStringLiteral("a#b#c"), clBlack, -9.5f, 9.5f, Rosa, 12, true);
    c.Font.SetSize(20);
    SchriftLinksVersetzt(&c, QStringLiteral("Zeit"), Marine, -9, 0.75f, 14, true);
    c.Font.SetSize(20);
    c.Font.Bold = true;
    SchriftMitte(&c, QStringLiteral("9.00"), Kastanie, -4.77f, -0.75f, 13, true);
    const std::vector<TextAusgabe> a = TextAusgaben(log);
    // The title gives three fragments, and "Zeit" and "9.00" each give one fragment per character,
    // 4 + 4. So a[3] is the first character of "Zeit" and a[7] the first of "9.00".
    ASSERT_EQ(a.size(), 3u + 4u + 4u);

    // The first body line starts at pixel (16, 12); b alone in the second colour.
    EXPECT_EQ(a[0].X, 16);
    EXPECT_EQ(a[0].Y, 12);
    EXPECT_EQ(a[0].Farbe, ToQColor(clBlack).name());
    EXPECT_EQ(a[1].Farbe, ToQColor(Rosa).name());
    EXPECT_EQ(a[2].Farbe, ToQColor(clBlack).name());
    EXPECT_EQ(Texte({a[0], a[1], a[2]}), QStringLiteral("abc"));
    // b starts where a ends, with a measured in Arial 12, the size passed to TitelLinks.
    EXPECT_EQ(a[1].X, 16 + Breite(QStringLiteral("a"), QStringLiteral("Arial"), 12));

    // Raised by h / 40 world units, in the routine's own size.
    EXPECT_EQ(a[3].X, Px(-9));
    // The expected offset is computed in long double and then turned into float, the type Py
    // takes.
    EXPECT_EQ(a[3].Y, Py(float(0.75L + h / 40.0L)));
    TFont vierzehn;
    vierzehn.SetSize(14);
    // The character is drawn in the size 14 passed to the routine, not in the size 20 the canvas
    // had when called.
    EXPECT_EQ(a[3].Pixel, vierzehn.PixelHeight);
    EXPECT_EQ(a[3].Farbe, ToQColor(Marine).name());
    // Moved left by w / 80 and raised by h / 80, measured in the font it was called with.
    EXPECT_EQ(a[7].X, Px(float(-4.77L - w / 80.0L)));
    EXPECT_EQ(a[7].Y, Py(float(-0.75L + h / 80.0L)));
    EXPECT_EQ(a[7].Farbe, ToQColor(Kastanie).name());
    EXPECT_TRUE(a[7].Fett);

    // Lines: Art 1 solid, 2 dotted, any other value keeps the style; from pixel to pixel.
    struct Fall {
        int Art;
        PenStyle Vorher, Nachher;
    } const faelle[] = {{1, PenStyle::Dot, PenStyle::Solid},
                        {2, PenStyle::Solid, PenStyle::Dot},
                        {0, PenStyle::Dot, PenStyle::Dot},
                        {3, PenStyle::Solid, PenStyle::Solid}};
    // Each case sets the pen style first, so a style that an Art value leaves alone can be seen to
    // stay.
    for (const Fall& f : faelle) {
        c.Pen.Style = f.Vorher;
        LinieZeichnen(&c, 2, Marine, -9.5f, 1.5f, 9.5f, 1.5f, f.Art);
        EXPECT_EQ(c.Pen.Style, f.Nachher) << f.Art;
        EXPECT_EQ(c.Pen.Width, 2);
        EXPECT_EQ(c.Pen.Color, Marine);
    }
    bild.fill(Qt::white);
    // A solid line, width 1, drawn on a freshly whitened image so that only its pixels are in
    // Kastanie.
    LinieZeichnen(&c, 1, Kastanie, -9.5f, 1.5f, 9.5f, 1.5f, 1);
    // (-9.5, 1.5) is pixel (16, 212); the line ends before pixel 644.
    EXPECT_EQ(Anzahl(bild, 0, 212, 660, 213, Kastanie), 644 - 16);
    EXPECT_EQ(FromQColor(bild.pixelColor(16, 212)), Kastanie);
    // The count over the whole image equals the count on row 212, so the line covers no other row.
    EXPECT_EQ(Anzahl(bild, 0, 0, 660, 500, Kastanie), 644 - 16);
}

TEST_F(Starttext, CaptionByScenarioAndNoCloseBox)
{
    const char16_t* const titel[] = {u"Wanderweg", u"Diskuswurf", u"Fitnesslauf", u"Rettungshubschrauber",
                                     u"Aktienumsatz"};
    for (int n = 1; n <= 5; ++n) {
        Zeigen(n);
        EXPECT_EQ(Fenster.windowTitle(), QString::fromUtf16(titel[n - 1])) << n;
        Fenster.hide();
    }
    // The window offers no close box, so closing is left to the OK button.
    EXPECT_FALSE(Fenster.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Fenster.btnOk->geometry(), QRect(488, 432, 140, 33));
    EXPECT_EQ(Fenster.size(), QSize(652, 473));
}

TEST_F(Starttext, HikeHasNoText)
{
    Zeigen(1);
    EXPECT_TRUE(TextAusgaben(Log).empty());
    const QImage bild = Fenster.Bild();
    // Every pixel of scenario 1's picture is white, so besides no text nothing is drawn at all.
    EXPECT_EQ(Anzahl(bild, 0, 0, bild.width(), bild.height(), clWhite), bild.width() * bild.height());
}

TEST_F(Starttext, BodyLinesInBlackWithEmphasis)
{
    struct Fall {
        int Teil;
        const char16_t* Erste;
        // Hervorgehoben is all Rosa fragments of the body lines joined in top-to-bottom order,
        // with no separators.
        const char16_t* Hervorgehoben;  // the emphasised words of all lines, in order
        std::vector<const char16_t*> Proben;  // further lines as written
    } const faelle[] = {
        {2, u"Bei einer Sportveranstaltung wurden die einzelnen Phasen der Bewegung eines",
         u"Wurfweite (s)Flughöhe (h)1,5 m20 m13,5 m45 m15,2 m70 m3,6 m",
         {u"Höhe von 15,2 m und nach 70 m eine von 3,6 m."}},
        {3, u"Bei größeren körperlichen Belastungen steigt die Herzfrequenz an und fällt nach",
         u"Frequenz (f)9.00 Uhr9.18 Uhr200 Schlägen/min",
         {u"der Belastung, je nach Leistungsfähigkeit, wieder ab. Gemessen wird die",
          u"Bei einem 14-jährigen Mädchen wird die Herzfrequenz vor, während und nach",
          u"bis 9.18 Uhr durchgeführt und dabei überstieg die Frequenz den Wert von"}},
        {4, u"Ein Rettungshubschrauber wird für die Bergung einer in den Alpen in Bergnot", u"",
         {u"geratenen Person angefordert. Der telefonische Einsatzbefehl erfolgt um",
          u"liegenden Berghang befindet sich die zu bergende Person. Beim ersten Versuch,",
          u"erreicht um 17.45 Uhr eine Höhe von 595 m."}},
        {5, u"In der Tabelle sind die Aktienumsätze einer Firma für die 12 Monate eines Jahres in",
         u"12 MonateEuro", {u"Euro angegeben."}},
    };
    for (const Fall& f : faelle) {
        Zeigen(f.Teil);
        const QImage bild = Fenster.Bild();
        const auto zeilen = Texte();
        const auto erste = zeilen.begin()->second;
        // The topmost line's top row is 12, and its left edge is 16, world x -9.5.
        EXPECT_EQ(zeilen.begin()->first, 12) << f.Teil;
        EXPECT_EQ(erste.X, 16) << f.Teil;
        EXPECT_EQ(erste.Text.toStdString(), QString::fromUtf16(f.Erste).toStdString()) << f.Teil;
        QString hervorgehoben;
        QStringList texte;
        for (const auto& [y, z] : zeilen) {
            // Only lines starting at the body margin, x 16, count as body text.
            if (z.X != 16)
                continue;  // instructions and table rows
            hervorgehoben += z.InFarbe;
            texte << z.Text;
            EXPECT_FALSE(z.Text.contains(u'#')) << z.Text.toStdString();
            // Every line ends inside the right margin of the text (world x 9.5).
            int rechts = 0;
            // Scans a 16-row band from the line's top. Each inner scan starts at the rightmost
            // non-white pixel found so far, so rechts ends as the band's rightmost non-white
            // column.
            for (int yy = y; yy < y + 16; ++yy)
                for (int x = rechts; x < bild.width(); ++x)
                    if (FromQColor(bild.pixelColor(x, yy)) != clWhite)
                        rechts = x;
            EXPECT_LT(rechts, Px(9.5f)) << z.Text.toStdString();
        }
        // The joined emphasis of all body lines must match exactly, so a missing, extra or
        // misordered emphasised word fails.
        EXPECT_EQ(hervorgehoben.toStdString(), QString::fromUtf16(f.Hervorgehoben).toStdString()) << f.Teil;
        for (const char16_t* probe : f.Proben)
            EXPECT_TRUE(texte.contains(QString::fromUtf16(probe))) << QString::fromUtf16(probe).toStdString();
        Fenster.hide();
    }
}

TEST_F(Starttext, InstructionsCentredInOchre)
{
    // The shared instruction line that scenarios 2 to 5 show; scenario 5 has two more lines above
    // it.
    const QString einstellung = QStringLiteral("Wähle eine geeignete Einstellung zur Darstellung im Koordinatensystem!");
    struct Fall {
        int Teil;
        float Y;
        QString Text;
    } const faelle[] = {
        {2, 1, einstellung},
        {3, -6, einstellung},
        {4, -4, einstellung},
        {5, -3, QStringLiteral("Runde den Umsatz auf Hunderter. Beachte dabei, dass der Computer den Umsatz")},
        {5, -4, QStringLiteral("auf der y-Achse als Vielfaches von 100 € darstellt (1 Einheit = 100 €).")},
        {5, -5.5f, einstellung},
    };
    for (const Fall& f : faelle) {
        Zeigen(f.Teil);
        // Sets the mapping again so that Py and Px use the text window's mapping whatever was set
        // last.
        TextKoord();
        const auto zeilen = Texte(Ocker);
        // A line is found by its top row, which must equal Py of the world y the case gives.
        const auto it = zeilen.find(Py(f.Y));
        ASSERT_NE(it, zeilen.end()) << f.Teil << " " << f.Y;
        EXPECT_EQ(it->second.Text.toStdString(), f.Text.toStdString());
        EXPECT_EQ(it->second.InFarbe.toStdString(), f.Text.toStdString());
        const int breite = Breite(f.Text, QStringLiteral("Arial"), 12);
        // Centred on pixel 330, world x 0: the left edge is half the Arial 12 width to the left.
        EXPECT_EQ(it->second.X, 330 - breite / 2);
        // Inside the margins of the body text.
        EXPECT_GE(it->second.X, Px(-9.5f));
        EXPECT_LT(it->second.X + breite, Px(9.5f));
        Fenster.hide();
    }
}

// A cell of every table row carries its text in navy (first row) or maroon (second row),
// framed by black lines; the tenth cell of the lower "Fitnesslauf" table stays empty.
TEST_F(Starttext, TablesInTheirColours)
{
    struct Fall {
        int Teil;
        float Oben, Unten;  // the table's top and bottom
        // Links and Rechts are the world x of the lines on either side of one cell.
        float Links, Rechts;  // one cell's column
        int Zellen;            // cells with text in each row
        // Only the lower table's last cell in scenario 3 leaves this at false: that cell holds no
        // text.
        bool Gefuellt = true;
    } const faelle[] = {
        {3, 1.5f, -1.5f, -5.5f, -4, 10}, {3, 1.5f, -1.5f, 8, 9.5f, 10},  {3, -2.5f, -5.5f, 6.5f, 8, 9},
        {3, -2.5f, -5.5f, 8, 9.5f, 9, false}, {5, 6.5f, 3.5f, -5.5f, -3, 6}, {5, 1.5f, -1.5f, 2, 4.5f, 6},
    };
    for (const Fall& f : faelle) {
        Zeigen(f.Teil);
        TextKoord();
        const QImage bild = Fenster.Bild();
        // mitte is the line between the two rows, halfway between the table's top and bottom.
        const int oben = Py(f.Oben), mitte = Py((f.Oben + f.Unten) / 2), unten = Py(f.Unten);
        const int links = Px(f.Links), rechts = Px(f.Rechts);
        SCOPED_TRACE(QStringLiteral("Teil %1, Zelle x %2..%3, y %4").arg(f.Teil).arg(f.Links).arg(f.Rechts).arg(f.Oben).toStdString());
        // Frame: two pixels wide, black, on the three rows and the cell's two sides.
        for (int y : {oben, mitte, unten})
            EXPECT_EQ(FromQColor(bild.pixelColor((links + rechts) / 2, y)), clBlack) << y;
        for (int x : {links, rechts})
            EXPECT_EQ(FromQColor(bild.pixelColor(x, (oben + mitte) / 2)), clBlack) << x;
        // The insets of 2 and 1 keep the frame lines out of the count, so only text pixels inside
        // the cell are counted.
        const int navy = Anzahl(bild, links + 2, oben + 2, rechts - 1, mitte - 1, Marine);
        const int maroon = Anzahl(bild, links + 2, mitte + 2, rechts - 1, unten - 1, Kastanie);
        if (f.Gefuellt) {
            EXPECT_GT(navy, 20);
            EXPECT_GT(maroon, 20);
        } else {
            EXPECT_EQ(navy, 0);
            EXPECT_EQ(maroon, 0);
        }
        // The rows never swap colours: no maroon in the first row and no navy in the second.
        EXPECT_EQ(Anzahl(bild, links + 2, oben + 2, rechts - 1, mitte - 1, Kastanie), 0);
        EXPECT_EQ(Anzahl(bild, links + 2, mitte + 2, rechts - 1, unten - 1, Marine), 0);

        // Row headings at x -9 in the rows' colours.
        const int kopfNavy = Anzahl(bild, Px(-9.5f) + 2, oben + 2, Px(-5.5f) - 1, mitte - 1, Marine);
        const int kopfMaroon = Anzahl(bild, Px(-9.5f) + 2, mitte + 2, Px(-5.5f) - 1, unten - 1, Kastanie);
        EXPECT_GT(kopfNavy, 20);
        EXPECT_GT(kopfMaroon, 20);

        Fenster.hide();
    }
}

// The texts of one table row band (heading and cells), in x order.
QString Band(const std::vector<TextAusgabe>& a, float Oben, float Unten)
{
    // Band is a free function, so it sets the mapping itself before using Py and Px.
    TextKoord();
    std::vector<TextAusgabe> r;
    for (const TextAusgabe& t : a)
        if (t.Y > Py(Oben) && t.Y < Py(Unten) && t.X > Px(-9.5f))
            r.push_back(t);
    std::sort(r.begin(), r.end(), [](const TextAusgabe& l, const TextAusgabe& rr) { return l.X < rr.X; });
    // The kept fragments, sorted by x, are joined into one string: the heading first, then each
    // cell.
    return Texte(r);
}

TEST_F(Starttext, TableRows)
{
    struct Fall {
        int Teil;
        float Oben, Unten;
        const char16_t* Text;
    } const faelle[] = {
        {3, 1.5f, 0, u"Zeit9.009.019.029.039.049.059.069.079.089.09"},
        {3, 0, -1.5f, u"Frequenz727266132174180180185185190"},
        {3, -2.5f, -4, u"Zeit9.109.119.129.139.149.159.169.179.18"},
        {3, -4, -5.5f, u"Frequenz190190197199167150142138131"},
        {5, 6.5f, 5, u"MonatJän.Feb.MärzAprilMaiJuni"},
        {5, 5, 3.5f, u"Umsatz2235 €2891 €3969 €6177 €5110 €4735 €"},
        {5, 1.5f, 0, u"MonatJuliAug.Sept.Okt.Nov.Dez."},
        {5, 0, -1.5f, u"Umsatz5184 €5826 €8268 €16767 €15566 €13795 €"},
    };
    for (const Fall& f : faelle) {
        Zeigen(f.Teil);
        EXPECT_EQ(Band(TextAusgaben(Log), f.Oben, f.Unten).toStdString(), QString::fromUtf16(f.Text).toStdString())
            << f.Teil << " " << f.Oben;
        SaveGrab(Fenster.Bild(), QStringLiteral("starttext-%1").arg(f.Teil));
        Fenster.hide();
    }
}

TEST_F(Starttext, OkClosesTheModalWindow)
{
    // Teil is set before exec, so the modal window shows scenario 4.
    Teil = 4;
    bool gesehen = false;
    // The callback receives the shown window. It saves a picture and then clicks OK, which ends
    // exec with mrOk.
    ImDialog([&](QWidget* w) {
        gesehen = w == &Fenster;
        SaveGrab(Fenster.grab().toImage(), QStringLiteral("starttext-hubschrauber"));
        QTest::mouseClick(Fenster.btnOk, Qt::LeftButton);
    });
    EXPECT_EQ(Fenster.exec(), mrOk);
    EXPECT_TRUE(gesehen);
    EXPECT_FALSE(Fenster.isVisible());
}
