#include "VokParser.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

// Instructions of the postfix program. A binary step takes its right operand from the
// stack, from the instruction (suffix K) or the argument (suffix X). The steps that begin
// with X or K push the result of the argument with a number.
enum class TFunktion::TOp : std::uint8_t {
    Ende, Zahl, X, Neg,
    Plus, PlusK, PlusX, Minus, MinusK, MinusX, Mal, MalK, MalX, Durch, DurchK, DurchX,
    Hoch, HochEins, HochQuadrat, HochGanz, HochReell,
    XPlusK, XMinusK, KMinusX, XMalK, XDurchK, KDurchX, XQuadrat, XGanz,
    Abs, Cos, Exp, Ln, Lg, Sin, Sqrt, Tan,
};

namespace {

constexpr std::size_t Keine = std::string_view::npos;
constexpr double Pi = 3.141592653589793;
// From this size on the argument of sin, cos and tan is too large to reduce.
constexpr double Reduzierbar = 9223372036854775808.0;  // 2^63
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool Endlich(double V)
{
    return std::fabs(V) <= DBL_MAX;  // false for NaN
}

bool IstZiffer(char C)
{
    return C >= '0' && C <= '9';
}

// Rightmost operator of Menge outside all brackets. A sign at the start, right after 'E'
// (exponent of a number) or right after '^' is no operator.
std::size_t OperatorSuchen(std::string_view Menge, std::string_view S)
{
    int Tiefe = 0;
    for (std::size_t p = S.size(); p-- > 0;) {
        const char C = S[p];
        if (C == ')')
            ++Tiefe;
        else if (C == '(')
            --Tiefe;
        if (Tiefe == 0 && p > 0 && Menge.find(C) != Keine && S[p - 1] != 'E' && S[p - 1] != '^')
            return p;
    }
    return Keine;
}

// 1..8 for a function name, 9 for the empty name of a plain bracket, 0 for anything else.
THandle FunktionsNummer(std::string_view Name)
{
    static constexpr std::string_view Namen[] = {"ABS", "COS", "EXP", "LN", "LG",
                                                 "SIN", "SQRT", "TAN", ""};
    for (THandle i = 0; i < std::size(Namen); ++i)
        if (Name == Namen[i])
            return i + 1;
    return 0;
}

// Digits, an optional '.' followed by digits, an optional exponent: 'E', a sign, at least
// one digit. No digit is needed before the exponent, so "." and "E5" are 0. The digits
// are gathered and scaled in extended precision. A value beyond the double range is no
// number.
bool IstZahl(std::string_view S, double& Zahl)
{
    std::size_t i = 0;
    const std::size_t n = S.size();
    long double Mantisse = 0;
    long Skala = 0;
    for (; i < n && IstZiffer(S[i]); ++i)
        Mantisse = Mantisse * 10 + (S[i] - '0');
    if (i < n && S[i] == '.')
        for (++i; i < n && IstZiffer(S[i]); ++i) {
            Mantisse = Mantisse * 10 + (S[i] - '0');
            --Skala;
        }
    if (i < n && S[i] == 'E') {
        bool Negativ = false;
        if (++i < n && (S[i] == '+' || S[i] == '-'))
            Negativ = S[i++] == '-';
        if (i == n || !IstZiffer(S[i]))
            return false;
        long Exponent = 0;
        for (; i < n && IstZiffer(S[i]); ++i)
            if (Exponent < 100000)  // far beyond any finite result
                Exponent = Exponent * 10 + (S[i] - '0');
        Skala += Negativ ? -Exponent : Exponent;
    }
    if (i != n)
        return false;
    long double Wert = 0;
    if (Mantisse != 0)
        Wert = Skala >= 0 ? Mantisse * std::pow(10.0L, static_cast<long double>(Skala))
                          : Mantisse / std::pow(10.0L, static_cast<long double>(-Skala));
    Zahl = static_cast<double>(Wert);
    return Endlich(Zahl);
}

bool IstGanz(double B)
{
    return B == std::trunc(B) && std::fabs(B) <= 2147483647.0;
}

// a^n by squaring in extended precision, for n < 0 the reciprocal of a^|n|. The extended
// range keeps intermediate results outside the double range from faulting. The square
// is the one case that double arithmetic gets exactly right by itself.
TRechenfehler GanzePotenz(double A, std::int32_t N, double& Ergebnis)
{
    if (A == 0) {
        Ergebnis = 0;
        return N > 0 ? TRechenfehler::Keiner : TRechenfehler::DivisionDurchNull;
    }
    if (N == 2) {
        Ergebnis = A * A;
        return Endlich(Ergebnis) ? TRechenfehler::Keiner : TRechenfehler::Ueberlauf;
    }
    if (N == 3) {  // the cube is common enough to skip the loop
        Ergebnis = static_cast<double>(static_cast<long double>(A) * A * A);
        return Endlich(Ergebnis) ? TRechenfehler::Keiner : TRechenfehler::Ueberlauf;
    }
    std::uint32_t m = N < 0 ? 0u - static_cast<std::uint32_t>(N) : static_cast<std::uint32_t>(N);
    long double Produkt = 1;
    long double Faktor = A;
    for (;;) {
        if (m & 1)
            Produkt *= Faktor;
        m >>= 1;
        if (m == 0)
            break;
        Faktor *= Faktor;
    }
    // 1/0 after an extended underflow gives infinity: an overflow, as it should be.
    Ergebnis = static_cast<double>(N < 0 ? 1 / Produkt : Produkt);
    return Endlich(Ergebnis) ? TRechenfehler::Keiner : TRechenfehler::Ueberlauf;
}

// a^b for an exponent that is not whole or too large for squaring: e^(b·ln a).
TRechenfehler ReellePotenz(double A, double B, double& Ergebnis)
{
    if (A == 0) {
        Ergebnis = 0;
        return B > 0 ? TRechenfehler::Keiner : TRechenfehler::DivisionDurchNull;
    }
    if (A < 0)
        return TRechenfehler::Ungueltig;
    Ergebnis = std::pow(A, B);
    return Endlich(Ergebnis) ? TRechenfehler::Keiner : TRechenfehler::Ueberlauf;
}

// a^b: b = 0 gives 1 (also for a = 0), whole exponents by squaring (so a negative base
// works with them only), any other as e^(b·ln a).
TRechenfehler Potenz(double A, double B, double& Ergebnis)
{
    if (B == 0) {
        Ergebnis = 1;
        return TRechenfehler::Keiner;
    }
    if (IstGanz(B))
        return GanzePotenz(A, static_cast<std::int32_t>(B), Ergebnis);
    return ReellePotenz(A, B, Ergebnis);
}

TRechenfehler Teilen(double A, double C, double& Ergebnis)
{
    Ergebnis = A / C;
    if (Endlich(Ergebnis))
        return TRechenfehler::Keiner;
    return C != 0 ? TRechenfehler::Ueberlauf
         : A != 0 ? TRechenfehler::DivisionDurchNull
                  : TRechenfehler::Ungueltig;
}

}  // namespace

