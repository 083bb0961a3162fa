#pragma once
// The explorer window of the function types 1 (y = a·x² + b·x + c) and 3 (y = a/x²), on
// the library's exercise window: the two modes with their captions, input dialogs and help
// contexts, the sampling that marks the columns where a function is not defined ('F'),
// the equations set with stacked fractions, the status-bar map of 14 panels and the
// command "Ergänzen".
//
// TfrmTypen2 (types 2 and 4) is this window with its own status-bar map and its rule for
// drawing into and out of a pole; it derives from this class.
#include "UebungU.h"

#include <cstdint>

class TfrmTypen1 : public TfrmUebung {
    Q_OBJECT
public:
    explicit TfrmTypen1(QWidget* parent = nullptr);

    // Status-bar panels besides the function panels 0..4; both explorers number them alike.
    enum {
        PanelCursor = 5,     // "Cursor"
        PanelSchritt = 6,    // the cursor step, "1pt"
        PanelPunkt = 7,      // "Punkt"
        PanelFix = 8,        // "fix" or empty
        PanelOrdner = 9,     // "Ordner"
        PanelOrdnerAn = 10,  // "ein", "aus" or empty
        PanelRichtung = 11,  // "Arg => Fkt" or "Fkt => Arg"
        PanelErgaenzen = 12, // "Ergänzen" (types 1 and 3 only)
    };

    // "Ergänzen" on the current function and the cursor position.
    void Ordner3Click() override;

    // Value of type Typ with the coefficients a, b, c at x; false where it is not defined.
    static bool Wert(int Typ, float A, float B, float C, float X, float& Y);

protected:
    TfrmTypen1(const TStatusKarte& Karte, QWidget* parent);
    // The status bar of both explorers: 13 panels, 14 with "Ergänzen" before the last one.
    static TStatusKarte TypenKarte(bool MitErgaenzen);

    void FormActivate() override;
    void ModusEinrichten() override;
    bool Abtasten(std::uint8_t Nr, int Spalte, float& Y) const override;
    void FunktionenAnlegen() override;
    void EingabeDialogZeigen() override;
    void GleichungZeichnen(Canvas* C, int Zeile, TColor Farbe, const QString& Text) override;
    void ZusatzZeichnen(Canvas* C) override;
    int HilfeKontext() const override;
    void FunktionWaehlen(std::uint8_t Nr) override;

private:
    void einrichten();
};

extern TfrmTypen1* frmTypen1;
