#pragma once
// The common design of Kurvio3's parameter dialogs: five rows of check box, colour panel,
// line sample and the coefficient edits of one function type, the groups " Farben " and
// " Linien ", help, Abbrechen and OK. TfrmEingabe1 .. TfrmEingabe4 are this dialog for the
// types 1 .. 4; what they differ in follows from the type:
//   type           edits    numbers               zero refused   duplicates
//   1 a·x²+b·x+c   a, b, c  integers, fractions   a              display terms, on OK
//   2 a/x, 3 a/x²  a        integers, fractions   a              edit texts, on leaving
//   4 a/(b·x+c)    a, b, c  integers              a, b, c        display terms, on OK
// Every coefficient lies in -500 .. 500.
#include <EingabeDialogU.h>

#include <QString>
#include <array>

class QLineEdit;

class TfrmEingabeBasis : public TfrmEingabeDialog {
    Q_OBJECT
public:
    static constexpr int AnzZeilen = 5;

    TfrmEingabeBasis(int Typ, QWidget* parent = nullptr);

    int Typ() const { return typ_; }
    int Spalten() const { return typ_ == 1 || typ_ == 4 ? 3 : 1; }
    bool Brueche() const { return typ_ != 4; }

    // Handlers.
    void pntPaint() override;
    void Change(int n) override;
    void edtKeyPress(QLineEdit* Edit, QChar& Key) override;
    bool EditExit(QLineEdit* Edit) override;  // false: the text was refused, the focus is back in an edit

    // Routines.
    void FktInit(int n) override;
    QString TermBilden(int n) const override;

protected:
    void FormActivate() override;
    bool eingabenPruefen() override;

private:
    void createComponents();
    bool zahlPruefen(QLineEdit* Edit);

    int typ_;
    // The texts after opening, for the change test.
    std::array<std::array<QString, 3>, AnzZeilen + 1> offenText_{};
};
