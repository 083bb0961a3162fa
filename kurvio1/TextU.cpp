/*
 * Draws the introductory text of scenarios 2 to 5 on the start-text window's paint box: body
 * paragraphs, instruction lines and measurement tables, all placed in world coordinates within
 * -10..10. FormActivate sets the global StarttextCanvas, the text colours, the font and the world
 * mapping, and then draws. Every later paint draws again through TextZeichnen, which picks the
 * text by Teil. The drawing helpers use the global StarttextCanvas, so FormActivate must run
 * before them. The destructor clears that pointer only while it still points at this window's
 * canvas.
 */
#include "TextU.h"

#include "GlobalU.h"
#include "Numbers.h"
#include "PaintBox.h"
#include <KoordU.h>
#include <SchriftU.h>

#include <QPushButton>
#include <array>

TfrmStarttext* frmStarttext = nullptr;
Canvas* StarttextCanvas = nullptr;

namespace {

// Row colours of the tables: Marine for the time or month row, Kastanie for the value row.
constexpr TColor Marine = RGB(0, 0, 128);
constexpr TColor Kastanie = RGB(128, 0, 0);

const QString Einstellung = QStringLiteral("Wähle eine geeignete Einstellung zur Darstellung im Koordinatensystem!");

// A body line: its world y and its text, in which '#' switches to the emphasis colour and back.
struct Zeile {
    float Y;
    const char16_t* Text;
};

// Body lines from world x -9.5: black, '#' switching to the emphasis colour.
template <std::size_t N>
void Absatz(const std::array<Zeile, N>& Zeilen)
{
    // Each line starts at x -9.5, just inside the left world edge -10, in bold at size 12.
    for (const Zeile& z : Zeilen)
        TitelLinks(StarttextCanvas, QString::fromUtf16(z.Text), clBlack, -9.5f, z.Y, SchriftFarbe1, 12, true);
}

void Anweisung(const QString& Text, float Y)
{
    // Anchored at world x 0 in the instruction colour, bold at size 12.
    SchriftZentriert(StarttextCanvas, Text, SchriftFarbe2, 0, Y, 12, true);
}

// Frame of a two-row table from world y T down to B: the heading column from x -9.5 to
// -5.5, data columns of width D up to 9.5.
void TabelleRahmen(float T, float B, float D)
{
    // Three horizontal lines: the top, the divider between the two rows, and the bottom.
    const float M = (T + B) / 2;
    for (float y : {T, M, B})
        LinieZeichnen(StarttextCanvas, 2, clBlack, -9.5f, y, 9.5f, y, 1);
    // Vertical lines run leftwards from the right edge every D while x > -7. D 1.5 gives eleven
    // lines at 9.5, 8, ..., -5.5, and D 2.5 gives seven lines at 9.5 .. -5.5; in both cases the
    // last line is the right edge of the heading column.
    for (float x = 9.5f; x > -7; x -= D)
        LinieZeichnen(StarttextCanvas, 2, clBlack, x, T, x, B, 1);
    // The left edge of the heading column, which the loop stops short of.
    LinieZeichnen(StarttextCanvas, 2, clBlack, -9.5f, T, -9.5f, B, 1);
}

// One table row: its heading at x -9 and the cells at the given x.
template <std::size_t N>
void TabellenZeile(const QString& Kopf, float KopfY, const std::array<float, N>& X,
                   const std::array<const char16_t*, N>& Zellen, float ZellenY, TColor Farbe)
{
    // The heading sits at x -9, raised by a fortieth of its height, at size 14; the cells are size
    // 13.
    SchriftLinksVersetzt(StarttextCanvas, Kopf, Farbe, -9, KopfY, 14, true);
    for (std::size_t i = 0; i < N; ++i)
        if (Zellen[i])
            SchriftMitte(StarttextCanvas, QString::fromUtf16(Zellen[i]), Farbe, X[i], ZellenY, 13, true);
}

}  // namespace

void DiskuswurfText()
{
    Absatz(std::array<Zeile, 6>{{
        {9.5f, u"Bei einer Sportveranstaltung wurden die einzelnen Phasen der Bewegung eines"},
        {8.5f, u"Diskus vom Abwurf bis zum Auftreffen am Boden aufgezeichnet, d.h. zu jeder"},
        {7.5f, u"#Wurfweite (s)# wurde die zugehörige #Flughöhe (h)# gemessen."},
        {6, u"Der Sportler warf den Diskus in einer Höhe von #1,5 m# ab. Nach einer Wurfweite"},
        {5, u"von #20 m# hatte der Diskus eine Flughöhe von #13,5 m# erreicht, nach #45 m# eine"},
        {4, u"Höhe von #15,2 m# und nach #70 m# eine von #3,6 m#."},
    }});
    // The instruction sits at world y 1, below the six body lines.
    Anweisung(Einstellung, 1);
}

