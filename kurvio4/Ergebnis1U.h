#pragma once
// The result of a task set of the "Term – Graph" half.
#include "BewertungU.h"

class TfrmErgebnis1 : public TfrmErgebnisBasis {
    Q_OBJECT
public:
    explicit TfrmErgebnis1(QWidget* parent = nullptr);
};

extern TfrmErgebnis1* frmErgebnis1;
