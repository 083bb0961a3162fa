#pragma once
// Input dialog of the speed part: up to eight speeds v in km/h, whole numbers 0..350.
#include "EingabeBasisU.h"

class TfrmEingabe1 : public TfrmEingabeBasis {
    Q_OBJECT
public:
    explicit TfrmEingabe1(QWidget* parent = nullptr);
};

extern TfrmEingabe1* frmEingabe1;
