#pragma once
// The explorer window of the function types 2 (y = a/x) and 4 (y = a/(b·x + c)): the twin
// of TfrmTypen1 with 13 status panels and no "Ergänzen", whose graph runs on to the edge
// in an undefined column and comes back from the opposite edge after it.
#include "Typen1U.h"

class TfrmTypen2 : public TfrmTypen1 {
    Q_OBJECT
public:
    explicit TfrmTypen2(QWidget* parent = nullptr);

protected:
    void FormActivate() override;
    void PaarZeichnen(Canvas* C, const TFkt& F, int J) override;
};

extern TfrmTypen2* frmTypen2;
