/*
 * Runs the formula-group choice dialog: four group boxes are stacked down the window, and each
 * holds a paint box of example formulas with a check box on top of it. Releasing the left button
 * over a paint box toggles that group's check box. OK gathers the ticked groups 1..4 into
 * Typeingabe2U::GruppenMenge and closes with mrOk only if at least one is ticked; Abbrechen closes
 * with mrCancel. On activation the ticks are cleared only while Global2U::ErsteEingabe is set, and
 * every OK press clears that flag.
 */
#include "Typeingabe2U.h"

#include "Font1U.h"
#include "Global2U.h"
#include "Messages.h"
#include "PaintBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

TfrmTypeingabe2* frmTypeingabe2 = nullptr;

namespace Typeingabe2U {
std::set<int> GruppenMenge;
}  // namespace Typeingabe2U

namespace {

// Example formulas of groups 1..4: a plain one at x 200, two fractions at x 300 and 400.
struct TBeispiele {
    // Term is drawn as a plain formula and Bruch1 and Bruch2 with the fraction routine.
    // BeispieleZeichnen skips Bruch2 when its first character is the terminator, as in group 1.
    const char16_t* Term;
    const char16_t* Bruch1;
    const char16_t* Bruch2;
};
constexpr std::array<TBeispiele, 4> Beispiele{{
    {u"a = b·c", u"a = (b/c)", u""},
    {u"a = b·c·d", u"a = (b·c/d)", u"a = (b/c·d)"},
    {u"a = b^2·c", u"a = (b^2/c)", u"a = (b/c^2)"},
    {u"a = b^2·c·d", u"a = (b^2·c/d)", u"a = (b/c^2·d)"},
}};

}  // namespace

TfrmTypeingabe2::TfrmTypeingabe2(QWidget* parent) : TForm(parent)
{
    createComponents();
    // A repaint of the first box draws the examples of all four groups, each into its own box's
    // canvas.
    pntF1->OnPaint = [this] { pntF1Paint(); };
    // A box repainted on its own shows its own examples again.
    pntF2->OnPaint = [this] { BeispieleZeichnen(2); };
    pntF3->OnPaint = [this] { BeispieleZeichnen(3); };
    pntF4->OnPaint = [this] { BeispieleZeichnen(4); };
    // Tag 1..4 selects Boxen_[tag - 1]. Only a released left button toggles that group's check
    // box.
    for (int tag = 1; tag <= 4; ++tag)
        Boxen_[tag - 1]->OnMouseUp = [this, tag](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
            if (b == Qt::LeftButton)
                pntClick(tag);
        };
    connect(btnOk, &QPushButton::clicked, this, &TfrmTypeingabe2::btnOkClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TfrmTypeingabe2::btnAbbrechenClick);
}

