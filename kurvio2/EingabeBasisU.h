#pragma once
// The common design of the function input dialogs of Kurvio2: eight rows of check box,
// colour panel, line sample and one or two number edits, the groups " Farben " and
// " Linien ", help, Abbrechen and OK. TfrmEingabe1 .. TfrmEingabe3 are this dialog with
// their own TEingabeArt. The number-edit routines below serve the other input dialogs too.
#include <EingabeZeilenU.h>

#include "Color.h"
#include "Form.h"
#include "Messages.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class PaintBox;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// ---- Number edits ----

// A text the learner could have typed that is a number: whole numbers are digits only;
// real numbers an optional leading minus (en dash or '-'), digits and at most one ','
// with at least one digit.
bool ZahlGueltig(const QString& Text, bool Reell);

// A valid number text in its shown form: leading zeros off, a zero value as "0", a ','
// at the front gets its "0", trailing zeros after the ',' off; minus as en dash.
QString ZahlNormieren(const QString& Text);

// The value of a valid number text held as a Single; an empty text is 0.
float ZahlWert(const QString& Text);

// ---- The input dialog ----

// What one input dialog of this design differs in.
struct TEingabeArt {
    QString Caption;
    int ClientWidth = 427;
    QString Ueberschrift;              // heading
    int Spalten = 1;                   // number edits per row: 1, or 2 (k and d)
    QStringList Bereiche;              // allowed range of each column, formula markup
    bool Reell = true;                 // real numbers; else whole numbers
    float Min = -100, Max = 100;       // allowed range of every edit
    bool DoppeltBeimVerlassen = true;  // same text in two rows refused on leaving an edit;
                                       // else the same term in two rows refused at OK
    bool BeendetBeiAbbrechen = true;   // EingabeBeendet false on opening, true on Abbrechen
    int HelpContext = 0;
};

// One row of the dialog.
struct TEingabeZeile {
    QFrame* pnl = nullptr;
    QCheckBox* chk = nullptr;
    QLabel* pnlF = nullptr;                    // colour panel
    QLabel* imgF = nullptr;                    // line sample
    std::array<QLineEdit*, 2> edt{nullptr, nullptr};  // edtFn, or edtFnA (k) and edtFnB (d)
};

class TfrmEingabeBasis : public TForm {
    Q_OBJECT
public:
    static constexpr int AnzZeilen = 8;

    explicit TfrmEingabeBasis(const TEingabeArt& Art, QWidget* parent = nullptr);

    const TEingabeArt& Art() const { return art_; }

    // Components.
    QLabel* pnlUeberschrift = nullptr;
    PaintBox* pnt = nullptr;
    std::array<TEingabeZeile, AnzZeilen + 1> Zeile{};  // 1..8
    TRadioGroup* grpFarben = nullptr;
    TRadioGroup* grpLinien = nullptr;
    QPushButton* btnHlp = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnOk = nullptr;

    // Handlers.
    void pntPaint();
    void Change(int n);
    void edtKeyPress(QLineEdit* Edit, QChar& Key);
    bool EditExit(QLineEdit* Edit);  // false: the text was refused, the focus is back in it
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
    TColor fktFarbe(int n) const;
    void farbenZeigen();
    bool ablehnen(QLineEdit* Edit, MsgKind Kind, const QString& Text);
    bool zahlPruefen(QLineEdit* Edit);
    bool eingabenPruefen();
    bool offeneExitsPruefen();

    TEingabeArt art_;
    bool pruefen_ = false;                  // a leave check is running
    QList<QPointer<QLineEdit>> verlassen_;  // edits left whose leave check is still due

    // Remembered at opening, for Abbrechen and the change test.
    std::uint8_t altAktFkt_ = 0;
    bool altErsteEingabe_ = true;
    std::array<std::array<QString, 2>, AnzZeilen + 1> altText_{};
    std::array<bool, AnzZeilen + 1> altCheck_{};
};
