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

// Set by a program whose row group has other headings: the heading for Anzahl rows.
extern QString (*ZeilennummerTitel)(int Anzahl);
