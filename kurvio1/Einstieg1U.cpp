/*
 * The window for Kurvio1's scenarios, built on TfrmEinstieg with its own status-bar layout and a
 * trimmed menu. Teil selects the scenario's scale, title, help context and the model that gives
 * the graph's samples. Until the learner has seen the scale (KoordGezeigt), the plot box stays
 * white and drawing goes to an off-screen image. ModusEinrichten and KoordinatenDialogZeigen
 * change KoordGezeigt and then call ZeichenflaecheWaehlen, so FktCanvas always matches it.
 */
#include "Einstieg1U.h"

#include "ErgaenzungU.h"
#include "GlobalU.h"
#include "KoordinatenU.h"
#include "OCursorU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "OTabelleU.h"
#include "SzenarienU.h"

#include "Help.h"
#include "Messages.h"
#include "PaintBox.h"
#include "StatusBar.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

TfrmEinstieg1* frmEinstieg1 = nullptr;

namespace {

TStatusKarte Karte()
{
    TStatusKarte k;
    k.ErsteFkt = -1;
    k.Cursor = TfrmEinstieg1::PanelCursor;
    k.Schritt = TfrmEinstieg1::PanelSchritt;
    k.Punkt = TfrmEinstieg1::PanelPunkt;
    k.Fix = TfrmEinstieg1::PanelFix;
    k.Ordner = TfrmEinstieg1::PanelOrdner;
    k.OrdnerAn = TfrmEinstieg1::PanelOrdnerAn;
    k.Richtung = TfrmEinstieg1::PanelRichtung;
    k.Ergaenzen = TfrmEinstieg1::PanelErgaenzen;
    // Nine panel widths; each entry in Felder lies 2 pixels inside the edges of its panel, e.g.
    // PanelSchritt spans 80 to 130 and its field 82 to 128.
    k.Breiten = {80, 50, 80, 50, 80, 50, 100, 100, 50};
    k.Felder = {
        {82, 128, TfrmEinstieg1::PanelSchritt},   {212, 258, TfrmEinstieg1::PanelFix},
        {342, 388, TfrmEinstieg1::PanelOrdnerAn}, {392, 488, TfrmEinstieg1::PanelRichtung},
        {492, 588, TfrmEinstieg1::PanelErgaenzen},
    };
    return k;
}

}  // namespace

TfrmEinstieg1::TfrmEinstieg1(QWidget* parent)
    : TfrmEinstieg(Karte(), parent), unsichtbar_(640, 640, QImage::Format_RGB32), unsichtbarCanvas_(&unsichtbar_)
{
    setObjectName(QStringLiteral("frmEinstieg1"));
    einrichten();
}