TFunktion::TFunktion(std::string_view Term)
{
    std::size_t Laenge = 0;
    for (char C : Term)
        Laenge += C != ' ';
    try {
        FTerm.reserve(Laenge);
        for (char C : Term)
            if (C != ' ')
                FTerm += C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
        if (FTerm.size() > MaxLaenge) {
            FFehler = TermZuLang;
            return;
        }
        int Tiefe = 0;
        for (char C : FTerm) {
            Tiefe += C == '(' ? 1 : C == ')' ? -1 : 0;
            if (Tiefe > MaxTiefe) {
                FFehler = ZuTiefGeschachtelt;
                return;
            }
        }
        // Every node takes at least one character of its own, so the store never moves
        // while the tree is built.
        FKnoten.reserve(FTerm.size());
        bool Ok = true;
        FWurzel = BaumAufbauen(FTerm, Ok);
        if (!Ok) {
            FFehler = Syntaxfehler;
            return;
        }
        FProgramm.reserve(FKnoten.size() + 1);
        Uebersetzen(FWurzel);
        Ausgeben(TOp::Ende);
        int Hoehe = 0, MaxHoehe = 0;
        for (const TBefehl& B : FProgramm) {
            if (B.Op == TOp::Zahl || B.Op == TOp::X || (B.Op >= TOp::XPlusK && B.Op <= TOp::XGanz))
                MaxHoehe = std::max(MaxHoehe, ++Hoehe);
            else if (B.Op == TOp::Plus || B.Op == TOp::Minus || B.Op == TOp::Mal ||
                     B.Op == TOp::Durch || B.Op == TOp::Hoch)
                --Hoehe;
        }
        FStapel.resize(MaxHoehe);
        FSpalten.resize((MaxHoehe + 1) * Block);
    } catch (const std::bad_alloc&) {
        FFehler = KeinSpeicher;
        FProgramm.clear();
    }
}