void TfrmTypeingabe2::createComponents()
{
    setObjectName(QStringLiteral("frmTypeingabe2"));
    setWindowTitle(QStringLiteral("Formelauswahl"));
    SetClientSize(516, 454);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(16);
    schrift.setBold(true);
    setFont(schrift);
    HelpContext = 210;

    const QStringList gruppen{QStringLiteral("grp3Var1"), QStringLiteral("grp4Var1"), QStringLiteral("grp3Var2"),
                              QStringLiteral("grp4Var2")};
    const QStringList titel{QStringLiteral(" 3 Variablen "), QStringLiteral(" 4 Variablen "),
                            QStringLiteral(" 3 Variablen "), QStringLiteral(" 4 Variablen ")};
    const QStringList schalter{QStringLiteral("alle linear"), QStringLiteral("alle linear"),
                               QStringLiteral("eine quadratisch"), QStringLiteral("eine quadratisch")};
    // The paint boxes take the window colour, so they blend into their group boxes.
    const TColor grau = FromQColor(palette().color(QPalette::Window));
    std::array<QGroupBox*, 4> grp{};
    std::array<PaintBox*, 4> pnt{};
    std::array<QCheckBox*, 4> chk{};
    for (int i = 0; i < 4; ++i) {
        grp[i] = new QGroupBox(titel[i], this);
        grp[i]->setObjectName(gruppen[i]);
        // The groups sit 104 pixels apart from y 8 (8, 112, 216, 320) and are 80 high each, which
        // leaves room for the buttons at y 416.
        grp[i]->setGeometry(8, 8 + 104 * i, 500, 80);

        pnt[i] = new PaintBox(grp[i]);
        pnt[i]->setObjectName(QStringLiteral("pntF%1").arg(i + 1));
        pnt[i]->setGeometry(2, 18, 496, 60);
        pnt[i]->Color = grau;
        pnt[i]->setProperty("Tag", i + 1);

        chk[i] = new QCheckBox(schalter[i], grp[i]);
        chk[i]->setObjectName(QStringLiteral("chkS%1").arg(i + 1));
        chk[i]->setProperty("Tag", i + 1);
        chk[i]->adjustSize();
        // The check box at (15, 40) lies inside the paint box's area (2, 18, 496 × 60). raise
        // keeps it above the box, so it stays visible and clickable.
        chk[i]->move(15, 40);
        QPalette p = chk[i]->palette();
        p.setColor(QPalette::WindowText, ToQColor(clMaroon));
        p.setColor(QPalette::ButtonText, ToQColor(clMaroon));
        chk[i]->setPalette(p);
        chk[i]->raise();
    }
    grp3Var1 = grp[0];
    grp4Var1 = grp[1];
    grp3Var2 = grp[2];
    grp4Var2 = grp[3];
    pntF1 = pnt[0];
    pntF2 = pnt[1];
    pntF3 = pnt[2];
    pntF4 = pnt[3];
    chkS1 = chk[0];
    chkS2 = chk[1];
    chkS3 = chk[2];
    chkS4 = chk[3];
    // These arrays let clicks, painting and OK reach group g at index g - 1.
    Schalter_ = chk;
    Boxen_ = pnt;

    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 376, 416, 130, 33, QStringLiteral("&OK"));
    btnAbbrechen = CreateButton(TButtonKind::Abort, QStringLiteral("btnAbbrechen"), 200, 416, 130, 33,
                                QStringLiteral("&Abbrechen"));
    btnHlp = CreateButton(TButtonKind::Help, QStringLiteral("btnHlp"), 8, 416, 130, 33);
}

void TfrmTypeingabe2::FormActivate()
{
    // Ticks are cleared only while ErsteEingabe is set, so later openings keep the last choice.
    if (Global2U::ErsteEingabe)
        for (QCheckBox* c : Schalter_)
            c->setChecked(false);
    btnOk->setFocus();
}

void TfrmTypeingabe2::BeispieleZeichnen(int g)
{
    Canvas* C = Boxen_[g - 1]->GetCanvas();
    C->Brush.Style = BrushStyle::Clear;
    const TBeispiele& b = Beispiele[g - 1];
    Font1U::TermZeichnen(C, 200, 25, clBlack, QString::fromUtf16(b.Term), 12);
    Font1U::BruchSchreiben(C, 300, 25, clBlack, QString::fromUtf16(b.Bruch1), 12);
    // For group 1 the string is empty, so only two formulas are drawn there.
    if (*b.Bruch2)
        Font1U::BruchSchreiben(C, 400, 25, clBlack, QString::fromUtf16(b.Bruch2), 12);
}

void TfrmTypeingabe2::pntF1Paint()
{
    for (int g = 1; g <= 4; ++g)
        BeispieleZeichnen(g);
}

void TfrmTypeingabe2::pntClick(int Tag)
{
    QCheckBox* c = Schalter_[Tag - 1];
    c->setChecked(!c->isChecked());
}

void TfrmTypeingabe2::btnOkClick()
{
    // The set is emptied first, so groups unticked since the last OK leave it.
    Typeingabe2U::GruppenMenge.clear();
    for (int g = 1; g <= 4; ++g)
        if (Schalter_[g - 1]->isChecked())
            Typeingabe2U::GruppenMenge.insert(g);
    // The flag is cleared even when the warning follows, so the next activation keeps the current
    // ticks.
    Global2U::ErsteEingabe = false;
    // With nothing ticked, the dialog stays open and GruppenMenge stays empty.
    if (Typeingabe2U::GruppenMenge.empty()) {
        ShowMessage(MsgKind::Warning, QStringLiteral("Es muss ein Funktionstyp ausgewählt werden!"));
        return;
    }
    SetModalResult(mrOk);
}

void TfrmTypeingabe2::btnAbbrechenClick()
{
    SetModalResult(mrCancel);
}
