#include "TermeU.h"

#include "EingabeU.h"
#include "ErgaenzungU.h"
#include "FontU.h"
#include "GlobalU.h"
#include "OCursorU.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "VokParser.h"

#include "Messages.h"
#include "Numbers.h"
#include "PaintBox.h"
#include "StatusBar.h"
#include "Text.h"

#include <QLabel>
#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

TfrmTerme* frmTerme = nullptr;

namespace {

// Qt's fill routines (an image fill, text, wide lines) can leave the upper halves of the
// AVX registers in use. Until they are cleared, SSE instructions wait on them, which makes
// the sampling and drawing loops two to three times slower on some processors. Clearing
// them is one instruction.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx"))) void AvxObenLeeren()
{
    _mm256_zeroupper();
}

void VektorregisterFreigeben()
{
    if (__builtin_cpu_supports("avx"))
        AvxObenLeeren();
}
#else
void VektorregisterFreigeben() {}
#endif

TStatusKarte TermeKarte()
{
    TStatusKarte k;
    k.ErsteFkt = 0;
    k.Cursor = TfrmTerme::PanelCursor;
    k.Schritt = TfrmTerme::PanelSchritt;
    k.Punkt = TfrmTerme::PanelPunkt;
    k.Fix = TfrmTerme::PanelFix;
    k.Ordner = TfrmTerme::PanelOrdner;
    k.OrdnerAn = TfrmTerme::PanelOrdnerAn;
    k.Richtung = TfrmTerme::PanelRichtung;
    k.Ergaenzen = TfrmTerme::PanelErgaenzen;
    k.Breiten = {25, 25, 25, 25, 25, 80, 50, 80, 50, 80, 50, 100, 100, 50};
    k.Felder = {
        {2, 23, 0},
        {27, 48, 1},
        {52, 73, 2},
        {77, 98, 3},
        {102, 123, 4},
        {207, 253, TfrmTerme::PanelSchritt},
        {337, 383, TfrmTerme::PanelFix},
        {467, 513, TfrmTerme::PanelOrdnerAn},
        {517, 613, TfrmTerme::PanelRichtung},
        {617, 713, TfrmTerme::PanelErgaenzen},
    };
    return k;
}

// Box column of sample J at density K: round(J / K) + 20, halves to the even column.
int Spalte20(int J, int K)
{
    const int q = J / K;
    const int r2 = 2 * (J % K);
    const int s = r2 < K ? q : r2 > K ? q + 1 : q + (q & 1);
    return s + 20;
}

// Plot row round(Y0 - Y / EinheitY · PixelY) in extended precision, halves to the even
// row, for a value inside the range. Double precision decides unless the row lies next to
// a half, where only the extended value can.
struct TZeilenRechner {
    long double Y0, Einheit, Pixel;
    double Y0d = double(Y0), Faktor = double(Pixel / Einheit);

    int operator()(double Y) const
    {
        const double w = Y0d - Y * Faktor + 0.5;
        int n = int(w);
        if (w < n)
            --n;
        const double rest = w - n;
        if (rest > 1e-6 && rest < 1 - 1e-6)
            return n;
        return int(std::llrint(Y0 - Y / Einheit * Pixel));
    }
};

// TfrmTerme::Verbindbar, here where the graph loop can inline it.
inline bool Verbunden(char LageA, char LageB)
{
    if (LageA == 'N')
        return LageB == 'N' || LageB == 'O' || LageB == 'U';
    return LageB == 'N' && (LageA == 'O' || LageA == 'U');
}

// Box row of a sample on the graph: the top or bottom edge outside the range.
int Zeile20(const TFktPunkt& P)
{
    switch (P.Lage) {
    case 'O': return 20;
    case 'U': return 620;
    default: return P.PixelY + 20;
    }
}

// Hands MoveTo and LineTo on to a canvas with the same pixels, pen position and dot phase
// in far fewer calls: a line of no length and a move that the next move replaces are left
// out, and with a pen of width 1, lines that go on up or down the same column in the same
// direction become one (each line leaves its end pixel, so their pixels join without gap
// or overlap). Wider pens draw through QPainter with round ends; their lines stay apart.
class TLinienZug {
public:
    explicit TLinienZug(Canvas* C) : c_(C), senkrechtVerbinden_(C->Pen.Width <= 1), stift_(C->PenPos()) {}
    ~TLinienZug() { Ausgeben(); }