THandle TFunktion::NeuerKnoten(const TKnoten& Knoten)
{
    FKnoten.push_back(Knoten);
    return static_cast<THandle>(FKnoten.size());
}

// Builds the node of S and its subtree; first rule that applies wins. Once Ok is false
// nothing more is built; the slot of a failed child stays 0.
THandle TFunktion::BaumAufbauen(std::string_view S, bool& Ok)
{
    if (!Ok || S.empty()) {
        Ok = false;
        return 0;
    }
    std::size_t p = OperatorSuchen("+-", S);
    if (p == Keine)
        p = OperatorSuchen("*/", S);
    if (p == Keine && S[0] == '+')
        return BaumAufbauen(S.substr(1), Ok);
    if (p == Keine && S[0] == '-') {
        const THandle Handle = NeuerKnoten({.KnotenArt = 0});
        const THandle Operand = BaumAufbauen(S.substr(1), Ok);
        FKnoten[Handle - 1].Links = Operand;
        return Handle;
    }
    if (p == Keine)
        p = OperatorSuchen("^", S);
    if (p != Keine) {
        const THandle Handle = NeuerKnoten({.KnotenArt = 1, .Operator = S[p]});
        const THandle Links = BaumAufbauen(S.substr(0, p), Ok);
        const THandle Rechts = BaumAufbauen(S.substr(p + 1), Ok);
        FKnoten[Handle - 1].Links = Links;
        FKnoten[Handle - 1].Rechts = Rechts;
        return Handle;
    }
    const std::size_t Klammer = S.find('(');
    if (Klammer != Keine && S.back() == ')') {
        if (const THandle Nummer = FunktionsNummer(S.substr(0, Klammer))) {
            const THandle Handle = NeuerKnoten({.KnotenArt = 2, .Links = Nummer});
            const THandle Argument = BaumAufbauen(S.substr(Klammer + 1, S.size() - Klammer - 2), Ok);
            FKnoten[Handle - 1].Rechts = Argument;
            return Handle;
        }
    }
    if (double Zahl; IstZahl(S, Zahl))
        return NeuerKnoten({.KnotenArt = 3, .Zahl = Zahl});
    if (S == "X")
        return NeuerKnoten({.KnotenArt = 4});
    if (S == "PI")
        return NeuerKnoten({.KnotenArt = 5});
    Ok = false;
    return 0;
}

void TFunktion::Ausgeben(TOp Op, double Zahl, std::int32_t Ganz)
{
    FProgramm.push_back({Op, Ganz, Zahl});
}

// A subtree that can never fault and always has the same value: a number, pi, and their
// negations and brackets.
bool TFunktion::Konstante(THandle Handle, double& Zahl) const
{
    const TKnoten& K = Knoten(Handle);
    switch (K.KnotenArt) {
    case 0:
        if (!Konstante(K.Links, Zahl))
            return false;
        Zahl = -Zahl;
        return true;
    case 2:
        return K.Links == 9 && Konstante(K.Rechts, Zahl);
    case 3:
        Zahl = K.Zahl;
        return true;
    case 5:
        Zahl = Pi;
        return true;
    default:
        return false;
    }
}

bool TFunktion::IstX(THandle Handle) const
{
    const TKnoten& K = Knoten(Handle);
    return K.KnotenArt == 4 || (K.KnotenArt == 2 && K.Links == 9 && IstX(K.Rechts));
}

