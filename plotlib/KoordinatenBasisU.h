#pragma once
// The body of every program's coordinate-system dialog: origin, grid and the value of one
// grid step on each axis of KoordSys, chosen from a list or freely ("Wahl", 1..100). A unit
// takes effect as soon as it is chosen; OK applies origin and grid and sets KoordOk, any
// other way of closing gives the units back their opening values. The dialogs differ in
// data (TKoordinatenArt) and in the hooks below; the unit is compiled against the
// program's own OKoordinatenU.
#include "Form.h"

#include <QRect>
#include <QStringList>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

struct TKoordinatenArt {
    int Breite = 550;
    int Hoehe = 323;
    int HelpContext = 120;
    QStringList Einheiten{QStringLiteral("1"),  QStringLiteral("5"),   QStringLiteral("10"),
                          QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("Wahl")};  // "Wahl" last
    std::vector<float> Werte{1, 5, 10, 50, 100};  // the unit of each item but "Wahl"
    int EinheitSpalten = 3;
    QStringList Urspruenge;      // item texts of grpAchsen
    QString UrsprungCodes;       // the origin of each item
    int FktLinks = 280;          // left edge of grpFkt and its "Wahl" box
    QRect Achsen, Raster, Help, Abbrechen, Ok;
};

class TfrmKoordinatenBasis : public TForm {
    Q_OBJECT
public:
    TRadioGroup* grpArg = nullptr;
    QGroupBox* grpWahlArg = nullptr;
    QLabel* lblWahlArg = nullptr;
    QScrollBar* scrWahlArg = nullptr;
    TRadioGroup* grpFkt = nullptr;
    QGroupBox* grpWahlFkt = nullptr;
    QLabel* lblWahlFkt = nullptr;
    QScrollBar* scrWahlFkt = nullptr;
    TRadioGroup* grpRaster = nullptr;
    TRadioGroup* grpAchsen = nullptr;  // none where the dialog has no origins
    QPushButton* btnHelp = nullptr;
    QPushButton* btnAbbrechen = nullptr;
    QPushButton* btnOk = nullptr;

    void grpArgClick();
    void grpFktClick();
    void scrWahlArgChange();
    void scrWahlFktChange();
    // Applies origin and grid, then NachOk, and sets KoordOk; a program may check its own
    // fields first.
    virtual void btnOkClick();
    void btnAbbrechenClick();

protected:
    TfrmKoordinatenBasis(const TKoordinatenArt& Art, QWidget* parent);

    void FormActivate() override;
    void FormDeactivate() override;

    // The item of a unit: the item with exactly that value, else "Wahl".
    virtual int EinheitIndex(float Einheit) const;
    // OK with an origin group: the program's system takes the chosen origin.
    virtual void UrsprungSetzen(char Ursprung) {}
    // After OK has set origin and grid: what else the program's system recomputes.
    virtual void NachOk() {}

    const TKoordinatenArt& Art() const { return art_; }

private:
    void createComponents();
    int wahl() const { return int(art_.Werte.size()); }
    void einheitZeigen(float Einheit, TRadioGroup* grp, QGroupBox* box, QLabel* lbl, QScrollBar* scr);
    void einheitWaehlen(bool XAchse);
    void einheitSetzen(bool XAchse, float Wert);

    TKoordinatenArt art_;
    // The units of KoordSys when this showing opened.
    float alteEinheitX_ = 0;
    float alteEinheitY_ = 0;
};
