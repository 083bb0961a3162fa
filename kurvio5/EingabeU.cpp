/*
 * Formula editor dialog with AnzZeilen rows. Each row has an activation check box, a colour panel,
 * a line sample, a term edit and a precision stepper from 1 to 6. Typed keys are filtered by
 * edtKeyPress, which shows '-' as an en dash. Every text change is converted to calculation form
 * and run through the parser, and OK is enabled only while the edited row is valid. FormActivate
 * loads the rows from the global Fkt array and saves AktFkt, which btnAbbrechenClick restores.
 * btnOkClick validates the checked rows, writes them back through FktInit and moves AktFkt on when
 * the current function ends inactive. Free helpers convert terms between display and calculation
 * form, and TUpDown is a small two-arrow stepper.
 */
#include "EingabeU.h"

#include "EingabeZeilenU.h"
#include "GlobalU.h"
#include "Messages.h"
#include "OEingabeU.h"
#include "Text.h"
#include "VokParser.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

TfrmEingabe* frmEingabe = nullptr;

namespace {

// The character typed in place of '-'. Rechenform turns it back into '-' before a term reaches the
// parser.
const QString Dash = QString(QChar(EnDash));
constexpr TColor Rot = 255;
constexpr TColor Gruen = 32768;

// Geometry of the layout.
constexpr int ZeileOben = 56;
// Row n's panel starts at y = 56 + (n - 1) * 48. For example, row 3 starts at y = 152.
constexpr int ZeileAbstand = 48;

QFont Arial(int Pixel, bool Fett)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(Pixel);
    f.setBold(Fett);
    return f;
}

QFrame* Rahmen(QWidget* parent, const QString& Name, int x, int y, int w, int h)
{
    auto* f = new QFrame(parent);
    f->setObjectName(Name);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setGeometry(x, y, w, h);
    return f;
}

}  // namespace

// ---- Up-down ----

TUpDown::TUpDown(const QString& Name, int Min, int Max, QWidget* parent)
    : QWidget(parent), min_(Min), max_(Max), position_(Min)
{
    setObjectName(Name);
    // The widget takes focus by Tab so that arrow keys can step it. Its buttons take no focus, so
    // a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    Links = new QToolButton(this);
    Links->setObjectName(Name + QStringLiteral("_links"));
    Links->setArrowType(Qt::LeftArrow);
    Links->setFocusPolicy(Qt::NoFocus);
    Rechts = new QToolButton(this);
    Rechts->setObjectName(Name + QStringLiteral("_rechts"));
    Rechts->setArrowType(Qt::RightArrow);
    Rechts->setFocusPolicy(Qt::NoFocus);
    connect(Links, &QToolButton::clicked, this, [this] { Klick(-1); });
    connect(Rechts, &QToolButton::clicked, this, [this] { Klick(+1); });
}

void TUpDown::SetPosition(int P)
{
    // Out-of-range values are clamped silently. This call never fires OnClick; only Klick does.
    position_ = std::clamp(P, min_, max_);
}

void TUpDown::Klick(int Richtung)
{
    // At a limit nothing changes and OnClick is not called. For example, with Min 1 at position 1,
    // Klick(-1) leaves 1.
    const int neu = std::clamp(position_ + Richtung, min_, max_);
    if (neu == position_)
        return;
    position_ = neu;
    if (OnClick)
        OnClick();
}

void TUpDown::keyPressEvent(QKeyEvent* event)
{
    // Left and Down step down, Right and Up step up. Every other key goes to QWidget.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Down)
        Klick(-1);
    else if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Up)
        Klick(+1);
    else
        QWidget::keyPressEvent(event);
}

void TUpDown::resizeEvent(QResizeEvent*)
{
    // For an odd width the right half gets the extra pixel. For example, a width of 53 gives 26
    // and 27.
    const int halb = width() / 2;
    Links->setGeometry(0, 0, halb, height());
    Rechts->setGeometry(halb, 0, width() - halb, height());
}

// ---- Term forms ----

