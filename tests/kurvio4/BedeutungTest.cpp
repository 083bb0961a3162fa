// "Bedeutung der Formel": the name of the formula in play and its word formula with
// stacked fractions, raised and lowered characters and Greek letters.
#include "BedeutungU.h"

#include "FormelU.h"
#include "Global2U.h"
#include "PaintBox.h"
#include "Flaeche.h"
#include "Recorders.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace BedeutungU;

namespace {

const QString Arial = QStringLiteral("Arial");
constexpr TColor Rotbraun = RGB(128, 0, 0);
constexpr TColor Blau = RGB(0, 0, 255);

// Advance of one character as the word lettering measures it: its width and one pixel,
// no pixel for ',' and digits.
int B(const QString& c, int punkte = 14)
{
    return Breite(c, Arial, punkte) + (c == QStringLiteral(",") || c[0].isDigit() ? 0 : 1);
}

int Wort(Canvas* C, const QString& t, int g = 14)
{
    int w = 0;
    bool hoch = false, index = false;
    WortBreite(C, t, g, w, hoch, index);
    return w;
}

const TextAusgabe* Suche(const std::vector<TextAusgabe>& a, const QString& text, int ab = 0)
{
    for (std::size_t i = ab; i < a.size(); ++i)
        if (a[i].Text == text)
            return &a[i];
    return nullptr;
}

}  // namespace

// Widths: one pixel after each character but digits and ','; the product dot two more;
// small size for raised and index characters; only α, μ, π measured in the Symbol font.
TEST(Bedeutung, WortBreite)
{
    Flaeche f;
    int w = 0;
    bool hoch = true, index = true;
    WortBreite(&f.C, QStringLiteral("Zeit"), 14, w, hoch, index);
    EXPECT_EQ(w, B("Z") + B("e") + B("i") + B("t"));
    EXPECT_FALSE(hoch);
    EXPECT_FALSE(index);

    WortBreite(&f.C, QStringLiteral("l2,n·v^2"), 14, w, hoch, index);
    EXPECT_EQ(w, B("l") + B("2") + B(",") + B("n") + 2 + B(QStringLiteral("·")) + B("v") + B("2", 12));
    EXPECT_TRUE(hoch);
    EXPECT_FALSE(index);

    WortBreite(&f.C, QStringLiteral("#m!0#r"), 14, w, hoch, index);
    EXPECT_EQ(w, Breite(QStringLiteral("m"), QStringLiteral("Symbol"), 14) + 1 + B("0", 12) + B("r"));
    EXPECT_FALSE(hoch);
    EXPECT_TRUE(index);

    // A trailing '^' raises nothing.
    WortBreite(&f.C, QStringLiteral("v^"), 14, w, hoch, index);
    EXPECT_EQ(w, B("v"));
    EXPECT_TRUE(hoch);

    WortBruchBreite(&f.C, QStringLiteral("Arbeit/Zeit"), 14, w);
    EXPECT_EQ(w, Wort(&f.C, QStringLiteral("Arbeit")) + 2);
}

// Drawing: 'l' and 'n' take no extra pixel, the dot sits two pixels on, a raised
// character a quarter of the size higher, an index half the size lower, Greek letters one
// pixel higher in the Symbol font, '-' in Courier, and '|' turns the rest black.
TEST(Bedeutung, WortZeichnen)
{
    Flaeche f(600, 120);
    WortZeichnen(&f.C, 10, 40, Rotbraun, QStringLiteral("ln·v^2#e!W-a|b"), 14);
    const auto a = f.Texte();
    ASSERT_EQ(Texte(a), QStringLiteral("ln·v2eW-ab"));
    EXPECT_EQ(a[0].X, 10);
    EXPECT_EQ(a[0].Y, 40);
    EXPECT_EQ(a[0].Schrift, Arial);
    EXPECT_EQ(a[1].X, 10 + B("l") - 1);
    int x = 10 + B("l") - 1 + B("n") - 1;
    EXPECT_EQ(a[2].X, x + 2);
    x += 2 + B(QStringLiteral("·"));
    EXPECT_EQ(a[3].X, x);
    x += B("v");
    EXPECT_EQ(a[4].X, x);
    EXPECT_EQ(a[4].Y, 40 - 14 / 4);
    EXPECT_EQ(a[4].Pixel, a[6].Pixel);
    EXPECT_LT(a[4].Pixel, a[0].Pixel);
    EXPECT_EQ(a[5].Schrift, QStringLiteral("Symbol"));
    EXPECT_EQ(a[5].Y, 39);
    EXPECT_EQ(a[6].Y, 40 + 7);
    EXPECT_EQ(a[7].Schrift, QStringLiteral("Courier"));
    EXPECT_EQ(a[7].Y, 40);
    EXPECT_EQ(a[8].Farbe, QStringLiteral("#800000"));
    EXPECT_EQ(a[9].Farbe, QStringLiteral("#000000"));
}

