// The library's pieces drawn together the way a plot window draws them.
#include "GlobalU.h"
#include "Numbers.h"
#include "OCursorU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
#include "Recorders.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Samples y = K·x at every column as the plot window does.
void Abtasten(TFkt& f, const TKoordSys& k)
{
    // Row = Round(Y0 - Y/EinheitY·PixelY) in long double; for example K = -0.5 at column 305 gives
    // x = 0.25, y = -0.125 and row 302.5, which rounds to the even 302.
    for (int i = 0; i <= 600; ++i) {
        TFktPunkt& p = f.Punkte[i];
        p.Y = f.K * k.XWerte[i];
        p.PixelY = int(Round(k.Y0 - (long double)p.Y / k.EinheitY * k.PixelY));
        // Lage marks a sample as under ('U'), over ('O') or inside ('N') the y range; a value
        // equal to YMin or YMax counts as inside.
        p.Lage = p.Y < k.YMin ? 'U' : p.Y > k.YMax ? 'O' : 'N';
    }
}

// The graph, cut at the top and bottom edge of the plot area.
void GraphZeichnen(Canvas& c, const TFkt& f)
{
    // Pen colour and width come from the function and the global LinienStaerke; plot rows and
    // columns are shifted 20 pixels into the image.
    c.Pen.Color = f.Farbe;
    c.Pen.Width = LinienStaerke;
    c.MoveTo(20, f.Punkte[0].PixelY + 20);
    for (int j = 1; j <= 600; ++j) {
        const char p = f.Punkte[j - 1].Lage, n = f.Punkte[j].Lage;
        const int x = j + 20, y = f.Punkte[j].PixelY + 20;
        // A step inside the range is drawn. A step that leaves the range is drawn to the edge it
        // crosses, row 20 at the top or row 620 at the bottom. A step that enters starts at that
        // edge. A step with both samples outside only moves the pen.
        if (p == 'N' && n == 'N')
            c.LineTo(x, y);
        else if (p == 'N' && n != 'N')
            c.LineTo(x, n == 'O' ? 20 : 620);
        else if (p != 'N' && n == 'N') {
            c.MoveTo(x, p == 'O' ? 20 : 620);
            c.LineTo(x, y);
        } else
            c.MoveTo(x, y);
    }
}

class PlotBildTest : public ::testing::Test {
protected:
    QImage Bild{640, 640, QImage::Format_RGB32};
    Canvas C{&Bild};

    void SetUp() override
    {
        GlobalInit();
        Bild.fill(Qt::white);
        C.Brush.Color = clWhite;
    }
    void TearDown() override
    {
        // Deletes every global the tests may have allocated and nulls it, so the next test starts
        // without stale pointers.
        delete KoordSys;
        KoordSys = nullptr;
        delete Cursor;
        Cursor = nullptr;
        for (auto& f : Fkt) {
            delete f;
            f = nullptr;
        }
        for (auto& t : Tab) {
            delete t;
            t = nullptr;
        }
    }
    TColor At(int x, int y) const { return FromQColor(Bild.pixelColor(x, y)); }
};

}  // namespace

// Draws each origin and grid combination, saves the image, and checks that the origin is black,
// that the first tick on each axis is red, and that text sits next to those ticks.
TEST_F(PlotBildTest, EveryOriginAndGrid)
{
    struct Case {
        char ursprung, raster;
        int x0, y0, einheitX, einheitY, pixel;
        QString massX, massY;
    };
    const std::vector<Case> cases = {
        {'M', 'P', 300, 300, 1, 1, 20, "", ""},
        {'M', 'L', 300, 300, 5, 10, 20, "m", "s"},
        {'L', 'P', 0, 600, 1, 50, 40, "h", "km"},
        {'L', 'S', 0, 600, 2, 5, 20, "Jahre", "Einwohner"},
        {'U', 'O', 300, 600, 1, 100, 20, "", "Euro"},
        {'U', 'L', 300, 600, 10, 1, 20, "", ""},
    };
    for (const Case& c : cases) {
        const std::string name = std::string("koord-") + c.ursprung + c.raster;
        SCOPED_TRACE(name);
        TKoordSys k(c.ursprung, c.raster, c.x0, c.y0, c.einheitX, c.einheitY, c.pixel, c.pixel,
                    QChar('x'), QChar('y'), c.massX, c.massY);
        k.Zeichnen(&C);
        SaveGrab(Bild, QString::fromStdString(name));
        const int ax = c.x0 + 20, ay = c.y0 + 20;
        EXPECT_EQ(At(ax, ay), clBlack);
        EXPECT_EQ(At(ax + c.pixel, ay - 3), clRed);
        EXPECT_EQ(At(ax - 3, ay - c.pixel), clRed);
        // Something is written under the first x tick and beside the first y tick.
        bool xText = false, yText = false;
        // The search box lies 6 to 15 rows below the x axis and within 6 columns of the first
        // tick.
        for (int y = ay + 6; y < ay + 16; ++y)
            for (int x = ax + c.pixel - 6; x <= ax + c.pixel + 6; ++x)
                xText |= At(x, y) == clBlack;
        for (int y = ay - c.pixel - 5; y <= ay - c.pixel + 5; ++y)
            for (int x = ax + 6; x < ax + 20; ++x)
                yText |= At(x, y) == clBlack;
        EXPECT_TRUE(xText && yText);
    }
}

