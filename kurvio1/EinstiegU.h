#pragma once
// What Kurvio1's two scenario windows share on the library's exercise window: one function,
// no equations box, taller read-outs and status bar, the scenario text under
// "&Beispielbeschreibung", the graph settings dialog under "&Funktionen", and the read-outs
// in the function's colour.
#include <UebungU.h>

class TfrmEinstieg : public TfrmUebung {
    Q_OBJECT
public:
    explicit TfrmEinstieg(const TStatusKarte& Karte, QWidget* parent = nullptr);

    QAction* Text = nullptr;  // "&Beispielbeschreibung"

    // A scale has been confirmed: only then the plot box shows anything.
    bool KoordGezeigt = false;

    void TextClick();
    // The graph settings dialog; its colour then goes to the read-outs and table rows.
    void EingabeClick() override;

protected:
    void FormActivate() override;
    void EingabeDialogZeigen() override;
    void GleichungZeichnen(Canvas*, int, TColor, const QString&) override {}
};
