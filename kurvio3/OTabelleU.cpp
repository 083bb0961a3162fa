#include "OTabelleU.h"

#include "GlobalU.h"
#include "Numbers.h"
#include "Text.h"

namespace {

QString Zahl(float Wert)
{
    return Ersetzen(QStringLiteral("-"), QString(QChar(EnDash)), FormatFixed(Wert, 3));
}

void ZeilenSchreiben(int Von, int Bis)
{
    if (!TabCanvas)
        return;
    TabCanvas->Font.Name = QStringLiteral("Arial");
    TabCanvas->Font.SetSize(12);
    TabCanvas->Font.Bold = true;
    for (int i = Von; i <= Bis; ++i) {
        TabCanvas->Font.Color = Tab[i]->Farbe;
        TextRechts(TabCanvas, 110, 19 * i + 10, Zahl(Tab[i]->X));
        TextRechts(TabCanvas, 290, 19 * i + 10, Zahl(Tab[i]->Y));
    }
}

[[maybe_unused]] const bool eingetragen = (TabZeilenSchreiben = &ZeilenSchreiben, true);

}  // namespace