int NaechsteAktiveFkt(int Nr)
{
    // Walks the other slots cyclically from the one after Nr, using 1-based numbers. That makes
    // MaxFkt - 1 candidates, and Nr itself is never tested. For Nr = MaxFkt the first candidate is
    // 1. The double modulo keeps the result positive even when Nr is below 1. Returns 0 when no
    // other slot is active.
    for (int i = 1; i < MaxFkt; ++i) {
        const int m = ((Nr - 1 + i) % MaxFkt + MaxFkt) % MaxFkt + 1;
        if (Fkt[m] && Fkt[m]->Aktiv)
            return m;
    }
    return 0;
}

QString Rechenform(const QString& Text)
{
    // Commas become points first, then the en dash becomes '-'. The result is the form that
    // TermGueltig and EditAlt work with.
    return Ersetzen(Dash, QStringLiteral("-"), Ersetzen(QStringLiteral(","), QStringLiteral("."), Text));
}

QString AbsInBetragsstriche(const QString& S)
{
    QString t = S;
    // Each pass converts the first remaining "abs" whose next character is '('. Example:
    // "abs(x-abs(2))" becomes "|x-abs(2)|" and then "|x-|2||". Because the outer call is handled
    // first, nested calls work. An "abs" without a bracket, or an unclosed bracket, stops the
    // whole loop, and any later "abs" is left as it stands.
    for (qsizetype p = t.indexOf(QStringLiteral("abs")); p >= 0; p = t.indexOf(QStringLiteral("abs"))) {
        // The bracket that closes the one right after "abs".
        const qsizetype k = p + 3;
        qsizetype m = -1;
        int tiefe = 0;
        for (qsizetype i = k; i < t.size() && k < t.size() && t[k] == u'('; ++i) {
            if (t[i] == u'(')
                ++tiefe;
            else if (t[i] == u')' && --tiefe == 0) {
                m = i;
                break;
            }
        }
        if (m < 0)
            break;  // no bracketed argument: left as it stands
        // The brackets are replaced before "abs" is removed. Removing the three letters would
        // shift positions k and m.
        t[k] = u'|';
        t[m] = u'|';
        t.remove(p, 3);
    }
    return t;
}

QString Anzeigeform(const QString& Rechenterm)
{
    // The result is what FktInit stores in Term for an active row. The point becomes a comma last,
    // after the '*' replacement.
    QString t = AbsInBetragsstriche(Rechenterm);
    t = Ersetzen(QStringLiteral("exp"), QStringLiteral("e^"), t);
    t = Ersetzen(QStringLiteral("sqrt"), QStringLiteral("#") + QChar(0xD6), t);
    t = Ersetzen(QStringLiteral("pi"), QStringLiteral("#p"), t);
    t = Ersetzen(QStringLiteral("*"), QString(QChar(MiddleDot)), t);
    return Ersetzen(QStringLiteral("."), QStringLiteral(","), t);
}

bool TermGueltig(const QString& Rechenterm)
{
    // Only the characters of the key filter reach the parser; anything else is no term.
    for (const QChar c : Rechenterm)
        if (c.unicode() > 127)
            return false;
    const TFunktion f(Rechenterm.toStdString());
    return f.Fehler() == TFunktion::TermOk;
}

// ---- The dialog ----

