/*
 * Implements the explorer for types 1 and 3, which is also the base of TfrmTypen2. TypenKarte lays
 * out the status bar, and ModusEinrichten sets axes, caption and help context from Teil. Abtasten
 * evaluates the current type through Wert at each column's x from XWerte, where false marks an
 * undefined column. FunktionenAnlegen fills the five function slots, and Ordner3Click hands
 * "Ergänzen" a callback on the current function.
 */
#include "Typen1U.h"

#include "Eingabe1U.h"
#include "Eingabe2U.h"
#include "Eingabe3U.h"
#include "Eingabe4U.h"
#include "ErgaenzungU.h"
#include "FontU.h"
#include "GlobalU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"

#include "PaintBox.h"
#include "StatusBar.h"

#include <QFont>

TfrmTypen1* frmTypen1 = nullptr;

TStatusKarte TfrmTypen1::TypenKarte(bool MitErgaenzen)
{
    TStatusKarte k;
    k.ErsteFkt = 0;
    k.Cursor = PanelCursor;
    k.Schritt = PanelSchritt;
    k.Punkt = PanelPunkt;
    k.Fix = PanelFix;
    k.Ordner = PanelOrdner;
    k.OrdnerAn = PanelOrdnerAn;
    k.Richtung = PanelRichtung;
    // Twelve widths here; "Ergänzen" adds one more, and the final 50 gives 14 panels, or 13
    // without it.
    k.Breiten = {25, 25, 25, 25, 25, 80, 50, 80, 50, 80, 50, 100};
    k.Felder = {
        {2, 23, 0},    {27, 48, 1},   {52, 73, 2},   {76, 98, 3},   {102, 123, 4},
        {207, 253, PanelSchritt},   {337, 383, PanelFix}, {467, 513, PanelOrdnerAn},
    };
    if (MitErgaenzen) {
        k.Ergaenzen = PanelErgaenzen;
        k.Breiten << 100;
        k.Felder << TStatusKarte::TFeld{517, 603, PanelRichtung} << TStatusKarte::TFeld{607, 703, PanelErgaenzen};
    } else {
        k.Felder << TStatusKarte::TFeld{517, 613, PanelRichtung};
    }
    k.Breiten << 50;
    return k;
}

TfrmTypen1::TfrmTypen1(QWidget* parent) : TfrmTypen1(TypenKarte(true), parent)
{
    setObjectName(QStringLiteral("frmTypen1"));
}

TfrmTypen1::TfrmTypen1(const TStatusKarte& Karte, QWidget* parent) : TfrmUebung(Karte, parent)
{
    einrichten();
}

void TfrmTypen1::einrichten()
{
    // The window's own font is the dialog font; the components keep the layout's fonts.
    Client->setFont(font());
    QFont dialog(QStringLiteral("MS Sans Serif"));
    dialog.setPixelSize(11);
    setFont(dialog);
    SBar->setFixedHeight(26);
    ClientHoeheSetzen(714);
    HelpContext = 100;
    FktPanelsBenennen = true;
    TabKopfGroesse = 12;
}

void TfrmTypen1::FormActivate()
{
    TfrmUebung::FormActivate();
    // Where the argument list of "Ergänzen" finds the window.
    FormRahmenMerken(this);
}

void TfrmTypen1::ModusEinrichten()
{
    KoordSys = new TKoordSys('M', 'P', 300, 300, 1, 1, 20, 20, u'x', u'y', QString(), QString());
    switch (Teil) {
    case 1: setWindowTitle(QStringLiteral("y = a·x² + b·x + c")); break;
    case 2: setWindowTitle(QStringLiteral("y = a/x")); break;
    case 3: setWindowTitle(QStringLiteral("y = a/x²")); break;
    case 4: setWindowTitle(QStringLiteral("y = a/(b·x + c)")); break;
    default: break;
    }
    HelpContext = HilfeKontext();
}

