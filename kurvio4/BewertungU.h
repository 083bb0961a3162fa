#pragma once
// The result and evaluation dialogs of both halves, one design each: the result of a task
// set with counts, percentages and a verdict, and the evaluation of all task sets since
// the exercise window opened with two animated bars. Each half's dialog reads its own
// counters through TZaehler.
#include "Color.h"
#include "Form.h"

#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

struct TZaehler {
    int Richtig = 0, Falsch = 0, Versuche = 0;
    int GesamtRichtig = 0, GesamtFalsch = 0, GesamtVersuche = 0, Durchgaenge = 0;
};

// A vertical bar gauge: the filled share grows from the bottom, the percentage in the
// middle.
class TGauge : public QWidget {
    Q_OBJECT
public:
    explicit TGauge(const QString& name, TColor ForeColor, int Progress, QWidget* parent);
    int Progress() const { return progress_; }
    // Sets the progress (0..100) and shows it at once.
    void SetProgress(int value);
    TColor ForeColor;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int progress_;
};

// pR as the result shows it: 2 decimals, 5 significant digits ("83,33").
QString ProzentText(float p);
// The verdict for a share of right answers in percent.
QString Urteil(float pR);

class TfrmErgebnisBasis : public TForm {
    Q_OBJECT
public:
    // MitFormel: the second half's button "Bedeutung der Formel".
    TfrmErgebnisBasis(const QString& name, std::function<TZaehler()> Zaehler, bool MitFormel,
                      QWidget* parent = nullptr);

    QGroupBox* grpVersuche = nullptr;
    QLabel* pnlVersuche = nullptr;
    QGroupBox* grpRichtig = nullptr;
    QLabel* pnlAnzRichtig = nullptr;
    QLabel* pnlProzentRichtig = nullptr;
    QGroupBox* grpFalsch = nullptr;
    QLabel* pnlAnzFalsch = nullptr;
    QLabel* pnlProzentFalsch = nullptr;
    QLabel* pnlMeldung = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnFormel = nullptr;

protected:
    void FormActivate() override;

private:
    std::function<TZaehler()> zaehler_;
};

class TfrmAuswertungBasis : public TForm {
    Q_OBJECT
public:
    TfrmAuswertungBasis(const QString& name, std::function<TZaehler()> Zaehler, QWidget* parent = nullptr);

    QLabel* pnlAnzahl = nullptr;
    QLabel* lblRichtig = nullptr;
    QLabel* lblFalsch = nullptr;
    TGauge* gauRichtig = nullptr;
    TGauge* gauFalsch = nullptr;
    QLabel* pnlRichtig = nullptr;
    QLabel* pnlFalsch = nullptr;
    QPushButton* btnOk = nullptr;

    // Runs the bars up to the share of right answers, 100 ms a step (paced by Pause).
    void Animieren();

protected:
    void FormActivate() override;

private:
    std::function<TZaehler()> zaehler_;
    int ziel_ = 0;
    bool laeuft_ = false;
};
