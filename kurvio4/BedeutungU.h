#pragma once
// "Bedeutung der Formel": the name of the formula in play and its reading in words, the
// bracketed quotients of the reading set as stacked fractions.
// Word markup: '^' raises the next character or a group "^(...)", '!' lowers the next
// character, '#' takes it from the Symbol font (a, e, m, p, r), '|' turns the rest black;
// "(num/den)" is a fraction.
#include "Color.h"
#include "Form.h"

#include <QString>

class Canvas;
class PaintBox;
class QLabel;
class QPushButton;

namespace BedeutungU {

// Splits at the first '/'; without one, Zaehler is empty and Nenner the whole text.
void BruchTeilen(const QString& Text, QString& Zaehler, QString& Nenner);
// Width of a text as WortZeichnen advances; whether it holds a '^', and an index.
void WortBreite(Canvas* C, const QString& Text, int Groesse, int& Breite, bool& MitHochzahl, bool& MitIndex);
// Width of a fraction "num/den": the wider part + 2.
void WortBruchBreite(Canvas* C, const QString& Text, int Groesse, int& Breite);
// A text with its top at Y, Arial bold, Groesse points.
void WortZeichnen(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, int Groesse);
// A fraction "num/den" whose bar lies on row Y.
void WortBruchSchreiben(Canvas* C, int X, int Y, TColor FarbeOben, TColor FarbeUnten, const QString& Text,
                        int Groesse);
// A word formula, its bracketed parts as fractions; Y is the top of the first line.
// Returns the x where the formula ends; with Zeichnen false it only measures.
int WortformelSchreiben(Canvas* C, int X, int Y, TColor Farbe, const QString& Text, int Groesse,
                        bool Zeichnen = true);

}  // namespace BedeutungU

class TfrmBedeutung : public TForm {
    Q_OBJECT
public:
    explicit TfrmBedeutung(QWidget* parent = nullptr);

    QLabel* pnlFormel = nullptr;
    PaintBox* pntFormel = nullptr;
    QPushButton* btnOk = nullptr;

    void btnOkClick();

protected:
    // Takes name and word formula of the formula in play and draws them.
    void FormActivate() override;

private:
    void createComponents();
    void pntFormelPaint();

    QString wortformel_;
};

extern TfrmBedeutung* frmBedeutung;
