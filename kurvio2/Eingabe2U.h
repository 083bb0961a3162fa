#pragma once
// Input dialog of the homogeneous part: up to eight slopes k, real numbers -100..100.
#include "EingabeBasisU.h"

class TfrmEingabe2 : public TfrmEingabeBasis {
    Q_OBJECT
public:
    explicit TfrmEingabe2(QWidget* parent = nullptr);
};

extern TfrmEingabe2* frmEingabe2;