// The one step for x and a number joined by an operator, Ende when there is none. A
// sum or product may take its operands in either order.
TFunktion::TOp TFunktion::MitXUndZahl(const TKnoten& K, double& Zahl) const
{
    if (IstX(K.Links) && Konstante(K.Rechts, Zahl)) {
        switch (K.Operator) {
        case '+': return TOp::XPlusK;
        case '-': return TOp::XMinusK;
        case '*': return TOp::XMalK;
        case '/': return TOp::XDurchK;
        default:
            if (IstGanz(Zahl) && Zahl > 0)
                return Zahl == 2 ? TOp::XQuadrat : TOp::XGanz;
            return TOp::Ende;
        }
    }
    if (Konstante(K.Links, Zahl) && IstX(K.Rechts)) {
        switch (K.Operator) {
        case '+': return TOp::XPlusK;
        case '-': return TOp::KMinusX;
        case '*': return TOp::XMalK;
        case '/': return TOp::KDurchX;
        default: return TOp::Ende;
        }
    }
    return TOp::Ende;
}

// Postfix order: children left before right, then the node, which is the order in which
// a recursive evaluation meets its faults. A constant or x as right operand goes into the
// instruction, a constant exponent picks its kind of power in advance.
void TFunktion::Uebersetzen(THandle Handle)
{
    if (double Zahl; Konstante(Handle, Zahl)) {
        Ausgeben(TOp::Zahl, Zahl);
        return;
    }
    const TKnoten& K = Knoten(Handle);
    switch (K.KnotenArt) {
    case 0:
        Uebersetzen(K.Links);
        Ausgeben(TOp::Neg);
        break;
    case 1: {
        // Sum and product do not depend on the order of their operands; a leaf that
        // cannot fault may be evaluated last, so it moves into the instruction.
        double Zahl = 0;
        if ((K.Operator == '+' || K.Operator == '*') && !Konstante(K.Rechts, Zahl) &&
            !IstX(K.Rechts) && (Konstante(K.Links, Zahl) || IstX(K.Links))) {
            Uebersetzen(K.Rechts);
            Ausgeben(IstX(K.Links) ? (K.Operator == '+' ? TOp::PlusX : TOp::MalX)
                                   : (K.Operator == '+' ? TOp::PlusK : TOp::MalK),
                     Zahl);
            break;
        }
        if (const TOp Op = MitXUndZahl(K, Zahl); Op != TOp::Ende) {
            Ausgeben(Op, Zahl, static_cast<std::int32_t>(Op == TOp::XGanz ? Zahl : 0));
            break;
        }
        Uebersetzen(K.Links);
        const int Art = K.Operator == '+' ? 0 : K.Operator == '-' ? 1 : K.Operator == '*' ? 2 : 3;
        static constexpr TOp MitStapel[] = {TOp::Plus, TOp::Minus, TOp::Mal, TOp::Durch};
        static constexpr TOp MitZahl[] = {TOp::PlusK, TOp::MinusK, TOp::MalK, TOp::DurchK};
        static constexpr TOp MitX[] = {TOp::PlusX, TOp::MinusX, TOp::MalX, TOp::DurchX};
        const bool Konstant = Konstante(K.Rechts, Zahl);
        if (K.Operator == '^') {
            if (!Konstant) {
                Uebersetzen(K.Rechts);
                Ausgeben(TOp::Hoch);
            } else if (Zahl == 0) {
                Ausgeben(TOp::HochEins);
            } else if (Zahl == 2) {
                Ausgeben(TOp::HochQuadrat);
            } else if (IstGanz(Zahl)) {
                Ausgeben(TOp::HochGanz, Zahl, static_cast<std::int32_t>(Zahl));
            } else {
                Ausgeben(TOp::HochReell, Zahl);
            }
        } else if (Konstant) {
            Ausgeben(MitZahl[Art], Zahl);
        } else if (IstX(K.Rechts)) {
            Ausgeben(MitX[Art]);
        } else {
            Uebersetzen(K.Rechts);
            Ausgeben(MitStapel[Art]);
        }
        break;
    }
    case 2: {
        static constexpr TOp Funktionen[] = {TOp::Abs, TOp::Cos, TOp::Exp, TOp::Ln,
                                             TOp::Lg, TOp::Sin, TOp::Sqrt, TOp::Tan};
        Uebersetzen(K.Rechts);
        if (K.Links != 9)
            Ausgeben(Funktionen[K.Links - 1]);
        break;
    }
    default:  // x; numbers and pi are constants
        Ausgeben(TOp::X);
        break;
    }
}