void TfrmEinstieg1::einrichten()
{
    MausLoeschtMarken = false;

    // Kurvio1's menu: the scenario text before the scale, the settings dialog under
    // "&Funktionen", no function switch and no equations box.
    Eingabe->setObjectName(QStringLiteral("Funktionen"));
    Funktionen->setObjectName(QStringLiteral("Anzeige"));
    // These actions are both hidden and disabled, so they can be neither seen nor triggered.
    for (QAction* a : {FktWechsel, Funktionen->menuAction(), Funktionen1, Funktionen2}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    Punkt->setText(QStringLiteral("&Punkt: Fixieren/Löschen"));
    Ordner3->setText(QStringLiteral("&Ergänzen"));

    // The argument list of "Ergänzen" opens 10 pixels below the window's top edge; all
    // arguments and values are positive.
    ErgVariante.Oben = 10;
    ErgVariante.Richtung = TErgRichtung::RechtsUnten;
}

// ---------------------------------------------------------------------------------------
// Set-up

void TfrmEinstieg1::FormActivate()
{
    StartMin = 0;
    // Only scenario 4 lets the learner choose the start minute; StartMin is reset before the base
    // class activates.
    MinutenWahl = Teil == 4;
    TfrmEinstieg::FormActivate();

    FormRahmenMerken(this);

    // Scenarios 2 and 4 open the text and then the scale dialog, in that order.
    if (Teil == 2 || Teil == 4) {
        // The learner reads the scenario first, then chooses the scale.
        TextClick();
        KoordinatensystemClick();
    }
    pntFkt->Repaint();
}

void TfrmEinstieg1::ModusEinrichten()
{
    // A Teil outside 1..AnzSzenarien falls back to scenario 1's scale and an empty title.
    const bool bekannt = Teil >= 1 && Teil <= AnzSzenarien;
    KoordSys = SzenarioKoordSys(bekannt ? Teil : 1);
    setWindowTitle(bekannt ? Szenario(Teil).Caption : QString());
    HelpContext = HilfeKontext();
    // Scenario 1 keeps its scale and has no text.
    KoordGezeigt = Teil == 1;
    Text->setVisible(Teil != 1);
    Koordinatensystem->setVisible(Teil != 1);
    // This must come after KoordGezeigt is set, or FktCanvas would point at the wrong surface.
    ZeichenflaecheWaehlen();
}

void TfrmEinstieg1::ZeichenflaecheWaehlen()
{
    FktCanvas = KoordGezeigt ? pntFkt->GetCanvas() : &unsichtbarCanvas_;
}

void TfrmEinstieg1::SkalaHolen()
{
    // The x values depend on StartMin, so they are computed before the unit and pixel spacing are
    // read.
    KoordSys->XWerteBerechnen(StartMin);
    KoordWerteHolen();
    EinheitX = KoordSys->GetEinheitX();
    PixelX = KoordSys->GetPixelX();
}

void TfrmEinstieg1::FunktionenAnlegen()
{
    Fkt = new TFkt(StandardFarbe, true);
    AktFkt = 1;
    AktFarbe = Fkt->Farbe;
    // The samples come before the cursor is put on the graph at the origin.
    FktWerteBerechnen(1);
}

bool TfrmEinstieg1::Abtasten(std::uint8_t, int Spalte, float& Y) const
{
    // The function number is ignored; with no model for this Teil nothing is sampled.
    const TModell f = Modell(Teil);
    if (!f)
        return false;
    Y = f(XWerte[std::size_t(Spalte)]);
    return true;
}

// Only a piece between two samples inside the range is drawn.
void TfrmEinstieg1::PaarZeichnen(Canvas* C, const TFkt& F, int J)
{
    // The 20-pixel offset is the border around the plot area.
    const int x = J + 20;
    const int y = F.Punkte[std::size_t(J)].PixelY + 20;
    if (F.Punkte[std::size_t(J - 1)].Lage == 'N' && F.Punkte[std::size_t(J)].Lage == 'N')
        C->LineTo(x, y);
    else
        C->MoveTo(x, y);
}

// ---------------------------------------------------------------------------------------
// Painting

void TfrmEinstieg1::pntFktPaint()
{
    Canvas* C = pntFkt->GetCanvas();
    // With the scale not yet shown, or no coordinate system, the box is filled white and nothing
    // else is drawn.
    if (!KoordGezeigt || !KoordSys) {
        C->Brush.Color = clWhite;
        C->Brush.Style = BrushStyle::Solid;
        C->FillRect(0, 0, pntFkt->width(), pntFkt->height());
        return;
    }
    KoordSys->Zeichnen(C);
    if (AktFkt == 0 || !Fkt)
        return;
    FktZeichnen(C);
    if (StartMin != 0) {
        // The y axis's zero: the origin is labelled with the start minute.
        C->Font.Color = clBlack;
        C->TextOut(X0 + 6, Y0, QStringLiteral("0"));
    }
    CursorZeichnen(CursorX);
    if (Fkt->Aktiv) {
        FixpunkteZeichnen(C);
        MarkenZeichnen(C);
    }
    ErgaenzungZeichnen(C);
}

void TfrmEinstieg1::pntTabPaint()
{
    TfrmUebung::pntTabPaint();
    // The completion list is drawn onto FktCanvas only once the scale is visible.
    if (KoordGezeigt)
        ErgaenzungZeichnen(FktCanvas);
}

// ---------------------------------------------------------------------------------------
// Commands

bool TfrmEinstieg1::KoordinatenDialogZeigen()
{
    if (!TfrmUebung::KoordinatenDialogZeigen())
        return false;
    // KoordGezeigt switches only when the base dialog succeeds; a cancel keeps the hidden surface.
    KoordGezeigt = true;
    ZeichenflaecheWaehlen();
    return true;
}

void TfrmEinstieg1::Ordner1Click()
{
    // With the scale shown, or without a cursor or function, the base class handles the toggle.
    if (KoordGezeigt || !Cursor || !Fkt) {
        TfrmUebung::Ordner1Click();
        return;
    }
    // The empty plot box shows nothing, so there is no animation to wait for.
    Cursor->GetPos(CursorX, CursorY);
    // The cursor column is clamped to 0..600, the index range of Punkte.
    TFktPunkt& p = Fkt->Punkte[std::size_t(std::clamp(CursorX, 0, 600))];
    if (!p.Fixpunkt) {
        ShowMessage(MsgKind::Information, QStringLiteral("Der Punkt muss zuerst fixiert werden!"));
        return;
    }
    p.Ordnerpunkt = !p.Ordnerpunkt;
    OrdnerAnzeige = p.Ordnerpunkt;
    StatusFixOrdner();
    SBar->Repaint();
    pntFkt->Repaint();
}

void TfrmEinstieg1::Ordner3Click()
{
    // The model receives X rounded to float and reports false when this Teil has none, which
    // Ergaenzen treats as undefined.
    Ergaenzen(this, [](long double X, long double& Y) {
        const TModell f = Modell(Teil);
        if (!f)
            return false;
        Y = f(float(X));
        return true;
    });
}

int TfrmEinstieg1::HilfeKontext() const
{
    // Only scenarios 1, 2 and 4 have a help context; for all others it is 0 and HilfeClick does
    // nothing.
    return Teil == 1 || Teil == 2 || Teil == 4 ? Szenario(Teil).HelpContext : 0;
}

void TfrmEinstieg1::HilfeClick()
{
    if (HilfeKontext() != 0)
        TfrmUebung::HilfeClick();
}
