#pragma once
// Parameter dialog of type 3, y = a/x².
#include "EingabeBasisU.h"

class TfrmEingabe3 : public TfrmEingabeBasis {
    Q_OBJECT
public:
    explicit TfrmEingabe3(QWidget* parent = nullptr);
};

extern TfrmEingabe3* frmEingabe3;
