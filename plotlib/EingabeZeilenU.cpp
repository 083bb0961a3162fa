#include <EingabeZeilenU.h>

#include <GlobalU.h>
#include <OEingabeU.h>

#include "Canvas.h"
#include "Messages.h"
#include "Text.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace {

FarbDialogHook farbDialogHook;

}  // namespace

void ZahlTaste(const QLineEdit* Edit, QChar& Key, bool Reell)
{
    if (!Reell)
        CapsLockAus();
    const char16_t c = Key.unicode();
    if ((c >= u'0' && c <= u'9') || c == 8 || c == 13)
        return;
    if (Reell && c == u',')
        return;
    if (Reell && c == u'-') {
        // Only one minus, and only in front of the number.
        QString rest = Edit->text();
        int stelle = Edit->cursorPosition();
        if (Edit->hasSelectedText()) {
            stelle = Edit->selectionStart();
            rest.remove(stelle, Edit->selectedText().size());
        }
        const bool frei = stelle == 0 && !rest.contains(QChar(EnDash)) && !rest.contains(u'-');
        Key = frei ? QChar(EnDash) : QChar(0);
        return;
    }
    Key = QChar(0);
    CapsLockAus();
    Beep();
}

void LinienMuster(QLabel* Bild, TColor Farbe, int Staerke, int Von, int Bis)
{
    const int w = Bild->width();
    const int h = Bild->height();
    QImage bild(w, h, QImage::Format_RGB32);
    Canvas c(&bild);
    c.Brush = TBrush{FromQColor(Bild->palette().color(QPalette::Window)), BrushStyle::Solid};
    c.FillRect(0, 0, w, h);
    c.Pen.Color = Farbe;
    c.Pen.Width = Staerke;
    c.MoveTo(Von, h / 2);
    c.LineTo(Bis < 0 ? w : Bis, h / 2);
    Bild->setPixmap(QPixmap::fromImage(bild));
}

FarbDialogHook SetFarbDialogHook(FarbDialogHook Hook)
{
    FarbDialogHook alt = std::move(farbDialogHook);
    farbDialogHook = std::move(Hook);
    return alt;
}

bool FarbDialog(QWidget* Parent, TColor& Farbe)
{
    if (farbDialogHook)
        return farbDialogHook(Farbe);
    const QColor gewaehlt = QColorDialog::getColor(ToQColor(Farbe), Parent, QStringLiteral("Farbe"));
    if (!gewaehlt.isValid())
        return false;
    Farbe = FromQColor(gewaehlt);
    return true;
}

void FarbenWaehlen(int Auswahl, int Anzahl)
{
    for (int n = 1; n <= Anzahl; ++n) {
        if (!Fkt[n])
            continue;
        if (Auswahl == 0)
            Fkt[n]->Farbe = Farben[n];
        else if (Auswahl == 1)
            Fkt[n]->Farbe = clBlack;
    }
}
