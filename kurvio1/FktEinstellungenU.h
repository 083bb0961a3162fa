#pragma once
// The graph settings dialog: colour and line width of the one function of a scenario
// window. Every choice acts on Fkt and LinienStaerke at once; closing undoes nothing.
// The groups and the colour last chosen keep their state from showing to showing.
#include "Color.h"
#include "Form.h"

class QFrame;
class QLabel;
class QPushButton;

class TfrmEinstellungen : public TForm {
    Q_OBJECT
public:
    explicit TfrmEinstellungen(QWidget* parent = nullptr);

    QFrame* pnlF1 = nullptr;
    QLabel* pnlFarbeF1 = nullptr;
    QLabel* imgF1 = nullptr;
    TRadioGroup* grpFarben = nullptr;
    TRadioGroup* grpLinien = nullptr;
    QPushButton* btnHilfe = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnOk = nullptr;

    void pnlFarbeF1Click();
    void grpFarbenClick();
    void grpLinienClick();
    void btnAbbrechenClick();

protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createComponents();
    // The colour panel and the line sample show the function's colour and the line width.
    void FarbeZeigen();

    TColor letzteFarbe_ = clBlack;  // last confirmed in the colour dialog
};

// Line sample on Image: face colour, a line in the function's colour and width along the
// middle row from x 1 to x 79.
void LinienMusterZeichnen(QLabel* Image);

extern TfrmEinstellungen* frmEinstellungen;