int TfrmTypen1::HilfeKontext() const
{
    // Types 1 to 4 give 100, 200, 300 and 400; any other Teil falls back to 100, the value
    // einrichten set.
    return Teil >= 1 && Teil <= 4 ? 100 * Teil : 100;
}

bool TfrmTypen1::Wert(int Typ, float A, float B, float C, float X, float& Y)
{
    // Products and sums run in long double and are rounded to float once at the end. When false is
    // returned, Y is left untouched.
    const long double a = A;
    const long double x = X;
    switch (Typ) {
    case 1:
        Y = float(((a * x) * x + (long double)B * x) + C);
        return true;
    case 2:
        if (X == 0)
            return false;
        Y = float(a / x);
        return true;
    case 3:
        if (X == 0)
            return false;
        Y = float(a / (x * x));
        return true;
    case 4: {
        // The denominator is narrowed to float before the zero test. For example, b = 1 and c =
        // -0.5 at x = 0.5 gives exactly 0, and that column is undefined.
        const float d = float((long double)B * x + C);
        if (d == 0)
            return false;
        Y = float(a / d);
        return true;
    }
    default:
        return false;
    }
}

bool TfrmTypen1::Abtasten(std::uint8_t Nr, int Spalte, float& Y) const
{
    // Nr must name a filled slot, since Fkt is indexed directly, without the range check that
    // Funktion makes.
    const TFkt* f = Fkt[Nr];
    return Wert(Teil, f->K, f->D, f->C, XWerte[Spalte], Y);
}

void TfrmTypen1::FunktionenAnlegen()
{
    // Slot 0 stays unused; slot i gets colour Farben[i].
    for (int i = 1; i <= MaxFkt; ++i)
        Fkt[i] = new TFkt(Farben[i], false, false);
}

void TfrmTypen1::EingabeDialogZeigen()
{
    QDialog* dlg = nullptr;
    switch (Teil) {
    case 1: dlg = frmEingabe1; break;
    case 2: dlg = frmEingabe2; break;
    case 3: dlg = frmEingabe3; break;
    case 4: dlg = frmEingabe4; break;
    default: break;
    }
    if (dlg)
        dlg->exec();
}

void TfrmTypen1::GleichungZeichnen(Canvas* C, int Zeile, TColor Farbe, const QString& Text)
{
    C->Font.Bold = true;
    C->Font.Color = Farbe;
    C->Brush.Style = BrushStyle::Clear;
    int breite = 0;
    // 38 pixels a line leave room for stacked fractions.
    TermMitBruchSchreiben(C, 10, 38 * (Zeile - 1) + 18, Farbe, Text, 12, breite);
    C->Brush.Style = BrushStyle::Solid;
}

void TfrmTypen1::FunktionWaehlen(std::uint8_t Nr)
{
    // The repaint happens only when the base call really changed AktFkt, so choosing the current
    // function again draws nothing extra.
    const std::uint8_t vorher = AktFkt;
    TfrmUebung::FunktionWaehlen(Nr);
    if (AktFkt != vorher) {
        // The previous function's cursor mark goes at once.
        pntFkt->Repaint();
        SBar->Repaint();
    }
}

// ---------------------------------------------------------------------------------------
// "Ergänzen"

void TfrmTypen1::Ordner3Click()
{
    // The callback works in long double. Type 3 is undefined at x = 0; any other Teil, which is
    // type 1 in this window, uses a·x² + b·x + c with the record's C.
    Ergaenzen(this, [](long double X, long double& Y) {
        const TFkt* f = Fkt[AktFkt];
        if (Teil == 3) {
            if (X == 0)
                return false;
            Y = f->K / (X * X);
            return true;
        }
        Y = f->K * X * X + f->D * X + f->C;
        return true;
    });
}

void TfrmTypen1::ZusatzZeichnen(Canvas* C)
{
    ErgaenzungZeichnen(C);
}