// The Courier hyphen of "CW-Wert" is a dash at the middle of the letters, not a line at
// their foot.
TEST(Bedeutung, StrichInCourier)
{
    Flaeche f(200, 60);
    WortZeichnen(&f.C, 10, 10, Rotbraun, QStringLiteral("W-W"), 14);
    const int von = 10 + B("W"), bis = von + Breite(QStringLiteral("-"), QStringLiteral("Courier"), 14);
    int oben = 60, unten = -1;
    for (int y = 0; y < 60; ++y)
        if (!f.Spalten(y, Rotbraun, von + 1, bis - 1).empty()) {
            oben = std::min(oben, y);
            unten = std::max(unten, y);
        }
    const int grund = 10 + Hoehe(Arial, 14) * 3 / 4;  // about the foot of the letters
    EXPECT_GT(oben, 10 + 4);
    EXPECT_LT(unten, grund - 2);
}

// "Leistung = (Arbeit/Zeit)": the lead text with its top at Y, then the fraction two
// pixels on, its bar on row Y + size - 3, the numerator 1.7 sizes above the bar, the
// shorter part centred over the longer.
TEST(Bedeutung, WortformelMitBruch)
{
    Flaeche f(600, 120);
    WortformelSchreiben(&f.C, 10, 20, Rotbraun, QStringLiteral("Leistung = (Arbeit/Zeit)"), 14);
    const auto a = f.Texte();
    EXPECT_EQ(Texte(a), QStringLiteral("Leistung = ArbeitZeit"));
    const int x = 10 + Wort(&f.C, QStringLiteral("Leistung = ")) + 2;
    const int wZ = Wort(&f.C, QStringLiteral("Arbeit")), wN = Wort(&f.C, QStringLiteral("Zeit"));
    const TextAusgabe* A = Suche(a, "A");
    const TextAusgabe* Z = Suche(a, "Z");
    ASSERT_TRUE(A && Z);
    EXPECT_EQ(A->X, x);
    EXPECT_EQ(A->Y, 7);  // Round(31 - 23.8)
    EXPECT_EQ(Z->X, x + (wZ - wN) / 2);
    EXPECT_EQ(Z->Y, 31);
    // A two-pixel bar from x - 1 as wide as the numerator (the pen's round ends add a
    // pixel on either side).
    int zeilen = 0;
    for (int y = 28; y <= 34; ++y)
        if (f.Spalten(y, Rotbraun, x - 1, x - 1 + wZ).size() == static_cast<std::size_t>(wZ)) {
            ++zeilen;
            EXPECT_EQ(f.At(x - 3, y), clWhite) << y;
            EXPECT_EQ(f.At(x + wZ, y), clWhite) << y;
        }
    EXPECT_EQ(zeilen, 2);
}

