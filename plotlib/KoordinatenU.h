#pragma once
// The coordinate-system dialog: origin, grid and the value of one grid step on each axis
// of KoordSys. A unit takes effect as soon as it is chosen; OK applies origin and grid and
// sets KoordOk, any other way of closing gives the units back their opening values.
#include "Form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

class TfrmKoordinaten : public TForm {
    Q_OBJECT
public:
    explicit TfrmKoordinaten(QWidget* parent = nullptr);

    TRadioGroup* grpArg = nullptr;
    QGroupBox* grpWahlArg = nullptr;
    QLabel* lblWahlArg = nullptr;
    QScrollBar* scrWahlArg = nullptr;
    TRadioGroup* grpFkt = nullptr;
    QGroupBox* grpWahlFkt = nullptr;
    QLabel* lblWahlFkt = nullptr;
    QScrollBar* scrWahlFkt = nullptr;
    TRadioGroup* grpRaster = nullptr;
    TRadioGroup* grpAchsen = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnOk = nullptr;

    void grpArgClick();
    void grpFktClick();
    void scrWahlArgChange();
    void scrWahlFktChange();
    void btnOkClick();
    void btnAbbrechenClick();

protected:
    void FormActivate() override;
    void FormDeactivate() override;

private:
    void createComponents();

    // The units of KoordSys when this showing opened.
    int alteEinheitX_ = 0;
    int alteEinheitY_ = 0;
};

extern TfrmKoordinaten* frmKoordinaten;
