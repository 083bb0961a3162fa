#pragma once
// The coordinate-system dialog of Kurvio1: the library's unit and grid choice without an
// origin (it stays at the bottom left), with the start minute of the helicopter scenario.
// OK applies the grid, the start minute and 15 visible steps; any other way of closing
// gives the units back their opening values and changes nothing else.
#include <KoordinatenBasisU.h>

class QLineEdit;

class TfrmKoordinaten : public TfrmKoordinatenBasis {
    Q_OBJECT
public:
    explicit TfrmKoordinaten(QWidget* parent = nullptr);

    QGroupBox* grpRettung = nullptr;
    QLabel* lblUhrzeit = nullptr;
    QLineEdit* edtStartMin = nullptr;
    QLabel* lblUhr = nullptr;

    void btnOkClick() override;

protected:
    void FormActivate() override;
    void NachOk() override;

private:
    void createComponents();
    int startMin_ = 0;  // the minute checked by btnOkClick
};

// The start-minute group is shown: set by the scenario windows when they open.
extern bool MinutenWahl;

extern TfrmKoordinaten* frmKoordinaten;
