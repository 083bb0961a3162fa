#include "Global1U.h"

#include "Messages.h"

#include <QApplication>
#include <QPainter>
#include <QPoint>
#include <QVector>
#include <algorithm>

bool Maximiert = false;
float SchriftFaktor = 1.0f;

namespace Global1U {

int YMin = 0, YMax = 0, Y0 = 0, EinheitY = 0, PixelY = 0;
std::array<float, 211> XWerte{};
bool ErsteEingabe = true;
bool AufgabeGestellt = false;
std::uint16_t Richtig = 0, Falsch = 0, Versuche = 0;
std::uint16_t GesamtRichtig = 0, GesamtFalsch = 0, GesamtVersuche = 0;
std::uint16_t Durchgaenge = 0;

void GlobalInit()
{
    ErsteEingabe = true;
    AufgabeGestellt = false;
}

void RahmenZeichnen(Canvas* C, int X, int Y, int Breite, int Hoehe, TColor Farbe)
{
    C->Pen.Color = Farbe;
    C->Pen.Width = 2;
    C->Polyline({QPoint(X, Y), QPoint(X + Breite, Y), QPoint(X + Breite, Y + Hoehe), QPoint(X, Y + Hoehe),
                 QPoint(X, Y - 1)});
}

QString EinsenEntfernen(const QString& Term)
{
    static const QString eins = QStringLiteral("1\u00B7");
    QString t = Term;
    for (qsizetype p = t.indexOf(eins); p >= 0; p = t.indexOf(eins))
        t.remove(p, 2);
    return t;
}

bool Verbindbar(char LageVorher, char LageJetzt)
{
    if (LageVorher == 'N')
        return LageJetzt == 'N' || LageJetzt == 'U' || LageJetzt == 'O';
    return (LageVorher == 'U' || LageVorher == 'O') && LageJetzt == 'N';
}

QPixmap MarkenBild(bool Haken)
{
    QPixmap p(30, 30);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Haken ? QColor(0, 153, 0) : QColor(204, 0, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (Haken) {
        g.drawPolyline(QVector<QPointF>{{5, 16}, {12, 24}, {25, 6}});
    } else {
        g.drawLine(QPointF(7, 7), QPointF(23, 23));
        g.drawLine(QPointF(23, 7), QPointF(7, 23));
    }
    return p;
}

namespace {

void Meldung(const char16_t* Zeile1, const char16_t* Zeile2)
{
    ShowMessage(MsgKind::Information, QString::fromUtf16(Zeile1) + QChar(13) + QString::fromUtf16(Zeile2));
}

}  // namespace

void MeldungGeloest()
{
    Meldung(u"Die Lösung wird bereits angezeigt !", u"Ein weiteres Zuordnen ist nicht möglich !!!");
}

void MeldungRichtig()
{
    Meldung(u"Richtig zugeordnet !", u"Bravo !!!");
}

void MeldungFalsch(int Fehler)
{
    static const char16_t* const Zweite[3] = {u"Überlege genau !!!", u"Konzentriere dich auf den nächsten Versuch !!!",
                                              u"Ich zeige dir nun die richtige Lösung !!!"};
    Meldung(u"Falsch zugeordnet !", Zweite[std::clamp(Fehler, 1, 3) - 1]);
}

QMenuBar* MenueLeisteAnlegen(QWidget* Fenster)
{
    auto* m = new QMenuBar(Fenster);
    m->setObjectName(QStringLiteral("MainMenu"));
    m->setNativeMenuBar(false);
    m->setFont(QApplication::font());
    return m;
}

QWidget* ArbeitsflaecheAnlegen(TForm* Fenster, QMenuBar* Menue, int Breite, int Hoehe)
{
    TFont schrift;
    schrift.Name = QStringLiteral("Arial");
    schrift.PixelHeight = 16;
    schrift.Bold = true;
    Fenster->setFont(ToQFont(schrift));
    QPalette pal = Fenster->palette();
    pal.setColor(QPalette::Window, ToQColor(clBtnFace));
    Fenster->setPalette(pal);

    const int menueHoehe = Menue->sizeHint().height();
    Menue->setGeometry(0, 0, Breite, menueHoehe);
    Fenster->SetClientSize(Breite, Hoehe + menueHoehe);
    auto* client = new QWidget(Fenster);
    client->setObjectName(QStringLiteral("Client"));
    client->setGeometry(0, menueHoehe, Breite, Hoehe);
    return client;
}

QAction* Menuepunkt(QAction* Punkt, const QString& Name)
{
    Punkt->setObjectName(Name);
    return Punkt;
}

}  // namespace Global1U