// A fraction in the middle with an index and a Greek letter below and an exponent; the
// text behind it continues on the first line.
TEST(Bedeutung, BruchMitIndexUndExponent)
{
    Flaeche f(600, 120);
    WortformelSchreiben(&f.C, 10, 20, Blau, QStringLiteral("E = (Q/#e!0·r^2)·k"), 14);
    const auto a = f.Texte();
    EXPECT_EQ(Texte(a), QStringLiteral("E = Qe0·r2·k"));
    // The denominator holds a '^': it lies half a size lower.
    const TextAusgabe* eps = Suche(a, "e");
    const TextAusgabe* null = Suche(a, "0");
    ASSERT_TRUE(eps && null);
    EXPECT_EQ(eps->Schrift, QStringLiteral("Symbol"));
    EXPECT_EQ(eps->Y, 31 + 7 - 1);
    EXPECT_EQ(null->Y, 31 + 7 + 7);
    EXPECT_EQ(Suche(a, "2")->Y, 31 + 7 - 3);
    const TextAusgabe* k = Suche(a, "k");
    EXPECT_EQ(k->Y, 20);
    EXPECT_EQ(k->X, 10 + Wort(&f.C, QStringLiteral("E = ")) + 2 + Wort(&f.C, QStringLiteral("#e!0·r^2")) + 2 +
                        B(QStringLiteral("·")) + 2);

    // Pixels: blue lettering above the bar, on it, below it and the index lowest.
    EXPECT_GT(FarbPixel(f.Bild, 5, 28, Blau), 0);
    EXPECT_GT(FarbPixel(f.Bild, 30, 33, Blau), 20);
    EXPECT_GT(FarbPixel(f.Bild, 52, 70, Blau), 0);
    EXPECT_EQ(FarbPixel(f.Bild, 75, 120, Blau), 0);
}

// Brackets: one without '/' is a fraction with an empty numerator; text behind an
// unclosed bracket is lost.
TEST(Bedeutung, KlammerSonderfaelle)
{
    Flaeche f(600, 120);
    WortformelSchreiben(&f.C, 10, 20, Rotbraun, QStringLiteral("a (bc) d"), 14);
    auto a = f.Texte();
    EXPECT_EQ(Texte(a), QStringLiteral("a bc d"));
    EXPECT_EQ(Suche(a, "b")->Y, 31);

    Flaeche g(600, 120);
    WortformelSchreiben(&g.C, 10, 20, Rotbraun, QStringLiteral("a = (b/c"), 14);
    EXPECT_EQ(Texte(g.Texte()), QStringLiteral("a = "));
}

namespace {

class BedeutungDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { frmBedeutung = new TfrmBedeutung; }
    static void TearDownTestSuite()
    {
        delete frmBedeutung;
        frmBedeutung = nullptr;
    }
    void SetUp() override { Global2U::SchriftFaktor = 1.0f; }
    void TearDown() override
    {
        Global2U::Gruppe = 0;
        Global2U::FormelNr = 0;
    }

    // Puts formula g.n in play, opens the dialog, grabs it and closes it with OK.
    static QImage Zeigen(int g, int n, QImage* box = nullptr)
    {
        FormelU::FormelEntpacken(g, n);
        Global2U::Gruppe = g;
        Global2U::FormelNr = n;
        QImage bild;
        ImDialog([&](QWidget*) {
            bild = frmBedeutung->grab().toImage();
            if (box)
                *box = frmBedeutung->pntFormel->Surface().copy();
            QTest::mouseClick(frmBedeutung->btnOk, Qt::LeftButton);
        });
        frmBedeutung->exec();
        EXPECT_EQ(frmBedeutung->ModalResult(), mrOk);
        SaveGrab(bild, QStringLiteral("Bedeutung_%1_%2").arg(g).arg(n));
        return bild;
    }
};

}  // namespace

TEST_F(BedeutungDialog, Aufbau)
{
    EXPECT_EQ(frmBedeutung->windowTitle(), QStringLiteral("Bedeutung der Formel"));
    EXPECT_EQ(frmBedeutung->size(), QSize(537, 188));
    EXPECT_EQ(frmBedeutung->pnlFormel->geometry(), QRect(10, 10, 520, 41));
    EXPECT_EQ(frmBedeutung->pntFormel->geometry(), QRect(10, 70, 520, 70));
    EXPECT_EQ(frmBedeutung->btnOk->geometry(), QRect(211, 150, 120, 31));
    EXPECT_EQ(frmBedeutung->HelpContext, 0);
}