TfrmEingabe::TfrmEingabe(QWidget* parent) : TForm(parent)
{
    createComponents();
    EnterToNextControl = true;

    for (int n = 1; n <= AnzZeilen; ++n) {
        // n is captured by value, so each handler knows its row. The edit and the colour panel of
        // each row are also watched by eventFilter, which finds the row through zeileVon.
        connect(edtF[n], &QLineEdit::textChanged, this, [this, n] { Change(n); });
        edtF[n]->installEventFilter(this);
        connect(chkF[n], &QCheckBox::toggled, this, [this, n] { CheckClick(n); });
        pnlF[n]->installEventFilter(this);
        UpDownG[n]->OnClick = [this, n] { UpDownClick(n); };
    }
    // Entry 0 is null so that klick[i] matches the 1-based btn[i].
    void (TfrmEingabe::*klick[])() = {nullptr,
                                       &TfrmEingabe::btn1Click,
                                       &TfrmEingabe::btn2Click,
                                       &TfrmEingabe::btn3Click,
                                       &TfrmEingabe::btn4Click,
                                       &TfrmEingabe::btn5Click,
                                       &TfrmEingabe::btn6Click,
                                       &TfrmEingabe::btn7Click,
                                       &TfrmEingabe::btn8Click};
    for (int i = 1; i <= 8; ++i)
        connect(btn[i], &QPushButton::clicked, this, klick[i]);
    connect(btnPI, &QPushButton::clicked, this, &TfrmEingabe::btnPIClick);
    grpFarben->OnClick = [this] { grpFarbenClick(); };
    grpLinien->OnClick = [this] { grpLinienClick(); };
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { btnAbbrechenClick(); });
}

void TfrmEingabe::createComponents()
{
    setObjectName(QStringLiteral("frmEingabe"));
    setWindowTitle(QStringLiteral("Formeleditor"));
    SetClientSize(607, 467);
    HelpContext = 101;
    setFont(Arial(16, true));

    pnlSyntax = new QLabel(this);
    pnlSyntax->setObjectName(QStringLiteral("pnlSyntax"));
    pnlSyntax->setGeometry(8, 14, 449, 35);
    pnlSyntax->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlSyntax->setAlignment(Qt::AlignCenter);

    for (int n = 1; n <= AnzZeilen; ++n) {
        const int y = ZeileOben + (n - 1) * ZeileAbstand;
        pnl[n] = Rahmen(this, QStringLiteral("pnl%1").arg(n), 8, y, 449, 42);

        chkF[n] = new QCheckBox(pnl[n]);
        chkF[n]->setObjectName(QStringLiteral("chkF%1").arg(n));
        chkF[n]->setGeometry(10, 11, 20, 20);
        // ClickFocus keeps the check boxes out of the Tab order.
        chkF[n]->setFocusPolicy(Qt::ClickFocus);

        pnlF[n] = new QLabel(pnl[n]);
        pnlF[n]->setObjectName(QStringLiteral("pnlF%1").arg(n));
        pnlF[n]->setGeometry(36, 8, 25, 25);
        pnlF[n]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pnlF[n]->setAutoFillBackground(true);

        imgF[n] = new QLabel(pnl[n]);
        imgF[n]->setObjectName(QStringLiteral("imgF%1").arg(n));
        imgF[n]->setGeometry(68, 8, 73, 25);

        edtF[n] = new QLineEdit(pnl[n]);
        edtF[n]->setObjectName(QStringLiteral("edtF%1").arg(n));
        edtF[n]->setGeometry(160, 7, 280, 27);
    }

    grpRahmen = new QGroupBox(QStringLiteral(" Genauigkeit "), this);
    grpRahmen->setObjectName(QStringLiteral("grpRahmen"));
    grpRahmen->setGeometry(465, 30, 134, 270);
    for (int n = 1; n <= AnzZeilen; ++n) {
        // The panels lie inside grpRahmen, whose top is at 30. Row 1's panel therefore sits at 30
        // + 26 = 56 in the window, level with its term row.
        const int y = ZeileOben - 30 + (n - 1) * ZeileAbstand;
        pnlG[n] = new QLabel(QStringLiteral("  1"), grpRahmen);
        pnlG[n]->setObjectName(QStringLiteral("pnlG%1").arg(n));
        pnlG[n]->setGeometry(10, y, 114, 42);
        pnlG[n]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        // The range 1..6 matches Dichten[1..6], which dichteZeigen and UpDownClick index directly.
        UpDownG[n] = new TUpDown(QStringLiteral("UpDownG%1").arg(n), 1, 6, pnlG[n]);
        UpDownG[n]->setGeometry(54, 8, 52, 26);
    }

    grpTasten = new QGroupBox(QStringLiteral(" Verwendbare Funktionen "), this);
    grpTasten->setObjectName(QStringLiteral("grpTasten"));
    grpTasten->setGeometry(8, 300, 449, 66);
    const char* beschriftung[] = {"", "SIN", "COS", "TAN", "SQRT", "EXP", "LN", "LG", "ABS"};
    for (int i = 1; i <= 8; ++i) {
        btn[i] = new QPushButton(QString::fromLatin1(beschriftung[i]), grpTasten);
        btn[i]->setObjectName(QStringLiteral("btn%1").arg(i));
        btn[i]->setGeometry(8 + (i - 1) * 54, 26, 52, 30);
        // Without auto-default, Enter in an edit does not press a function button.
        btn[i]->setAutoDefault(false);
    }
    btnPI = new QPushButton(QStringLiteral("PI"), this);
    btnPI->setObjectName(QStringLiteral("btnPI"));
    btnPI->setGeometry(16, 374, 52, 30);
    btnPI->setAutoDefault(false);
    // PI keeps the focus in the edit, so FunktionEinfuegen inserts at the live caret. The other
    // function buttons take the focus, so the position saved by FktExit is used for them.
    btnPI->setFocusPolicy(Qt::NoFocus);  // a speed button

    grpFarben = new TRadioGroup(QStringLiteral("grpFarben"), QStringLiteral(" Farben "),
                                {QStringLiteral("Standard"), QStringLiteral("Alle schwarz"), QStringLiteral("Wählbar")},
                                1, this);
    grpFarben->setGeometry(84, 370, 180, 91);
    // Index 2 ("Wählbar") is the only choice under which PanelClick opens the colour dialog.
    grpFarben->SetItemIndex(0);
    grpLinien = new TRadioGroup(QStringLiteral("grpLinien"), QStringLiteral(" Linien "),
                                {QStringLiteral("Dünn"), QStringLiteral("Mittel"), QStringLiteral("Dick")}, 1, this);
    grpLinien->setGeometry(277, 370, 180, 91);
    grpLinien->SetItemIndex(0);

    btnHelp = CreateButton(TButtonKind::Help, QStringLiteral("btnHelp"), 465, 318, 134, 40);
    btnAbbrechen = CreateButton(TButtonKind::Abort, QStringLiteral("btnAbbrechen"), 465, 368, 134, 40);
    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 465, 418, 134, 40, QStringLiteral("&Ok"));
}

