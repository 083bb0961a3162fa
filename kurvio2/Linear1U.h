#pragma once
// The exercise window of the first three parts: speed (s = v·t), homogeneous (y = k·x)
// and inhomogeneous (y = k·x + d) linear functions, on the library's exercise window:
// the three modes with their coordinate systems, input dialogs, captions and help
// contexts, the value of a sample, the equations' lettering and the status-bar map.
//
// The other plot windows of this program are this window with differences: they derive
// from it and override the hooks or the handlers themselves, which are all virtual.
#include "UebungU.h"

#include <cstdint>

class TfrmLinear1 : public TfrmUebung {
    Q_OBJECT
public:
    explicit TfrmLinear1(QWidget* parent = nullptr);

    // Status-bar panels besides the function panels 0..7.
    enum {
        PanelCursor = 8,     // "Cursor"
        PanelSchritt = 9,    // the cursor step, "1pt"
        PanelPunkt = 10,     // "Punkt"
        PanelFix = 11,       // "fix" or empty
        PanelOrdner = 12,    // "Ordner"
        PanelOrdnerAn = 13,  // "ein", "aus" or empty
        PanelRichtung = 14,  // "Arg => Fkt" or "Fkt => Arg"
        AnzPanels = 16,
    };

protected:
    void ModusEinrichten() override;
    // Value of function Nr in column Spalte, from its Single parameters, held as a Single.
    virtual float FktWert(std::uint8_t Nr, int Spalte) const;
    bool Abtasten(std::uint8_t Nr, int Spalte, float& Y) const override;
    void FunktionenAnlegen() override;
    void EingabeDialogZeigen() override;
    void GleichungZeichnen(Canvas* C, int Zeile, TColor Farbe, const QString& Text) override;
    int HilfeKontext() const override;
};

extern TfrmLinear1* frmLinear1;