    void MoveTo(int X, int Y)
    {
        if (offen_ == Offen::Linie)
            Ausgeben();
        offen_ = Offen::Bewegung;
        stift_ = QPoint(X, Y);
    }

    void LineTo(int X, int Y)
    {
        const QPoint p(X, Y);
        if (p == stift_)
            return;
        if (offen_ == Offen::Linie && senkrechtVerbinden_ && X == stift_.x() && X == anfang_.x() &&
            (Y > stift_.y()) == (stift_.y() > anfang_.y())) {
            stift_ = p;
            return;
        }
        Ausgeben();
        offen_ = Offen::Linie;
        anfang_ = stift_;
        stift_ = p;
    }

private:
    enum class Offen { Nichts, Bewegung, Linie };

    void Ausgeben()
    {
        if (offen_ == Offen::Linie)
            c_->LineTo(stift_.x(), stift_.y());
        else if (offen_ == Offen::Bewegung)
            c_->MoveTo(stift_.x(), stift_.y());
        offen_ = Offen::Nichts;
    }

    Canvas* c_;
    bool senkrechtVerbinden_;
    QPoint stift_;   // where the pen is once everything open is drawn
    QPoint anfang_;  // start of the open line
    Offen offen_ = Offen::Nichts;
};

}  // namespace

TfrmTerme::TfrmTerme(QWidget* parent) : TfrmUebung(TermeKarte(), parent)
{
    setObjectName(QStringLiteral("frmTerme"));
    setWindowTitle(QString());
    HelpContext = 100;
    FktPanelsBenennen = true;
    MarkenBleiben = true;
    BezNachKoordinaten = true;
    FixGrenzeText = QStringLiteral("Es können pro Funktion nicht mehr als 20 Punkte fixiert werden!");

    // The argument list of this program, set before the list is created.
    TErgVariante& v = ErgVariante;
    v.MaxZeilen = 30;
    v.ZuvielText = QStringLiteral("Es werden nur 30 Argumente ausgegeben, obwohl mehr existieren!");
    v.ZuvielArt = MsgKind::Information;
    v.Breite = 292;
    v.Hoehe = 246;
    v.FetteSchrift = true;
    v.Richtung = TErgRichtung::NachLage;
    v.TextGleich = true;
    v.EndeNachProben = true;
    v.UndefiniertText = QStringLiteral("Es existieren keine weiteren Argumente zum gegebenen Funktionswert!");
}

// ---------------------------------------------------------------------------------------
// Opening and closing

void TfrmTerme::FormActivate()
{
    StaendeVerwerfen();
    ErgAnzeige = false;
    TfrmUebung::FormActivate();
    // Where the argument list of "Ergänzen" finds the window.
    FormRahmenMerken(this);
}

void TfrmTerme::FormDeactivate()
{
    TfrmUebung::FormDeactivate();
    StaendeVerwerfen();
    XWerte.clear();
}

void TfrmTerme::ModusEinrichten()
{
    KoordSys = new TKoordSys('M', 'P', 300, 300, 40, 40, 1.0f, 1.0f, u'x', u'y', QString(), QString());
    HelpContext = 100;
}

void TfrmTerme::FunktionenAnlegen()
{
    StaendeVerwerfen();
    for (int i = 1; i <= MaxFkt; ++i)
        Fkt[i] = new TFkt(Farben[i], 1, false, false);
}

void TfrmTerme::StaendeVerwerfen()
{
    stand_ = {};
    xSlot_ = -1;
    ebene_ = QImage();
    ebenenSchluessel_.clear();
}

void TfrmTerme::SkalaHolen()
{
    ++skala_;
    ++argStand_;
    xSlot_ = -1;
    KoordWerteHolen();
}

void TfrmTerme::XWerteHolen()
{
    if (!KoordSys)
        return;
    const int slot = AktFkt >= 1 && AktFkt <= MaxFkt ? AktFkt : 1;
    if (slot == xSlot_ && xStand_ == argStand_)
        return;
    KoordSys->GetXWerte(slot, XWerte);
    xSlot_ = slot;
    xStand_ = argStand_;
}

int TfrmTerme::CursorProbe(int Spalte) const
{
    const TFkt* f = Funktion(AktFkt);
    return f ? Spalte * f->Dichte : Spalte;
}

// ---------------------------------------------------------------------------------------
// Sampling and drawing

bool TfrmTerme::Abtasten(std::uint8_t, int, float&) const
{
    // Unused: FktWerteBerechnen evaluates the term itself, sample by sample.
    return false;
}

