/*
 * Both routines work in place: ZahlTaste rewrites or clears the typed key, and FarbenWaehlen sets
 * the colour of each existing function in Fkt.
 */
#include <EingabeZeilenU.h>

#include <GlobalU.h>
#include <OEingabeU.h>

#include "Messages.h"
#include "Text.h"

#include <QLineEdit>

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
        // A selection is replaced by the typed key, so the minus is judged as if the selected text
        // were already gone and the caret stood at its start.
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

void FarbenWaehlen(int Auswahl, int Anzahl)
{
    for (int n = 1; n <= Anzahl; ++n) {
        // Empty slots are skipped, so gaps in Fkt between 1 and Anzahl do no harm.
        if (!Fkt[n])
            continue;
        if (Auswahl == 0)
            Fkt[n]->Farbe = Farben[n];
        else if (Auswahl == 1)
            Fkt[n]->Farbe = clBlack;
    }
}
