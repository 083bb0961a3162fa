/*
 * Defines Kurvio3's shared globals and checks number texts. Farben stays zero until GlobalInit
 * fills it with StandardFarben. A plain number text must match -?[0-9]+, and a fraction text has
 * each part checked the same way, then divided in long double and narrowed to float.
 */
#include <GlobalU.h>

#include "Numbers.h"

#include <QRegularExpression>
#include <cmath>

int YMin = 0, YMax = 0;
int EinheitY = 0;
std::array<float, 601> XWerte{};
std::uint8_t AnzTab = 0;
std::uint8_t AktFkt = 0;
std::uint8_t LinienStaerke = 0;
bool EingabeBeendet = false;
int FormLinks = 0;
int FormOben = 0;
int FormBreite = 0;
std::array<TColor, 9> Farben{};

void GlobalInit()
{
    SchalterInit();
    Farben = StandardFarben();
}

namespace {

long double GanzeZahl(const QString& S)
{
    static const QRegularExpression ganz(QStringLiteral("\\A-?[0-9]+\\z"));
    if (!ganz.match(S).hasMatch())
        throw EConvertError(S);
    return StrToFloat(S);
}

float AlsSingle(long double Wert, const QString& S)
{
    const float v = float(Wert);
    if (!std::isfinite(v))
        throw EConvertError(S);
    return v;
}

}  // namespace

float BruchWert(const QString& S)
{
    const qsizetype p = S.indexOf(u'/');
    // Without a '/', p is -1, so the numerator text is empty and fails the match; a text with no
    // '/' therefore always throws here.
    const long double Zaehler = GanzeZahl(p < 0 ? QString() : S.left(p));
    const long double Nenner = GanzeZahl(S.mid(p + 1));
    if (Nenner == 0)
        throw EConvertError(S);
    return AlsSingle(Zaehler / Nenner, S);
}

QString ZahlTextNormieren(const QString& S)
{
    // For example, "-0" or "0/7" comes back as "0", while any other valid text is returned exactly
    // as typed.
    const float v = S.contains(u'/') ? BruchWert(S) : AlsSingle(GanzeZahl(S), S);
    return v == 0.0f ? QStringLiteral("0") : S;
}