// The name in the panel; the word form centred in the box with the fraction's bar on
// row 31 in dark red.
TEST_F(BedeutungDialog, NameUndWortformel)
{
    QImage box;
    Zeigen(1, 3, &box);
    EXPECT_EQ(frmBedeutung->pnlFormel->text(), QStringLiteral("Mechanische bzw. elektrische Leistung"));
    Flaeche f;
    const int w1 = Wort(&f.C, QStringLiteral("Leistung = "));
    int w2 = 0;
    WortBruchBreite(&f.C, QStringLiteral("Arbeit/Zeit"), 14, w2);
    const int x = (520 - w1 - w2) / 2;
    const int wZ = Wort(&f.C, QStringLiteral("Arbeit"));
    int balken = 0;
    for (int bx = 0; bx < box.width(); ++bx)
        balken += FromQColor(box.pixelColor(bx, 31)) == Rotbraun;
    EXPECT_GE(balken, wZ);
    EXPECT_EQ(FromQColor(box.pixelColor(x + w1 + 2 - 1 + wZ / 2, 31)), Rotbraun);
    // Nothing left of the centred text.
    for (int y = 0; y < box.height(); ++y)
        for (int bx = 0; bx < x; ++bx)
            ASSERT_NE(FromQColor(box.pixelColor(bx, y)), Rotbraun) << bx << "," << y;
}

// A reading in one line is centred by its width; a formula with an exponent in the
// denominator sets it half a size lower.
TEST_F(BedeutungDialog, DreiFormeln)
{
    QImage box;
    Zeigen(1, 1, &box);
    EXPECT_EQ(frmBedeutung->pnlFormel->text(), QStringLiteral("Bewegungsgleichung"));
    Flaeche f;
    const int w = Wort(&f.C, QStringLiteral("Weg = Geschwindigkeit·Zeit"));
    int links = box.width(), rechts = -1;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (FromQColor(box.pixelColor(x, y)) == Rotbraun) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    EXPECT_GE(links, (520 - w) / 2);
    EXPECT_LE(links, (520 - w) / 2 + 2);
    EXPECT_LE(rechts, (520 - w) / 2 + w);
    EXPECT_EQ(FarbPixel(box, 45, 70, Rotbraun), 0);

    Zeigen(4, 11, &box);
    EXPECT_EQ(frmBedeutung->pnlFormel->text(), QStringLiteral("Zentripetalkraft"));
    EXPECT_GT(FarbPixel(box, 50, 70, Rotbraun), 0);

    Zeigen(4, 9, &box);
    EXPECT_EQ(frmBedeutung->pnlFormel->text(), QStringLiteral("Luftwiderstand"));
    // Too wide at the usual size: set smaller, whole inside the box.
    int links9 = box.width(), rechts9 = -1;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (FromQColor(box.pixelColor(x, y)) == Rotbraun) {
                links9 = std::min(links9, x);
                rechts9 = std::max(rechts9, x);
            }
    EXPECT_GT(links9, 0);
    EXPECT_LT(rechts9, box.width() - 1);
    EXPECT_GT(rechts9 - links9, 400);
}

// Every word form lies whole inside the box, however long: none touches an edge.
TEST_F(BedeutungDialog, JedeWortformelGanzImKasten)
{
    // Other tests expect the working slots they did not unpack to be empty.
    const auto z1 = FormelU::FormelZerlegt1;
    const auto z2 = FormelU::FormelZerlegt2;
    const auto z3 = FormelU::FormelZerlegt3;
    const auto z4 = FormelU::FormelZerlegt4;
    for (int g = 1; g <= FormelU::AnzGruppen; ++g) {
        for (int n = 1; n <= FormelU::AnzFormeln[g]; ++n) {
            if (FormelU::Wortformel(g, n).isEmpty())
                continue;
            SCOPED_TRACE(FormelU::Wortformel(g, n).toStdString());
            QImage box;
            Zeigen(g, n, &box);
            int links = box.width(), rechts = -1, oben = box.height(), unten = -1;
            for (int y = 0; y < box.height(); ++y)
                for (int x = 0; x < box.width(); ++x)
                    if (FromQColor(box.pixelColor(x, y)) == Rotbraun) {
                        links = std::min(links, x);
                        rechts = std::max(rechts, x);
                        oben = std::min(oben, y);
                        unten = std::max(unten, y);
                    }
            EXPECT_GT(links, 0);
            EXPECT_LT(rechts, box.width() - 1);
            EXPECT_GT(oben, 0);
            EXPECT_LT(unten, box.height() - 1);
        }
    }
    FormelU::FormelZerlegt1 = z1;
    FormelU::FormelZerlegt2 = z2;
    FormelU::FormelZerlegt3 = z3;
    FormelU::FormelZerlegt4 = z4;
}
