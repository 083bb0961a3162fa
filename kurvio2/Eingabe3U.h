#pragma once
// Input dialog of the inhomogeneous part: up to eight pairs of slope k and intercept d,
// real numbers -100..100; an empty edit counts as 0.
#include "EingabeBasisU.h"

class TfrmEingabe3 : public TfrmEingabeBasis {
    Q_OBJECT
public:
    explicit TfrmEingabe3(QWidget* parent = nullptr);
};

extern TfrmEingabe3* frmEingabe3;
