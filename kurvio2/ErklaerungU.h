#pragma once
// The difference-quotient explanation of the slope-triangle window: the formula of the
// slope, the picture of the value table and beside each triangle's two rows the fraction
// Δy/Δx with its value k.
#include "Form.h"

#include <QImage>

class PaintBox;
class QFrame;
class QLabel;
class QPushButton;

class TfrmErklaerung : public TForm {
    Q_OBJECT
public:
    explicit TfrmErklaerung(QWidget* parent = nullptr);

    QFrame* pnlDifquot = nullptr;
    QLabel* imgText = nullptr;
    QLabel* imgErklaerung = nullptr;
    PaintBox* pntErklaerung = nullptr;
    QPushButton* btnOk = nullptr;

    // The picture of the value table shown at the next opening.
    void SetTabellenBild(const QImage& Bild) { tabellenBild_ = Bild; }

    void pntErklaerungPaint();
    void btnOkClick();

    // The formula line: the difference of the function values over the difference of
    // the arguments = Δy/Δx = (y₂ – y₁)/(x₂ – x₁) = k.
    static QImage FormelBild();

protected:
    void FormActivate() override;

private:
    void createComponents();

    QImage tabellenBild_;
};

extern TfrmErklaerung* frmErklaerung;
