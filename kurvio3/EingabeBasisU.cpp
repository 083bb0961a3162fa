/*
 * Builds and runs the parameter dialog for one function type. createComponents lays out the
 * header, the formula box, five rows of one or three edits, the groups and the buttons, all chosen
 * from the type. FormActivate records the edit texts each time the dialog opens. Key filtering,
 * EditExit and zahlPruefen check each number while it is typed and when its edit is left.
 * eingabenPruefen repeats those checks over every checked row and looks for duplicate functions.
 * FktInit copies a row's values into its function and marks whether the row changed; the check
 * routines keep pruefen_ true while they run.
 */
#include "EingabeBasisU.h"

#include "FontU.h"
#include "GlobalU.h"
#include "Numbers.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "PaintBox.h"
#include "Text.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <utility>

namespace {

// Dash is the en dash that is shown in place of a minus sign; Punkt is the multiplication dot used
// in display terms.
const QString Dash = QString(QChar(EnDash));
const QString Punkt = QString(QChar(MiddleDot));

// Geometry of the layout.
constexpr int ClientHoehe = 371;
// Each row is ZeileHoehe high and starts ZeileAbstand below the row before it, so row 5 starts at
// 88 + 4·48 = 280.
constexpr int ZeileOben = 88;  // top of row 1
constexpr int ZeileAbstand = 48;
constexpr int ZeileHoehe = 42;
// Width of each of the two groups and of each button.
constexpr int GruppeBreite = 137;

QFont Arial(int pixel, bool fett)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// The shown text with the en dash read as minus.
QString Minus(const QString& Text)
{
    return Ersetzen(Dash, QStringLiteral("-"), Text);
}

// The value of a checked number text; an empty text is 0.
float Wert(const QString& Text)
{
    // The en dash becomes '-' before parsing, so "–3/4" reaches BruchWert as "-3/4"; a text
    // without '/' goes to StrToFloat.
    const QString s = Minus(Text);
    if (s.isEmpty())
        return 0;
    return s.contains(u'/') ? BruchWert(s) : float(StrToFloat(s));
}

// Sign and number of a coefficient after the first: "–" or "+", and the text without its dash.
std::pair<QString, QString> Vorzeichen(const QString& Text, const QString& Plus)
{
    // For example "–2/3" gives ("–", "2/3"), and "2/3" with Plus "+" gives ("+", "2/3").
    if (Text.startsWith(Dash))
        return {Dash, Text.mid(1)};
    return {Plus, Text};
}

}  // namespace

// typ_ is set in the initialiser list, so Spalten() and Brueche() already give the right answer
// inside createComponents.
TfrmEingabeBasis::TfrmEingabeBasis(int Typ, QWidget* parent) : TfrmEingabeDialog(AnzZeilen, parent), typ_(Typ)
{
    createComponents();
    verbinden();
}

