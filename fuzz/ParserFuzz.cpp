// Fuzzes the term parser: any text must parse without a fault of its own, and every
// parsed term must evaluate exactly as a plain recursive walk of its tree does.
#include "VokParser.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

using F = TRechenfehler;

// Aborting makes the fuzzer record the current input as a crash.
void Pruefen(bool Bedingung)
{
    if (!Bedingung)
        std::abort();
}

struct Ergebnis {
    double Wert;
    F Fehler;
};

Ergebnis Endlich(double V)
{
    // fabs of NaN is not <= DBL_MAX, so NaN is also reported as Ueberlauf, like 1e308*10.
    return std::fabs(V) <= DBL_MAX ? Ergebnis{V, F::Keiner} : Ergebnis{0, F::Ueberlauf};
}

Ergebnis Potenz(double A, double B)
{
    // The exponent 0 gives 1 even when the base is 0.
    if (B == 0)
        return {1, F::Keiner};
    if (A == 0)
        return B > 0 ? Ergebnis{0, F::Keiner} : Ergebnis{0, F::DivisionDurchNull};
    // Integer exponents up to 2147483647 use square-and-multiply in long double; e.g. B = 5: P =
    // A, Q = A², then Q = A⁴, then P = A⁵.
    if (B == std::trunc(B) && std::fabs(B) <= 2147483647.0) {
        const long long N = static_cast<long long>(B);
        if (N == 2)
            return Endlich(A * A);
        long double P = 1, Q = A;
        for (long long m = N < 0 ? -N : N; m > 0; m /= 2) {
            if (m % 2)
                P *= Q;
            // When only the top bit is left, Q is not squared again.
            if (m > 1)
                Q *= Q;
        }
        // A negative exponent takes the reciprocal of the long double product before it is rounded
        // to double.
        return Endlich(static_cast<double>(N < 0 ? 1 / P : P));
    }
    if (A < 0)
        return {0, F::Ungueltig};
    return Endlich(std::pow(A, B));
}

// The tree evaluated node by node, left before right; the first fault wins.
Ergebnis Auswerten(const TFunktion& T, THandle H, double X)
{
    const TKnoten& K = T.Knoten(H);
    // From this magnitude on, cos and sin give 0 and tan gives Ungueltig.
    constexpr double Gross = 9223372036854775808.0;
    switch (K.KnotenArt) {
    case 0: {
        // The only operand is in Links.
        const Ergebnis A = Auswerten(T, K.Links, X);
        return A.Fehler == F::Keiner ? Ergebnis{-A.Wert, F::Keiner} : A;
    }
    case 1: {
        const Ergebnis A = Auswerten(T, K.Links, X);
        if (A.Fehler != F::Keiner)
            return A;
        const Ergebnis B = Auswerten(T, K.Rechts, X);
        if (B.Fehler != F::Keiner)
            return B;
        switch (K.Operator) {
        case '+': return Endlich(A.Wert + B.Wert);
        case '-': return Endlich(A.Wert - B.Wert);
        case '*': return Endlich(A.Wert * B.Wert);
        case '/':
            // 0/0 is Ungueltig; any other value divided by 0 is DivisionDurchNull.
            if (B.Wert == 0)
                return {0, A.Wert == 0 ? F::Ungueltig : F::DivisionDurchNull};
            return Endlich(A.Wert / B.Wert);
        // '^' and every other operator go to Potenz.
        default: return Potenz(A.Wert, B.Wert);
        }
    }
    case 2: {
        const Ergebnis A = Auswerten(T, K.Rechts, X);
        if (A.Fehler != F::Keiner)
            return A;
        const double a = A.Wert;
        // For these nodes Links holds the function index and Rechts the argument; 4 and 5 differ
        // only in base, and any other index returns the argument unchanged.
        switch (K.Links) {
        case 1: return {std::fabs(a), F::Keiner};
        case 2: return {std::fabs(a) < Gross ? std::cos(a) : 0, F::Keiner};
        case 3: return Endlich(std::exp(a));
        case 4:
        case 5:
            if (a == 0)
                return {0, F::DivisionDurchNull};
            if (a < 0)
                return {0, F::Ungueltig};
            return {K.Links == 4 ? std::log(a) : std::log10(a), F::Keiner};
        case 6: return {std::fabs(a) < Gross ? std::sin(a) : 0, F::Keiner};
        case 7: return a < 0 ? Ergebnis{0, F::Ungueltig} : Ergebnis{std::sqrt(a), F::Keiner};
        case 8: return std::fabs(a) < Gross ? Ergebnis{std::tan(a), F::Keiner} : Ergebnis{0, F::Ungueltig};
        default: return A;
        }
    }
    case 3: return {K.Zahl, F::Keiner};
    case 4: return {X, F::Keiner};
    default: return {3.141592653589793, F::Keiner};
    }
}