double TFunktion::Fehlschlag(TRechenfehler Fehler)
{
    FRechenfehler = Fehler;
    return NaN;
}

double TFunktion::Wert(double X)
{
    if (FProgramm.empty()) {
        FRechenfehler = TRechenfehler::KeinTerm;
        return 0;
    }
    if (!Endlich(X))
        return Fehlschlag(TRechenfehler::Ungueltig);
    // The top of the stack is kept in T, the cells below it in FStapel. Every value is
    // finite: a step that gives no finite value ends the evaluation with its fault.
    double T = 0;
    double* Unten = FStapel.data();  // next free cell
    TRechenfehler F;
    for (const TBefehl* B = FProgramm.data();; ++B) {
        switch (B->Op) {
        case TOp::Ende:
            FRechenfehler = TRechenfehler::Keiner;
            return T;
        case TOp::Zahl:
            *Unten++ = T;
            T = B->Zahl;
            continue;
        case TOp::X:
            *Unten++ = T;
            T = X;
            continue;
        case TOp::Neg:
            T = -T;
            continue;
        case TOp::Plus:
            T = *--Unten + T;
            break;
        case TOp::PlusK:
            T += B->Zahl;
            break;
        case TOp::PlusX:
            T += X;
            break;
        case TOp::Minus:
            T = *--Unten - T;
            break;
        case TOp::MinusK:
            T -= B->Zahl;
            break;
        case TOp::MinusX:
            T -= X;
            break;
        case TOp::Mal:
            T = *--Unten * T;
            break;
        case TOp::MalK:
            T *= B->Zahl;
            break;
        case TOp::MalX:
            T *= X;
            break;
        case TOp::HochQuadrat:
            T *= T;
            break;
        case TOp::Durch:
            if ((F = Teilen(*--Unten, T, T)) != TRechenfehler::Keiner)
                return Fehlschlag(F);
            continue;
        case TOp::DurchK:
            if ((F = Teilen(T, B->Zahl, T)) != TRechenfehler::Keiner)
                return Fehlschlag(F);
            continue;
        case TOp::DurchX:
            if ((F = Teilen(T, X, T)) != TRechenfehler::Keiner)
                return Fehlschlag(F);
            continue;
        case TOp::Hoch:
            if ((F = Potenz(*--Unten, T, T)) != TRechenfehler::Keiner)
                return Fehlschlag(F);
            continue;
        case TOp::XPlusK:
            *Unten++ = T;
            T = X + B->Zahl;
            break;
        case TOp::XMinusK:
            *Unten++ = T;
            T = X - B->Zahl;
            break;
        case TOp::KMinusX:
            *Unten++ = T;
            T = B->Zahl - X;
            break;
        case TOp::XMalK:
            *Unten++ = T;
            T = X * B->Zahl;
            break;
        case TOp::XDurchK:
            *Unten++ = T;
            if ((F = Teilen(X, B->Zahl, T)) != TRechenfehler::Keiner)
                return Fehlschlag(F);
            continue;
        case TOp::KDurchX:
            *Unten++ = T;
            if ((F = Teilen(B->Zahl, X, T)) != TRechenfehler::Keiner)
                return Fehlschlag(F);
            continue;
        case TOp::XQuadrat:
            *Unten++ = T;
            T = X * X;
            break;
        case TOp::XGanz:
            *Unten++ = T;
            if ((F = GanzePotenz(X, B->Ganz, T)) != TRechenfehler::Keiner)
                return Fehlschlag(F);
            continue;
        case TOp::HochEins:
            T = 1;
            continue;
        case TOp::HochGanz:
            if ((F = GanzePotenz(T, B->Ganz, T)) != TRechenfehler::Keiner)
                return Fehlschlag(F);
            continue;
        case TOp::HochReell:
            if ((F = ReellePotenz(T, B->Zahl, T)) != TRechenfehler::Keiner)
                return Fehlschlag(F);
            continue;
        case TOp::Abs:
            T = std::fabs(T);
            continue;
        case TOp::Cos:
            T = std::fabs(T) < Reduzierbar ? std::cos(T) : 0;
            continue;
        case TOp::Sin:
            T = std::fabs(T) < Reduzierbar ? std::sin(T) : 0;
            continue;
        case TOp::Tan:
            if (!(std::fabs(T) < Reduzierbar))
                return Fehlschlag(TRechenfehler::Ungueltig);
            T = std::tan(T);
            continue;
        case TOp::Exp:
            T = std::exp(T);
            break;
        case TOp::Ln:
            if (!(T > 0))
                return Fehlschlag(T == 0 ? TRechenfehler::DivisionDurchNull : TRechenfehler::Ungueltig);
            T = std::log(T);
            continue;
        case TOp::Lg:
            if (!(T > 0))
                return Fehlschlag(T == 0 ? TRechenfehler::DivisionDurchNull : TRechenfehler::Ungueltig);
            T = std::log10(T);
            continue;
        case TOp::Sqrt:
            if (T < 0)
                return Fehlschlag(TRechenfehler::Ungueltig);
            T = std::sqrt(T);
            continue;
        }
        // The steps that break here fault only by leaving the double range.
        if (!Endlich(T))
            return Fehlschlag(TRechenfehler::Ueberlauf);
    }
}


