#include "GlobalU.h"

#include "Numbers.h"

Canvas* FktCanvas = nullptr;
Canvas* BezCanvas = nullptr;
Canvas* TabCanvas = nullptr;
Canvas* AnzeigeCanvas = nullptr;

int Teil = 0;
int CursorSchritt = 0;
int YMin = 0, YMax = 0;
int X0 = 0, Y0 = 0;
TColor AktFarbe = clBlack;
int EinheitX = 0, EinheitY = 0;
int PixelX = 0, PixelY = 0;
int CursorX = 0, CursorY = 0;
std::array<float, 601> XWerte{};
std::array<float, 601> YWerte{};
std::uint8_t AnzTab = 0;
std::uint8_t EinfZeile = 0;
std::uint8_t AktFkt = 0;
std::uint8_t LinienStaerke = 0;
bool AktFktAktiv = false;
bool ErsteEingabe = false;
bool FktAnzeige = false;
bool GleichungAnzeige = false;
bool TabAnzeige = false;
bool OrdnerAnzeige = false;
bool ArgMarke = false;
bool FktMarke = false;
bool Maximiert = false;
bool EingabeBeendet = false;
char OrdnerRichtung = 0;
float SchriftFaktor = 0;
std::array<TColor, 9> Farben{};
int ArgMarkeX = 0, ArgMarkeY = 0;
int FktMarkeX = 0, FktMarkeY = 0;

QString NullenVorneWeg(const QString& S)
{
    qsizetype i = 0;
    while (i < S.size() && S[i] == u'0')
        ++i;
    return S.mid(i);
}

QString NullenHintenWeg(const QString& S)
{
    if (!HatKomma(S))
        return S;
    qsizetype n = S.size();
    while (n > 0 && S[n - 1] == u'0')
        --n;
    return S.left(n);
}

QString NullNormieren(const QString& S)
{
    if (S.isEmpty())
        return S;
    // A text that is no number raises the conversion error for the caller.
    float v = float(StrToFloat(S));
    return v == 0.0f ? QStringLiteral("0") : S;
}

QString NullVorKomma(const QString& S)
{
    return S.startsWith(u',') ? QStringLiteral("0") + S : S;
}

QString KommaHintenWeg(const QString& S)
{
    return S.endsWith(u',') ? S.left(S.size() - 1) : S;
}

bool HatKomma(const QString& S)
{
    return S.contains(u',');
}

std::uint8_t Nachkommastellen(const QString& S)
{
    QString t = NullenHintenWeg(S);
    qsizetype p = t.indexOf(u',');
    return p < 0 ? 0 : std::uint8_t(t.size() - p - 1);
}

#include "GlobalRoutinen.inc"