// Every node reachable from the root is in range; a valid term has no empty slot.
void Baum(const TFunktion& T, THandle H)
{
    // Handle 0 marks an empty slot.
    Pruefen(H != 0);
    const TKnoten& K = T.Knoten(H);
    switch (K.KnotenArt) {
    case 0: Baum(T, K.Links); break;
    case 1:
        // strchr also finds the terminating 0, so the extra test rules out a zero operator.
        Pruefen(std::strchr("+-*/^", K.Operator) != nullptr && K.Operator != 0);
        Baum(T, K.Links);
        Baum(T, K.Rechts);
        break;
    case 2:
        Pruefen(K.Links >= 1 && K.Links <= 9);
        Baum(T, K.Rechts);
        break;
    case 3: Pruefen(std::fabs(K.Zahl) <= DBL_MAX); break;
    // Kinds 4 and 5 have no children; larger kinds fail here.
    default: Pruefen(K.KnotenArt <= 5); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse)
{
    // The first bytes choose an argument of their own besides the fixed ones.
    double Eigenes = 0;
    // An input shorter than a double is used whole as the term, and Eigenes stays 0.
    if (Groesse >= sizeof Eigenes) {
        std::memcpy(&Eigenes, Daten, sizeof Eigenes);
        Daten += sizeof Eigenes;
        Groesse -= sizeof Eigenes;
    }
    TFunktion T(std::string_view(reinterpret_cast<const char*>(Daten), Groesse));
    const std::uint8_t Fehler = T.Fehler();
    // The parser may report only these four states.
    Pruefen(Fehler == TFunktion::TermOk || Fehler == TFunktion::Syntaxfehler ||
            Fehler == TFunktion::TermZuLang || Fehler == TFunktion::ZuTiefGeschachtelt);
    if (Fehler == TFunktion::TermOk) {
        Pruefen(T.Term().size() <= TFunktion::MaxLaenge);
        Baum(T, T.Wurzel());
    }
    // The arguments cover both signed zeros, extremes, a subnormal, NaN and infinity.
    const double Argumente[] = {0, -0.0, 1, -1, 0.5, 2, -7.5, 7.5, 1e-300, 1e300, -1e300,
                                9.3e18, 4.9e-324, NAN, INFINITY, Eigenes};
    for (double X : Argumente) {
        const double Y = T.Wert(X);
        const F Status = T.Rechenfehler();
        // Evaluation must not change the parse state.
        Pruefen(T.Fehler() == Fehler);
        if (Fehler != TFunktion::TermOk) {
            // A term that failed to parse evaluates to 0 with KeinTerm.
            Pruefen(Status == F::KeinTerm && Y == 0);
            continue;
        }
        // Non-finite arguments are checked before the tree walk, which does not model them.
        if (!std::isfinite(X)) {
            Pruefen(Status == F::Ungueltig && std::isnan(Y));
            continue;
        }
        const Ergebnis R = Auswerten(T, T.Wurzel(), X);
        Pruefen(Status == R.Fehler);
        // The values are compared bit for bit, so 0 and -0.0 must also agree.
        if (Status == F::Keiner)
            Pruefen(std::memcmp(&Y, &R.Wert, sizeof Y) == 0);
        else
            Pruefen(std::isnan(Y));
    }
    return 0;
}
