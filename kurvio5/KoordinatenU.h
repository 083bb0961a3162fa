#pragma once
// Kurvio5's coordinate-system dialog: origin (four kinds), grid and the value of one grid
// step on each axis of KoordSys, 0,1 to 100 or a free whole value. A unit takes effect as
// soon as it is chosen; OK applies origin and grid and sets KoordOk, any other way of
// closing gives the units back their opening values. The explorer recomputes the
// arguments itself.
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
    TRadioGroup* grpAchsen = nullptr;
    TRadioGroup* grpRaster = nullptr;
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
    float alteEinheitX_ = 1;
    float alteEinheitY_ = 1;
};

extern TfrmKoordinaten* frmKoordinaten;
