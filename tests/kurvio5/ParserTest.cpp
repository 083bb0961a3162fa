/*
 * Checks VokParser's TFunktion end to end. The constructor removes blanks, raises a..z and parses.
 * Fehler reports the syntax result, and Wurzel and Knoten expose the tree. Wert evaluates one
 * argument and records the fault in Rechenfehler, while Werte evaluates an array with one fault
 * per argument. Baum prints the tree in prefix form for the structure cases. WieEinzeln holds
 * Werte to the result of Wert argument by argument, over fixed terms and over terms from
 * Termzufall, whose fixed seed makes every run see the same terms.
 */
#include "VokParser.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using F = TRechenfehler;

// The tree in prefix form: "(^ (neg x) 2)"; a plain bracket is "()", an empty slot "_".
std::string Baum(const TFunktion& T, THandle H)
{
    // Handle 0 marks a missing operand, printed "_".
    if (H == 0)
        return "_";
    const TKnoten& K = T.Knoten(H);
    // KnotenArt 0 is a sign with its operand in Links. 1 is a binary operator with the Operator
    // character and two operands. 2 is a function whose Links indexes Namen and whose Rechts is
    // the argument. 3 is a number, 4 is x and 5 is pi.
    switch (K.KnotenArt) {
    case 0:
        return "(neg " + Baum(T, K.Links) + ")";
    case 1:
        return std::string("(") + K.Operator + " " + Baum(T, K.Links) + " " + Baum(T, K.Rechts) + ")";
    case 2: {
        // The empty last name prints a plain bracket as "( x)".
        static const char* Namen[] = {"?", "ABS", "COS", "EXP", "LN", "LG", "SIN", "SQRT", "TAN", ""};
        return std::string("(") + Namen[K.Links] + " " + Baum(T, K.Rechts) + ")";
    }
    case 3: {
        char Text[32];
        // %g prints 2E-3 as 0.002 and 1E+2 as 100.
        std::snprintf(Text, sizeof Text, "%g", K.Zahl);
        return Text;
    }
    case 4:
        return "x";
    case 5:
        return "pi";
    }
    return "?";
}

std::string Baum(const TFunktion& T)
{
    return Baum(T, T.Wurzel());
}

struct Struktur {
    const char* Term;
    const char* Baum;
};

TEST(VokParser, GroupsSignsAndPrecedence)
{
    // ^ groups to the left: 2^3^2 is (2^3)^2. A leading sign binds below ^ but above * and +, so
    // -X^2 negates the power while -2*X negates only the 2. A sign is allowed right after ^, and a
    // + sign leaves no node.
    const Struktur Faelle[] = {
        {"-X^2", "(neg (^ x 2))"},
        {"-2*X", "(* (neg 2) x)"},
        {"-X+1", "(+ (neg x) 1)"},
        {"2^3^2", "(^ (^ 2 3) 2)"},
        {"2^-3", "(^ 2 (neg 3))"},
        {"X^+2", "(^ x 2)"},
        {"+X", "x"},
        {"1-X-1", "(- (- 1 x) 1)"},
        {"2/X*3", "(* (/ 2 x) 3)"},
        {"1+2*X^3", "(+ 1 (* 2 (^ x 3)))"},
        {"-SIN(X)^2", "(neg (^ (SIN x) 2))"},
        {"SQRT(ABS(X-1))", "(SQRT (ABS (- x 1)))"},
        {"2*(X+1)", "(* 2 ( (+ x 1)))"},
        {"(X)", "( x)"},
        {"X-2E-3", "(- x 0.002)"},
        {"1E+2*X", "(* 100 x)"},
        {"X^-2-1", "(- (^ x (neg 2)) 1)"},
        {"2^-X^2", "(^ (^ 2 (neg x)) 2)"},
        {"s i n ( x )", "(SIN x)"},
        {"Pi*x", "(* pi x)"},
        {"lg(x)+ln(x)+exp(x)+cos(x)+tan(x)", "(+ (+ (+ (+ (LG x) (LN x)) (EXP x)) (COS x)) (TAN x))"},
    };
    for (const Struktur& Fall : Faelle) {
        TFunktion T(Fall.Term);
        EXPECT_EQ(T.Fehler(), TFunktion::TermOk) << Fall.Term;
        EXPECT_EQ(Baum(T), Fall.Baum) << Fall.Term;
    }
}

