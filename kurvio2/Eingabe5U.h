#pragma once
// The settings dialog of the word-problem window: the colours of the two point series and
// the common line width. Both take effect at once; Abbrechen undoes nothing.
#include "Form.h"

class QFrame;
class QLabel;
class QPushButton;

class TfrmEingabe5 : public TForm {
    Q_OBJECT
public:
    explicit TfrmEingabe5(QWidget* parent = nullptr);

    QFrame* pnl1 = nullptr;
    QLabel* pnlF1 = nullptr;  // colour panel of series 1
    QLabel* imgF1 = nullptr;  // its line sample
    QFrame* pnl2 = nullptr;
    QLabel* pnlF2 = nullptr;
    QLabel* imgF2 = nullptr;
    TRadioGroup* grpFarben = nullptr;
    TRadioGroup* grpLinien = nullptr;
    QPushButton* btnHilfe = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnOk = nullptr;

    // A click on the colour panel of series n (1 or 2).
    void pnlFClick(int n);
    void grpFarbenClick();
    void grpLinienClick();

protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createComponents();
    // Colour panels and line samples from the series' colours and the line width.
    void FarbenZeigen();
};

extern TfrmEingabe5* frmEingabe5;
