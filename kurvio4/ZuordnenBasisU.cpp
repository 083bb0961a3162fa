/*
 * Builds the frame shared by the matching windows: a fixed client area under a non-native menu
 * bar. The close, picture and help items are wired here; the window itself handles the choice,
 * task and evaluation items. The derived window supplies its counter object Zaehlwerk, a pointer
 * to its count of solved items and its judging states. A run follows a fixed order:
 * DurchgangBeginnen clears that state, Bewerten is called once per attempt, and DurchgangFertig
 * ends the run once every item is solved. Both picture commands grab the whole window between two
 * calls to RahmenNachziehen.
 */
#include "ZuordnenBasisU.h"

#include "Canvas.h"
#include "Global1U.h"
#include "Help.h"
#include "Messages.h"
#include "PaintBox.h"
#include "Pictures.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>

namespace {

// Size of the client area in pixels. The window is made taller by the menu bar's height, so the
// client area itself keeps exactly this size.
constexpr int ClientBreite = 1016;
constexpr int ClientHoehe = 714;

QAction* Punkt(QAction* a, const QString& name)
{
    a->setObjectName(name);
    return a;
}

void Meldung(const char16_t* Zeile1, const char16_t* Zeile2)
{
    ShowMessage(MsgKind::Information, QString::fromUtf16(Zeile1) + QChar(13) + QString::fromUtf16(Zeile2));
}

}  // namespace

TZuordnenBasis::TZuordnenBasis(const QString& Name, int Hilfekontext, const TMenueNamen& Namen, QWidget* parent)
    : TForm(parent)
{
    setObjectName(Name);
    HelpContext = Hilfekontext;
    TFont schrift;
    schrift.Name = QStringLiteral("Arial");
    schrift.PixelHeight = 16;
    schrift.Bold = true;
    setFont(ToQFont(schrift));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(pal);

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    MainMenu->setNativeMenuBar(false);
    MainMenu->setFont(QApplication::font());
    ReleaseOnTrigger(MainMenu);
    SchliessenPunkt = Punkt(MainMenu->addAction(QStringLiteral("Schließen")), Namen.Schliessen);
    Formular = MainMenu->addMenu(QStringLiteral("&Formular"));
    Formular->setObjectName(QStringLiteral("Formular"));
    Zwischenablage = Punkt(Formular->addAction(QStringLiteral("&Zwischenablage")), QStringLiteral("Zwischenablage"));
    Bitmap = Punkt(Formular->addAction(QStringLiteral("&Bitmap (*.JPG)")), QStringLiteral("Bitmap"));
    Drucken = Punkt(Formular->addAction(QStringLiteral("Drucken")), QStringLiteral("Drucken"));
    WahlPunkt = Punkt(MainMenu->addAction(Namen.WahlText), Namen.Wahl);
    Zuordnen = Punkt(MainMenu->addAction(QStringLiteral("&Zuordnen")), QStringLiteral("Zuordnen"));
    // Zuordnen and Gesamtauswertung start disabled, and only DurchgangFertig enables them again.
    Zuordnen->setEnabled(false);
    AuswertungPunkt = Punkt(MainMenu->addAction(QStringLiteral("&Gesamtauswertung")), Namen.Auswertung);
    AuswertungPunkt->setEnabled(false);
    Hilfe = Punkt(MainMenu->addAction(QStringLiteral("&Hilfe")), QStringLiteral("Hilfe"));

    // The height is read from the size hint after all items are added. The client widget therefore
    // starts right below the menu bar, and the window grows by exactly that height.
    const int menueHoehe = MainMenu->sizeHint().height();
    MainMenu->setGeometry(0, 0, ClientBreite, menueHoehe);
    SetClientSize(ClientBreite, ClientHoehe + menueHoehe);
    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    Client->setGeometry(0, menueHoehe, ClientBreite, ClientHoehe);
    SetClientWidget(Client, MainMenu);

    connect(SchliessenPunkt, &QAction::triggered, this, [this] { close(); });
    connect(Zwischenablage, &QAction::triggered, this, [this] { ZwischenablageClick(); });
    connect(Bitmap, &QAction::triggered, this, [this] { BitmapClick(); });
    connect(Drucken, &QAction::triggered, this, [this] { DruckenClick(); });
    connect(Hilfe, &QAction::triggered, this, [this] { HilfeClick(); });
}

