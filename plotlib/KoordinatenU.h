#pragma once
// The coordinate-system dialog: origin, grid and the value of one grid step on each axis
// of KoordSys. A unit takes effect as soon as it is chosen; OK applies origin and grid and
// sets KoordOk, any other way of closing gives the units back their opening values.
#include <KoordinatenBasisU.h>

class TfrmKoordinaten : public TfrmKoordinatenBasis {
    Q_OBJECT
public:
    explicit TfrmKoordinaten(QWidget* parent = nullptr);

    TRadioGroup* grpAchsen = nullptr;

    void btnOkClick();

protected:
    void FormActivate() override;

private:
    void createComponents();
};

extern TfrmKoordinaten* frmKoordinaten;