// ---------------------------------------------------------------------------------------
// Werte: the same steps as Wert, each over a whole block of arguments. Every sample keeps
// its own fault, the first one in program order; a sample that faulted is computed on
// with whatever values it has, and its result is NaN at the end. A sample without a fault
// has a finite value after every step, just as in Wert.

namespace {

// The first fault of a sample counts.
inline void Melden(TRechenfehler& Fehler, TRechenfehler Neu)
{
    if (Fehler == TRechenfehler::Keiner)
        Fehler = Neu;
}

// Bit 63 of the result is set when V is no finite number (all exponent bits set): an
// integer test, so that a loop over a column can run on vector registers.
inline std::uint64_t NichtEndlich(double V)
{
    std::uint64_t Bits;
    std::memcpy(&Bits, &V, sizeof Bits);
    return (Bits & 0x7FF0000000000000u) + 0x0010000000000000u;
}

// Ziel[j] := Schritt(j) for a step that faults only with a result that is no finite
// number; Art(j) names the fault of such a result. The results are checked one by one only
// when the block holds one.
template <class TSchritt, class TArt>
inline void Rechnen(double* Ziel, std::size_t n, TRechenfehler* Fehler, TSchritt Schritt, TArt Art)
{
    std::uint64_t Ausserhalb = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const double r = Schritt(j);
        Ziel[j] = r;
        Ausserhalb |= NichtEndlich(r);
    }
    if (Ausserhalb >> 63)
        for (std::size_t j = 0; j < n; ++j)
            if (!Endlich(Ziel[j]))
                Melden(Fehler[j], Art(j));
}

// A step that faults only by leaving the double range.
template <class TSchritt>
inline void Bereich(double* Ziel, std::size_t n, TRechenfehler* Fehler, TSchritt Schritt)
{
    Rechnen(Ziel, n, Fehler, Schritt, [](std::size_t) { return TRechenfehler::Ueberlauf; });
}

// A quotient with the divisor Divisor(j), with the faults of Teilen: a finite dividend
// gives infinity when divided by 0, and NaN only when it is 0 itself.
template <class TSchritt, class TDivisor>
inline void Teilung(double* Ziel, std::size_t n, TRechenfehler* Fehler, TSchritt Schritt, TDivisor Divisor)
{
    Rechnen(Ziel, n, Fehler, Schritt, [&](std::size_t j) {
        return Divisor(j) != 0       ? TRechenfehler::Ueberlauf
             : std::isnan(Ziel[j]) ? TRechenfehler::Ungueltig
                                   : TRechenfehler::DivisionDurchNull;
    });
}

