#pragma once
// Parameter dialog of type 4, y = a/(b·x + c).
#include "EingabeBasisU.h"

class TfrmEingabe4 : public TfrmEingabeBasis {
    Q_OBJECT
public:
    explicit TfrmEingabe4(QWidget* parent = nullptr);
};

extern TfrmEingabe4* frmEingabe4;
