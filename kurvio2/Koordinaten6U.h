#pragma once
// The grid dialog of the parameter-change window: points, grey lines or no grid for
// KoordSys. It reports through its own flag, not through KoordOk.
#include "Form.h"

class QPushButton;

class TfrmKoordinaten6 : public TForm {
    Q_OBJECT
public:
    explicit TfrmKoordinaten6(QWidget* parent = nullptr);

    TRadioGroup* grpRaster = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnOk = nullptr;

    void btnOkClick();
    void btnAbbrechenClick();

protected:
    void FormActivate() override;

private:
    void createComponents();
};

extern TfrmKoordinaten6* frmKoordinaten6;
// The grid dialog was closed with OK in its last showing.
extern bool Koordinaten6Ok;
