#pragma once
// The term explorer of Kurvio5 on the library's exercise window: up to five free terms in
// x, each sampled at its own density (k samples per plot column, sample j at column j/k),
// with the position codes 'F' (not defined) and LageUeberlauf besides 'N', 'O', 'U'; the
// graphs as polylines of the connectable neighbours, a function that overflows switched
// off with a message, and "Ergänzen" through the shared argument search with up to 30 rows.
//
// Samples are recomputed only when a function's term or density or the coordinate system
// changed, so a mouse move or a cursor step costs a repaint and no new sampling.
#include "OEingabeU.h"
#include "UebungU.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

class TfrmTerme : public TfrmUebung {
    Q_OBJECT
public:
    explicit TfrmTerme(QWidget* parent = nullptr);

    // Status-bar panels besides the function panels 0..4.
    enum {
        PanelCursor = 5,
        PanelSchritt = 6,
        PanelPunkt = 7,
        PanelFix = 8,
        PanelOrdner = 9,
        PanelOrdnerAn = 10,
        PanelRichtung = 11,
        PanelErgaenzen = 12,
    };

    // Whether the graph joins the neighbouring samples with the codes LageA (left) and
    // LageB: inside to inside, and inside to above or below either way.
    static bool Verbindbar(char LageA, char LageB);
    // Number text of the value read-out: 7 significant digits, 3 decimals, the exponent
    // form of large values with "·10^", en dash for minus.
    static QString Wertanzeige(long double Wert);
    // The graph of the samples P at density Dichte with the canvas's pen: a line from each
    // sample to the next where they are Verbindbar; sample j at box column j/Dichte + 20
    // (halves to the even column), row PixelY + 20 ('O' the top edge 20, 'U' the bottom 620).
    static void Streckenzug(Canvas* C, const TPunkte& P, int Dichte);

    // Samples function Nr anew (nothing for an inactive one).
    void FktWerteBerechnen(std::uint8_t Nr) override;
    void FktZeichnen(Canvas* C) override;
    void CursorZeichnen(int Spalte) override;
    void FormKeyDown(int Key, Qt::KeyboardModifiers Shift) override;
    // Also repaints the plot box, so the previous function's cursor mark goes.
    void FktWechselClick() override;
    void Ordner3Click() override;

    // How often a function has been sampled since the program started.
    long Abtastungen() const { return abtastungen_; }

protected:
    void FormActivate() override;
    void FormDeactivate() override;
    void ModusEinrichten() override;
    bool Abtasten(std::uint8_t Nr, int Spalte, float& Y) const override;
    void GraphZeichnen(Canvas* C, std::uint8_t Nr) override;
    void FunktionenAnlegen() override;
    void EingabeDialogZeigen() override;
    void GleichungZeichnen(Canvas* C, int Zeile, TColor Farbe, const QString& Text) override;
    void ZusatzZeichnen(Canvas* C) override;
    int TabZeileBei(int Y) const override;
    void SkalaHolen() override;
    int CursorProbe(int Spalte) const override;
    QString Werttext(long double Wert) const override { return Wertanzeige(Wert); }
    void FixpunkteZeichnen(Canvas* C) override;

private:
    // The samples of a function were computed from this term, count and scale.
    struct TStand {
        bool Gueltig = false;
        QString Term;
        std::size_t Anzahl = 0;
        long Skala = 0;
        bool Ueberlauf = false;  // a sample overflowed
    };
    bool AbtastungAktuell(int Nr) const;
    void StaendeVerwerfen();
    // XWerte := the arguments of the current function's slot, when they are not already.
    void XWerteHolen();
    void UeberlaufMelden(int Nr);
    void UeberlaufMeldungenZeigen();

    // What the picture of the coordinate system and the graphs depends on.
    std::vector<long long> EbenenSchluessel() const;

    std::array<TStand, 6> stand_{};
    // The coordinate system with the graphs as last drawn, and what it was drawn from:
    // a repaint that changes neither copies it instead of drawing 30,001 segments a graph.
    QImage ebene_;
    std::vector<long long> ebenenSchluessel_;
    long skala_ = 0;      // counts the changes of the scale
    long argStand_ = 0;   // counts the recomputations of argument arrays
    int xSlot_ = -1;      // slot and argument count that XWerte holds
    long xStand_ = -1;
    long abtastungen_ = 0;
    // Overflow messages not yet shown, in function order; one queued call shows them.
    std::deque<QString> meldungen_;
    bool meldungenGeplant_ = false;
};

extern TfrmTerme* frmTerme;