void TfrmEingabeBasis::createComponents()
{
    // The array is indexed by typ_, and entry 0 is empty so that type n reads Titel[n].
    static const char16_t* const Titel[] = {u"", u"y = a\u00B7x\u00B2 + b\u00B7x + c", u"y = a/x", u"y = a/x\u00B2",
                                             u"y = a/(b\u00B7x + c)"};
    // Types 1 and 4 have three edits per row and get a client area 712 pixels wide; types 2 and 3
    // get 442 pixels.
    const bool breit = Spalten() == 3;
    const int rechts = breit ? 565 : 296;
    setWindowTitle(QString::fromUtf16(Titel[typ_]));
    SetClientSize(breit ? 712 : 442, ClientHoehe);
    // Help topics are numbered by type, so type 3 gives 301.
    HelpContext = typ_ * 100 + 1;
    setFont(Arial(13, false));

    // Types 1 to 3 accept fractions, so their heading names them as well; the header reaches from
    // x 8 to the right edge of the groups.
    ueberschriftAnlegen(Brueche() ? QStringLiteral("Ganze Zahlen \u2013 Ganzzahlige Brüche") : QStringLiteral("Ganze Zahlen"),
                        QRect(8, 8, rechts + GruppeBreite - 8, 33));

    pnt = new PaintBox(this);
    pnt->setObjectName(QStringLiteral("pnt"));
    // The formula box sits between the header and the rows and is painted in the window colour.
    pnt->setGeometry(breit ? 150 : 172, 48, breit ? 401 : 120, 35);
    pnt->Color = FromQColor(palette().color(QPalette::Window));

    // In the wide layout each row has edits named edtF<row>A, B and C at x 165, 300 and 435. In
    // the narrow layout each row has one edit named edtF<row> at x 181.
    static const char Buchstabe[] = {'A', 'B', 'C'};
    static const int EditLinks[] = {165, 300, 435};
    for (int n = 1; n <= AnzZeilen; ++n) {
        TEingabeZeile& z = Zeile[n];
        // zeileAnlegen creates the row's panel z.pnl, and the edits are then placed inside it; the
        // row's top edge is at 88 + (n - 1)·48.
        zeileAnlegen(n, QRect(8, ZeileOben + (n - 1) * ZeileAbstand, breit ? 545 : 273, ZeileHoehe), QPoint(10, 12),
                     QPoint(35, 10), QPoint(70, 10));

        for (int s = 0; s < Spalten(); ++s) {
            auto* e = new QLineEdit(z.pnl);
            e->setObjectName(breit ? QStringLiteral("edtF%1%2").arg(n).arg(QLatin1Char(Buchstabe[s]))
                                   : QStringLiteral("edtF%1").arg(n));
            e->setGeometry(breit ? EditLinks[s] : 181, 8, 71, 26);
            // The c edit of type 1 uses a 12-pixel font and every other edit uses 16; the third
            // edit of a row is limited to 10 characters.
            e->setFont(Arial(typ_ == 1 && s == 2 ? 12 : 16, true));
            if (s == 2)
                e->setMaxLength(10);
            z.edt[s] = e;
        }
    }

    // The two groups stand to the right of the rows, at y 81 and y 209.
    gruppenAnlegen(QRect(rechts, 81, GruppeBreite, 112), QRect(rechts, 209, GruppeBreite, 112));

    // Buttons under the rows, OK at the right. A click leaves the focus where it is: OK
    // checks the number being typed itself.
    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), rechts, 328, GruppeBreite, 35, QStringLiteral("&Ok"));
    // Abbrechen and Help follow to the left in steps of 145 pixels, which is a button's width plus
    // an 8-pixel gap.
    btnAbbrechen = CreateButton(TButtonKind::Abort, QStringLiteral("btnAbbrechen"), rechts - 145, 328, GruppeBreite, 35);
    btnHlp = CreateButton(TButtonKind::Help, QStringLiteral("btnHlp"), rechts - 290, 328, GruppeBreite, 35);
    for (QPushButton* b : {btnOk, btnAbbrechen, btnHlp}) {
        b->setFocusPolicy(Qt::TabFocus);
        b->setFont(Arial(16, true));
    }
}

void TfrmEingabeBasis::FormActivate()
{
    // altText_ and altCheck_ keep the state at activation. offenText_ is taken only after the
    // first-input reset and the colour display, so FktInit compares against what the user saw when
    // the dialog opened.
    oeffnen();

    for (int n = 1; n <= AnzZeilen; ++n) {
        TEingabeZeile& z = Zeile[n];
        for (int s = 0; s < Spalten(); ++s)
            altText_[n][s] = z.edt[s]->text();
        altCheck_[n] = z.chk->isChecked();
        // On the first opening only, every row is reset through zeilenSetzen with an empty value
        // and false.
        if (ErsteEingabe)
            zeilenSetzen(n, {}, false);
        // A row without numbers is unchecked while its check box's signals are blocked, so the
        // uncheck sends no notification.
        if (zeileLeer(n)) {
            const QSignalBlocker still(z.chk);
            z.chk->setChecked(false);
        }
        // The changed flag of each existing function is cleared here; FktInit sets it again.
        if (Fkt[n])
            Fkt[n]->Geaendert = false;
    }
    farbenZeigen();

    ErsteEingabe = false;
    for (int n = 1; n <= AnzZeilen; ++n)
        for (int s = 0; s < Spalten(); ++s)
            offenText_[n][s] = Zeile[n].edt[s]->text();
    // The first edit of row 1 gets the focus with all its text selected, so typing replaces that
    // text.
    Zeile[1].edt[0]->setFocus();
    Zeile[1].edt[0]->selectAll();
}