void TfrmEingabe::FormActivate()
{
    CapsLockAus();
    EingabeBeendet = false;
    // Saved so that cancelling restores the current function.
    altAktFkt_ = AktFkt;
    altAktFktAktiv_ = AktFktAktiv;

    for (int n = 1; n <= AnzZeilen; ++n) {
        // Filling the rows from the functions is no change by the learner.
        const QSignalBlocker stillEdit(edtF[n]);
        const QSignalBlocker stillCheck(chkF[n]);
        if (ErsteEingabe) {
            chkF[n]->setChecked(false);
            edtF[n]->clear();
        }
        TFkt* f = Fkt[n];
        edtF[n]->setText(f ? f->Rechenterm : QString());
        // The calculation form at opening. FktInit compares against it to mark the function as
        // changed.
        EditAlt[n] = Rechenform(edtF[n]->text());
        // The rows show the functions as they are.
        chkF[n]->setChecked(f && f->Aktiv && !edtF[n]->text().isEmpty());
        if (f)
            f->Geaendert = false;
        farbeZeigen(n);
        dichteZeigen(n);
    }
    ErsteEingabe = false;
    statusZeigen(QString(), clBlack);
    btnOk->setEnabled(true);
    Einfuegestelle = 0;
    auswahlLaenge_ = 0;
    AktZeile = 1;
    edtF[1]->setFocus();
    edtF[1]->setCursorPosition(0);
}

void TfrmEingabe::statusZeigen(const QString& Text, TColor Farbe)
{
    pnlSyntax->setText(Text);
    QPalette p = pnlSyntax->palette();
    p.setColor(QPalette::WindowText, ToQColor(Farbe));
    pnlSyntax->setPalette(p);
}