TEST(VokParser, PreparesTheTerm)
{
    EXPECT_EQ(TFunktion(" s i n ( x ) ").Term(), "SIN(X)");
    EXPECT_EQ(TFunktion("x,5\t+ä").Term(), "X,5\t+ä");  // only blanks go, only a..z change
}

struct Zahlfall {
    const char* Term;
    double Wert;
};

TEST(VokParser, ReadsNumbers)
{
    // A missing mantissa reads as 0, as in "E5", "." and ".E5". 1E-400 underflows to 0, and a zero
    // mantissa stays 0 under any exponent. Thirty digits round to the nearest double, and 1E-30
    // scaled by E30 comes back exactly to 1.
    const Zahlfall Faelle[] = {
        {"1E-5", 1e-5}, {"1.5E+3", 1500}, {".5", 0.5}, {"5.", 5}, {"0.1", 0.1},
        {"3.14159", 3.14159}, {"E5", 0}, {".", 0}, {"E+5", 0}, {".E5", 0},
        {"007", 7}, {"1E-400", 0}, {"0E999999999999", 0},
        {"1.7976931348623157E308", DBL_MAX}, {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0.000000000000000000000000000001E30", 1},
    };
    for (const Zahlfall& Fall : Faelle) {
        TFunktion T(Fall.Term);
        ASSERT_EQ(T.Fehler(), TFunktion::TermOk) << Fall.Term;
        ASSERT_EQ(T.Knoten(T.Wurzel()).KnotenArt, 3) << Fall.Term;
        EXPECT_EQ(T.Knoten(T.Wurzel()).Zahl, Fall.Wert) << Fall.Term;
    }
}

struct Wertfall {
    const char* Term;
    double X;
    // On a fault only NaN is checked.
    double Wert;  // ignored for a fault
    F Fehler;
};

TEST(VokParser, EvaluatesWithTheFaultOfEachSample)
{
    const double Nan = NAN;
    // Powers follow these rules. A negative base needs a whole exponent: (-1)^2147483647 gives -1,
    // while (-8)^(1/3) is Ungueltig. 0 to a negative power is DivisionDurchNull. A subnormal
    // result such as 2^-1074 is kept, and one below that gives 0 without a fault. An infinite
    // result is Ueberlauf.
    const Wertfall Faelle[] = {
        // precedence, grouping, signs
        {"2^3^2", 0, 64, F::Keiner},
        {"2/X*3", 1, 6, F::Keiner},
        {"1-X-1", 0, 0, F::Keiner},
        {"-2^2", 0, -4, F::Keiner},
        {"-X^2", 3, -9, F::Keiner},
        {"-X+1", 3, -2, F::Keiner},
        {"X^-2", 2, 0.25, F::Keiner},
        {"2^-3", 0, 0.125, F::Keiner},
        {"3*X^2-2*X+1", -2, 17, F::Keiner},
        {"1-X^3", 2, -7, F::Keiner},
        {"X-2*X", 3, -3, F::Keiner},
        {"1/(X+1)", 3, 0.25, F::Keiner},
        {"X/(X+1)", 3, 0.75, F::Keiner},
        {"PI*(X+1)", 1, 2 * 3.141592653589793, F::Keiner},
        {"X+X*X", 3, 12, F::Keiner},
        {"sin(x)", 1, std::sin(1.0), F::Keiner},
        {"S I N ( x )", 1, std::sin(1.0), F::Keiner},
        // functions
        {"PI", 0, 3.141592653589793, F::Keiner},
        {"ABS(-2)", 0, 2, F::Keiner},
        {"LG(1000)", 0, 3, F::Keiner},
        {"LN(EXP(2))", 0, 2, F::Keiner},
        {"SQRT(ABS(X-1))", -3, 2, F::Keiner},
        {"COS(PI)", 0, -1, F::Keiner},
        {"TAN(X)", 1, std::tan(1.0), F::Keiner},
        {"EXP(-1000)", 0, 0, F::Keiner},
        {"SIN(1E19)", 0, 0, F::Keiner},
        {"COS(-1E19)", 0, 0, F::Keiner},
        {"TAN(1E19)", 0, Nan, F::Ungueltig},
        {"SQRT(X)", -1, Nan, F::Ungueltig},
        {"LN(X)", 0, Nan, F::DivisionDurchNull},
        {"LN(X)", -1, Nan, F::Ungueltig},
        {"LG(X)", 0, Nan, F::DivisionDurchNull},
        {"LG(X)", -1, Nan, F::Ungueltig},
        // powers
        {"0^0", 0, 1, F::Keiner},
        {"X^0", 0, 1, F::Keiner},
        {"0^2.5", 0, 0, F::Keiner},
        {"0^-1", 0, Nan, F::DivisionDurchNull},
        {"0^(-0.5)", 0, Nan, F::DivisionDurchNull},
        {"X^0.5", 4, 2, F::Keiner},
        {"(-2)^3", 0, -8, F::Keiner},
        {"(-2)^-2", 0, 0.25, F::Keiner},
        {"(-1)^2147483647", 0, -1, F::Keiner},
        {"(-8)^(1/3)", 0, Nan, F::Ungueltig},
        {"(-2)^(1E10)", 0, Nan, F::Ungueltig},
        {"2^(1E10)", 0, Nan, F::Ueberlauf},
        {"2^-1074", 0, 4.9406564584124654e-324, F::Keiner},
        {"10^-310", 0, 1e-310, F::Keiner},
        {"10^-400", 0, 0, F::Keiner},
        {"10^400", 0, Nan, F::Ueberlauf},
        {"(1E-200)^-2", 0, Nan, F::Ueberlauf},
        {"0.5^-2000", 0, Nan, F::Ueberlauf},
        // the same rules with an exponent that is known only at run time
        {"10^X", -310, 1e-310, F::Keiner},
        {"X^(X-1)", 0, Nan, F::DivisionDurchNull},
        {"X^(X*X)", 0, 1, F::Keiner},
        {"X^(X/6)", 3, std::sqrt(3.0), F::Keiner},
        {"X^(X/3)", -3, 1 / -3.0, F::Keiner},
        {"X^(X/2)", -3, Nan, F::Ungueltig},
        {"X^(X*2)", 100, Nan, F::Ueberlauf},
        // poles and overflow
        {"1/X", 0, Nan, F::DivisionDurchNull},
        {"X/X", 0, Nan, F::Ungueltig},
        {"1/X", 4, 0.25, F::Keiner},
        {"EXP(1000)", 0, Nan, F::Ueberlauf},
        {"EXP(X^2)", 27, Nan, F::Ueberlauf},
        {"1E300*1E300/1E300", 0, Nan, F::Ueberlauf},
        {"1E308+1E308", 0, Nan, F::Ueberlauf},
        {"-1E308-1E308", 0, Nan, F::Ueberlauf},
        {"1/1E-310", 0, Nan, F::Ueberlauf},
        {"1E-300*1E-300", 0, 0, F::Keiner},
        // the first fault in evaluation order counts, even when a later step hides it
        {"1/X+EXP(1000)", 0, Nan, F::DivisionDurchNull},
        {"EXP(1000)+1/X", 0, Nan, F::Ueberlauf},
        {"1/(1/X)", 0, Nan, F::DivisionDurchNull},
        {"EXP(-EXP(1000))", 0, Nan, F::Ueberlauf},
        {"0*EXP(1000)", 0, Nan, F::Ueberlauf},
        {"SIN(LN(X))", 0, Nan, F::DivisionDurchNull},
        // arguments that are no numbers
        {"1", Nan, Nan, F::Ungueltig},
        {"X", INFINITY, Nan, F::Ungueltig},
    };
    for (const Wertfall& Fall : Faelle) {
        TFunktion T(Fall.Term);
        ASSERT_EQ(T.Fehler(), TFunktion::TermOk) << Fall.Term;
        const double Y = T.Wert(Fall.X);
        EXPECT_EQ(T.Rechenfehler(), Fall.Fehler) << Fall.Term << " at " << Fall.X;
        if (Fall.Fehler == F::Keiner)
            EXPECT_DOUBLE_EQ(Y, Fall.Wert) << Fall.Term << " at " << Fall.X;
        else
            EXPECT_TRUE(std::isnan(Y)) << Fall.Term << " at " << Fall.X;
        // A fault while evaluating never changes the syntax result.
        EXPECT_EQ(T.Fehler(), TFunktion::TermOk) << Fall.Term;
    }
}

TEST(VokParser, StaysUsableAfterAFault)
{
    TFunktion T("1/X");
    T.Wert(0);
    EXPECT_EQ(T.Rechenfehler(), F::DivisionDurchNull);
    // Each Wert call starts with Rechenfehler at Keiner again.
    EXPECT_EQ(T.Wert(2), 0.5);
    EXPECT_EQ(T.Rechenfehler(), F::Keiner);
}

TEST(VokParser, RejectsSyntaxErrors)
{
    // Two signs in a row, a missing operator, unbalanced brackets, a comma, a malformed number and
    // a literal beyond the double range are all syntax errors. The dialog turns the comma into a
    // point before a term reaches the parser.
    const char* Faelle[] = {
        "", "   ", "2*-3", "X+-1", "X*-2", "--X", "+-X", "-", "+",
        "2X", "2(X)", "2PI", "SIN(X)COS(X)", "(X)(X)", "SIN X",
        "(X+1", "X+1)", ")X(", "()", "SIN()", "X^", "^X", "X^^2", "X**2", "X/",
        "1,5", "E", "2E", "1E+", "1..2", "1.2.3", "E5E5", "PI(X)", "Y", "XX", "ASIN(X)", "X\t",
        "1E400", "1E309", "-1E309", "1.8E308", "99999999999999999999E300",
    };
    for (const char* Term : Faelle) {
        TFunktion T(Term);
        EXPECT_EQ(T.Fehler(), TFunktion::Syntaxfehler) << '"' << Term << '"';
        // An unparsed term evaluates to 0 with KeinTerm and keeps its syntax result.
        EXPECT_EQ(T.Wert(1), 0) << Term;
        EXPECT_EQ(T.Rechenfehler(), F::KeinTerm) << Term;
        EXPECT_EQ(T.Fehler(), TFunktion::Syntaxfehler) << Term;
    }
    EXPECT_EQ(TFunktion("").Wurzel(), 0u);
}

TEST(VokParser, KeepsAPartialTreeButNeverEvaluatesIt)
{
    TFunktion T("X+2*-3");
    EXPECT_EQ(T.Fehler(), TFunktion::Syntaxfehler);
    // The parse stops at "-3" after "*". The tree keeps what was built, with empty slots where
    // operands are missing.
    EXPECT_EQ(Baum(T), "(- (+ x (* 2 _)) _)");
    EXPECT_EQ(T.Wert(1), 0);
    EXPECT_EQ(T.Rechenfehler(), F::KeinTerm);
    EXPECT_EQ(T.Fehler(), TFunktion::Syntaxfehler);
}

std::string Summe(std::size_t Glieder)
{
    // n summands give 2n - 1 characters, so 500 give 999.
    std::string S = "X";
    for (std::size_t i = 1; i < Glieder; ++i)
        S += "+X";
    return S;
}

TEST(VokParser, LimitsLengthAndNesting)
{
    const std::string Lang = Summe(500);  // 999 characters
    // 1000 characters is still allowed (MaxLaenge), so the dangling "+" is a syntax error. One
    // more character, as in "+1", gives TermZuLang.
    TFunktion Grenze(Lang + "+");
    ASSERT_EQ(Grenze.Term().size(), TFunktion::MaxLaenge);
    EXPECT_EQ(Grenze.Fehler(), TFunktion::Syntaxfehler);

    TFunktion Voll(Lang);
    ASSERT_EQ(Voll.Fehler(), TFunktion::TermOk);
    EXPECT_EQ(Voll.Wert(2), 1000);

    EXPECT_EQ(TFunktion(Lang + "+1").Fehler(), TFunktion::TermZuLang);
    EXPECT_EQ(TFunktion(std::string(1'000'000, '(')).Fehler(), TFunktion::TermZuLang);
    // Blanks are removed before the length is checked, so a million of them do not count.
    EXPECT_EQ(TFunktion(std::string(1'000'000, ' ') + Lang).Fehler(), TFunktion::TermOk);

    // 100 nested brackets are accepted. One more is ZuTiefGeschachtelt, which leaves no tree. 400
    // signs in a row fail as a double sign, not as nesting.
    const std::string Tief = std::string(100, '(') + "X" + std::string(100, ')');
    TFunktion Erlaubt(Tief);
    ASSERT_EQ(Erlaubt.Fehler(), TFunktion::TermOk);
    EXPECT_EQ(Erlaubt.Wert(3), 3);
    TFunktion ZuTief("(" + Tief + ")");
    EXPECT_EQ(ZuTief.Fehler(), TFunktion::ZuTiefGeschachtelt);
    EXPECT_EQ(ZuTief.Wurzel(), 0u);
    EXPECT_EQ(ZuTief.Wert(1), 0);
    EXPECT_EQ(ZuTief.Rechenfehler(), F::KeinTerm);
    EXPECT_EQ(TFunktion(std::string(400, '-') + "X").Fehler(), TFunktion::Syntaxfehler);
}

// Werte against Wert, argument by argument: the same fault, and without a fault the same
// bits.
void WieEinzeln(const std::string& Term, const std::vector<double>& X)
{
    TFunktion T(Term);
    // Y is prefilled with 42, so a slot Werte never writes shows up as a mismatch.
    std::vector<double> Y(X.size(), 42);
    std::vector<F> Fehler(X.size(), F::Keiner);
    T.Werte(X.data(), X.size(), Y.data(), Fehler.data());
    TFunktion Einzeln(Term);
    for (std::size_t j = 0; j < X.size(); ++j) {
        const double Erwartet = Einzeln.Wert(X[j]);
        ASSERT_EQ(Fehler[j], Einzeln.Rechenfehler()) << Term << " at " << X[j] << " (argument " << j << ")";
        // memcmp compares the bits, so 0.0 and -0.0 differ. For KeinTerm, Werte must write the
        // same 0 that Wert returns. For every other fault only NaN is required.
        if (Fehler[j] == F::Keiner || Fehler[j] == F::KeinTerm)
            ASSERT_EQ(std::memcmp(&Y[j], &Erwartet, sizeof Erwartet), 0)
                << Term << " at " << X[j] << ": " << Y[j] << " instead of " << Erwartet;
        else
            ASSERT_TRUE(std::isnan(Y[j])) << Term << " at " << X[j];
    }
}

// More than two blocks of arguments: the school range at density 20 with the poles and
// edges exactly on arguments, then arguments that fault on their own or push a step out
// of range, in the middle of a block.
std::vector<double> Argumente()
{
    std::vector<double> X;
    // j/20 for j = -150..150 gives the 301 arguments -7.5, -7.45, … 7.5.
    for (int j = -150; j <= 150; ++j)
        X.push_back(j / 20.0);
    const double Besondere[] = {-0.0, 1e-300, -1e-300, 4.9e-324, 1e300, -1e300, 1e19, -1e19, 9.3e18,
                                DBL_MAX, -DBL_MAX, 1e154, 710, -745, 2147483647.5, NAN, INFINITY, -INFINITY};
    // The special values go in at index 60, the place of -4.5, so they sit between ordinary
    // arguments.
    X.insert(X.begin() + 60, std::begin(Besondere), std::end(Besondere));
    return X;
}

TEST(VokParser, WerteGivesWhatWertGivesArgumentByArgument)
{
    // Every kind of step, the faults of each, and the first fault in program order.
    const char* Terme[] = {
        "X", "7", "-PI", "-X", "X+1", "X-1", "1-X", "2*X", "X/2", "X/0", "2/X", "0/X", "X^2", "X^3",
        "X^7", "X^-2", "X^0", "X^0.5", "X^X", "2^X", "(X+1)^(X-1)", "0^X", "X^-1", "(X-1)^(1/3)",
        "(X+1)*(X-1)", "(X+1)/(X-1)", "(X+1)-(X-1)", "(X+1)+X*2", "(X+1)/X", "X*(X+1)", "(X+1)-X",
        "(X+1)+X", "(X+1)*2", "(X+1)/0", "(X-X)/0", "(X-X)/(X-X)", "1/(1/X)", "ABS(X)", "COS(X)",
        "SIN(X)", "TAN(X)", "EXP(X)", "LN(X)", "LG(X)", "SQRT(X)", "EXP(X*1000)", "0*EXP(X*1000)",
        "1E300*X*X", "X*X*X*X*1E300", "-1E308-X*1E308", "TAN(X*1E19)", "COS(X*1E19)", "SIN(X*1E18)",
        "LN(X)+1/X", "1/X+LN(X)", "SQRT(X)*LN(X)", "(1E-200*X)^-2", "0.5^(X*300)", "EXP(-EXP(X*1000))",
        "LN(EXP(X))", "SQRT(ABS(X))+LN(X^2+1)", "(X^3-4*X)/(X^2-1)", "LG(X^2+1)*COS(PI*X)",
        "SIN(X)*EXP(-X/4)", "3*X^2-2*X+1", "X-2*X", "X+X*X", "2^-X^2", "1/(X-0.0625)",
        "(((X+1)*(X+2))*((X+3)*(X+4)))/((X-1)*(X-2))", "X*", "Y",
    };
    const std::vector<double> X = Argumente();
    for (const char* Term : Terme)
        WieEinzeln(Term, X);
}

// Random terms of the whole language with random numbers, signs and brackets.
class Termzufall {
public:
    explicit Termzufall(unsigned Saat) : Zufall(Saat) {}

    std::string Term(int Tiefe)
    {
        // A depth of 0 always gives a leaf. Otherwise one draw in four ends early with a leaf.
        if (Tiefe == 0 || Wahl(4) == 0)
            return Blatt();
        switch (Wahl(6)) {
        case 0: return "-" + Faktor(Tiefe - 1);
        // Case 1 may pick ^, but its right operand is always bracketed. Case 2 joins two
        // unbracketed terms with no ^, so sign leaves such as "-2" can end up after an operator,
        // and such terms test the syntax-error path.
        case 1: return Term(Tiefe - 1) + "+-*/^"[Wahl(5)] + Faktor(Tiefe - 1);
        case 2: return Term(Tiefe - 1) + "+-*/"[Wahl(4)] + Term(Tiefe - 1);
        case 3: {
            static const char* Namen[] = {"ABS", "COS", "EXP", "LN", "LG", "SIN", "SQRT", "TAN", ""};
            // The empty name gives a plain bracket.
            return std::string(Namen[Wahl(9)]) + "(" + Term(Tiefe - 1) + ")";
        }
        // Cases 4 and 5 both end here.
        default: return Faktor(Tiefe - 1) + "^" + Faktor(Tiefe - 1);
        }
    }

private:
    // A uniform draw from 0 to n - 1.
    unsigned Wahl(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(Zufall); }
    std::string Faktor(int Tiefe) { return "(" + Term(Tiefe) + ")"; }
    std::string Blatt()
    {
        static const char* Zahlen[] = {"0", "1", "2", "3", "0.5", "10", "1E300", "1E-300", "1000", "-2", "PI"};
        return Wahl(2) ? "X" : Zahlen[Wahl(11)];
    }

    std::mt19937 Zufall;
};

TEST(VokParser, WerteGivesWhatWertGivesForRandomTerms)
{
    // The fixed seed gives the same 400 terms on every run.
    Termzufall Z(2026);
    const std::vector<double> X = Argumente();
    for (int i = 0; i < 400; ++i)
        WieEinzeln(Z.Term(4), X);
}

TEST(VokParser, WerteTakesSinglesAndLeavesRechenfehler)
{
    TFunktion T("1/X");
    T.Wert(0);
    const float X[] = {0.1f, 0.0f, -4.0f};
    double Y[3];
    F Fehler[3];
    T.Werte(X, 3, Y, Fehler);
    // The float overload widens each argument to double before evaluating, so 0.1f gives
    // 1/double(0.1f), not 10.
    EXPECT_EQ(Y[0], 1 / double(0.1f));
    EXPECT_EQ(Fehler[0], F::Keiner);
    EXPECT_TRUE(std::isnan(Y[1]));
    EXPECT_EQ(Fehler[1], F::DivisionDurchNull);
    EXPECT_EQ(Y[2], -0.25);
    // Rechenfehler still shows DivisionDurchNull from the earlier Wert(0); the per-argument faults
    // go only to the Fehler array.
    EXPECT_EQ(T.Rechenfehler(), F::DivisionDurchNull);
    // A count of 0 writes nothing to Y or Fehler.
    T.Werte(X, 0, Y, Fehler);  // nothing to do
}

}  // namespace