void TZuordnenBasis::FormShow()
{
    if (Maximiert)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TZuordnenBasis::ZwischenablageClick()
{
    RahmenNachziehen();
    CopyToClipboard(GrabWindow(this));
    RahmenNachziehen();
}

void TZuordnenBasis::BitmapClick()
{
    RahmenNachziehen();
    const QImage bild = GrabWindow(this);
    RahmenNachziehen();
    SavePicture(this, bild);
    // NachBitmap runs after SavePicture returns, whatever the learner chose in the file dialog.
    // Here it does nothing unless the window overrides it.
    NachBitmap();
}

void TZuordnenBasis::HilfeClick()
{
    ApplicationHelp(HelpContext);
}

void TZuordnenBasis::keyPressEvent(QKeyEvent* event)
{
    // F1 goes to the base form. Every other key goes to FormKeyDown and is accepted, so it does
    // not travel on to the parent.
    if (event->key() == Qt::Key_F1) {
        TForm::keyPressEvent(event);
        return;
    }
    FormKeyDown(event->key());
    event->accept();
}

void TZuordnenBasis::mousePressEvent(QMouseEvent* event)
{
    // Every button press is passed on and accepted.
    MouseDownVok(event->button());
    event->accept();
}

QPixmap TZuordnenBasis::MarkenBild(bool Haken)
{
    QPixmap p(30, 30);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Pen of 4 pixels with round caps and joins. Because the background is transparent, only the
    // strokes show over the box beneath the label.
    g.setPen(QPen(Haken ? QColor(0, 153, 0) : QColor(204, 0, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (Haken) {
        g.drawPolyline(QVector<QPointF>{{5, 16}, {12, 24}, {25, 6}});
    } else {
        g.drawLine(QPointF(7, 7), QPointF(23, 23));
        g.drawLine(QPointF(23, 7), QPointF(7, 23));
    }
    return p;
}

void TZuordnenBasis::MeldungGeloest()
{
    Meldung(u"Die Lösung wird bereits angezeigt !", u"Ein weiteres Zuordnen ist nicht möglich !!!");
}

void TZuordnenBasis::MeldungRichtig()
{
    Meldung(u"Richtig zugeordnet !", u"Bravo !!!");
}

void TZuordnenBasis::MeldungFalsch(int Fehler)
{
    static const char16_t* const Zweite[3] = {u"Überlege genau !!!", u"Konzentriere dich auf den nächsten Versuch !!!",
                                              u"Ich zeige dir nun die richtige Lösung !!!"};
    // The clamp keeps the index in 0..2 for any Fehler. For example, Fehler 2 picks the second
    // text, while 0 or below shows the first and 4 or more shows the third.
    Meldung(u"Falsch zugeordnet !", Zweite[std::clamp(Fehler, 1, 3) - 1]);
}

void TZuordnenBasis::MausZuleiten(PaintBox* p, std::function<void()> Links)
{
    // This replaces any OnMouseDown handler that p had before. Links is moved into the lambda. A
    // left press runs Links first, then every press reaches MouseDownVok.
    p->OnMouseDown = [this, Links = std::move(Links)](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
        if (b == Qt::LeftButton && Links)
            Links();
        MouseDownVok(b);
    };
}

QLabel* TZuordnenBasis::Marke(QWidget* Eltern, const QString& Name, int X, int Y, const QPixmap& Bild)
{
    auto* l = new QLabel(Eltern);
    l->setObjectName(Name);
    l->setGeometry(X, Y, 30, 30);
    l->setPixmap(Bild);
    l->hide();
    return l;
}

void TZuordnenBasis::BoxRahmen(PaintBox* p, int Abzug, TColor Farbe)
{
    // Example: a box 200 pixels wide with Abzug 4 gets a frame 196 wide starting at x = 2. The pen
    // width is set back to 1 afterwards, so later drawing on this canvas uses width 1.
    Global1U::RahmenZeichnen(p->GetCanvas(), 2, 2, p->width() - Abzug, p->height() - Abzug, Farbe);
    p->GetCanvas()->Pen.Width = 1;
}

void TZuordnenBasis::Zuruecksetzen()
{
    WahlPunkt->setEnabled(true);
    Zuordnen->setEnabled(false);
    AuswertungPunkt->setEnabled(false);
    Zaehlwerk->Zuruecksetzen();
    MarkenVerbergen();
}

void TZuordnenBasis::MarkenVerbergen()
{
    // Every entry of Pruefstatus is dereferenced, so each must point to a live state. Mark slots
    // left null are skipped.
    for (const TPruefStatus* S : Pruefstatus)
        for (QLabel* m : S->Marken)
            if (m)
                m->hide();
}

// All three items stay locked while the run lasts. Geloeste must already point to the window's
// counter. NeuerDurchgang counts the run, so the first run after a reset gives Durchgaenge() = 1.
void TZuordnenBasis::DurchgangBeginnen()
{
    AuswertungPunkt->setEnabled(false);
    WahlPunkt->setEnabled(false);
    Zuordnen->setEnabled(false);
    *Geloeste = 0;
    Zaehlwerk->NeuerDurchgang();
    for (TPruefStatus* S : Pruefstatus) {
        S->Geloest = false;
        S->Fehler = 0;
    }
    MarkenVerbergen();
}

// A hit shows Marken[0] and finishes the item at once. Misses show Marken[1], then [2], then [3],
// and the third miss also finishes the item. Example: a miss with Fehler 1 returns true only after
// two further misses. The item's Geloest flag is not checked here, so callers must pass only open
// items.
bool TZuordnenBasis::Bewerten(TPruefStatus& S, bool Treffer)
{
    if (Treffer) {
        MeldungRichtig();
        S.Marken[0]->show();
        S.Geloest = true;
        ++*Geloeste;
        Zaehlwerk->Versuch(true);
        return true;
    }
    ++S.Fehler;
    Zaehlwerk->Versuch(false);
    // Keeps the mark index within 1..3 of Marken even if Fehler has already passed 3.
    const int n = std::clamp(int(S.Fehler), 1, 3);
    MeldungFalsch(n);
    S.Marken[n]->show();
    if (S.Fehler < 3)
        return false;
    S.Geloest = true;
    ++*Geloeste;
    return true;
}

bool TZuordnenBasis::DurchgangFertig(int Anzahl, QDialog* Ergebnis)
{
    // Only exact equality ends the run. exec blocks until the result dialog is closed, and only
    // then are the menu items enabled.
    if (*Geloeste != Anzahl)
        return false;
    if (Ergebnis)
        Ergebnis->exec();
    WahlPunkt->setEnabled(true);
    Zuordnen->setEnabled(true);
    // The evaluation is offered from the second run on. After Zuruecksetzen the run count is 0
    // again.
    if (Zaehlwerk->Durchgaenge() > 1)
        AuswertungPunkt->setEnabled(true);
    return true;
}
