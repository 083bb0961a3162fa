#pragma once
// The coordinate-system dialog of the slope-triangle window: origin and grid of KoordSys.
// OK applies both and sets Koord4Ok; any other way of closing applies nothing.
#include "Form.h"

class QPushButton;

class TfrmKoordinaten4 : public TForm {
    Q_OBJECT
public:
    explicit TfrmKoordinaten4(QWidget* parent = nullptr);

    TRadioGroup* grpAchsen = nullptr;
    TRadioGroup* grpRaster = nullptr;
    QPushButton* btnHilfe = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnOk = nullptr;

    void btnOkClick();

protected:
    void FormActivate() override;

private:
    void createComponents();
};

extern TfrmKoordinaten4* frmKoordinaten4;
// The dialog was closed with OK in its last showing.
extern bool Koord4Ok;
