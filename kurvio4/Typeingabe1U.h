#pragma once
// "Typauswahl": which of the ten function types the "Term – Graph" exercise uses and at
// which level. Each type is shown with its general formula.
#include "Canvas.h"
#include "Color.h"
#include "Form.h"

#include <QString>
#include <array>
#include <bitset>
#include <cstdint>

class PaintBox;
class QCheckBox;
class QFrame;
class QPushButton;

// The types checked at the last confirmation (bit t for type t); the exercise window
// empties it and TypGewaehlt each time it opens.
extern std::bitset<11> TypMenge;
// State of each check box at the last confirmation; index 0 unused.
extern std::array<bool, 11> TypGewaehlt;
// Item index of the level group (0 "Stufe 1", 1 "Stufe 2").
extern std::uint8_t Stufe;
// Terms of a task set: 6 at level 1, 8 at level 2.
extern std::uint8_t AnzTerme;

// The general formula of type 1..10 in formula markup.
QString AllgemeineFormel(int Typ);
// Draws a term of the given type with the routine the type needs: plain for 1, 2, 7, 9,
// 10, the fraction routine for 3..6, the root routine for 8.
void TypTermZeichnen(Canvas* C, int Typ, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse);

class TfrmTypeingabe1 : public TForm {
    Q_OBJECT
public:
    explicit TfrmTypeingabe1(QWidget* parent = nullptr);

    std::array<QFrame*, 11> bevF{};
    std::array<QCheckBox*, 11> chkF{};
    std::array<PaintBox*, 11> pntT{};
    TRadioGroup* grpSchwierigkeit = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnHlp = nullptr;

    void pntT01Paint(int Nr);
    void pntClick(int Tag);
    void grpSchwierigkeitClick();
    void btnOkClick();
    void btnAbbrechenClick();

protected:
    void FormActivate() override;

private:
    void createComponents();
};

extern TfrmTypeingabe1* frmTypeingabe1;
