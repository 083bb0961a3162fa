#pragma once
// The term-entry dialog "Formeleditor": up to five terms in x, each with its sampling
// density, colour and the line width. Every change of a term is parsed at once and the
// status line says whether it is valid; OK stores each row in Fkt[1..5] as the parse form
// Rechenterm and the display form Term.
#include "Color.h"
#include "Farbwahl.h"
#include "Form.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// A horizontal up-down: two arrow buttons stepping Position between Min and Max, without
// wrap-around; the arrow keys step it as well when it has the focus.
class TUpDown : public QWidget {
public:
    TUpDown(const QString& Name, int Min, int Max, QWidget* parent);

    int Position() const { return position_; }
    // From code: runs no OnClick.
    void SetPosition(int P);
    // Steps by +1 or -1 as a click on an arrow does; OnClick runs when the position moved.
    void Klick(int Richtung);

    QToolButton* Links = nullptr;
    QToolButton* Rechts = nullptr;
    std::function<void()> OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int min_;
    int max_;
    int position_;
};

// Samples per pixel column of the up-down positions 1..6.
inline constexpr std::array<std::uint8_t, 7> Dichten = {0, 1, 2, 5, 10, 20, 50};

// The next active function after Nr in the order 1..5, 1 after 5, Nr itself not tested;
// 0 when none of the other four is active.
int NaechsteAktiveFkt(int Nr);

// A term typed in the dialog in its parse form: ',' as '.', the en dash as '-'.
QString Rechenform(const QString& Text);
// The display form of a parse form: e^, the root sign and π of the Symbol font, '·' for
// '*', ',' for '.', and |...| for abs(...).
QString Anzeigeform(const QString& Rechenterm);
// Every abs(...) as |...|.
QString AbsInBetragsstriche(const QString& S);
// The term parses without an error.
bool TermGueltig(const QString& Rechenterm);

class TfrmEingabe : public TForm {
    Q_OBJECT
public:
    static constexpr int AnzZeilen = 5;

    explicit TfrmEingabe(QWidget* parent = nullptr);

    QLabel* pnlSyntax = nullptr;
    std::array<QFrame*, AnzZeilen + 1> pnl{};
    std::array<QCheckBox*, AnzZeilen + 1> chkF{};
    std::array<QLabel*, AnzZeilen + 1> pnlF{};
    std::array<QLabel*, AnzZeilen + 1> imgF{};
    std::array<QLineEdit*, AnzZeilen + 1> edtF{};
    QGroupBox* grpRahmen = nullptr;
    std::array<QLabel*, AnzZeilen + 1> pnlG{};
    std::array<TUpDown*, AnzZeilen + 1> UpDownG{};
    QGroupBox* grpTasten = nullptr;
    std::array<QPushButton*, 9> btn{};  // btn1 "SIN" .. btn8 "ABS"
    QPushButton* btnPI = nullptr;
    TRadioGroup* grpFarben = nullptr;
    TRadioGroup* grpLinien = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnOk = nullptr;

    // Handlers.
    void Change(int n);
    void Enter(int n);
    void FktExit(int n);
    void edtKeyPress(QChar& Key);
    void CheckClick(int n);
    void PanelClick(int n);
    void UpDownClick(int n);
    void grpFarbenClick();
    void grpLinienClick();
    // The function buttons insert "sin()" .. "abs()" with the caret between the brackets,
    // "PI" inserts "pi" with the caret after it.
    void btn1Click();
    void btn2Click();
    void btn3Click();
    void btn4Click();
    void btn5Click();
    void btn6Click();
    void btn7Click();
    void btn8Click();
    void btnPIClick();
    void FunktionEinfuegen(const QString& Text, int Zurueck);
    void btnOkClick();
    void btnAbbrechenClick();

    void FktInit(int n);
    void LinienMusterZeichnen(QLabel* Bild, int n);

    int AktZeile = 1;
    int Einfuegestelle = 0;
    std::array<QString, AnzZeilen + 1> EditAlt;  // parse form of each row at opening

    void reject() override;  // Esc and the title bar's close box: as Abbrechen

protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createComponents();
    void statusZeigen(const QString& Text, TColor Farbe);
    void farbeZeigen(int n);
    void dichteZeigen(int n);
    int zeileVon(const QObject* o) const;

    int auswahlLaenge_ = 0;  // selection of edit AktZeile when it lost the focus
    int altAktFkt_ = 0;
    bool altAktFktAktiv_ = false;
};

extern TfrmEingabe* frmEingabe;
