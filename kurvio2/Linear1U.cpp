/*
 * Runs the exercise window in one of three parts chosen by Teil: 1 is speed, 3 is inhomogeneous
 * and every other value is homogeneous. Karte supplies the status-bar layout to the base
 * constructor. ModusEinrichten builds KoordSys, the caption and HelpContext for the part. FktWert
 * gives the sample values that Abtasten hands on, and EingabeDialogZeigen opens the part's input
 * dialog.
 */
#include "Linear1U.h"

#include "Eingabe1U.h"
#include "Eingabe2U.h"
#include "Eingabe3U.h"
#include "FontU.h"
#include "GlobalU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"

TfrmLinear1* frmLinear1 = nullptr;

namespace {

TStatusKarte Karte()
{
    TStatusKarte k;
    k.ErsteFkt = 0;
    k.Cursor = TfrmLinear1::PanelCursor;
    k.Schritt = TfrmLinear1::PanelSchritt;
    k.Punkt = TfrmLinear1::PanelPunkt;
    k.Fix = TfrmLinear1::PanelFix;
    k.Ordner = TfrmLinear1::PanelOrdner;
    k.OrdnerAn = TfrmLinear1::PanelOrdnerAn;
    k.Richtung = TfrmLinear1::PanelRichtung;
    // The 16 widths match AnzPanels; the last value of each Felder entry is a panel number, either
    // one of the function panels 0 to 7 or one of four named panels.
    k.Breiten = {25, 25, 25, 25, 25, 25, 25, 25, 80, 50, 80, 50, 80, 50, 100, 50};
    k.Felder = {
        {2, 23, 0},     {27, 48, 1},    {52, 73, 2},    {76, 98, 3},
        {102, 123, 4},  {125, 148, 5},  {152, 173, 6},  {176, 198, 7},
        {282, 328, TfrmLinear1::PanelSchritt}, {412, 458, TfrmLinear1::PanelFix},
        {542, 588, TfrmLinear1::PanelOrdnerAn}, {592, 688, TfrmLinear1::PanelRichtung},
    };
    return k;
}

}  // namespace

TfrmLinear1::TfrmLinear1(QWidget* parent) : TfrmUebung(Karte(), parent)
{
    setObjectName(QStringLiteral("frmLinear1"));
}

void TfrmLinear1::ModusEinrichten()
{
    switch (Teil) {
    case 1:
        // Part 1 uses origin code 'L', axis letters t and s and units h and km; YMax is set to 750
        // after construction.
        KoordSys = new TKoordSys('L', 'P', 0, 600, 1, 50, 40, 40, u't', u's', QStringLiteral("h"), QStringLiteral("km"));
        KoordSys->YMax = 750;
        setWindowTitle(QStringLiteral("Geschwindigkeit"));
        break;
    case 3:
        KoordSys = new TKoordSys('M', 'P', 300, 300, 1, 1, 20, 20, u'x', u'y', QString(), QString());
        setWindowTitle(QStringLiteral("Inhomogene lineare Funktionen"));
        break;
    default:
        KoordSys = new TKoordSys('M', 'P', 300, 300, 1, 1, 20, 20, u'x', u'y', QString(), QString());
        setWindowTitle(QStringLiteral("Homogene lineare Funktionen"));
        break;
    }
    // Taken from HilfeKontext, so a derived window that overrides it gets its own context here.
    HelpContext = HilfeKontext();
}

int TfrmLinear1::HilfeKontext() const
{
    switch (Teil) {
    case 1: return 100;
    case 3: return 300;
    default: return 200;
    }
}

// Computed in long double, then narrowed. With K = 2, D = 1 and x = 3, part 3 gives 7 and the
// other parts give 6, since they ignore D.
float TfrmLinear1::FktWert(std::uint8_t Nr, int Spalte) const
{
    const TFkt* f = Fkt[Nr];
    const long double x = XWerte[Spalte];
    if (Teil == 3)
        return float(f->K * x + f->D);
    return float(f->K * x);
}

bool TfrmLinear1::Abtasten(std::uint8_t Nr, int Spalte, float& Y) const
{
    Y = FktWert(Nr, Spalte);
    return true;
}

void TfrmLinear1::FunktionenAnlegen()
{
    // Fills slots 1 to MaxFkt; slot 0 is not filled here.
    for (int i = 1; i <= MaxFkt; ++i)
        Fkt[i] = new TFkt(Farben[i], false, false);
}

void TfrmLinear1::EingabeDialogZeigen()
{
    switch (Teil) {
    case 1:
        if (frmEingabe1)
            frmEingabe1->exec();
        break;
    case 3:
        if (frmEingabe3)
            frmEingabe3->exec();
        break;
    default:
        if (frmEingabe2)
            frmEingabe2->exec();
        break;
    }
}

// Rows are 23 pixels apart from y = 10: row 1 is at 10, row 2 at 33.
void TfrmLinear1::GleichungZeichnen(Canvas* C, int Zeile, TColor Farbe, const QString& Text)
{
    TermZeichnen(C, 10, 23 * (Zeile - 1) + 10, Farbe, Text, 12);
}
