/*
 * Provides the number checks shared by the input dialogs, together with the table dialog
 * TfrmEingabeBasis, whose layout, ranges and rules come from the TEingabeArt passed in.
 * createComponents lays out AnzZeilen rows with one or two edits each, and FormActivate records
 * the opening texts. EditExit checks an edit as it is left, eingabenPruefen checks every checked
 * row, and FktInit copies a row into Fkt[n]. ZahlGueltig, ZahlNormieren and ZahlWert convert
 * between the shown text, which uses EnDash as its minus, and float.
 */
#include "EingabeBasisU.h"

#include "FontU.h"
#include "GlobalU.h"
#include "Messages.h"
#include "Numbers.h"
#include "OEingabeU.h"
#include "OKoordinatenU.h"
#include "PaintBox.h"
#include "Text.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

const QString Dash = QString(QChar(EnDash));

bool istZiffer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Geometry of the layout.
constexpr int ClientHoehe = 458;
constexpr int ZeileOben = 72;      // top of row 1
constexpr int ZeileAbstand = 48;
constexpr int ZeileHoehe = 42;
constexpr int EditLinks = 157;     // first edit in its row; the rows start at x 8
constexpr int EditAbstand = 135;   // from the k edit to the d edit
constexpr int EditBreite = 90;
constexpr int BereichAbstand = 134;

}  // namespace

// ---- Number edits ----

bool ZahlGueltig(const QString& Text, bool Reell)
{
    // A sign is allowed only for real numbers and only as the first character; after it come
    // digits and, for reals, at most one comma. For example, "–1,5" passes, "1,2,3" and a lone "-"
    // fail, and "-3" fails when Reell is false.
    qsizetype i = 0;
    if (Reell && !Text.isEmpty() && (Text[0] == QChar(EnDash) || Text[0] == u'-'))
        i = 1;
    int ziffern = 0;
    int kommas = 0;
    for (; i < Text.size(); ++i) {
        if (istZiffer(Text[i]))
            ++ziffern;
        else if (Reell && Text[i] == u',' && kommas == 0)
            ++kommas;
        else
            return false;
    }
    if (ziffern == 0)
        return false;
    try {
        // Too many digits for a number at all.
        StrToFloat(Ersetzen(Dash, QStringLiteral("-"), Text));
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

QString ZahlNormieren(const QString& Text)
{
    // EnDash becomes "-" for the helpers and turns back at the end, so a normalised negative
    // number starts with EnDash. A text that NullNormieren turns into "0" skips the remaining
    // steps, and the comma steps run only when there is a comma.
    QString t = Ersetzen(Dash, QStringLiteral("-"), Text);
    if (t.isEmpty())
        return t;
    t = NullNormieren(t);
    if (t != QStringLiteral("0")) {
        t = NullenVorneWeg(t);
        if (HatKomma(t)) {
            t = NullVorKomma(t);
            t = NullenHintenWeg(t);
        }
    }
    return Ersetzen(QStringLiteral("-"), Dash, t);
}

float ZahlWert(const QString& Text)
{
    // An empty text reads as 0, so an empty d edit counts as an intercept of 0.
    if (Text.isEmpty())
        return 0;
    return float(StrToFloat(Ersetzen(Dash, QStringLiteral("-"), Text)));
}

// ---- The input dialog ----

TfrmEingabeBasis::TfrmEingabeBasis(const TEingabeArt& Art, QWidget* parent)
    : TfrmEingabeDialog(AnzZeilen, parent, Art.BeendetBeiAbbrechen), art_(Art)
{
    createComponents();
    verbinden();
}

void TfrmEingabeBasis::createComponents()
{
    setWindowTitle(art_.Caption);
    SetClientSize(art_.ClientWidth, ClientHoehe);
    HelpContext = art_.HelpContext;
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(13);
    setFont(schrift);

    ueberschriftAnlegen(art_.Ueberschrift, QRect(8, 6, art_.ClientWidth - 16, 30));

    pnt = new PaintBox(this);
    pnt->setObjectName(QStringLiteral("pnt"));
    // One column gives a width of 120 and two give 254, with the second range drawn 134 pixels to
    // the right.
    pnt->setGeometry(8 + EditLinks, 42, 120 + (art_.Spalten - 1) * BereichAbstand, 25);
    pnt->Color = FromQColor(palette().color(QPalette::Window));

    const int zeilenBreite = 250 + (art_.Spalten - 1) * 142;
    QFont zahl(QStringLiteral("Arial"));
    zahl.setPixelSize(15);
    zahl.setBold(true);
    for (int n = 1; n <= AnzZeilen; ++n) {
        TEingabeZeile& z = Zeile[n];
        zeileAnlegen(n, QRect(8, ZeileOben + (n - 1) * ZeileAbstand, zeilenBreite, ZeileHoehe), QPoint(10, 11),
                     QPoint(36, 8), QPoint(70, 8));

        for (int s = 0; s < art_.Spalten; ++s) {
            auto* e = new QLineEdit(z.pnl);
            const QString name = art_.Spalten == 1 ? QStringLiteral("edtF%1").arg(n)
                                                   : QStringLiteral("edtF%1%2").arg(n).arg(s == 0 ? u'A' : u'B');
            e->setObjectName(name);
            // The d edit sits 135 pixels to the right of the k edit: x 157 and 292.
            e->setGeometry(EditLinks + s * EditAbstand, 8, EditBreite, 26);
            e->setFont(zahl);
            z.edt[s] = e;
        }
    }

    // For example, one column in width 427 gives rechts 266 and breite 153; two columns in width
    // 561 give rechts 408 and breite 145.
    const int rechts = 8 + zeilenBreite + 8;
    const int breite = art_.ClientWidth - rechts - 8;
    gruppenAnlegen(QRect(rechts, ZeileOben - 6, breite, 108), QRect(rechts, ZeileOben + 112, breite, 108));

    // Buttons on rows 6 to 8. A click leaves the focus where it is: OK checks the number
    // being typed itself, Abbrechen and help need no check.
    const int knopfOben = ZeileOben + 5 * ZeileAbstand + 3;
    // knopfOben = 72 + 240 + 3 = 315, three pixels below the top of row 6.
    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), rechts, knopfOben, breite, 36, QStringLiteral("&Ok"));
    btnAbbrechen = CreateButton(TButtonKind::Abort, QStringLiteral("btnAbbrechen"), rechts, knopfOben + ZeileAbstand,
                                breite, 36);
    btnHlp = CreateButton(TButtonKind::Help, QStringLiteral("btnHlp"), rechts, knopfOben + 2 * ZeileAbstand, breite, 36);
    for (QPushButton* b : {btnOk, btnAbbrechen, btnHlp})
        b->setFocusPolicy(Qt::TabFocus);
}

