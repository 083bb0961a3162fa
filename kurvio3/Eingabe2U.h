#pragma once
// Parameter dialog of type 2, y = a/x.
#include "EingabeBasisU.h"

class TfrmEingabe2 : public TfrmEingabeBasis {
    Q_OBJECT
public:
    explicit TfrmEingabe2(QWidget* parent = nullptr);
};

extern TfrmEingabe2* frmEingabe2;
