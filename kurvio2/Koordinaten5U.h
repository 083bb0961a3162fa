#pragma once
// The coordinate-system dialog of the word-problem window: the library's dialog plus a
// letter and a unit text for each axis. OK also names the axes; any other way of closing
// leaves the names as they were and keeps what was typed for the next showing.
#include "KoordinatenU.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class TfrmKoordinaten5 : public TfrmKoordinaten {
    Q_OBJECT
public:
    explicit TfrmKoordinaten5(QWidget* parent = nullptr);

    QGroupBox* grp1Achse = nullptr;
    QLabel* lbl1Var = nullptr;
    QLabel* lbl1Bez = nullptr;
    QLineEdit* edt1Var = nullptr;
    QLineEdit* edt1Bez = nullptr;
    QGroupBox* grp2Achse = nullptr;
    QLabel* lbl2Var = nullptr;
    QLabel* lbl2Bez = nullptr;
    QLineEdit* edt2Var = nullptr;
    QLineEdit* edt2Bez = nullptr;

    void btnOkClick();

protected:
    void FormActivate() override;

private:
    void createComponents();
};

extern TfrmKoordinaten5* frmKoordinaten5;
