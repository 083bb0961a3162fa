#pragma once
// The function dialog of the slope-triangle window: slope k (-5..5) and intercept d
// (-2..2) of the one function y = k·x + d, its colour and the line width. OK makes
// Fkt[1] the active function and marks it changed when a text differs from the opening.
#include "Form.h"

#include <QString>

class PaintBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmEingabe4 : public TForm {
    Q_OBJECT
public:
    explicit TfrmEingabe4(QWidget* parent = nullptr);

    QLabel* pnlUeberschrift = nullptr;
    PaintBox* pnt = nullptr;
    QFrame* pnl1 = nullptr;
    QLabel* pnlF1 = nullptr;   // colour panel
    QLabel* imgF1 = nullptr;   // line sample
    QLineEdit* edtF1A = nullptr;  // k
    QLineEdit* edtF1B = nullptr;  // d
    TRadioGroup* grpFarben = nullptr;
    TRadioGroup* grpLinien = nullptr;
    QPushButton* btnHlp = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnOk = nullptr;

    void pntPaint();
    void edtKeyPress(QLineEdit* Edit, QChar& Key);
    // Normalises and checks the text of an edit being left; false when it was refused
    // (message shown, focus back in the edit).
    bool EditExit(QLineEdit* Edit);
    void pnlF1Click();
    void grpFarbenClick();
    void grpLinienClick();
    void btnOkClick();
    void btnAbbrechenClick();

    void reject() override;  // Esc and the close box: as Abbrechen

protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createComponents();
    void farbeZeigen();
    bool ablehnen(QLineEdit* Edit, const QString& Text);
    QString termBilden() const;

    bool pruefen_ = false;  // a check is running; its focus changes are no leaving
    QString altK_;          // texts at opening, for the change test and Abbrechen
    QString altD_;
};

extern TfrmEingabe4* frmEingabe4;
