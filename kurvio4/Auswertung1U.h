#pragma once
// The evaluation of all task sets of the "Term – Graph" half since its window opened.
#include "BewertungU.h"

class TfrmAuswertung1 : public TfrmAuswertungBasis {
    Q_OBJECT
public:
    explicit TfrmAuswertung1(QWidget* parent = nullptr);
};

extern TfrmAuswertung1* frmAuswertung1;

// The counters of this half.
TZaehler Zaehler1();
