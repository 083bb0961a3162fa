/*
 * Runs the type dialog of "Term – Graph". Ten boxes each show a type's general formula beside its
 * check box, a radio group picks the level, and OK turns the ticks into the type set. The results
 * are left in the global variables TypMenge, TypGewaehlt, Stufe and AnzTerme, and the dialog
 * closes with mrOk only when at least one type is ticked. FormActivate clears the ticks only while
 * ErsteEingabe is on, so once OK has been pressed the ticks stay as they were between openings.
 */
#include "Typeingabe1U.h"

#include "Font1U.h"
#include "Global1U.h"
#include "Messages.h"
#include "PaintBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

// Bit k is set for each chosen type k from 1 to 10; bit 0 always stays clear.
std::bitset<11> TypMenge;
std::array<bool, 11> TypGewaehlt{};
std::uint8_t Stufe = 0;
// 6 terms at level 1, 8 at level 2; see btnOkClick.
std::uint8_t AnzTerme = 6;

TfrmTypeingabe1* frmTypeingabe1 = nullptr;

QString AllgemeineFormel(int Typ)
{
    static const char16_t* const Formeln[] = {
        u"",
        u"y = a·x + b",
        u"y = a·x^2 + b·x + c",
        u"y = (a/x)",
        u"y = (a/x^2)",
        u"y = (a/b·x + c)",
        u"y = (a·x/b·x + c)",
        u"y = a·x^b",
        u"y = a·sqrt(x + b)",
        u"y = a·e^(b·x)",
        u"y = a·ln(x + b)",
    };
    // Index 0 and any number outside 1..10 give an empty string.
    return Typ >= 1 && Typ <= 10 ? QString::fromUtf16(Formeln[Typ]) : QString();
}

void TypTermZeichnen(Canvas* C, int Typ, int X, int Y, TColor Farbe, const QString& Text, std::uint8_t Groesse)
{
    // The formulas of types 3 to 6 hold fractions and that of type 8 a root, so these go through
    // the matching routines; the rest are plain terms.
    if (Typ >= 3 && Typ <= 6)
        Font1U::BruchSchreiben(C, X, Y, Farbe, Text, Groesse);
    else if (Typ == 8)
        Font1U::WurzelSchreiben(C, X, Y, Farbe, Text, Groesse);
    else
        Font1U::TermZeichnen(C, X, Y, Farbe, Text, Groesse);
}

TfrmTypeingabe1::TfrmTypeingabe1(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmTypeingabe1"));
    setWindowTitle(QStringLiteral("Typauswahl"));
    HelpContext = 110;
    createComponents();

    for (int k = 1; k <= 10; ++k) {
        // k is captured by value, so each box paints its own formula and toggles its own check
        // box.
        pntT[k]->OnPaint = [this, k] { pntT01Paint(k); };
        pntT[k]->OnMouseDown = [this, k](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
            if (b == Qt::LeftButton)
                pntClick(k);
        };
    }
    grpSchwierigkeit->OnClick = [this] { grpSchwierigkeitClick(); };
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { btnAbbrechenClick(); });
}

void TfrmTypeingabe1::createComponents()
{
    SetClientSize(671, 312);
    TFont f;
    f.Name = QStringLiteral("Arial");
    f.SetSize(10);
    f.Bold = true;
    setFont(ToQFont(f));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(pal);

    for (int k = 1; k <= 10; ++k) {
        // Types 1–5 fill the left column and 6–10 the right one, 60 pixels apart: type 7 sits at
        // (266, 68).
        const int x = k <= 5 ? 8 : 266;
        const int y = 8 + 60 * ((k - 1) % 5);
        auto* bev = new QFrame(this);
        bev->setObjectName(QStringLiteral("bevF%1").arg(k));
        bev->setFrameStyle(QFrame::Box | QFrame::Sunken);
        bev->setGeometry(x, y, 250, 50);
        bevF[k] = bev;

        auto* p = new PaintBox(bev);
        p->setObjectName(QStringLiteral("pntT%1").arg(k, 2, 10, QChar(u'0')));
        p->setGeometry(4, 5, 242, 39);
        p->Color = clBtnFace;
        pntT[k] = p;

        auto* c = new QCheckBox(QStringLiteral("Typ %1").arg(k), bev);
        c->setObjectName(QStringLiteral("chkF%1").arg(k));
        c->setGeometry(8, 14, 78, 22);
        chkF[k] = c;
    }

    grpSchwierigkeit = new TRadioGroup(QStringLiteral("grpSchwierigkeit"), QStringLiteral(" Schwierigkeit "),
                                       {QStringLiteral("Stufe 1"), QStringLiteral("Stufe 2")}, 1, this);
    grpSchwierigkeit->setGeometry(530, 8, 133, 82);
    // Level 1 is preselected, matching the start value 0 of Stufe.
    grpSchwierigkeit->SetItemIndex(0);

    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 530, 196, 133, 30, QStringLiteral("&OK"));
    btnAbbrechen = CreateButton(TButtonKind::Abort, QStringLiteral("btnAbbrechen"), 530, 234, 133, 30,
                                QStringLiteral("&Abbrechen"));
    btnHlp = CreateButton(TButtonKind::Help, QStringLiteral("btnHlp"), 530, 272, 133, 30);
}

void TfrmTypeingabe1::FormActivate()
{
    if (Global1U::ErsteEingabe)
        for (int k = 1; k <= 10; ++k)
            chkF[k]->setChecked(false);
}

// The general formula of type Nr in its box.
void TfrmTypeingabe1::pntT01Paint(int Nr)
{
    // x = 90 in the paint box is 94 in the frame, past the check box's right edge at 86; y = 18
    // lies near the middle of the 39-pixel box.
    TypTermZeichnen(pntT[Nr]->GetCanvas(), Nr, 90, 18, clBlack, AllgemeineFormel(Nr), 12);
}

void TfrmTypeingabe1::pntClick(int Tag)
{
    if (Tag >= 1 && Tag <= 10)
        chkF[Tag]->setChecked(!chkF[Tag]->isChecked());
}

void TfrmTypeingabe1::grpSchwierigkeitClick()
{
    // Stufe changes at once, before OK is pressed.
    Stufe = std::uint8_t(grpSchwierigkeit->ItemIndex());
}

void TfrmTypeingabe1::btnOkClick()
{
    TypMenge.reset();
    Stufe = std::uint8_t(grpSchwierigkeit->ItemIndex());
    for (int k = 1; k <= 10; ++k) {
        TypGewaehlt[k] = chkF[k]->isChecked();
        if (TypGewaehlt[k])
            TypMenge.set(k);
    }
    // Level index 0 gives 6 terms and index 1 gives 8.
    AnzTerme = std::uint8_t(Stufe * 2 + 6);
    // This is cleared before the empty check, so even a rejected OK keeps the ticks at the next
    // activation.
    Global1U::ErsteEingabe = false;
    if (TypMenge.none()) {
        ShowMessage(MsgKind::Warning, QStringLiteral("Es muss ein Funktionstyp ausgewählt werden!"));
        // No modal result is set, so the dialog stays open for a new choice.
        return;
    }
    SetModalResult(mrOk);
}

void TfrmTypeingabe1::btnAbbrechenClick()
{
    // Leaves TypMenge, TypGewaehlt and AnzTerme as they were.
    SetModalResult(mrAbort);
}