void TfrmEingabeBasis::pntPaint()
{
    Canvas* C = pnt->GetCanvas();
    // Both templates are filled in with a coefficient letter. The first line of the box shows the
    // ungleich formula for a, and for b and c as well in type 4. The second line shows the range
    // formula for each edit column.
    const QString bereich = QStringLiteral("\u2013500 !\u00A3 %1 !\u00A3 500");
    const QString ungleich = QStringLiteral("%1 !\u00B9 0");
    FormelZeichnen(C, ungleich.arg(QChar(u'a')), 40, 0, clBlack, 12, true);
    if (typ_ == 4) {
        FormelZeichnen(C, ungleich.arg(QChar(u'b')), 174, 0, clBlack, 12, true);
        FormelZeichnen(C, ungleich.arg(QChar(u'c')), 310, 0, clBlack, 12, true);
    }
    FormelZeichnen(C, bereich.arg(QChar(u'a')), 0, 20, clBlack, 12, true);
    if (Spalten() == 3) {
        FormelZeichnen(C, bereich.arg(QChar(u'b')), 134, 20, clBlack, 12, true);
        FormelZeichnen(C, bereich.arg(QChar(u'c')), 270, 20, clBlack, 12, true);
    }
}

void TfrmEingabeBasis::Change(int n)
{
    // Types 2 to 4 check the row on every change; type 1 checks it only when zeileLeer reports the
    // row as not empty.
    Zeile[n].chk->setChecked(typ_ != 1 || !zeileLeer(n));
}

// Digits, Backspace and Enter; '/' where fractions are allowed; '-' as the en dash in
// front of the number only. Any other key is dropped with a beep.
void TfrmEingabeBasis::edtKeyPress(QLineEdit* Edit, QChar& Key)
{
    // Setting Key to 0 is how a key is dropped for the caller; the remaining keys go to ZahlTaste,
    // which may accept a leading minus.
    if (Key == u'/' && Brueche())
        return;
    if (Key == u',' || Key == u'/') {
        Key = QChar(0);
        CapsLockAus();
        Beep();
        return;
    }
    ZahlTaste(Edit, Key, true);
}

bool TfrmEingabeBasis::EditExit(QLineEdit* Edit)
{
    // zeileVon gives 0 for an edit outside the rows, and such an edit passes without checks.
    const int n = zeileVon(Edit);
    if (n == 0)
        return true;
    // The scope guard clears pruefen_ on every return path, including the early refusals.
    pruefen_ = true;
    const auto ende = qScopeGuard([this] { pruefen_ = false; });
    TEingabeZeile& z = Zeile[n];

    // In the three-edit types, a lone dash counts as an empty edit.
    if (Spalten() == 3 && Edit->text() == Dash)
        Edit->clear();
    // In type 1 a row that is empty everywhere is unchecked and accepted; otherwise a must be
    // given, whichever edit is being left.
    if (typ_ == 1) {
        if (zeileLeer(n)) {
            z.chk->setChecked(false);
            return true;
        }
        if (z.edt[0]->text().isEmpty())
            return ablehnen(z.edt[0], MsgKind::Error, QStringLiteral("Es muss für a eine Zahl eingegeben werden!"));
    }
    // In types 2 and 3 an empty edit, or one holding only a dash, empties the row, so the row is
    // unchecked.
    if (Spalten() == 1 && (Edit->text().isEmpty() || Edit->text() == Dash)) {
        Edit->clear();
        z.chk->setChecked(false);
        return true;
    }
    // An empty b or c is accepted. In type 4 it unchecks the row; in type 1 Wert later reads it as
    // 0.
    if (Edit->text().isEmpty()) {
        if (typ_ == 4)
            z.chk->setChecked(false);
        return true;
    }
    return zahlPruefen(Edit);
}

