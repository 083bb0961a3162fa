/*
 * Defines the per-group working slots, the code parser, and accessors that check group, formula
 * and code numbers before reaching into the constant tables or the slots. MitFormel turns a
 * 1-based group and number into the matching table record and slot, so each accessor is a single
 * lambda. Table texts are read fresh on each call, while slot accessors return what
 * FormelEntpacken last wrote, which is empty until then.
 */
#include "FormelU.h"

#include <stdexcept>

namespace FormelU {

std::array<TFormelZerlegt<6>, 18> FormelZerlegt1{};
std::array<TFormelZerlegt<12>, 12> FormelZerlegt2{};
std::array<TFormelZerlegt<8>, 18> FormelZerlegt3{};
std::array<TFormelZerlegt<15>, 13> FormelZerlegt4{};

void FormelCodeZerlegen(const QString& Code, int& Typ, QString& Wert, QString& Faktor, QString& Argument)
{
    QString s = Code.left(MaxFormel);

    // The first character is dropped even when it is no digit; "1V(#p·h/3)r^2" gives Typ 1 and
    // leaves "V(#p·h/3)r^2".
    Typ = !s.isEmpty() && s[0] >= u'0' && s[0] <= u'9' ? s[0].unicode() - u'0' : 0;
    s.remove(0, 1);

    // Positions count from 1, 0 is "none".
    qsizetype p = s.indexOf(u'(') + 1;
    // A '(' at index 1 gives p = 2 and Wert "V"; removing p characters also drops the '(', which
    // leaves "#p·h/3)r^2".
    Wert = p > 1 ? s.left(p - 1).left(MaxSymbol) : QString();
    s.remove(0, p);

    const qsizetype zu = s.lastIndexOf(u')');
    if (zu >= 0)
        p = zu + 1;

    // The last ')' is at index 6, so p = 7, Faktor is "#p·h/3" and Argument is "r^2".
    Faktor = p > 1 ? s.left(p - 1).left(MaxFormel) : QString();
    s.remove(0, p);

    Argument = s.left(MaxSymbol);
}

namespace {

void Pruefen(int Gruppe, int Nr)
{
    if (Gruppe < 1 || Gruppe > AnzGruppen || Nr < 1 || Nr > AnzFormeln[Gruppe])
        throw std::out_of_range("FormelU: keine Formel mit dieser Nummer");
}

void PruefenCode(int Gruppe, int K)
{
    // Indexes AnzCodes by Gruppe without checking it, so callers run Pruefen first.
    if (K < 1 || K > AnzCodes[Gruppe])
        throw std::out_of_range("FormelU: kein Code mit dieser Nummer");
}

// Runs f on table record Nr and working slot Nr of group Gruppe.
template <typename F>
decltype(auto) MitFormel(int Gruppe, int Nr, F&& f)
{
    Pruefen(Gruppe, Nr);
    const int i = Nr - 1;
    switch (Gruppe) {
    case 1:
        return f(FormelTabelle1[i], FormelZerlegt1[i]);
    case 2:
        return f(FormelTabelle2[i], FormelZerlegt2[i]);
    case 3:
        return f(FormelTabelle3[i], FormelZerlegt3[i]);
    // This is group 4, since Pruefen has limited Gruppe to 1..4.
    default:
        return f(FormelTabelle4[i], FormelZerlegt4[i]);
    }
}

QString Text(const char16_t* t)
{
    return QString::fromUtf16(t);
}

}  // namespace

QString Name(int Gruppe, int Nr)
{
    return MitFormel(Gruppe, Nr, [](const auto& e, auto&) { return Text(e.Name); });
}

QString Wortformel(int Gruppe, int Nr)
{
    return MitFormel(Gruppe, Nr, [](const auto& e, auto&) { return Text(e.Wortformel); });
}

QString Formel(int Gruppe, int Nr)
{
    return MitFormel(Gruppe, Nr, [](const auto& e, auto&) { return Text(e.Formel); });
}

QString Code(int Gruppe, int Nr, int K)
{
    Pruefen(Gruppe, Nr);
    PruefenCode(Gruppe, K);
    return MitFormel(Gruppe, Nr, [K](const auto& e, auto&) { return Text(e.Code[K - 1]); });
}

TFormelKopf& ZerlegtKopf(int Gruppe, int Nr)
{
    // A reference into the working slot, valid for the program's whole run because the arrays are
    // global.
    return MitFormel(Gruppe, Nr, [](const auto&, auto& z) -> TFormelKopf& { return z; });
}

TAbhaengigkeit& Abh(int Gruppe, int Nr, int K)
{
    Pruefen(Gruppe, Nr);
    PruefenCode(Gruppe, K);
    return MitFormel(Gruppe, Nr, [K](const auto&, auto& z) -> TAbhaengigkeit& { return z.Abh[K - 1]; });
}

void FormelEntpacken(int Gruppe, int Nr, std::span<int> Typen)
{
    MitFormel(Gruppe, Nr, [Typen](const auto& e, auto& z) {
        z.Name = Text(e.Name);
        z.Wortformel = Text(e.Wortformel);
        z.Formel = Text(e.Formel);
        for (std::size_t k = 0; k < e.Code.size(); ++k) {
            int typ = 0;
            TAbhaengigkeit& a = z.Abh[k];
            FormelCodeZerlegen(Text(e.Code[k]), typ, a.Wert, a.Faktor, a.Argument);
            a.Typ = static_cast<std::uint8_t>(typ);
            // An empty Typen skips this step; a shorter one receives only its first entries.
            if (k < Typen.size())
                Typen[k] = typ;
        }
    });
}

}  // namespace FormelU
