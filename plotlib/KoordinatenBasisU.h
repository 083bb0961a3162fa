#pragma once
// The body of every program's coordinate-system dialog (unit KoordinatenU): the value of
// one grid step on each axis, with a free choice on a scroll bar, the grid and the three
// buttons. A unit takes effect on KoordSys as soon as it is chosen; opening sets KoordOk
// false and remembers the units, and every way of closing but OK gives them back.
// The program's dialog adds its own groups, places the components and applies its OK.
#include "Form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

class TfrmKoordinatenBasis : public TForm {
    Q_OBJECT
public:
    explicit TfrmKoordinatenBasis(QWidget* parent = nullptr);

    TRadioGroup* grpArg = nullptr;
    QGroupBox* grpWahlArg = nullptr;
    QLabel* lblWahlArg = nullptr;
    QScrollBar* scrWahlArg = nullptr;
    TRadioGroup* grpFkt = nullptr;
    QGroupBox* grpWahlFkt = nullptr;
    QLabel* lblWahlFkt = nullptr;
    QScrollBar* scrWahlFkt = nullptr;
    TRadioGroup* grpRaster = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnOk = nullptr;

    void grpArgClick();
    void grpFktClick();
    void scrWahlArgChange();
    void scrWahlFktChange();
    void btnAbbrechenClick();

protected:
    // KoordOk false, the units remembered, the unit groups and the grid preset from
    // KoordSys without running a handler; the focus on btnOk.
    void FormActivate() override;
    void FormDeactivate() override;

    // The grid of the selected item of grpRaster: 'P', 'L' or 'O'.
    char RasterWahl() const;

private:
    void createComponents();

    // The units of KoordSys when this showing opened.
    int alteEinheitX_ = 0;
    int alteEinheitY_ = 0;
};