bool TfrmTerme::Verbindbar(char LageA, char LageB)
{
    return Verbunden(LageA, LageB);
}

void TfrmTerme::FktWerteBerechnen(std::uint8_t Nr)
{
    TFkt* f = Funktion(Nr);
    if (!f || !f->Aktiv || !KoordSys)
        return;
    VektorregisterFreigeben();
    ++abtastungen_;
    const TArg& x = KoordSys->XWerte[Nr];
    TFunktion term(f->Rechenterm.toStdString());
    const TZeilenRechner zeile{(long double)Y0, (long double)EinheitY, (long double)PixelY};
    const double yMin = YMin, yMax = YMax;
    const std::size_t n = std::min(f->Punkte.size(), x.size());
    bool ueberlauf = false;
    // A term that did not parse gives KeinTerm everywhere: every sample undefined.
    constexpr std::size_t Stueck = 512;
    double werte[Stueck];
    TRechenfehler fehler[Stueck];
    for (std::size_t a = 0; a < n; a += Stueck) {
        const std::size_t m = std::min(Stueck, n - a);
        term.Werte(x.data() + a, m, werte, fehler);
        for (std::size_t i = 0; i < m; ++i) {
            TFktPunkt& p = f->Punkte[a + i];
            const double y = werte[i];
            if (fehler[i] == TRechenfehler::Ueberlauf) {
                p.Lage = LageUeberlauf;
                ueberlauf = true;
                continue;
            }
            // Value and row of an undefined sample keep what they were.
            if (fehler[i] != TRechenfehler::Keiner || !std::isfinite(y)) {
                p.Lage = 'F';
                continue;
            }
            p.Y = y;
            if (y < yMin) {
                p.PixelY = 600;
                p.Lage = 'U';
            } else if (y > yMax) {
                p.PixelY = 0;
                p.Lage = 'O';
            } else {
                p.PixelY = zeile(y);
                p.Lage = 'N';
            }
        }
    }
    TStand& s = stand_[Nr];
    s.Gueltig = n == f->Punkte.size();
    s.Term = f->Rechenterm;
    s.Anzahl = f->Punkte.size();
    s.Skala = skala_;
    s.Ueberlauf = ueberlauf;
}

bool TfrmTerme::AbtastungAktuell(int Nr) const
{
    const TFkt* f = Fkt[Nr];
    const TStand& s = stand_[Nr];
    return s.Gueltig && s.Skala == skala_ && s.Anzahl == f->Punkte.size() &&
           KoordSys->XWerte[Nr].size() == f->Punkte.size() && s.Term == f->Rechenterm;
}

void TfrmTerme::FktZeichnen(Canvas* C)
{
    if (AktFkt == 0 || !KoordSys)
        return;
    VektorregisterFreigeben();
    for (int i = 1; i <= MaxFkt; ++i) {
        TFkt* f = Fkt[i];
        if (!f)
            continue;
        if (f->Aktiv && !AbtastungAktuell(i)) {
            if (KoordSys->XWerte[i].size() != f->Punkte.size()) {
                KoordSys->XWerteBerechnen(i, f->Dichte);
                ++argStand_;
            }
            FktWerteBerechnen(std::uint8_t(i));
        }
        if (f->Aktiv && stand_[i].Ueberlauf) {
            f->Aktiv = false;
            if (AktFkt == i) {
                AktFkt = NaechsteAktiveFkt(AktFkt);
                if (TFkt* neu = Funktion(AktFkt)) {
                    AktFarbe = neu->Farbe;
                    SetLabelFarbe(lblArg, AktFarbe);
                    SetLabelFarbe(lblFkt, AktFarbe);
                } else {
                    lblArg->clear();
                    lblFkt->clear();
                }
            }
            UeberlaufMelden(i);
        }
        SBar->SetPanelText(FktPanel(i), f->Aktiv ? FktPanelText(std::uint8_t(i)) : QString());
    }
    XWerteHolen();

    // The graphs go onto the coordinate system just drawn: the same picture as last time
    // when nothing it depends on changed.
    std::vector<long long> schluessel = EbenenSchluessel();
    QImage* ziel = C->Target();
    if (ziel && !ebene_.isNull() && schluessel == ebenenSchluessel_ && ebene_.size() == ziel->size()) {
        C->Draw(0, 0, ebene_);
        for (int i = MaxFkt; i >= 1; --i) {
            if (Fkt[i] && Fkt[i]->Aktiv) {
                // The pen as the last graph left it.
                C->Pen.Color = Fkt[i]->Farbe;
                C->Pen.Width = LinienStaerke;
                C->Pen.Style = PenStyle::Solid;
                break;
            }
        }
        return;
    }
    for (int i = 1; i <= MaxFkt; ++i)
        if (Fkt[i] && Fkt[i]->Aktiv)
            GraphZeichnen(C, std::uint8_t(i));
    if (ziel) {
        // Into the buffer of the last picture when it fits: no new memory to fault in.
        if (ebene_.size() == ziel->size() && ebene_.format() == ziel->format() &&
            ebene_.bytesPerLine() == ziel->bytesPerLine())
            std::memcpy(ebene_.bits(), ziel->constBits(), std::size_t(ziel->sizeInBytes()));
        else
            ebene_ = ziel->copy();
        ebenenSchluessel_ = std::move(schluessel);
    }
}