void TfrmEingabeBasis::FktInit(int n)
{
    TFkt* f = Fkt[n];
    if (!f)
        return;
    const TEingabeZeile& z = Zeile[n];
    f->Aktiv = z.chk->isChecked();
    if (f->Aktiv) {
        // Only checked rows take new values; an unchecked row keeps its old coefficients.
        f->K = Wert(z.edt[0]->text());
        if (Spalten() == 3) {
            f->D = Wert(z.edt[1]->text());
            f->C = Wert(z.edt[2]->text());
        }
        // Type 4's pole is where b·x + c = 0, so x = -c/b; for example b = 2 and c = –6 give 3. D
        // cannot be 0 here because zahlPruefen refuses zero in type 4. Types 1 to 3 store 0.
        f->Pol = typ_ == 4 ? -f->C / f->D : 0.0f;
    }
    // Geaendert is true when any edit text differs from its text at opening, whether or not the
    // row is checked.
    bool geaendert = false;
    for (int s = 0; s < Spalten(); ++s)
        geaendert = geaendert || z.edt[s]->text() != offenText_[n][s];
    f->Geaendert = geaendert;
}

// The display term of row n with the fraction markup of the equations box.
QString TfrmEingabeBasis::TermBilden(int n) const
{
    const QString X = nameX();
    const QString A = Zeile[n].edt[0]->text();
    if (typ_ == 2 || typ_ == 3) {
        const QString nenner = typ_ == 2 ? X + QStringLiteral(")") : X + QStringLiteral("\u00B2)");
        QString Z, N;
        // With X named x, a fraction a = 3/4 gives "(3/4·x)". A whole a = –2 gives "–(2/x)", with
        // the sign outside the fraction piece. Type 3 writes "x²" instead of "x".
        BruchTeilen(A, Z, N);
        if (!Z.isEmpty())
            return QStringLiteral("(") + Z + QStringLiteral("/") + N + Punkt + nenner;
        if (A.startsWith(Dash))
            return Dash + QStringLiteral("(") + A.mid(1) + QStringLiteral("/") + nenner;
        return QStringLiteral("(") + A + QStringLiteral("/") + nenner;
    }
    const QString B = Zeile[n].edt[1]->text();
    const QString C = Zeile[n].edt[2]->text();
    if (typ_ == 4) {
        // A b of 1 or –1 drops the factor. For example a = 3, b = 2, c = –6 give "(3/2·x–6)",
        // while a c of 5 is written "+5".
        const QString T = B == QStringLiteral("1")  ? X
                          : B == Dash + QStringLiteral("1") ? Dash + X
                                                            : B + Punkt + X;
        return QStringLiteral("(") + A + QStringLiteral("/") + T + (C.startsWith(Dash) ? QString() : QStringLiteral("+")) +
               C + QStringLiteral(")");
    }
    // Type 1: a·x², then b·x and c where they are neither empty nor 0; a fraction in brackets.
    const auto teil = [](const QString& Text, const QString& Plus, const QString& Rest) {
        if (!Text.contains(u'/'))
            return Text.startsWith(Dash) || Plus.isEmpty() ? Text + Rest : Plus + Text + Rest;
        const auto [vz, z] = Vorzeichen(Text, Plus);
        return vz + QStringLiteral("(") + z + QStringLiteral(")") + Rest;
    };
    QString term = teil(A, QString(), Punkt + X + QStringLiteral("^2"));
    // A b or c written as "0" is left out of the term.
    if (!B.isEmpty() && B != QStringLiteral("0"))
        term += teil(B, QStringLiteral("+"), Punkt + X);
    if (!C.isEmpty() && C != QStringLiteral("0"))
        term += teil(C, QStringLiteral("+"), QString());
    return term;
}

