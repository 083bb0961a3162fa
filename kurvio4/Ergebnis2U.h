#pragma once
// The result of a task of the "Typ – Formel" half, with the button that explains the
// formula just worked on.
#include "BewertungU.h"

class TfrmErgebnis2 : public TfrmErgebnisBasis {
    Q_OBJECT
public:
    explicit TfrmErgebnis2(QWidget* parent = nullptr);

    // Opens the meaning of the formula.
    void btnFormelClick();

protected:
    // The button is offered only for a formula with a name.
    void FormActivate() override;
};

extern TfrmErgebnis2* frmErgebnis2;
