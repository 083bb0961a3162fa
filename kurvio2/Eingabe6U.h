#pragma once
// The settings dialog of the parameter-change window: colour and line width of its one
// line. Every choice takes effect at once; Abbrechen keeps what was chosen.
#include "Color.h"
#include "Form.h"

class QFrame;
class QLabel;
class QPushButton;

class TfrmEingabe6 : public TForm {
    Q_OBJECT
public:
    explicit TfrmEingabe6(QWidget* parent = nullptr);

    QFrame* pnlF1 = nullptr;
    QLabel* pnlFarbeF1 = nullptr;  // colour square
    QLabel* imgF1 = nullptr;       // line sample
    TRadioGroup* grpFarben = nullptr;
    TRadioGroup* grpLinien = nullptr;
    QPushButton* btnHilfe = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnOk = nullptr;

    void grpFarbenClick();
    void grpLinienClick();
    void pnlFarbeF1Click();
    void btnOkClick();
    void btnAbbrechenClick();

    // The image filled with the dialog's face colour and a line across its middle row in the
    // function's colour and the current line width.
    void LinienMusterZeichnen();
    // The colour the square shows.
    TColor Farbe() const { return farbe_; }

protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createComponents();
    // Square and line sample in the colour c, which Fkt[1] takes at once.
    void farbeSetzen(TColor c);

    TColor farbe_ = clBlack;
};

extern TfrmEingabe6* frmEingabe6;
