/*
 * Builds the result and evaluation dialogs, which read their counters through a TZaehler callback
 * on each activation, and the vertical TGauge bars they use. TfrmErgebnisBasis shows one set's
 * attempts, hits and misses with percentages and a verdict. TfrmAuswertungBasis shows the totals
 * and, once visible, moves the two gauges one percent at a time from 0 and 100 to the hit rate.
 * The helpers make sunken panels, centred labels, group boxes and the shared dialog font.
 */
#include "BewertungU.h"

#include "Canvas.h"
#include "Numbers.h"
#include "Pause.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

QLabel* Panel(QWidget* parent, const QString& name, int x, int y, int w, int h, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, h);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel* Beschriftung(QWidget* parent, const QString& text, int x, int y, int w)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 18);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QGroupBox* Gruppe(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setGeometry(x, y, w, h);
    return g;
}

// Arial 10 bold on the button-face colour, shared by both dialog kinds.
void DialogSchrift(QWidget* w)
{
    TFont f;
    f.Name = QStringLiteral("Arial");
    f.SetSize(10);
    f.Bold = true;
    w->setFont(ToQFont(f));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(clBtnFace));
    w->setPalette(pal);
}

// A share in percent; 0 when nothing was judged.
float Anteil(int Teil, int Ganzes)
{
    // For example, 3 of 4 gives 75; with no attempts it gives 0 instead of dividing by zero.
    return Ganzes == 0 ? 0.0f : float(Teil) / float(Ganzes) * 100.0f;
}

}  // namespace

// ---------------------------------------------------------------------------------------

TGauge::TGauge(const QString& name, TColor ForeColor, int Progress, QWidget* parent)
    : QWidget(parent), ForeColor(ForeColor), progress_(Progress)
{
    setObjectName(name);
}

void TGauge::SetProgress(int value)
{
    // A value outside 0..100 is clamped, so 120 shows 100%. repaint draws at once rather than
    // waiting for the event loop.
    progress_ = std::clamp(value, 0, 100);
    repaint();
}

void TGauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Qt::white);
    // The bar fills from the bottom inside the 1-pixel frame: a height of 261 at 50% gives
    // 259·50/100 = 129 pixels.
    const int h = (r.height() - 2) * progress_ / 100;
    p.fillRect(QRect(1, r.height() - 1 - h, r.width() - 2, h), ToQColor(ForeColor));
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.drawText(r, Qt::AlignCenter, QString::number(progress_) + u'%');
}

QString ProzentText(float p)
{
    return FloatToStrF(p, 5, 2);
}

QString Urteil(float pR)
{
    // The bands are by percent correct, with inclusive upper bounds: exactly 50 still gets the
    // first verdict, and anything above 95 gets the top one.
    if (pR <= 50)
        return QStringLiteral("Du musst noch üben !");
    if (pR <= 70)
        return QStringLiteral("Könnte noch besser sein !");
    if (pR <= 85)
        return QStringLiteral("Schon recht gut !");
    if (pR <= 95)
        return QStringLiteral("Noch nicht perfekt !");
    return QStringLiteral("Einfach super !");
}

// ---------------------------------------------------------------------------------------

TfrmErgebnisBasis::TfrmErgebnisBasis(const QString& name, std::function<TZaehler()> Zaehler, bool MitFormel,
                                     QWidget* parent)
    : TForm(parent), zaehler_(std::move(Zaehler))
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Ergebnis"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    DialogSchrift(this);
    SetClientSize(512, 303);

    grpVersuche = Gruppe(this, QStringLiteral("grpVersuche"), QStringLiteral(" Versuche "), 11, 8, 120, 110);
    pnlVersuche = Panel(grpVersuche, QStringLiteral("pnlVersuche"), 16, 50, 88, 36);
    grpRichtig = Gruppe(this, QStringLiteral("grpRichtig"), QStringLiteral(" Richtig "), 141, 8, 175, 110);
    Beschriftung(grpRichtig, QStringLiteral("Anzahl"), 8, 26, 76);
    Beschriftung(grpRichtig, QStringLiteral("Prozent"), 90, 26, 76);
    pnlAnzRichtig = Panel(grpRichtig, QStringLiteral("pnlAnzRichtig"), 8, 50, 76, 36);
    pnlProzentRichtig = Panel(grpRichtig, QStringLiteral("pnlProzentRichtig"), 90, 50, 76, 36);
    grpFalsch = Gruppe(this, QStringLiteral("grpFalsch"), QStringLiteral(" Falsch "), 326, 8, 175, 110);
    Beschriftung(grpFalsch, QStringLiteral("Anzahl"), 8, 26, 76);
    Beschriftung(grpFalsch, QStringLiteral("Prozent"), 90, 26, 76);
    pnlAnzFalsch = Panel(grpFalsch, QStringLiteral("pnlAnzFalsch"), 8, 50, 76, 36);
    pnlProzentFalsch = Panel(grpFalsch, QStringLiteral("pnlProzentFalsch"), 90, 50, 76, 36);

    pnlMeldung = Panel(this, QStringLiteral("pnlMeldung"), 11, 132, 490, 49);
    QFont gross = font();
    gross.setPixelSize(20);
    pnlMeldung->setFont(gross);

    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 206, 258, 100, 33);
    // OK closes the dialog with mrOk.
    SetButtonResult(btnOk, mrOk);
    // Only with MitFormel is there a "Bedeutung der Formel" button; FormActivate enables it only
    // when it exists.
    if (MitFormel)
    {
        btnFormel = new QPushButton(QStringLiteral("Bedeutung der Formel"), this);
        btnFormel->setObjectName(QStringLiteral("btnFormel"));
        btnFormel->setGeometry(156, 205, 200, 33);
    }
}