// Before anything is applied, every checked row is checked again as leaving its edits
// checks it: its numbers present, valid, not zero where refused, in the range, and no
// function given twice.
bool TfrmEingabeBasis::eingabenPruefen()
{
    // As in EditExit, the guard resets pruefen_ when any of the returns below is taken.
    pruefen_ = true;
    const auto ende = qScopeGuard([this] { pruefen_ = false; });
    for (int n = 1; n <= AnzZeilen; ++n) {
        const TEingabeZeile& z = Zeile[n];
        if (!z.chk->isChecked())
            continue;
        // In type 4 any empty edit of a checked row is refused; in the other types only an empty a
        // is refused. The first refusal ends the check.
        for (int s = 0; s < Spalten(); ++s) {
            if (!z.edt[s]->text().isEmpty())
                continue;
            if (typ_ == 4)
                return ablehnen(z.edt[s], MsgKind::Warning, QStringLiteral("Es muss eine Zahl eingegeben werden!"));
            if (s == 0)
                return ablehnen(z.edt[s], MsgKind::Warning, QStringLiteral("Es muss eine Zahl eingegeben werden"));
        }
        // Every non-empty edit then goes through zahlPruefen again, which may rewrite its text.
        for (int s = 0; s < Spalten(); ++s)
            if (!z.edt[s]->text().isEmpty() && !zahlPruefen(z.edt[s]))
                return false;
    }
    // Types 2 and 3 have already checked for duplicates in zahlPruefen through FktExistiert.
    if (Spalten() == 1)
        return true;
    // Equal display terms: the focus goes to the later row of the last pair found.
    QLineEdit* doppelt = nullptr;
    // Every checked pair i < j is compared. The break ends only the search for the current i, so
    // the outer loop goes on and may replace doppelt.
    for (int i = 1; i < AnzZeilen; ++i) {
        if (!Zeile[i].chk->isChecked())
            continue;
        for (int j = i + 1; j <= AnzZeilen; ++j) {
            if (Zeile[j].chk->isChecked() && TermBilden(i) == TermBilden(j)) {
                const TEingabeZeile& z = Zeile[j];
                // The focus goes to the first non-empty edit of that row, checking a, then b, then
                // c.
                doppelt = !z.edt[0]->text().isEmpty() ? z.edt[0] : !z.edt[1]->text().isEmpty() ? z.edt[1] : z.edt[2];
                break;
            }
        }
    }
    if (doppelt)
        return ablehnen(doppelt, MsgKind::Error, QStringLiteral("Diese Funktion existiert schon!"));
    return true;
}

// The number checks of leaving an edit with text: an integer, or a fraction where allowed
// (the whole text, so a pasted one is checked as a typed one); shown normalised; not 0
// where zero is refused; in -500 .. 500; in types 2 and 3 not the text of another row.
bool TfrmEingabeBasis::zahlPruefen(QLineEdit* Edit)
{
    // Both patterns must match the whole text. "-12" and "3/4" match the fraction pattern, while
    // "3/" and "1.5" match neither pattern.
    static const QRegularExpression ganz(QStringLiteral("\\A-?[0-9]+\\z"));
    static const QRegularExpression bruch(QStringLiteral("\\A-?[0-9]+(/[0-9]+)?\\z"));
    QString S = Minus(Edit->text());
    bool gueltig = (Brueche() ? bruch : ganz).match(S).hasMatch();
    if (gueltig) {
        try {
            // An EConvertError thrown while normalising counts as an invalid number.
            S = ZahlTextNormieren(S);
        } catch (const EConvertError&) {
            gueltig = false;
        }
    }
    if (!gueltig)
        return ablehnen(Edit, MsgKind::Information, QStringLiteral("Die eingegebene Zahl ist ungültig!"));
    // A text of exactly "0" is kept as it is; every other number goes through NullenVorneWeg.
    if (S != QStringLiteral("0"))
        S = NullenVorneWeg(S);
    Edit->setText(Ersetzen(QStringLiteral("-"), Dash, S));

    // The value is read back from the rewritten text, after the en dash has been put back.
    const int n = zeileVon(Edit);
    const float v = Wert(Edit->text());
    // Zero is refused for every edit in type 4 and for a in every type, so b = 0 in type 1 passes.
    if (v == 0 && (typ_ == 4 || Edit == Zeile[n].edt[0]))
        return ablehnen(Edit, MsgKind::Error, QStringLiteral("Die Zahl muss ungleich Null sein!"));
    // The bounds are inclusive: 500 and –500 pass, 501 fails, and a fraction is judged by its
    // value.
    if (v < -500 || v > 500)
        return ablehnen(Edit, MsgKind::Error, QStringLiteral("Die Zahl liegt nicht im Bereich!"));
    // Only types 2 and 3 look for duplicates here, through FktExistiert on the row.
    if (Spalten() == 1 && FktExistiert(n))
        return ablehnen(Edit, MsgKind::Error, QStringLiteral("Diese Funktion existiert schon!"));
    return true;
}