std::vector<long long> TfrmTerme::EbenenSchluessel() const
{
    std::vector<long long> k = {abtastungen_, skala_, LinienStaerke};
    for (int i = 1; i <= MaxFkt; ++i) {
        const TFkt* f = Fkt[i];
        k.push_back(f && f->Aktiv ? (long long)f->Farbe : -1);
        k.push_back(f ? (long long)f->Punkte.size() : 0);
    }
    return k;
}

void TfrmTerme::UeberlaufMelden(int Nr)
{
    SBar->update();
    // Shown once painting has finished: a modal box inside the paint handler would paint
    // the window again from within its own painting.
    const QString text = QStringLiteral("In der Funktion ") + QString::number(Nr) +
                         QStringLiteral(" ist ein Zahlenüberlauf ( y>1,7·10^308 ) aufgetreten!") + QChar(13) +
                         QStringLiteral("Die Funktion kann daher nicht dargestellt werden!");
    meldungen_.push_back(text);
    if (meldungenGeplant_)
        return;
    meldungenGeplant_ = true;
    QMetaObject::invokeMethod(this, [this] { UeberlaufMeldungenZeigen(); }, Qt::QueuedConnection);
}

void TfrmTerme::UeberlaufMeldungenZeigen()
{
    // One box at a time: the next opens after the learner has closed the one before.
    while (!meldungen_.empty()) {
        const QString text = meldungen_.front();
        meldungen_.pop_front();
        ShowMessage(MsgKind::Error, text);
    }
    meldungenGeplant_ = false;
}

void TfrmTerme::GraphZeichnen(Canvas* C, std::uint8_t Nr)
{
    const TFkt& f = *Fkt[Nr];
    C->Pen.Color = f.Farbe;
    C->Pen.Width = LinienStaerke;
    C->Pen.Style = PenStyle::Solid;
    Streckenzug(C, f.Punkte, f.Dichte);
}

void TfrmTerme::Streckenzug(Canvas* C, const TPunkte& P, int Dichte)
{
    if (P.empty())
        return;
    const int k = std::max(Dichte, 1);
    const TFktPunkt* p = P.data();
    const std::size_t n = P.size();
    C->MoveTo(20, Zeile20(p[0]));
    C->BeginRun();
    {
        TLinienZug zug(C);
        // Sample j = q·k + r lies at column q, or q + 1 past the middle (halves to the even
        // column), as Spalte20 has it.
        int q = 0, r = 0;
        char vorher = p[0].Lage;
        for (std::size_t j = 1; j < n; ++j) {
            if (++r == k) {
                r = 0;
                ++q;
            }
            const int x = (2 * r < k ? q : 2 * r > k ? q + 1 : q + (q & 1)) + 20;
            const char lage = p[j].Lage;
            if (Verbunden(vorher, lage))
                zug.LineTo(x, Zeile20(p[j]));
            else
                zug.MoveTo(x, Zeile20(p[j]));
            vorher = lage;
        }
    }
    C->EndRun();
}

void TfrmTerme::FixpunkteZeichnen(Canvas* C)
{
    for (int i = 1; i <= MaxFkt; ++i) {
        const TFkt* f = Fkt[i];
        if (!f || !f->Aktiv || f->Fixiert == 0)
            continue;
        const TArg& x = KoordSys->XWerte[i];
        const int k = std::max<int>(f->Dichte, 1);
        for (std::size_t j = 0; j < f->Punkte.size(); ++j) {
            const TFktPunkt& p = f->Punkte[j];
            if (!p.Fixpunkt)
                continue;
            const int spalte = Spalte20(int(j), k) - 20;
            const int zeile = p.PixelY;
            PktSetzen(C, spalte, zeile, f->Farbe, false);
            if (p.Ordnerpunkt) {
                SenkrechteOrdnerlinie(spalte, zeile, float(p.Y), f->Farbe, true, 0);
                WaagrechteOrdnerlinie(spalte, zeile, j < x.size() ? x[j] : 0.0f, f->Farbe, false, 0);
            }
        }
    }
}