// Ziel[j] := Schritt(j, Ergebnis) for a step that reports its own fault.
template <class TSchritt>
inline void MitFehler(double* Ziel, std::size_t n, TRechenfehler* Fehler, TSchritt Schritt)
{
    for (std::size_t j = 0; j < n; ++j) {
        double r = 0;
        const TRechenfehler F = Schritt(j, r);
        Ziel[j] = r;
        if (F != TRechenfehler::Keiner)
            Melden(Fehler[j], F);
    }
}

}  // namespace

void TFunktion::Werte(const double* X, std::size_t Anzahl, double* Y, TRechenfehler* Fehler)
{
    BlockweiseRechnen(X, Anzahl, Y, Fehler);
}

void TFunktion::Werte(const float* X, std::size_t Anzahl, double* Y, TRechenfehler* Fehler)
{
    BlockweiseRechnen(X, Anzahl, Y, Fehler);
}

template <class TArgument>
void TFunktion::BlockweiseRechnen(const TArgument* X, std::size_t Anzahl, double* Y, TRechenfehler* Fehler)
{
    if (FProgramm.empty()) {
        std::fill_n(Y, Anzahl, 0.0);
        std::fill_n(Fehler, Anzahl, TRechenfehler::KeinTerm);
        return;
    }
    for (std::size_t Anfang = 0; Anfang < Anzahl; Anfang += Block) {
        const std::size_t n = std::min(Block, Anzahl - Anfang);
        double* const Xs = FSpalten.data();
        for (std::size_t j = 0; j < n; ++j) {
            Xs[j] = static_cast<double>(X[Anfang + j]);
            Fehler[Anfang + j] = Endlich(Xs[j]) ? TRechenfehler::Keiner : TRechenfehler::Ungueltig;
        }
        BlockRechnen(n, Y + Anfang, Fehler + Anfang);
    }
}

