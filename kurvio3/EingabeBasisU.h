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
#include <EingabeZeilenU.h>

#include "Form.h"
#include "Messages.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

class PaintBox;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// One row of the dialog.
struct TEingabeZeile {
    QFrame* pnl = nullptr;
    QCheckBox* chk = nullptr;
    QLabel* pnlF = nullptr;  // colour panel
    QLabel* imgF = nullptr;  // line sample
    std::array<QLineEdit*, 3> edt{nullptr, nullptr, nullptr};  // edtFnA, edtFnB, edtFnC, or edtFn
};

class TfrmEingabeBasis : public TForm {
    Q_OBJECT
public:
    static constexpr int AnzZeilen = 5;

    TfrmEingabeBasis(int Typ, QWidget* parent = nullptr);

    int Typ() const { return typ_; }
    int Spalten() const { return typ_ == 1 || typ_ == 4 ? 3 : 1; }
    bool Brueche() const { return typ_ != 4; }

    // Components.
    QLabel* pnlUeberschrift = nullptr;
    PaintBox* pnt = nullptr;
    std::array<TEingabeZeile, AnzZeilen + 1> Zeile{};  // 1..5
    TRadioGroup* grpFarben = nullptr;
    TRadioGroup* grpLinien = nullptr;
    QPushButton* btnHlp = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnOk = nullptr;

    // Handlers.
    void pntPaint();
    void Change(int n);
    void edtKeyPress(QLineEdit* Edit, QChar& Key);
    bool EditExit(QLineEdit* Edit);  // false: the text was refused, the focus is back in an edit
    void CheckClick(int n);
    void PanelClick(int n);
    void grpFarbenClick();
    void grpLinienClick();
    void btnOkClick();
    void btnAbbrechenClick();

    // Routines.
    bool FktExistiert(int n) const;
    std::uint8_t NaechsteAktiveFkt(std::uint8_t Nr) const;
    void LinienMusterZeichnen(QLabel* Bild, int n);
    void FktInit(int n);
    QString TermBilden(int n) const;

    void reject() override;  // Esc and the title bar's close box: as Abbrechen

protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createComponents();
    int zeileVon(const QLineEdit* Edit) const;
    bool zeileLeer(int n) const;
    QString nameX() const;
    void farbenZeigen();
    void zeilenSetzen(int n, const std::array<QString, 3>& Texte, bool Haken);
    bool ablehnen(QLineEdit* Edit, MsgKind Kind, const QString& Text);
    bool zahlPruefen(QLineEdit* Edit);
    bool eingabenPruefen();
    bool offeneExitsPruefen();

    int typ_;
    bool pruefen_ = false;                  // a leave check is running
    QList<QPointer<QLineEdit>> verlassen_;  // edits left whose leave check is still due

    // Remembered at opening, for Abbrechen and the change test.
    std::uint8_t altAktFkt_ = 0;
    bool altErsteEingabe_ = true;
    std::array<std::array<QString, 3>, AnzZeilen + 1> altText_{};
    std::array<bool, AnzZeilen + 1> altCheck_{};
    std::array<std::array<QString, 3>, AnzZeilen + 1> offenText_{};
};
