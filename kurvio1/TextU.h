#pragma once
// Placeholder of the scenario text window until the lettered texts land: an empty window
// with the scenario's caption and an OK button, shown modally.
#include "Form.h"

class TfrmStarttext : public TForm {
    Q_OBJECT
public:
    explicit TfrmStarttext(QWidget* parent = nullptr);

protected:
    void FormActivate() override;
};

extern TfrmStarttext* frmStarttext;
