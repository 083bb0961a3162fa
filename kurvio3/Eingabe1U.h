#pragma once
// Parameter dialog of type 1, y = a·x² + b·x + c.
#include "EingabeBasisU.h"

class TfrmEingabe1 : public TfrmEingabeBasis {
    Q_OBJECT
public:
    explicit TfrmEingabe1(QWidget* parent = nullptr);
};

extern TfrmEingabe1* frmEingabe1;