void TfrmEingabe::farbeZeigen(int n)
{
    const TColor farbe = Fkt[n] ? Fkt[n]->Farbe : clBlack;
    QPalette p = pnlF[n]->palette();
    p.setColor(QPalette::Window, ToQColor(farbe));
    pnlF[n]->setPalette(p);
    LinienMusterZeichnen(imgF[n], n);
}

void TfrmEingabe::dichteZeigen(int n)
{
    // Position 1 is used when there is no function or its density is not in Dichten[1..6]. If a
    // density appears twice, the last match wins.
    int position = 1;
    if (Fkt[n])
        for (int i = 1; i <= 6; ++i)
            if (Dichten[i] == Fkt[n]->Dichte)
                position = i;
    UpDownG[n]->SetPosition(position);
    pnlG[n]->setText(QStringLiteral("  %1").arg(position));
}

void TfrmEingabe::LinienMusterZeichnen(QLabel* Bild, int n)
{
    LinienMuster(Bild, Fkt[n] ? Fkt[n]->Farbe : clBlack, LinienStaerke, 0, 79);
}

void TfrmEingabe::Change(int n)
{
    QLineEdit* e = edtF[n];
    // The caret is remembered so the function buttons insert where the learner last typed.
    Einfuegestelle = e->cursorPosition();
    const QString text = Rechenform(e->text());
    // Emptying a row unchecks it. An empty row is no error, so OK becomes available again.
    if (text.isEmpty()) {
        chkF[n]->setChecked(false);
        statusZeigen(QString(), clBlack);
        btnOk->setEnabled(true);
        return;
    }
    // Checking the box fires CheckClick. The text is not empty, so that call can only make this
    // row current. The first non-empty row becomes current when none is.
    chkF[n]->setChecked(true);
    if (AktFkt == 0 && chkF[n]->isChecked())
        AktFkt = n;
    // Only the row just edited decides the status and the OK button. Other rows are validated
    // again in btnOkClick.
    if (TermGueltig(text)) {
        statusZeigen(QStringLiteral("Funktion ist Ok!"), Gruen);
        btnOk->setEnabled(true);
    } else {
        statusZeigen(QStringLiteral("Funktion ist noch nicht Ok!"), Rot);
        btnOk->setEnabled(false);
    }
}

void TfrmEingabe::Enter(int n)
{
    AktZeile = n;
    // The status is cleared only for an empty row. Entering a filled row keeps the last message.
    if (edtF[n]->text().isEmpty())
        statusZeigen(QString(), clBlack);
}

void TfrmEingabe::FktExit(int n)
{
    QLineEdit* e = edtF[n];
    if (e->text().isEmpty())
        chkF[n]->setChecked(false);
    // Qt drops the selection when the edit loses the focus; the function buttons replace it.
    if (e->hasSelectedText()) {
        Einfuegestelle = e->selectionStart();
        auswahlLaenge_ = int(e->selectedText().size());
    } else {
        Einfuegestelle = e->cursorPosition();
        auswahlLaenge_ = 0;
    }
}

void TfrmEingabe::edtKeyPress(QChar& Key)
{
    const char16_t c = Key.unicode();
    // Backspace (8) and carriage return (13) pass unchanged.
    if (c == 8 || c == 13)
        return;
    if (c == u'-') {
        Key = QChar(EnDash);
        return;
    }
    // Allowed are digits, brackets, operators, the comma, and the lower-case letters of the
    // function names, pi and x. For example, 'X' is rejected with a beep.
    if (QStringView(u"()*+,/^0123456789abceg" u"ilnopqrstx").contains(QChar(c)))
        return;
    Key = QChar(0);
    CapsLockAus();
    Beep();
}

