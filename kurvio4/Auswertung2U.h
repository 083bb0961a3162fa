#pragma once
// The evaluation of all task sets of the "Typ – Formel" half since its window opened.
#include "BewertungU.h"

class TfrmAuswertung2 : public TfrmAuswertungBasis {
    Q_OBJECT
public:
    explicit TfrmAuswertung2(QWidget* parent = nullptr);
};

extern TfrmAuswertung2* frmAuswertung2;

// The counters of this half.
TZaehler Zaehler2();