// One block of n arguments, which are in the first column.
void TFunktion::BlockRechnen(std::size_t n, double* Y, TRechenfehler* F)
{
    using R = TRechenfehler;
    const double* const X = FSpalten.data();
    // T is the column of the top of the stack, U the one below it; a binary step leaves
    // its result in U.
    double* T = FSpalten.data();
    double* U = nullptr;
    const auto Hoch = [&] { T += Block; };
    const auto Binaer = [&] { U = T - Block; };
    const auto Runter = [&] { T = U; };
    for (const TBefehl* B = FProgramm.data();; ++B) {
        const double k = B->Zahl;
        switch (B->Op) {
        case TOp::Ende:
            for (std::size_t j = 0; j < n; ++j)
                Y[j] = F[j] == R::Keiner ? T[j] : NaN;
            return;
        case TOp::Zahl:
            Hoch();
            std::fill_n(T, n, k);
            break;
        case TOp::X:
            Hoch();
            std::copy_n(X, n, T);
            break;
        case TOp::Neg:
            for (std::size_t j = 0; j < n; ++j)
                T[j] = -T[j];
            break;
        case TOp::Plus:
            Binaer();
            Bereich(U, n, F, [&](std::size_t j) { return U[j] + T[j]; });
            Runter();
            break;
        case TOp::PlusK:
            Bereich(T, n, F, [&](std::size_t j) { return T[j] + k; });
            break;
        case TOp::PlusX:
            Bereich(T, n, F, [&](std::size_t j) { return T[j] + X[j]; });
            break;
        case TOp::Minus:
            Binaer();
            Bereich(U, n, F, [&](std::size_t j) { return U[j] - T[j]; });
            Runter();
            break;
        case TOp::MinusK:
            Bereich(T, n, F, [&](std::size_t j) { return T[j] - k; });
            break;
        case TOp::MinusX:
            Bereich(T, n, F, [&](std::size_t j) { return T[j] - X[j]; });
            break;
        case TOp::Mal:
            Binaer();
            Bereich(U, n, F, [&](std::size_t j) { return U[j] * T[j]; });
            Runter();
            break;
        case TOp::MalK:
            Bereich(T, n, F, [&](std::size_t j) { return T[j] * k; });
            break;
        case TOp::MalX:
            Bereich(T, n, F, [&](std::size_t j) { return T[j] * X[j]; });
            break;
        case TOp::HochQuadrat:
            Bereich(T, n, F, [&](std::size_t j) { return T[j] * T[j]; });
            break;
        case TOp::Durch:
            Binaer();
            Teilung(U, n, F, [&](std::size_t j) { return U[j] / T[j]; }, [&](std::size_t j) { return T[j]; });
            Runter();
            break;
        case TOp::DurchK:
            Teilung(T, n, F, [&](std::size_t j) { return T[j] / k; }, [&](std::size_t) { return k; });
            break;
        case TOp::DurchX:
            Teilung(T, n, F, [&](std::size_t j) { return T[j] / X[j]; }, [&](std::size_t j) { return X[j]; });
            break;
        case TOp::Hoch:
            Binaer();
            MitFehler(U, n, F, [&](std::size_t j, double& r) { return Potenz(U[j], T[j], r); });
            Runter();
            break;
        case TOp::XPlusK:
            Hoch();
            Bereich(T, n, F, [&](std::size_t j) { return X[j] + k; });
            break;
        case TOp::XMinusK:
            Hoch();
            Bereich(T, n, F, [&](std::size_t j) { return X[j] - k; });
            break;
        case TOp::KMinusX:
            Hoch();
            Bereich(T, n, F, [&](std::size_t j) { return k - X[j]; });
            break;
        case TOp::XMalK:
            Hoch();
            Bereich(T, n, F, [&](std::size_t j) { return X[j] * k; });
            break;
        case TOp::XDurchK:
            Hoch();
            Teilung(T, n, F, [&](std::size_t j) { return X[j] / k; }, [&](std::size_t) { return k; });
            break;
        case TOp::KDurchX:
            Hoch();
            Teilung(T, n, F, [&](std::size_t j) { return k / X[j]; }, [&](std::size_t j) { return X[j]; });
            break;
        case TOp::XQuadrat:
            Hoch();
            Bereich(T, n, F, [&](std::size_t j) { return X[j] * X[j]; });
            break;
        case TOp::XGanz:
            Hoch();
            MitFehler(T, n, F, [&](std::size_t j, double& r) { return GanzePotenz(X[j], B->Ganz, r); });
            break;
        case TOp::HochEins:
            std::fill_n(T, n, 1.0);
            break;
        case TOp::HochGanz:
            MitFehler(T, n, F, [&](std::size_t j, double& r) { return GanzePotenz(T[j], B->Ganz, r); });
            break;
        case TOp::HochReell:
            MitFehler(T, n, F, [&](std::size_t j, double& r) { return ReellePotenz(T[j], k, r); });
            break;
        case TOp::Abs:
            for (std::size_t j = 0; j < n; ++j)
                T[j] = std::fabs(T[j]);
            break;
        case TOp::Cos:
            for (std::size_t j = 0; j < n; ++j)
                T[j] = std::fabs(T[j]) < Reduzierbar ? std::cos(T[j]) : 0;
            break;
        case TOp::Sin:
            for (std::size_t j = 0; j < n; ++j)
                T[j] = std::fabs(T[j]) < Reduzierbar ? std::sin(T[j]) : 0;
            break;
        case TOp::Tan:
            for (std::size_t j = 0; j < n; ++j) {
                if (std::fabs(T[j]) < Reduzierbar)
                    T[j] = std::tan(T[j]);
                else
                    Melden(F[j], R::Ungueltig);
            }
            break;
        case TOp::Exp:
            Bereich(T, n, F, [&](std::size_t j) { return std::exp(T[j]); });
            break;
        case TOp::Ln:
        case TOp::Lg:
            for (std::size_t j = 0; j < n; ++j) {
                if (T[j] > 0)
                    T[j] = B->Op == TOp::Ln ? std::log(T[j]) : std::log10(T[j]);
                else
                    Melden(F[j], T[j] == 0 ? R::DivisionDurchNull : R::Ungueltig);
            }
            break;
        case TOp::Sqrt:
            for (std::size_t j = 0; j < n; ++j) {
                if (T[j] < 0)
                    Melden(F[j], R::Ungueltig);
                else
                    T[j] = std::sqrt(T[j]);
            }
            break;
        }
    }
}
