#pragma once
// Placeholder of the point-plotting window ("Fitnesslauf", "Aktienumsatz") until it lands:
// an empty window with the scenario's caption, shown modally.
#include "Form.h"

class TfrmEinstieg2 : public TForm {
    Q_OBJECT
public:
    explicit TfrmEinstieg2(QWidget* parent = nullptr);

protected:
    void FormActivate() override;
};

extern TfrmEinstieg2* frmEinstieg2;
