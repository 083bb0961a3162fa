#pragma once
// The table-insert dialog: asks for the row before which the current point goes into the
// value table and reports it in EinfZeile (0 = nothing to insert).
#include "Form.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmEinfuegen : public TForm {
    Q_OBJECT
public:
    explicit TfrmEinfuegen(QWidget* parent = nullptr);

    QLabel* lblZeile1 = nullptr;
    QGroupBox* grpZeilennummer = nullptr;
    QLineEdit* edtZeile = nullptr;
    QPushButton* btnAbbruch = nullptr;
    QPushButton* btnOk = nullptr;

    // True when the key is dropped.
    bool edtZeileKeyPress(QKeyEvent* Key);
    void btnOkClick();
    void btnAbbruchClick();

protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createComponents();
};

extern TfrmEinfuegen* frmEinfuegen;

// How a program shows the dialog: its client size, and the group heading with or without
// the framing blanks (" Zeilennummer: 1 bis 3 " or "Zeilennummer: 1 bis 3"). A program
// that differs sets it at start-up, before the dialog is created.
struct TEinfuegenArt {
    int Breite = 427;
    int Hoehe = 137;
    bool KnappeUeberschrift = false;
};
extern TEinfuegenArt EinfuegenArt;