void TfrmEingabe::CheckClick(int n)
{
    // Ignored during the first loading and whenever the box is unchecked.
    if (ErsteEingabe || !chkF[n]->isChecked())
        return;
    // Checking an empty row is refused. setChecked(false) fires this handler again, which returns
    // at the first test.
    if (edtF[n]->text().isEmpty()) {
        ShowMessage(MsgKind::Warning, QStringLiteral("Es muss ein Funktionsterm eingegeben werden"));
        chkF[n]->setChecked(false);
        edtF[n]->setFocus();
        return;
    }
    if (AktFkt == 0)
        AktFkt = n;
}

void TfrmEingabe::PanelClick(int n)
{
    // Works only with "Wählbar" selected and a function present. If the colour dialog returns
    // false, the colour stays as it was.
    if (grpFarben->ItemIndex() != 2 || !Fkt[n])
        return;
    TColor farbe = Fkt[n]->Farbe;
    if (!FarbDialog(this, farbe))
        return;
    Fkt[n]->Farbe = farbe;
    farbeZeigen(n);
}

void TfrmEingabe::UpDownClick(int n)
{
    const int position = UpDownG[n]->Position();
    pnlG[n]->setText(QStringLiteral("  %1").arg(position));
    if (Fkt[n]) {
        // The stepper's position 1..6 indexes Dichten directly. The function is marked changed
        // immediately, and FktInit leaves that mark in place.
        Fkt[n]->SetDichte(Dichten[std::size_t(position)]);
        Fkt[n]->Geaendert = true;
    }
}

void TfrmEingabe::grpFarbenClick()
{
    FarbenWaehlen(grpFarben->ItemIndex(), AnzZeilen);
    for (int n = 1; n <= AnzZeilen; ++n)
        farbeZeigen(n);
}

void TfrmEingabe::grpLinienClick()
{
    // ItemIndex 0..2 gives line strengths 1..3.
    LinienStaerke = grpLinien->ItemIndex() + 1;
    for (int n = 1; n <= AnzZeilen; ++n)
        LinienMusterZeichnen(imgF[n], n);
    update();
}

// Zurueck 1 puts the caret between the brackets. For example, "sin()" inserted at position 4
// leaves the caret at 4 + 5 - 1 = 8. For "pi", Zurueck 0 leaves the caret after the insertion.
void TfrmEingabe::btn1Click() { FunktionEinfuegen(QStringLiteral("sin()"), 1); }
void TfrmEingabe::btn2Click() { FunktionEinfuegen(QStringLiteral("cos()"), 1); }
void TfrmEingabe::btn3Click() { FunktionEinfuegen(QStringLiteral("tan()"), 1); }
void TfrmEingabe::btn4Click() { FunktionEinfuegen(QStringLiteral("sqrt()"), 1); }
void TfrmEingabe::btn5Click() { FunktionEinfuegen(QStringLiteral("exp()"), 1); }
void TfrmEingabe::btn6Click() { FunktionEinfuegen(QStringLiteral("ln()"), 1); }
void TfrmEingabe::btn7Click() { FunktionEinfuegen(QStringLiteral("lg()"), 1); }
void TfrmEingabe::btn8Click() { FunktionEinfuegen(QStringLiteral("abs()"), 1); }
void TfrmEingabe::btnPIClick() { FunktionEinfuegen(QStringLiteral("pi"), 0); }

// Inserts Text at the caret of edit AktZeile in place of its selection and puts the caret
// Zurueck characters before the end of the insertion.
void TfrmEingabe::FunktionEinfuegen(const QString& Text, int Zurueck)
{
    QLineEdit* e = edtF[std::clamp(AktZeile, 1, AnzZeilen)];
    // When a button has taken the focus, the saved caret or selection is restored, clamped to the
    // current text. For example, position 7 in a 5-character text becomes 5 with no selection.
    // insert then replaces any selection.
    if (!e->hasFocus()) {
        const int stelle = std::clamp(Einfuegestelle, 0, int(e->text().size()));
        const int laenge = std::clamp(auswahlLaenge_, 0, int(e->text().size()) - stelle);
        e->setFocus();
        if (laenge > 0)
            e->setSelection(stelle, laenge);
        else
            e->setCursorPosition(stelle);
    }
    e->insert(Text);
    e->setCursorPosition(e->cursorPosition() - Zurueck);
    Einfuegestelle = e->cursorPosition();
    auswahlLaenge_ = 0;
}