void TfrmErgebnisBasis::FormActivate()
{
    // The counters are fetched afresh on each activation, so the dialog shows the state at the
    // moment it opens.
    const TZaehler z = zaehler_();
    pnlVersuche->setText(IntToStr(z.Versuche));
    pnlAnzRichtig->setText(IntToStr(z.Richtig));
    pnlAnzFalsch->setText(IntToStr(z.Falsch));
    // Both percentages are of Versuche. For example, 7 right out of 8 gives 87.5 and the verdict
    // "Noch nicht perfekt !".
    const float pR = Anteil(z.Richtig, z.Versuche);
    const float pF = Anteil(z.Falsch, z.Versuche);
    pnlProzentRichtig->setText(ProzentText(pR));
    pnlProzentFalsch->setText(ProzentText(pF));
    pnlMeldung->setText(Urteil(pR));
    if (btnFormel)
        btnFormel->setEnabled(true);
}

// ---------------------------------------------------------------------------------------

TfrmAuswertungBasis::TfrmAuswertungBasis(const QString& name, std::function<TZaehler()> Zaehler, QWidget* parent)
    : TForm(parent), zaehler_(std::move(Zaehler))
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Auswertung"));
    // The title bar has no system buttons, so OK is the way to leave the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    DialogSchrift(this);
    SetClientSize(457, 421);

    pnlAnzahl = Panel(this, QStringLiteral("pnlAnzahl"), 0, 0, 457, 41);
    pnlAnzahl->setFrameStyle(QFrame::Panel | QFrame::Raised);
    lblRichtig = Beschriftung(this, QStringLiteral("Richtig"), 100, 56, 91);
    lblRichtig->setObjectName(QStringLiteral("lblRichtig"));
    lblFalsch = Beschriftung(this, QStringLiteral("Falsch"), 266, 56, 91);
    lblFalsch->setObjectName(QStringLiteral("lblFalsch"));
    gauRichtig = new TGauge(QStringLiteral("gauRichtig"), RGB(102, 0, 255), 0, this);
    gauRichtig->setGeometry(120, 78, 51, 261);
    // The miss gauge starts full and the hit gauge empty, which matches step 0 of the animation.
    gauFalsch = new TGauge(QStringLiteral("gauFalsch"), RGB(255, 0, 102), 100, this);
    gauFalsch->setGeometry(286, 78, 51, 261);
    // These panels show "0 / 0" until FormActivate writes the totals.
    pnlRichtig = Panel(this, QStringLiteral("pnlRichtig"), 90, 346, 111, 26, QStringLiteral("0 / 0"));
    pnlFalsch = Panel(this, QStringLiteral("pnlFalsch"), 256, 346, 111, 26, QStringLiteral("0 / 0"));
    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 178, 382, 100, 33);
    SetButtonResult(btnOk, mrOk);
}

void TfrmAuswertungBasis::FormActivate()
{
    const TZaehler z = zaehler_();
    pnlAnzahl->setText(QStringLiteral("Es wurden insgesamt ") + IntToStr(z.Durchgaenge) +
                       QStringLiteral(" Durchgänge durchgeführt"));
    pnlRichtig->setText(IntToStr(z.GesamtRichtig) + QStringLiteral(" / ") + IntToStr(z.GesamtVersuche));
    pnlFalsch->setText(IntToStr(z.GesamtFalsch) + QStringLiteral(" / ") + IntToStr(z.GesamtVersuche));
    // The hit rate is rounded to a whole percent: 2 of 3 gives 66.67, stored as 67. With no
    // attempts it is 0, so the bars stay at 0 and 100.
    ziel_ = z.GesamtVersuche == 0 ? 0 : int(Round((long double)z.GesamtRichtig / z.GesamtVersuche * 100));
    // The bars run once the dialog is on the screen.
    QTimer::singleShot(0, this, [this] { Animieren(); });
}

void TfrmAuswertungBasis::Animieren()
{
    // laeuft_ keeps a second activation during the blocking loop from starting a nested run, and a
    // dialog that is hidden again is not animated.
    if (laeuft_ || !isVisible())
        return;
    laeuft_ = true;
    // On the screen with its texts before the first step, however long the window system
    // takes to show it.
    WarteBisSichtbar(this);
    repaint();
    // Runs ziel_ + 1 steps with Pause(100) after each, 68 steps for a 67% rate; the two bars
    // always add up to 100.
    for (int i = 0; i <= ziel_; ++i) {
        gauRichtig->SetProgress(i);
        gauFalsch->SetProgress(100 - i);
        Pause(100);
    }
    laeuft_ = false;
}