void FitnesslaufText()
{
    Absatz(std::array<Zeile, 7>{{
        {9.5f, u"Bei größeren körperlichen Belastungen steigt die Herzfrequenz an und fällt nach"},
        {8.5f, u"der Belastung, je nach Leistungsfähigkeit, wieder ab. Gemessen wird die"},
        {7.5f, u"#Frequenz (f)# in Herzschlägen pro Minute."},
        {6, u"Bei einem 14-jährigen Mädchen wird die Herzfrequenz vor, während und nach"},
        {5, u"einem Fitnesslauf gemessen und aufgezeichnet. Die Messung wurde von #9.00 Uhr#"},
        {4, u"bis #9.18 Uhr# durchgeführt und dabei überstieg die Frequenz den Wert von"},
        {3, u"#200 Schlägen/min# nicht."},
    }});
    // Placed at y -6, below both tables, which span 1.5..-1.5 and -2.5..-5.5.
    Anweisung(Einstellung, -6);

    // Cell x values lie near the column middles; for example, -4.77 for the column from -5.5 to
    // -4.
    const std::array<float, 10> ObenX{-4.77f, -3.27f, -1.77f, -0.27f, 1.23f, 2.73f, 4.23f, 5.73f, 7.23f, 8.75f};
    // The same middles as ObenX except the ninth; the tenth x is not used because its cell is
    // null.
    const std::array<float, 10> UntenX{-4.77f, -3.27f, -1.77f, -0.27f, 1.23f, 2.73f, 4.23f, 5.73f, 7.25f, 0};
    const QString Zeit = QStringLiteral("Zeit");
    const QString Frequenz = QStringLiteral("Frequenz");

    // Columns of width 1.5 make ten data columns from -5.5 to 9.5.
    TabelleRahmen(1.5f, -1.5f, 1.5f);
    TabellenZeile<10>(Zeit, 0.75f, ObenX,
                      {u"9.00", u"9.01", u"9.02", u"9.03", u"9.04", u"9.05", u"9.06", u"9.07", u"9.08", u"9.09"},
                      0.75f, Marine);
    TabellenZeile<10>(Frequenz, -0.75f, ObenX,
                      {u"72", u"72", u"66", u"132", u"174", u"180", u"180", u"185", u"185", u"190"}, -0.75f,
                      Kastanie);

    // The measurement ends at 9.18: the tenth column stays empty.
    TabelleRahmen(-2.5f, -5.5f, 1.5f);
    TabellenZeile<10>(Zeit, -3.25f, UntenX,
                      {u"9.10", u"9.11", u"9.12", u"9.13", u"9.14", u"9.15", u"9.16", u"9.17", u"9.18", nullptr},
                      -3.25f, Marine);
    TabellenZeile<10>(Frequenz, -4.75f, UntenX,
                      {u"190", u"190", u"197", u"199", u"167", u"150", u"142", u"138", u"131", nullptr}, -4.75f,
                      Kastanie);
}

void HubschrauberText()
{
    Absatz(std::array<Zeile, 12>{{
        {9.5f, u"Ein Rettungshubschrauber wird für die Bergung einer in den Alpen in Bergnot"},
        {8.5f, u"geratenen Person angefordert. Der telefonische Einsatzbefehl erfolgt um"},
        {7.5f, u"17.15 Uhr, der Abflug um 17.18 Uhr vom Startplatz in Höllding (285 m Meereshöhe)."},
        {6, u"Der Hubschrauber muss zuerst einen Bergrücken überfliegen, dessen Gipfelkreuz"},
        {5, u"um 17.30 Uhr erreicht wird (der Höhenmesser zeigt 820 m an). Auf dem dahinter"},
        {4, u"liegenden Berghang befindet sich die zu bergende Person. Beim ersten Versuch,"},
        {3, u"den Verletzten zu sichten, gleitet der Helikopter den Berghang entlang und"},
        {2, u"erreicht um 17.45 Uhr eine Höhe von 595 m."},
        {0.5f, u"Nachdem die zu bergende Person geortet worden ist, landet der Hubschrauber"},
        {-0.5f, u"um 17.54 Uhr in einer Höhe von 760 m. Sofort beginnt die Bergungsmannschaft"},
        {-1.5f, u"mit der Hilfeleistung. Das schriftliche Protokoll endet mit der Meldung eines"},
        {-2.5f, u"gelungenen Einsatzes."},
    }});
    // This scenario has no table; the instruction follows the twelve body lines at y -4.
    Anweisung(Einstellung, -4);
}