void TfrmEingabeBasis::FormActivate()
{
    oeffnen();

    for (int n = 1; n <= AnzZeilen; ++n) {
        TEingabeZeile& z = Zeile[n];
        // Only the first opening unchecks every row and empties its edits; ErsteEingabe is cleared
        // below and is shared with Eingabe4.
        if (ErsteEingabe) {
            z.chk->setChecked(false);
            for (QLineEdit* e : z.edt)
                if (e)
                    e->clear();
        }
        if (zeileLeer(n))
            z.chk->setChecked(false);
    }
    farbenZeigen();

    ErsteEingabe = false;
    // Opening state: the texts feed FktInit's Geaendert test, and every Geaendert starts false.
    for (int n = 1; n <= AnzZeilen; ++n) {
        for (int s = 0; s < art_.Spalten; ++s)
            altText_[n][s] = Zeile[n].edt[s]->text();
        altCheck_[n] = Zeile[n].chk->isChecked();
        if (Fkt[n])
            Fkt[n]->Geaendert = false;
    }
    Zeile[1].edt[0]->setFocus();
    Zeile[1].edt[0]->selectAll();
}

void TfrmEingabeBasis::pntPaint()
{
    Canvas* C = pnt->GetCanvas();
    for (int s = 0; s < art_.Spalten && s < art_.Bereiche.size(); ++s)
        FormelZeichnen(C, art_.Bereiche[s], s * BereichAbstand, 5, clBlack, 12, true);
}

void TfrmEingabeBasis::Change(int n)
{
    // The check box follows the row's text: any text checks it, and emptying the row unchecks it.
    Zeile[n].chk->setChecked(!zeileLeer(n));
}

void TfrmEingabeBasis::edtKeyPress(QLineEdit* Edit, QChar& Key)
{
    ZahlTaste(Edit, Key, art_.Reell);
}

bool TfrmEingabeBasis::EditExit(QLineEdit* Edit)
{
    // zeileVon gives 0 for an edit outside the rows, and such an edit is left unchecked.
    const int n = zeileVon(Edit);
    if (n == 0)
        return true;
    pruefen_ = true;
    const auto ende = qScopeGuard([this] { pruefen_ = false; });

    if (Edit->text() == Dash || Edit->text() == QStringLiteral("-"))
        Edit->clear();
    if (zeileLeer(n)) {
        Zeile[n].chk->setChecked(false);
        return true;
    }
    if (Edit->text().isEmpty())  // the row's other edit holds its number
        return true;
    if (!zahlPruefen(Edit))
        return false;

    // The number is normalised before the range test, so the shown text is what gets compared; a
    // duplicate test follows only where DoppeltBeimVerlassen is set.
    Edit->setText(ZahlNormieren(Edit->text()));
    bool ok = true;
    const float wert = ZahlWert(Edit->text());
    if (wert < art_.Min || wert > art_.Max)
        ok = ablehnen(Edit, MsgKind::Error, QStringLiteral("Die Zahl liegt nicht im Bereich!"));
    if (art_.DoppeltBeimVerlassen && FktExistiert(n))
        ok = ablehnen(Edit, MsgKind::Error, QStringLiteral("Diese Funktion existiert schon!"));
    return ok;
}

