#pragma once
// "Ergänzen": at which other arguments does the current function take the value of the
// point under the cursor? The scan takes exact hits of the samples directly and refines
// every sign change between two neighbouring samples by bisection, where the function is
// continuous between them (a pole or a jump gives no argument); the guide lines of the
// arguments found are drawn and the arguments are listed in the stay-on-top dialog
// TfrmErgaenzung ("Ergänzungswerte").
//
// One unit for Kurvio3, Kurvio5 and Kurvio1; a program sets its variant in ErgVariante
// once at start-up (row limit, message, list offset, guide-line direction rule, ...).
// Kurvio3's defaults need nothing set.
//
// Use from an exercise window built on TfrmUebung with one sample per plot column:
//
//     void Ordner3Click() override
//     {
//         Ergaenzen(this, [](long double X, long double& Y) {
//             Y = ...f(X) of Fkt[AktFkt]...;  return true;  // false where f is undefined
//         });
//     }
//     void ZusatzZeichnen(Canvas* C) override { ErgaenzungZeichnen(C); }
//
// Ergaenzen does nothing without a current function (AktFkt 0). It reads the cursor
// (Cursor->GetPos), Fkt[AktFkt]->Punkte, XWerte, X0, Y0 and OrdnerRichtung, sets
// FormLinks/FormOben/FormBreite to the window's frame (the list sits in its top right
// corner), and restores OrdnerRichtung and the cursor sample's Ordnerpunkt afterwards.
// The dialog frmErgaenzung is created on first use unless the program created it; the
// program deletes it when it ends.
//
// Each program compiles this unit with its own folder first on the include path (its
// GlobalU, OEingabeU, OCursorU).
//
// Programs with other samples (several per column, a model, a start minute) fill a
// TErgBefehl themselves and call Ergaenzen(TErgBefehl).
#include "Canvas.h"
#include "Color.h"
#include "Form.h"
#include "Messages.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class TfrmUebung;

// A point found by the last "Ergänzen": plot column and plot row.
struct TErgPunkt {
    int Spalte = 0;
    int Zeile = 0;
};

inline constexpr int ErgPunkteMax = 400;
// Points of the last "Ergänzen", 1..ErgAnzahl (index 0 unused).
extern std::array<TErgPunkt, ErgPunkteMax + 1> ErgPunkte;
extern int ErgAnzahl;
// True while the list is open: the window's repaint draws the guide lines of ErgPunkte
// (ErgaenzungZeichnen).
extern bool ErgAnzeige;
// The function value the last "Ergänzen" searched (the cursor sample's value).
extern float ErgWert;

// How the guide lines of a found point run.
enum class TErgRichtung {
    // Horizontal line rightwards from the y axis when the point's x value is >= 0, else
    // leftwards; vertical line downwards to the x axis when the value is >= 0, else upwards.
    NachWerten,
    // By the point's place: left of the origin column leftwards, below the origin row upwards.
    NachLage,
    // Always rightwards from the y axis and downwards to the x axis.
    RechtsUnten,
};

// What differs between the programs.
struct TErgVariante {
    int MaxZeilen = 5;  // arguments listed at most (the list scrolls beyond five)
    QString ZuvielText = QStringLiteral("Es können nicht mehr als 5 Argumente ausgegeben werden");
    MsgKind ZuvielArt = MsgKind::Warning;
    int Oben = 5;  // the list's top edge below the window's top edge
    int Breite = 295, Hoehe = 249;  // client area of the list
    // The list's own font is Arial 16 pixels bold, so its button takes it too.
    bool FetteSchrift = false;
    TErgRichtung Richtung = TErgRichtung::NachWerten;
    // An exact hit: a sample whose value text (7 digits, 3 decimals) equals the searched
    // value's; otherwise the values must be equal as Singles.
    bool TextGleich = false;
    // A bisection's argument takes the column of the sample whose value lies closer to the
    // searched value; otherwise that of the end whose value does once the ends are
    // 0,0001 apart.
    bool EndeNachProben = false;
    // The message when the cursor sample is undefined (its stored value is a stale one).
    QString UndefiniertText = QStringLiteral("Der Punkt existiert nicht!");
};
extern TErgVariante ErgVariante;

// The samples of the current function and the function itself.
struct TErgFunktion {
    int Letzte = 600;  // last sample index (600 · density)
    int Dichte = 1;    // samples per plot column
    std::function<char(int)> Lage;   // 'N', 'O', 'U', 'F' of sample j
    std::function<float(int)> Y;     // value of sample j
    std::function<float(int)> X;     // argument of sample j
    // f(x) into Y, in f's own precision; false where f is not defined.
    std::function<bool(long double X, long double& Y)> Wert;
};

// Bisection for f(x) = Wert between the samples I and J (neighbours): on success X is the
// argument, as close as f's precision allows, and Probe the one of I and J taken as its
// sample. No result where f has a pole or a jump between them; a stretch where f is not
// defined is searched around. Always ends.
bool ArgumentSuchen(const TErgFunktion& F, int I, int J, long double Wert, long double& X, int& Probe,
                    const TErgVariante& V = ErgVariante);

struct TErgTreffer {
    long double X;  // argument
    int Spalte;  // plot column of its point
};
struct TErgSuche {
    std::vector<TErgTreffer> Treffer;  // in ascending order of column, at most MaxZeilen
    bool Zuviele = false;              // more arguments exist than listed
};
// The scan for the value of sample CursorProbe (whose own row is listed when it is 'N').
TErgSuche ArgumenteSuchen(const TErgFunktion& F, int CursorProbe, const TErgVariante& V = ErgVariante);

// Everything the command needs from a window.
struct TErgBefehl {
    TErgFunktion F;
    int CursorProbe = 0;
    int CursorZeile = 0;  // plot row of the cursor: the row of every point found
    TColor Farbe = 0;     // the list's text colour
    bool* Ordnerpunkt = nullptr;  // guide-line flag of the cursor sample
    std::function<void()> Neuzeichnen;  // repaints the plot box now
    std::function<void()> StatusNeu;    // repaints the status bar (may be empty)
};
// "Ergänzen": messages, guide lines, the list (modal); restores OrdnerRichtung and the
// cursor sample's guide lines on every path.
void Ergaenzen(const TErgBefehl& B);
// The same for an exercise window with one sample per column: f is Fkt[AktFkt]'s value.
void Ergaenzen(TfrmUebung* W, std::function<bool(long double X, long double& Y)> f);

// FormLinks/FormOben/FormBreite := the frame of the window W as the screen shows it now.
void FormRahmenMerken(QWidget* W);

// The guide lines of the point (Spalte, Zeile) for the value ErgWert, black.
void OrdnerlinienZeichnen(Canvas* C, int Spalte, int Zeile, std::uint8_t Pause);
// While ErgAnzeige: the guide lines of all found points without pause (repaint hook).
void ErgaenzungZeichnen(Canvas* C);

// The argument list.
class TfrmErgaenzung : public TForm {
    Q_OBJECT
public:
    explicit TfrmErgaenzung(QWidget* parent = nullptr);

    QLabel* lblergaenzung = nullptr;
    QTableWidget* grdWerte = nullptr;
    QPushButton* btnOk = nullptr;

    // Fills the data rows (1..) with the arguments and the value, in colour Farbe.
    void Fuellen(const std::vector<TErgTreffer>& Treffer, float Wert, TColor Farbe);
    // Text of a data row's cell (row 1..), "" beyond the rows.
    QString Zelle(int Zeile, int Spalte) const;
    int DatenZeilen() const;

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormDeactivate() override;
};

extern TfrmErgaenzung* frmErgaenzung;
