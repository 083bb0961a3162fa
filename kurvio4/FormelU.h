#pragma once
// The content of "Typ – Formel": 61 formulas of physics and geometry in four groups, each
// with its name, its reading in words, its symbols and one code per dependency; the
// working slots into which the formula in play is unpacked; the code parser.
//
// A code is type digit, value symbol, "(", factor, ")", argument: "1V(#p·h/3)r^2" says V is
// a linear function of r² with factor π·h/3, "2V(#p·h/3)r|^2" that V is a quadratic
// function of r. The six types: 1 y = k·x, 2 y = k·x², 3 y = k/x, 4 y = k/x², 5 y = k·√x,
// 6 y = k/√x.
//
// Texts are 8-bit texts (every character one byte); the limits below are in characters.
// Groups, formulas and codes are numbered from 1.
#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace FormelU {

inline constexpr int AnzGruppen = 4;
// Formulas and codes per formula of groups 1..4 (index 0 unused).
inline constexpr std::array<int, AnzGruppen + 1> AnzFormeln{0, 18, 12, 18, 13};
inline constexpr std::array<int, AnzGruppen + 1> AnzCodes{0, 6, 12, 8, 15};
inline constexpr int MaxCodes = 15;

inline constexpr int MaxName = 70;      // Name, Wortformel
inline constexpr int MaxFormel = 30;    // Formel, Code, Faktor
inline constexpr int MaxSymbol = 4;     // Wert, Argument

// One constant record of a table. Name and Wortformel are empty for the abstract
// formulas in u, x, y, z.
template <int N>
struct TFormelEintrag {
    const char16_t* Name;
    const char16_t* Wortformel;
    const char16_t* Formel;
    std::array<const char16_t*, N> Code;
};

extern const TFormelEintrag<6> FormelTabelle1[18];
extern const TFormelEintrag<12> FormelTabelle2[12];
extern const TFormelEintrag<8> FormelTabelle3[18];
extern const TFormelEintrag<15> FormelTabelle4[13];

// One parsed code.
struct TAbhaengigkeit {
    std::uint8_t Typ = 0;  // 1..6
    QString Wert;          // the value symbol
    QString Argument;      // as written, "^2" or "|^2" included
    QString Faktor;        // the constant factor k
};

struct TFormelKopf {
    QString Name;
    QString Wortformel;
    QString Formel;
};

// A working slot: the texts of a formula and its codes parsed.
template <int N>
struct TFormelZerlegt : TFormelKopf {
    std::array<TAbhaengigkeit, N> Abh{};
};

// One working array per group, empty at program start; only the slot of the formula in
// play is written.
extern std::array<TFormelZerlegt<6>, 18> FormelZerlegt1;
extern std::array<TFormelZerlegt<12>, 12> FormelZerlegt2;
extern std::array<TFormelZerlegt<8>, 18> FormelZerlegt3;
extern std::array<TFormelZerlegt<15>, 13> FormelZerlegt4;

// Splits a code (cut to 30 characters) into its type (0 when the first character is no
// digit or the code is empty), value symbol, factor and argument.
void FormelCodeZerlegen(const QString& Code, int& Typ, QString& Wert, QString& Faktor, QString& Argument);

// Texts of table record Nr of group Gruppe; code K of it.
QString Name(int Gruppe, int Nr);
QString Wortformel(int Gruppe, int Nr);
QString Formel(int Gruppe, int Nr);
QString Code(int Gruppe, int Nr, int K);

// Working slot Nr of group Gruppe: its texts and parsed code K.
TFormelKopf& ZerlegtKopf(int Gruppe, int Nr);
TAbhaengigkeit& Abh(int Gruppe, int Nr, int K);

// Copies the texts of record Nr of group Gruppe into its working slot and parses its
// codes into the slot. Typen, when given, receives the type of code K at index K - 1.
void FormelEntpacken(int Gruppe, int Nr, std::span<int> Typen = {});

}  // namespace FormelU
