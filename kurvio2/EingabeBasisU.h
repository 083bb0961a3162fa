#pragma once
// The common design of the function input dialogs of Kurvio2: eight rows of check box,
// colour panel, line sample and one or two number edits, the groups " Farben " and
// " Linien ", help, Abbrechen and OK. TfrmEingabe1 .. TfrmEingabe3 are this dialog with
// their own TEingabeArt. The number-edit routines below serve the other input dialogs too.
#include <EingabeDialogU.h>

#include <QString>
#include <QStringList>

class QLineEdit;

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

class TfrmEingabeBasis : public TfrmEingabeDialog {
    Q_OBJECT
public:
    static constexpr int AnzZeilen = 8;

    explicit TfrmEingabeBasis(const TEingabeArt& Art, QWidget* parent = nullptr);

    const TEingabeArt& Art() const { return art_; }

    // Handlers.
    void pntPaint() override;
    void Change(int n) override;
    void edtKeyPress(QLineEdit* Edit, QChar& Key) override;
    bool EditExit(QLineEdit* Edit) override;  // false: the text was refused, the focus is back in it

    // Routines.
    void FktInit(int n) override;
    QString TermBilden(int n) const override;

protected:
    void FormActivate() override;
    bool eingabenPruefen() override;

private:
    void createComponents();
    bool zahlPruefen(QLineEdit* Edit);

    TEingabeArt art_;
};