void AktienumsatzText()
{
    Absatz(std::array<Zeile, 2>{{
        {9.5f, u"In der Tabelle sind die Aktienumsätze einer Firma für die #12 Monate# eines Jahres in"},
        {8.5f, u"#Euro# angegeben."},
    }});
    Anweisung(QStringLiteral("Runde den Umsatz auf Hunderter. Beachte dabei, dass der Computer den Umsatz"), -3);
    Anweisung(QStringLiteral("auf der y-Achse als Vielfaches von 100 € darstellt (1 Einheit = 100 €)."), -4);
    // The instructions at y -3, -4 and -5.5 fall below the second table, which ends at -1.5.
    Anweisung(Einstellung, -5.5f);

    // Near the middles of six columns of width 2.5 from -5.5 to 9.5; for example, -4.3 for the
    // column -5.5..-3, whose middle is -4.25.
    const std::array<float, 6> X{-4.3f, -1.8f, 0.7f, 3.2f, 5.7f, 8.2f};
    const QString Monat = QStringLiteral("Monat");
    const QString Umsatz = QStringLiteral("Umsatz");

    TabelleRahmen(6.5f, 3.5f, 2.5f);
    TabellenZeile<6>(Monat, 5.75f, X, {u"Jän.", u"Feb.", u"März", u"April", u"Mai", u"Juni"}, 5.8f, Marine);
    TabellenZeile<6>(Umsatz, 4.25f, X, {u"2235 €", u"2891 €", u"3969 €", u"6177 €", u"5110 €", u"4735 €"}, 4.3f,
                     Kastanie);

    TabelleRahmen(1.5f, -1.5f, 2.5f);
    TabellenZeile<6>(Monat, 0.75f, X, {u"Juli", u"Aug.", u"Sept.", u"Okt.", u"Nov.", u"Dez."}, 0.8f, Marine);
    TabellenZeile<6>(Umsatz, -0.75f, X, {u"5184 €", u"5826 €", u"8268 €", u"16767 €", u"15566 €", u"13795 €"},
                     -0.7f, Kastanie);
}

TfrmStarttext::TfrmStarttext(QWidget* parent) : TForm(parent)
{
    createComponents();
    // Paints go through FormPaint, which draws only after FormActivate has set StarttextCanvas.
    flaeche_->OnPaint = [this] { FormPaint(); };
    SetButtonResult(btnOk, mrOk);
}

TfrmStarttext::~TfrmStarttext()
{
    // Another window may have taken the global canvas in the meantime. The pointer is cleared only
    // when it points into this window's canvas, so the global does not keep pointing into a
    // deleted paint box.
    if (StarttextCanvas == flaeche_->GetCanvas())
        StarttextCanvas = nullptr;
}

void TfrmStarttext::createComponents()
{
    setObjectName(QStringLiteral("frmStarttext"));
    // Dialog border without border icons: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetClientSize(652, 473);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    flaeche_ = new PaintBox(this);
    flaeche_->setObjectName(QStringLiteral("Flaeche"));
    // The paint box covers the whole 652 x 473 client area.
    flaeche_->setGeometry(0, 0, 652, 473);

    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 488, 432, 140, 33);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    btnOk->setFont(f);
}

const QImage& TfrmStarttext::Bild() const
{
    return flaeche_->Surface();
}

void TfrmStarttext::TextZeichnen()
{
    // Teil 1, like any value outside 2..5, has no start text and draws nothing.
    switch (Teil) {
    case 2:
        DiskuswurfText();
        break;
    case 3:
        FitnesslaufText();
        break;
    case 4:
        HubschrauberText();
        break;
    case 5:
        AktienumsatzText();
        break;
    default:
        break;
    }
}

void TfrmStarttext::FormActivate()
{
    // Must be set before any drawing, because the helpers draw through this global.
    StarttextCanvas = flaeche_->GetCanvas();
    // The colours are assigned here, so before the first activation both are still black.
    SchriftFarbenSetzen();
    // Every paint starts from this font, as the activation sets it.
    TFont schrift;
    schrift.Name = QStringLiteral("Arial");
    schrift.Color = clBlack;
    schrift.Bold = true;
    // Size 12 scaled by SchriftFaktor and rounded; for example, a factor of 1.25 gives 15.
    schrift.SetSize(int(Round(12 * (long double)SchriftFaktor)));
    flaeche_->Font = schrift;
    StarttextCanvas->Font = schrift;
    StarttextCanvas->Brush.Style = BrushStyle::Clear;
    // Sets the world-to-pixel mapping that the helpers use; every text position lies within
    // -10..10.
    KoordInit(0, 660, 0, 500, -10, 10, -10, 10);

    static const char16_t* const Titel[] = {u"Wanderweg", u"Diskuswurf", u"Fitnesslauf", u"Rettungshubschrauber",
                                            u"Aktienumsatz"};
    // A Teil out of range keeps the old caption, and TextZeichnen then draws nothing.
    if (Teil >= 1 && Teil <= 5)
        setWindowTitle(QString::fromUtf16(Titel[Teil - 1]));
    TextZeichnen();
    // The repaint asked for here draws the text again through FormPaint.
    flaeche_->Invalidate();
}

void TfrmStarttext::FormPaint()
{
    // A paint before the first activation, or after the global was cleared, draws nothing.
    if (!StarttextCanvas)
        return;
    TextZeichnen();
}