void TfrmEingabeBasis::FktInit(int n)
{
    TFkt* f = Fkt[n];
    if (!f)
        return;
    const TEingabeZeile& z = Zeile[n];
    // K and D are copied only for a checked row, so an unchecked row keeps its old values with
    // Aktiv false. Geaendert compares only the texts, so checking or unchecking a row by itself
    // does not count as a change.
    f->Aktiv = z.chk->isChecked();
    if (f->Aktiv) {
        f->K = ZahlWert(z.edt[0]->text());
        if (art_.Spalten == 2)
            f->D = ZahlWert(z.edt[1]->text());
    }
    bool geaendert = false;
    for (int s = 0; s < art_.Spalten; ++s)
        geaendert = geaendert || z.edt[s]->text() != altText_[n][s];
    f->Geaendert = geaendert;
}

QString TfrmEingabeBasis::TermBilden(int n) const
{
    const QString k = Zeile[n].edt[0]->text();
    QString term;
    // k is left out when it is empty or "0". A negative d brings its EnDash, otherwise "+" joins d
    // to a k, and a d alone stands as it is. For example, k "2" and d "–3" give 2, MiddleDot, the
    // x name, "–3"; all empty gives "0".
    if (!k.isEmpty() && k != QStringLiteral("0"))
        term = k + QChar(MiddleDot) + nameX();
    if (art_.Spalten == 2) {
        const QString d = Zeile[n].edt[1]->text();
        if (!d.isEmpty() && d != QStringLiteral("0"))
            term += d.startsWith(QChar(EnDash)) || k.isEmpty() ? d : QStringLiteral("+") + d;
    }
    return term.isEmpty() ? QStringLiteral("0") : term;
}

// Before anything is applied: every number of a checked row is a number and lies in the
// range, and no function is given twice.
bool TfrmEingabeBasis::eingabenPruefen()
{
    for (int n = 1; n <= AnzZeilen; ++n) {
        const TEingabeZeile& z = Zeile[n];
        if (!z.chk->isChecked())
            continue;
        for (int s = 0; s < art_.Spalten; ++s) {
            QLineEdit* e = z.edt[s];
            // An empty edit of a checked row counts as 0 and needs no check.
            if (e->text().isEmpty())
                continue;
            if (!zahlPruefen(e))
                return false;
            const float wert = ZahlWert(e->text());
            if (wert < art_.Min || wert > art_.Max)
                return ablehnen(e, MsgKind::Error, QStringLiteral("Die Zahl liegt nicht im Bereich!"));
        }
        if (art_.DoppeltBeimVerlassen && FktExistiert(n))
            return ablehnen(z.edt[0], MsgKind::Error, QStringLiteral("Diese Funktion existiert schon!"));
    }
    // Without duplicate checks per edit, the checked rows are compared by their terms instead. For
    // example, row 1 with k "2", d "0" and row 3 with k "2", d empty give the same term, so row 3
    // is refused.
    if (!art_.DoppeltBeimVerlassen) {
        for (int n = 2; n <= AnzZeilen; ++n) {
            if (!Zeile[n].chk->isChecked())
                continue;
            const QString term = TermBilden(n);
            for (int m = 1; m < n; ++m) {
                if (Zeile[m].chk->isChecked() && TermBilden(m) == term) {
                    // The refusal points at the k edit, or at the d edit when k is empty.
                    QLineEdit* e = Zeile[n].edt[0]->text().isEmpty() ? Zeile[n].edt[1] : Zeile[n].edt[0];
                    return ablehnen(e, MsgKind::Error, QStringLiteral("Diese Funktion existiert schon!"));
                }
            }
        }
    }
    return true;
}

bool TfrmEingabeBasis::zahlPruefen(QLineEdit* Edit)
{
    if (ZahlGueltig(Edit->text(), art_.Reell))
        return true;
    // An unreadable number is reported as Information, while range and duplicate refusals use
    // Error.
    return ablehnen(Edit, MsgKind::Information, QStringLiteral("Die eingegebene Zahl ist ungültig!"));
}

