/*
 * Holds the insert dialog and its two globals. EinfuegenArt supplies the client size and heading
 * style, which createComponents reads once when the dialog is built. FormActivate resets the edit
 * and EinfZeile for each showing and writes the row range from AnzTab into the group heading. Keys
 * for edtZeile pass through eventFilter to edtZeileKeyPress. OK turns the text into EinfZeile,
 * from 1 to AnzTab + 1, or 0 for an empty or zero entry. Abbrechen sets 0 and ends with mrAbort.
 */
#include <EinfuegenU.h>

#include <GlobalU.h>
#include "Messages.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>

TfrmEinfuegen* frmEinfuegen = nullptr;
TEinfuegenArt EinfuegenArt;

namespace {

QString Ueberschrift(int Anzahl)
{
    const QString text = Anzahl > 1 ? QStringLiteral("Zeilennummer: 1 bis %1").arg(Anzahl) : QStringLiteral("Zeilennummer: 1");
    // Example: Anzahl 3 gives " Zeilennummer: 1 bis 3 ", without the blanks when
    // KnappeUeberschrift is set. Anzahl 0 or 1 gives "Zeilennummer: 1".
    return EinfuegenArt.KnappeUeberschrift ? text : QLatin1Char(' ') + text + QLatin1Char(' ');
}

QFont Schrift(int pixel, bool fett)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

bool IstZiffer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

TfrmEinfuegen::TfrmEinfuegen(QWidget* parent) : TForm(parent)
{
    createComponents();
    edtZeile->installEventFilter(this);
    connect(btnOk, &QPushButton::clicked, this, &TfrmEinfuegen::btnOkClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &TfrmEinfuegen::btnAbbruchClick);
}

void TfrmEinfuegen::createComponents()
{
    setObjectName(QStringLiteral("frmEinfuegen"));
    setWindowTitle(QStringLiteral("Tabellenwerte einfügen"));
    SetClientSize(EinfuegenArt.Breite, EinfuegenArt.Hoehe);
    setFont(Schrift(16, true));

    lblZeile1 = new QLabel(QStringLiteral("Zeilennummer eingeben, vor der die Koordinaten eingefügt werden sollen."), this);
    lblZeile1->setObjectName(QStringLiteral("lblZeile1"));
    lblZeile1->setGeometry(8, 6, 411, 42);
    lblZeile1->setAlignment(Qt::AlignCenter);
    lblZeile1->setWordWrap(true);

    // The heading for 0 rows stands only until FormActivate writes the real count.
    grpZeilennummer = new QGroupBox(Ueberschrift(0), this);
    grpZeilennummer->setObjectName(QStringLiteral("grpZeilennummer"));
    grpZeilennummer->setGeometry(12, 54, 190, 72);
    QPalette p = grpZeilennummer->palette();
    p.setColor(QPalette::WindowText, ToQColor(clMaroon));
    grpZeilennummer->setPalette(p);

    edtZeile = new QLineEdit(grpZeilennummer);
    edtZeile->setObjectName(QStringLiteral("edtZeile"));
    edtZeile->setGeometry(14, 30, 162, 28);
    // Pasted or dropped text is held to digits as typed text is.
    edtZeile->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtZeile));

    btnAbbruch = CreateButton(TButtonKind::Abort, QStringLiteral("btnAbbruch"), 212, 90, 120, 33);
    btnOk = CreateButton(TButtonKind::Ok, QStringLiteral("btnOk"), 340, 90, 79, 33);
}

void TfrmEinfuegen::FormActivate()
{
    CapsLockAus();
    EinfZeile = 0;
    edtZeile->clear();
    grpZeilennummer->setTitle(Ueberschrift(AnzTab));
    edtZeile->setFocus();
}

bool TfrmEinfuegen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtZeile && event->type() == QEvent::KeyPress)
        return edtZeileKeyPress(static_cast<QKeyEvent*>(event));
    return TForm::eventFilter(watched, event);
}

// Digits, Backspace and Enter pass; any other character is dropped with a beep. Keys that
// type nothing (arrows, Delete, Tab, Esc, F1) and the editing shortcuts pass as well.
bool TfrmEinfuegen::edtZeileKeyPress(QKeyEvent* Key)
{
    switch (Key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        // These keys type no character or control the dialog, so they always reach the edit.
        return false;
    default:
        break;
    }
    if (Key->matches(QKeySequence::Paste) || Key->matches(QKeySequence::Copy) || Key->matches(QKeySequence::Cut) ||
        Key->matches(QKeySequence::SelectAll) || Key->matches(QKeySequence::Undo) ||
        Key->matches(QKeySequence::Redo))
        return false;
    const QString text = Key->text();
    // An empty text means a key that types nothing, such as an arrow or a function key. A single
    // digit passes.
    if (text.isEmpty() || (text.size() == 1 && IstZiffer(text[0])))
        return false;
    // Caps Lock is switched off again on each refused key.
    CapsLockAus();
    Beep();
    return true;
}

void TfrmEinfuegen::btnOkClick()
{
    const QString text = edtZeile->text();
    if (text.isEmpty()) {
        EinfZeile = 0;
        SetModalResult(mrOk);
        return;
    }
    // Any number above AnzTab + 1 is too big, however many digits it has.
    QString ziffern = text;
    // Leading zeros are stripped down to one digit: "007" becomes "7" and "000" becomes "0".
    while (ziffern.size() > 1 && ziffern[0] == u'0')
        ziffern.remove(0, 1);
    // Nine digits always fit in an int. Longer digit strings are treated as too big without
    // converting them, so "0000000000012" still passes as 12.
    bool ok = ziffern.size() <= 9 && std::all_of(ziffern.begin(), ziffern.end(), IstZiffer);
    const int n = ok ? ziffern.toInt() : 0;
    // Example: with AnzTab 5, entry 6 is the largest accepted and 7 shows the error.
    if (!ok || n > AnzTab + 1) {
        ShowMessage(MsgKind::Error, QStringLiteral("Die Zahl ist zu groß"));
        EinfZeile = 0;
        edtZeile->setFocus();
        return;
    }
    EinfZeile = std::uint8_t(n);
    SetModalResult(mrOk);
}

void TfrmEinfuegen::btnAbbruchClick()
{
    EinfZeile = 0;
    SetModalResult(mrAbort);
}