TEST_F(PlotBildTest, GraphsCursorAndTable)
{
    KoordSys = new TKoordSys('M', 'P', 300, 300, 1, 1, 20, 20, QChar('x'), QChar('y'), {}, {});
    // Copies the system's x values into the global XWerte that the table routines read.
    KoordSys->GetXWerte(XWerte);
    for (int i = 1; i <= MaxFkt; ++i)
        Fkt[i] = new TFkt(Farben[i], false, false);
    for (int r = 1; r <= MaxTab; ++r)
        Tab[r] = new TTab(0, 0, 0, 0, 0);
    Cursor = new TCursor(0, 0, 1);
    Cursor->SetPos(KoordSys->X0, KoordSys->Y0);

    // k[0] is not used: functions are numbered from 1, so functions 1..3 get slopes 1, -0.5 and 3.
    const float k[] = {0, 1, -0.5f, 3};
    for (int i = 1; i <= 3; ++i) {
        Fkt[i]->K = k[i];
        Fkt[i]->Aktiv = true;
        Abtasten(*Fkt[i], *KoordSys);
    }
    LinienStaerke = 2;

    KoordSys->Zeichnen(&C);
    for (int i = 1; i <= 3; ++i)
        GraphZeichnen(C, *Fkt[i]);
    // Cursor on y = x at x = 5, and on y = 3x at x = 10, above the visible range.
    AktFkt = 1;
    // Column 400 is x = 5, so y = 5 and the row is 300 - 5·20 = 200.
    Cursor->SetPos(400, Fkt[1]->Punkte[400].PixelY);
    Cursor->Zeichnen(&C, Cursor->X, Cursor->Y, Fkt[1]->Farbe, Fkt[1]->Punkte[400].Lage);
    // Column 500 is x = 10, so y = 30 lies above YMax 15 and Lage is 'O'.
    Cursor->Zeichnen(&C, 500, Fkt[3]->Punkte[500].PixelY, Fkt[3]->Farbe, Fkt[3]->Punkte[500].Lage);
    SaveGrab(Bild, "koord-graphen");

    // Samples: halves to even, both ends of the range inside.
    EXPECT_EQ(Fkt[2]->Punkte[305].PixelY, 302);  // y = -0,125: row 302,5
    EXPECT_EQ(Fkt[2]->Punkte[315].PixelY, 308);  // y = -0,375: row 307,5
    // Column 600 gives y = 15 = YMax, still inside, at row 300 - 300 = 0.
    EXPECT_EQ(Fkt[1]->Punkte[600].Lage, 'N');
    EXPECT_EQ(Fkt[1]->Punkte[600].PixelY, 0);
    EXPECT_EQ(Fkt[3]->Punkte[400].Lage, 'N');
    // Column 401 is x = 5.05, so 3x = 15.15 exceeds 15; column 199 gives -15.15, under the range.
    EXPECT_EQ(Fkt[3]->Punkte[401].Lage, 'O');
    EXPECT_EQ(Fkt[3]->Punkte[199].Lage, 'U');
    EXPECT_EQ(Fkt[1]->Punkte[400].PixelY, 200);

    // Graphs, cut at the edges of the plot area; cursor square and triangle.
    EXPECT_EQ(At(120, 520), Farben[1]);
    EXPECT_EQ(At(520, 420), Farben[2]);
    // Rows 0..18 lie above the plot area; only the cursor triangle, columns 513..529, may show
    // function 3's colour there.
    int oben = 0;  // pixels of y = 3x above the plot area, beside its cursor triangle
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 640; ++x)
            oben += (x < 513 || x > 529) && At(x, y) == Farben[3];
    EXPECT_EQ(oben, 0);
    EXPECT_EQ(At(416, 216), Farben[1]);
    EXPECT_EQ(At(426, 226), Farben[1]);
    EXPECT_EQ(At(520, 12), Farben[3]);
    EXPECT_EQ(At(515, 20), Farben[3]);

    // Value table filled through the routines.
    MessageRecorder m;
    // Function 1 at x = 5, 0 and 10 is appended; then function 3 at column 340 (x = 2, y = 6) goes
    // into row 1, which moves the others down.
    for (int spalte : {400, 300, 500}) {
        CursorX = spalte;
        if (PunktNeu())
            TabAnhaengen();
    }
    AktFkt = 3;
    CursorX = 340;
    TabEinfuegen(1);
    AktFkt = 1;
    CursorX = 300;
    EXPECT_FALSE(PunktNeu());
    EXPECT_EQ(m.Texts(), std::vector<QString>{"Der Punkt ist bereits in der Tabelle eingetragen!"});
    ASSERT_EQ(AnzTab, 4);
    EXPECT_EQ(Tab[1]->FktNr, 3);
    EXPECT_EQ(Tab[1]->X, 2.0f);
    EXPECT_EQ(Tab[1]->Y, 6.0f);
    EXPECT_EQ(Tab[2]->Spalte, 400);
    EXPECT_EQ(Tab[2]->Y, 5.0f);
    EXPECT_EQ(Tab[4]->X, 10.0f);
    EXPECT_TRUE(Fkt[3]->Punkte[340].InTabelle);
    EXPECT_TRUE(Fkt[1]->Punkte[500].InTabelle);
}
