#pragma once
// The body the function input dialogs share: rows of check box, colour panel, line sample
// and number edits, the groups " Farben " and " Linien ", help, Abbrechen and OK. A
// program's dialog makes the components, then calls verbinden(); it brings what its
// dialogs differ in: the range box, the key filter, the leave check of an edit, the check
// at OK, the terms, taking over a row and how opening sets the rows.
#include <EingabeZeilenU.h>

#include "Color.h"
#include "Form.h"
#include "Messages.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

class PaintBox;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// One row of the dialog; the edits a dialog does not use stay null.
struct TEingabeZeile {
    QFrame* pnl = nullptr;
    QCheckBox* chk = nullptr;
    QLabel* pnlF = nullptr;  // colour panel
    QLabel* imgF = nullptr;  // line sample
    std::array<QLineEdit*, 3> edt{nullptr, nullptr, nullptr};
};

class TfrmEingabeDialog : public TForm {
    Q_OBJECT
public:
    static constexpr int MaxZeilen = 8;

    // Components.
    QLabel* pnlUeberschrift = nullptr;
    PaintBox* pnt = nullptr;
    std::array<TEingabeZeile, MaxZeilen + 1> Zeile{};  // 1..rows
    TRadioGroup* grpFarben = nullptr;
    TRadioGroup* grpLinien = nullptr;
    QPushButton* btnHlp = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnOk = nullptr;

    // Handlers.
    virtual void pntPaint() = 0;
    virtual void Change(int n) = 0;
    virtual void edtKeyPress(QLineEdit* Edit, QChar& Key) = 0;
    virtual bool EditExit(QLineEdit* Edit) = 0;  // false: the text was refused, the focus is back in an edit
    void CheckClick(int n);
    void PanelClick(int n);
    void grpFarbenClick();
    void grpLinienClick();
    void btnOkClick();
    // Back to the state at opening: current function, first-input state, texts and checks.
    virtual void btnAbbrechenClick();

    // Routines.
    bool FktExistiert(int n) const;  // another row's first edit holds the same text
    std::uint8_t NaechsteAktiveFkt(std::uint8_t Nr) const;
    void LinienMusterZeichnen(QLabel* Bild, int n);
    virtual void FktInit(int n) = 0;
    virtual QString TermBilden(int n) const = 0;

    void reject() override;  // Esc and the title bar's close box: as Abbrechen

protected:
    // BeendetBeiAbbrechen: EingabeBeendet is false from opening and true again on Abbrechen.
    TfrmEingabeDialog(int Zeilen, QWidget* parent, bool BeendetBeiAbbrechen = true);

    // Making the components: the red heading, row n (its frame in the dialog; check box,
    // colour panel and line sample by their top left corner in the frame; no edits) and
    // the two groups, " Farben " and " Linien " on their first item.
    void ueberschriftAnlegen(const QString& Text, const QRect& Rahmen);
    void zeileAnlegen(int n, const QRect& Rahmen, const QPoint& Haken, const QPoint& Farbe, const QPoint& Muster);
    void gruppenAnlegen(const QRect& Farben, const QRect& Linien);
    // Connects the components' handlers; after the components are made.
    void verbinden();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every checked row before anything is applied at OK.
    virtual bool eingabenPruefen() = 0;
    // The start of every opening: no leave check due, Caps Lock off, the input unfinished
    // and the current function and first-input state remembered for Abbrechen.
    void oeffnen();

    int zeileVon(const QLineEdit* Edit) const;
    bool zeileLeer(int n) const;
    QString nameX() const;
    TColor fktFarbe(int n) const;
    void farbenZeigen();
    void zeilenSetzen(int n, const std::array<QString, 3>& Texte, bool Haken);
    bool ablehnen(QLineEdit* Edit, MsgKind Kind, const QString& Text);
    bool offeneExitsPruefen();

    bool pruefen_ = false;                  // a leave check is running
    QList<QPointer<QLineEdit>> verlassen_;  // edits left whose leave check is still due

    // Remembered at opening, for Abbrechen and the change test.
    std::uint8_t altAktFkt_ = 0;
    bool altErsteEingabe_ = true;
    std::array<std::array<QString, 3>, MaxZeilen + 1> altText_{};
    std::array<bool, MaxZeilen + 1> altCheck_{};

private:
    int zeilen_;
    bool beendetBeiAbbrechen_;
};