void TfrmTerme::ZusatzZeichnen(Canvas* C)
{
    ErgaenzungZeichnen(C);
}

// ---------------------------------------------------------------------------------------
// Cursor and read-outs

QString TfrmTerme::Wertanzeige(long double Wert)
{
    QString t = FormatFixed(Wert, 3);
    const int e = int(t.indexOf(u'E'));
    if (e >= 0)
        t.replace(e, 1, QStringLiteral("·10^"));
    return t.replace(u'-', QChar(EnDash));
}

void TfrmTerme::CursorZeichnen(int Spalte)
{
    XWerteHolen();
    TfrmUebung::CursorZeichnen(Spalte);
}

void TfrmTerme::FormKeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    if (!KoordSys)
        return;
    if (AktFkt == 0 || (Key != Qt::Key_Left && Key != Qt::Key_Right)) {
        pntFkt->Repaint();
        return;
    }
    TfrmUebung::FormKeyDown(Key, Shift);
}

void TfrmTerme::FktWechselClick()
{
    TfrmUebung::FktWechselClick();
    if (KoordSys)
        pntFkt->Repaint();
}

// ---------------------------------------------------------------------------------------
// Dialogs, equations box, table

void TfrmTerme::EingabeDialogZeigen()
{
    if (frmEingabe)
        frmEingabe->exec();
    if (!KoordSys)
        return;
    for (int i = 1; i <= MaxFkt; ++i)
        if (Fkt[i] && KoordSys->XWerte[i].size() != Fkt[i]->Punkte.size())
            KoordSys->XWerteBerechnen(i, Fkt[i]->Dichte);
    ++argStand_;
    XWerteHolen();
}

void TfrmTerme::GleichungZeichnen(Canvas* C, int Zeile, TColor Farbe, const QString& Text)
{
    C->Brush.Style = BrushStyle::Clear;
    TermZeichnen(C, 10, 30 * (Zeile - 1) + 14, Farbe, Text, 12);
    C->Brush.Style = BrushStyle::Solid;
}

int TfrmTerme::TabZeileBei(int Y) const
{
    if (Y > AnzTab * 19 + 39)
        return 0;
    if (Y < 20 || Y >= 320)
        return -1;
    return Y / 20;
}

// ---------------------------------------------------------------------------------------
// "Ergänzen"

void TfrmTerme::Ordner3Click()
{
    TFkt* fkt = Funktion(AktFkt);
    if (!fkt || !Cursor || !KoordSys)
        return;
    Cursor->GetPos(CursorX, CursorY);
    FormRahmenMerken(this);

    const TArg& x = KoordSys->XWerte[AktFkt];
    const int letzte = int(std::min(fkt->Punkte.size(), x.size())) - 1;
    // Parsed once for the whole command.
    auto term = std::make_shared<TFunktion>(fkt->Rechenterm.toStdString());

    TErgBefehl B;
    B.F.Letzte = letzte;
    B.F.Dichte = std::max<int>(fkt->Dichte, 1);
    B.F.Lage = [fkt](int j) { return fkt->Punkte[std::size_t(j)].Lage; };
    B.F.Y = [fkt](int j) { return AlsSingle(fkt->Punkte[std::size_t(j)].Y); };
    B.F.X = [&x](int j) { return x[std::size_t(j)]; };
    B.F.Wert = [term](long double X, long double& Y) {
        if (term->Fehler() != TFunktion::TermOk)
            return false;
        const double y = term->Wert(double(X));
        if (term->Rechenfehler() != TRechenfehler::Keiner || !std::isfinite(y))
            return false;
        Y = y;
        return true;
    };
    B.CursorProbe = std::clamp(CursorProbe(std::clamp(CursorX, 0, 600)), 0, std::max(letzte, 0));
    B.CursorZeile = CursorY;
    B.Farbe = fkt->Farbe;
    B.Ordnerpunkt = &fkt->Punkte[std::size_t(B.CursorProbe)].Ordnerpunkt;
    B.Neuzeichnen = [this] { pntFkt->Repaint(); };
    B.StatusNeu = [this] { SBar->update(); };
    Ergaenzen(B);
}
