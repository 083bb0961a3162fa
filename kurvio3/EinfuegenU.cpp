#include "EinfuegenU.h"

namespace {

QString Titel(int Anzahl)
{
    return Anzahl > 1 ? QStringLiteral("Zeilennummer: 1 bis %1").arg(Anzahl) : QStringLiteral("Zeilennummer: 1");
}

[[maybe_unused]] const bool eingetragen = (ZeilennummerTitel = &Titel, true);

}  // namespace
