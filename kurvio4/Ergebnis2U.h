#pragma once
// The result of a task set of the "Typ – Formel" half.
#include "BewertungU.h"

class TfrmErgebnis2 : public TfrmErgebnisBasis {
    Q_OBJECT
public:
    explicit TfrmErgebnis2(QWidget* parent = nullptr);
};

extern TfrmErgebnis2* frmErgebnis2;
