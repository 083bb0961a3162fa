#pragma once
// "Formelauswahl": the learner chooses from which of the four formula groups the tasks
// of "Typ – Formel" come. Each group is a box with its check box and example formulas.
#include "Form.h"

#include <array>
#include <set>

class PaintBox;
class QCheckBox;
class QGroupBox;
class QPushButton;

namespace Typeingabe2U {
// The groups (1..4) chosen at the last OK with a choice; the exercise window empties it
// each time it opens.
extern std::set<int> GruppenMenge;
}  // namespace Typeingabe2U

class TfrmTypeingabe2 : public TForm {
    Q_OBJECT
public:
    explicit TfrmTypeingabe2(QWidget* parent = nullptr);

    QGroupBox* grp3Var1 = nullptr;
    QGroupBox* grp4Var1 = nullptr;
    QGroupBox* grp3Var2 = nullptr;
    QGroupBox* grp4Var2 = nullptr;
    PaintBox* pntF1 = nullptr;
    PaintBox* pntF2 = nullptr;
    PaintBox* pntF3 = nullptr;
    PaintBox* pntF4 = nullptr;
    QCheckBox* chkS1 = nullptr;
    QCheckBox* chkS2 = nullptr;
    QCheckBox* chkS3 = nullptr;
    QCheckBox* chkS4 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnHlp = nullptr;

    // The example formulas of all four groups.
    void pntF1Paint();
    // A click on the examples of group Tag toggles its check box.
    void pntClick(int Tag);
    void btnOkClick();
    void btnAbbrechenClick();

protected:
    void FormActivate() override;

private:
    void createComponents();
    // The examples of group g into its paint box.
    void BeispieleZeichnen(int g);

    // The check boxes and paint boxes of groups 1..4.
    std::array<QCheckBox*, 4> Schalter_{};
    std::array<PaintBox*, 4> Boxen_{};
};

extern TfrmTypeingabe2* frmTypeingabe2;