void TfrmEingabe::btnOkClick()
{
    // A checked row that is invalid is cleared with a message, and its stored terms are erased.
    // Clearing the edit fires Change, which unchecks the row, so FktInit then marks it inactive. A
    // valid row is written back in calculation form.
    for (int n = 1; n <= AnzZeilen; ++n) {
        if (!chkF[n]->isChecked())
            continue;
        const QString rechenterm = Rechenform(edtF[n]->text());
        if (!TermGueltig(rechenterm)) {
            ShowMessage(MsgKind::Error,
                        QStringLiteral("Der Funktionsterm Nr.%1 ist ungültig und wurde daher gelöscht!").arg(n));
            edtF[n]->clear();
            if (Fkt[n]) {
                Fkt[n]->Term.clear();
                Fkt[n]->Rechenterm.clear();
            }
        } else {
            edtF[n]->setText(rechenterm);
            if (Fkt[n])
                Fkt[n]->Rechenterm = rechenterm;
        }
    }
    for (int n = 1; n <= AnzZeilen; ++n)
        FktInit(n);
    // If the current function ended inactive, the next active one becomes current, or 0 when there
    // is none.
    if (AktFkt != 0 && Fkt[AktFkt]) {
        AktFktAktiv = Fkt[AktFkt]->Aktiv;
        if (!AktFktAktiv)
            AktFkt = NaechsteAktiveFkt(AktFkt);
    }
    EingabeBeendet = true;
    SetModalResult(mrOk);
}

void TfrmEingabe::FktInit(int n)
{
    TFkt* f = Fkt[n];
    if (!f)
        return;
    // Term is renewed only for active rows. An inactive row keeps its last display term.
    f->Aktiv = chkF[n]->isChecked();
    const QString rechenterm = Rechenform(edtF[n]->text());
    if (f->Aktiv)
        f->Term = Anzeigeform(rechenterm);
    // A density change in this showing has marked the function already.
    if (rechenterm != EditAlt[n])
        f->Geaendert = true;
}

// Density and colour changes were written to Fkt directly and stay in place. Only AktFkt and
// AktFktAktiv go back to their values at opening.
void TfrmEingabe::btnAbbrechenClick()
{
    AktFkt = altAktFkt_;
    AktFktAktiv = altAktFktAktiv_;
    EingabeBeendet = true;
    SetModalResult(mrCancel);
}

// Escape and closing the window take the same path as Abbrechen.
void TfrmEingabe::reject()
{
    btnAbbrechenClick();
}

int TfrmEingabe::zeileVon(const QObject* o) const
{
    for (int n = 1; n <= AnzZeilen; ++n)
        if (o == edtF[n] || o == pnlF[n])
            return n;
    // 0 means the object is neither an edit nor a colour panel of any row.
    return 0;
}

bool TfrmEingabe::eventFilter(QObject* watched, QEvent* event)
{
    const int n = zeileVon(watched);
    if (n != 0 && watched == edtF[n]) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // EditKeyPress decides whether the key is consumed. edtKeyPress filters it or turns it
            // into another character.
            return EditKeyPress(edtF[n], static_cast<QKeyEvent*>(event), [this](QChar& Key) { edtKeyPress(Key); });
        case QEvent::FocusIn:
            Enter(n);
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
            // Only focus moves within the dialog record the caret or selection. Switching windows
            // or opening a popup leaves the saved position unchanged.
            if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
                FktExit(n);
            break;
        }
        default:
            break;
        }
        return false;
    }
    if (n != 0 && watched == pnlF[n] && event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(event);
        // A click counts only when the left button is released inside the panel. It is then
        // consumed.
        if (m->button() == Qt::LeftButton && pnlF[n]->rect().contains(m->position().toPoint())) {
            PanelClick(n);
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}
