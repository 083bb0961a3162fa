#pragma once
// Term parser of Kurvio5: turns a term in x into an expression tree and evaluates it.
//
// Accepted terms (blanks are ignored, letters may be upper or lower case): numbers
// (digits, an optional '.', an optional exponent 'E' with sign), x, pi, the functions
// ABS COS EXP LN LG SIN SQRT TAN with a bracketed argument, plain brackets, and the
// operators + - * / ^, all of them associating to the left (2^3^2 = 64). A sign may
// stand at the start of the term or of a bracket and right after '^'; -X^2 is -(x^2).
//
// Limits against hostile input: at most MaxLaenge (1000) characters once the blanks are
// gone, at most MaxTiefe (100) nested brackets. The length bounds the recursion of the
// parser and the size of the tree.
//
// Plain C++, no Qt: the fuzzer and the benchmark build it alone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Index of a node + 1; 0 = no node.
using THandle = std::uint32_t;

struct TKnoten {
    std::uint8_t KnotenArt = 0;  // 0 negation, 1 binary operation, 2 function, 3 number, 4 x, 5 pi
    char Operator = 0;           // kind 1: '+', '-', '*', '/' or '^'
    THandle Links = 0;           // kind 0 and 1: (left) operand; kind 2: function code 1..9
    THandle Rechts = 0;          // kind 1: right operand; kind 2: argument
    double Zahl = 0;             // kind 3
};

// Arithmetic fault of one evaluation.
enum class TRechenfehler : std::uint8_t {
    Keiner,             // a value came out
    DivisionDurchNull,  // x/0 with x != 0, ln 0, lg 0, 0^b with b < 0
    Ueberlauf,          // a value beyond the double range
    Ungueltig,          // any other: 0/0, sqrt, ln, lg of a negative number, a negative base
                        // with a non-whole exponent, tan beyond 2^63, an argument X that
                        // is no finite number
    KeinTerm,           // the term did not parse; nothing was evaluated
};

class TFunktion {
public:
    // Values of Fehler().
    static constexpr std::uint8_t TermOk = 0;
    static constexpr std::uint8_t Syntaxfehler = 1;
    static constexpr std::uint8_t TermZuLang = 2;
    static constexpr std::uint8_t ZuTiefGeschachtelt = 3;
    static constexpr std::uint8_t KeinSpeicher = 6;

    static constexpr std::size_t MaxLaenge = 1000;
    static constexpr int MaxTiefe = 100;

    explicit TFunktion(std::string_view Term);

    // The term without blanks and with a..z in upper case.
    const std::string& Term() const { return FTerm; }
    // Error code of the parse; evaluation never changes it.
    std::uint8_t Fehler() const { return FFehler; }
    // Root of the tree, 0 when none was built. A term with Fehler() != 0 may hold a
    // partial tree with empty slots.
    THandle Wurzel() const { return FWurzel; }
    // The node of a handle other than 0.
    const TKnoten& Knoten(THandle Handle) const { return FKnoten[Handle - 1]; }

    // Value of the term at X. On a fault the result is NaN and Rechenfehler() names the
    // fault; a term that did not parse gives 0 and KeinTerm. A non-finite X is an invalid
    // operation. Allocates nothing and throws nothing.
    double Wert(double X);
    // Fault of the last Wert.
    TRechenfehler Rechenfehler() const { return FRechenfehler; }

    // Wert at Anzahl arguments in one call: Y[j] and Fehler[j] are bit for bit what Wert(X[j])
    // and Rechenfehler() give, at a fraction of the cost per argument. The program runs one
    // step at a time over a block of arguments. Rechenfehler() keeps its value. Allocates
    // nothing and throws nothing.
    void Werte(const double* X, std::size_t Anzahl, double* Y, TRechenfehler* Fehler);
    // The same for single-precision arguments, each widened to double.
    void Werte(const float* X, std::size_t Anzahl, double* Y, TRechenfehler* Fehler);

private:
    enum class TOp : std::uint8_t;
    struct TBefehl {
        TOp Op;
        std::int32_t Ganz;  // whole exponent
        double Zahl;        // number or exponent
    };

    THandle BaumAufbauen(std::string_view S, bool& Ok);
    THandle NeuerKnoten(const TKnoten& Knoten);
    bool Konstante(THandle Handle, double& Zahl) const;
    bool IstX(THandle Handle) const;
    TOp MitXUndZahl(const TKnoten& Knoten, double& Zahl) const;
    void Uebersetzen(THandle Handle);
    void Ausgeben(TOp Op, double Zahl = 0, std::int32_t Ganz = 0);
    double Fehlschlag(TRechenfehler Fehler);
    template <class TArgument>
    void BlockweiseRechnen(const TArgument* X, std::size_t Anzahl, double* Y, TRechenfehler* Fehler);
    void BlockRechnen(std::size_t Anzahl, double* Y, TRechenfehler* Fehler);

    // Arguments per block of Werte.
    static constexpr std::size_t Block = 128;

    std::string FTerm;
    std::uint8_t FFehler = TermOk;
    THandle FWurzel = 0;
    std::vector<TKnoten> FKnoten;
    // The tree as a postfix program and the value stack it needs; empty unless the term parsed.
    std::vector<TBefehl> FProgramm;
    std::vector<double> FStapel;
    // Werte's columns of Block values: the arguments, then one per level of the stack.
    std::vector<double> FSpalten;
    TRechenfehler FRechenfehler = TRechenfehler::Keiner;
};
