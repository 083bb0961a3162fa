// The formula content of "Typ – Formel": structure of all four tables, every code checked
// against its formula, the code parser and the unpacking of a formula into its working slot.
#include "FormelU.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace FormelU;

namespace {

// Bytes of a text in the 8-bit code page; -1 when a character has no place in it.
int Bytes8Bit(const QString& t)
{
    static const QString extra = QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    for (QChar c : t) {
        const bool latin = c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF);
        if (!latin && !extra.contains(c))
            return -1;
    }
    return static_cast<int>(t.size());
}

struct Zerlegt {
    int Typ = -1;
    QString Wert, Faktor, Argument;
};

Zerlegt Zerlegen(const QString& code)
{
    Zerlegt z;
    FormelCodeZerlegen(code, z.Typ, z.Wert, z.Faktor, z.Argument);
    return z;
}

}  // namespace

TEST(FormelU, AnzahlJeGruppe)
{
    EXPECT_EQ(std::size(FormelTabelle1), 18u);
    EXPECT_EQ(std::size(FormelTabelle2), 12u);
    EXPECT_EQ(std::size(FormelTabelle3), 18u);
    EXPECT_EQ(std::size(FormelTabelle4), 13u);
    EXPECT_EQ(std::size(FormelTabelle1[0].Code), 6u);
    EXPECT_EQ(std::size(FormelTabelle2[0].Code), 12u);
    EXPECT_EQ(std::size(FormelTabelle3[0].Code), 8u);
    EXPECT_EQ(std::size(FormelTabelle4[0].Code), 15u);
    int summe = 0;
    for (int g = 1; g <= AnzGruppen; ++g)
        summe += AnzFormeln[g];
    EXPECT_EQ(summe, 61);
}

// Every text within its byte limit; names and word forms present or absent together;
// every code parses to a type of its group with a value and an argument; the longest
// parts stay within the sizes the window relies on.
TEST(FormelU, TexteUndCodesAllerTabellen)
{
    const std::set<int> linear{1, 3}, alle{1, 2, 3, 4, 5, 6};
    int leer = 0, codes = 0;
    for (int g = 1; g <= AnzGruppen; ++g) {
        for (int f = 1; f <= AnzFormeln[g]; ++f) {
            SCOPED_TRACE(QStringLiteral("%1.%2").arg(g).arg(f).toStdString());
            const QString name = Name(g, f), wort = Wortformel(g, f), formel = Formel(g, f);
            EXPECT_GE(Bytes8Bit(name), 0);
            EXPECT_LE(Bytes8Bit(name), MaxName);
            EXPECT_GE(Bytes8Bit(wort), 0);
            EXPECT_LE(Bytes8Bit(wort), MaxName);
            EXPECT_GT(Bytes8Bit(formel), 0);
            EXPECT_LE(Bytes8Bit(formel), MaxFormel);
            EXPECT_EQ(name.isEmpty(), wort.isEmpty());
            leer += name.isEmpty();
            for (int k = 1; k <= AnzCodes[g]; ++k) {
                const QString c = Code(g, f, k);
                SCOPED_TRACE(c.toStdString());
                EXPECT_GT(Bytes8Bit(c), 0);
                EXPECT_LE(Bytes8Bit(c), MaxFormel);
                const Zerlegt z = Zerlegen(c);
                EXPECT_TRUE((g <= 2 ? linear : alle).contains(z.Typ));
                EXPECT_FALSE(z.Wert.isEmpty());
                EXPECT_FALSE(z.Argument.isEmpty());
                EXPECT_FALSE(z.Faktor.isEmpty());
                EXPECT_LE(z.Wert.size(), 3);
                EXPECT_LE(z.Faktor.size(), 25);
                // Nothing was cut: the parts make up the code again.
                EXPECT_EQ(QString::number(z.Typ) + z.Wert + u'(' + z.Faktor + u')' + z.Argument, c);
                ++codes;
            }
        }
    }
    EXPECT_EQ(leer, 8);  // the abstract formulas in u, x, y, z
    EXPECT_EQ(codes, 18 * 6 + 12 * 12 + 18 * 8 + 13 * 15);
}

// A squared type stands right behind its linear twin: same value, same factor, the
// argument's "|^2" there "^2"; no two cells of a formula read the same argument → value.
TEST(FormelU, QuadratPaareUndEindeutigeZellen)
{
    int paare = 0;
    for (int g = 1; g <= AnzGruppen; ++g) {
        for (int f = 1; f <= AnzFormeln[g]; ++f) {
            std::set<std::pair<QString, QString>> zellen;
            for (int k = 1; k <= AnzCodes[g]; ++k) {
                const QString c = Code(g, f, k);
                SCOPED_TRACE(c.toStdString());
                const Zerlegt z = Zerlegen(c);
                EXPECT_TRUE(zellen.insert({z.Argument, z.Wert}).second);
                const bool quadrat = z.Typ == 2 || z.Typ == 4;
                EXPECT_EQ(quadrat, z.Argument.endsWith(QStringLiteral("|^2")));
                if (!quadrat)
                    continue;
                ASSERT_GT(k, 1);
                const Zerlegt v = Zerlegen(Code(g, f, k - 1));
                EXPECT_EQ(v.Typ, z.Typ - 1);
                EXPECT_EQ(v.Wert, z.Wert);
                EXPECT_EQ(v.Faktor, z.Faktor);
                EXPECT_EQ(v.Argument, QString(z.Argument).replace(QStringLiteral("|^2"), QStringLiteral("^2")));
                ++paare;
            }
        }
    }
    EXPECT_GT(paare, 40);
}

// ---------------------------------------------------------------------------------------
// Every code against its formula

namespace {

// Values of a formula's quantities by symbol ("v", "#a", "c!W", "#e!0"); π is a number.
using Werte = std::map<QString, double>;

// Reads a formula side or one part of a factor: numbers, symbols, "(…)" and "sqrt(…)"
// joined by '·', each optionally followed by "^2"; everything behind the first '/' of the
// text or of a bracket is the denominator. Without values every quantity reads 1, so a
// text's symbols can be collected first. Throws std::invalid_argument on what it cannot read.
class Leser {
public:
    Leser(const QString& Text, const Werte* W, std::set<QString>* Symbole = nullptr)
        : t(Text), werte(W), symbole(Symbole)
    {
    }

    double Lesen()
    {
        const double v = Bruch();
        if (i < t.size())
            Fehler(QStringLiteral("nicht lesbar ab \"%1\" in \"%2\"").arg(t.mid(i), t));
        return v;
    }

private:
    const QString t;
    const Werte* werte;
    std::set<QString>* symbole;
    qsizetype i = 0;

    [[noreturn]] static void Fehler(const QString& text) { throw std::invalid_argument(text.toStdString()); }

    bool Nimm(QStringView s)
    {
        if (!QStringView(t).mid(i).startsWith(s))
            return false;
        i += s.size();
        return true;
    }

    double Bruch()
    {
        double v = Produkt();
        if (Nimm(u"/"))
            v /= Produkt();
        return v;
    }

    double Produkt()
    {
        double v = Glied();
        while (Nimm(u"·"))
            v *= Glied();
        return v;
    }

    double Glied()
    {
        double v = 0;
        const bool wurzel = Nimm(u"sqrt(");
        if (wurzel || Nimm(u"(")) {
            v = Bruch();
            if (!Nimm(u")"))
                Fehler(QStringLiteral("')' fehlt in \"%1\"").arg(t));
            if (wurzel)
                v = std::sqrt(v);
        } else if (i < t.size() && t[i].isDigit()) {
            const qsizetype anfang = i;
            while (i < t.size() && t[i].isDigit())
                ++i;
            v = t.mid(anfang, i - anfang).toDouble();
        } else {
            v = Symbol();
        }
        if (Nimm(u"^2"))
            v *= v;
        return v;
    }

    // '#' and a letter, or a letter; then possibly '!' and an index character.
    double Symbol()
    {
        const qsizetype anfang = i;
        Nimm(u"#");
        if (i >= t.size() || !t[i].isLetter())
            Fehler(QStringLiteral("kein Symbol ab \"%1\" in \"%2\"").arg(t.mid(anfang), t));
        ++i;
        if (i + 1 < t.size() && t[i] == u'!')
            i += 2;
        const QString s = t.mid(anfang, i - anfang);
        if (s == QStringLiteral("#p"))
            return std::numbers::pi;
        if (symbole)
            symbole->insert(s);
        if (!werte)
            return 1;
        const auto w = werte->find(s);
        if (w == werte->end())
            Fehler(QStringLiteral("%1 kommt in der Formel nicht vor").arg(s));
        return w->second;
    }
};

double TypFunktion(int Typ, double x)
{
    switch (Typ) {
    case 1: return x;
    case 2: return x * x;
    case 3: return 1 / x;
    case 4: return 1 / (x * x);
    case 5: return std::sqrt(x);
    case 6: return 1 / std::sqrt(x);
    default: throw std::invalid_argument("Typ " + std::to_string(Typ));
    }
}

// Why a code does not follow from its formula; empty when it does. The factor is read as
// the assignment box sets it: split at its first '/', a fraction with roots only as
// "(…)/sqrt(…)" or "sqrt(…)/sqrt(…)" (the box counts the letters 's' to tell them apart).
// It must not contain the value or the argument. Then, for random positive values of the
// other quantities, the value computed from type, factor and argument must make both sides
// of the formula equal.
QString CodeFehler(const QString& Formel, const QString& Code, std::mt19937& Zufall)
{
    const Zerlegt z = Zerlegen(Code);
    const qsizetype gleich = Formel.indexOf(QStringLiteral(" = "));
    const QString links = Formel.left(gleich), rechts = Formel.mid(gleich + 3);
    QString basis = z.Argument;
    bool quadrat = false;
    if (basis.endsWith(QStringLiteral("|^2"))) {
        basis.chop(3);
    } else if (basis.endsWith(QStringLiteral("^2"))) {
        basis.chop(2);
        quadrat = true;
    }
    const qsizetype strich = z.Faktor.indexOf(u'/');
    const QString zaehler = strich < 0 ? z.Faktor : z.Faktor.left(strich);
    const QString nenner = strich < 0 ? QStringLiteral("1") : z.Faktor.mid(strich + 1);
    if (nenner.contains(u'/'))
        return QStringLiteral("zweiter Bruchstrich im Faktor");
    const qsizetype wurzeln = z.Faktor.count(QStringLiteral("sqrt"));
    if (strich >= 0 && wurzeln > 0) {
        static const QRegularExpression wurzel(QStringLiteral("^sqrt\\([^()]*\\)$"));
        static const QRegularExpression klammer(QStringLiteral("^\\([^()]*\\)$"));
        if (wurzeln > 2 || z.Faktor.count(u's') != wurzeln || !wurzel.match(nenner).hasMatch()
            || !(wurzeln == 2 ? wurzel : klammer).match(zaehler).hasMatch())
            return QStringLiteral("Wurzelbruch, den die Zuweisung nicht setzen kann");
    }
    try {
        std::set<QString> groessen, imFaktor;
        Leser(links, nullptr, &groessen).Lesen();
        Leser(rechts, nullptr, &groessen).Lesen();
        Leser(zaehler, nullptr, &imFaktor).Lesen();
        Leser(nenner, nullptr, &imFaktor).Lesen();
        if (!groessen.contains(z.Wert) || !groessen.contains(basis) || z.Wert == basis)
            return QStringLiteral("Wert oder Argument keine eigene Größe der Formel");
        if (imFaktor.contains(z.Wert) || imFaktor.contains(basis))
            return QStringLiteral("Faktor enthält Wert oder Argument");
        std::uniform_real_distribution<double> zufallswert(0.5, 4.0);
        for (int n = 0; n < 3; ++n) {
            Werte w;
            for (const QString& g : groessen)
                if (g != z.Wert)
                    w[g] = zufallswert(Zufall);
            const double k = Leser(zaehler, &w).Lesen() / Leser(nenner, &w).Lesen();
            const double x = quadrat ? w[basis] * w[basis] : w[basis];
            w[z.Wert] = k * TypFunktion(z.Typ, x);
            const double l = Leser(links, &w).Lesen(), r = Leser(rechts, &w).Lesen();
            if (!(std::abs(l - r) <= 1e-9 * std::abs(l)))
                return QStringLiteral("links %1, rechts %2").arg(l).arg(r);
        }
    } catch (const std::invalid_argument& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

}  // namespace

// The check itself tells right codes from each kind of wrong one.
TEST(FormelU, CodePruefungErkenntFehler)
{
    struct Fall {
        QString Formel, Code;
        bool Richtig;
    };
    const std::vector<Fall> faelle{
        {"s = v·t", "1s(v)t", true},
        {"s = v·t", "3s(v)t", false},
        // Everything behind the first '/' is the denominator.
        {"M = 2·#p·r·h", "3r(M/2·#p)h", true},
        {"M = 2·#p·r·h", "1r(1/2·#p·h)M", true},
        {"M = 2·#p·r·h", "3r(M·#p/2)h", false},
        {"V = (r^2·#p·h/3)", "1V(#p·h/3)r^2", true},
        {"V = (r^2·#p·h/3)", "2V(#p·h/3)r|^2", true},
        {"V = (r^2·#p·h/3)", "1V(#p·h/3)r", false},
        {"V = (r^2·#p·h/3)", "5r(sqrt(3)/sqrt(#p·h))V", true},
        {"V = (r^2·#p·h/3)", "6r(sqrt(3·V)/sqrt(#p))h", true},
        {"V = (r^2·#p·h/3)", "5r(sqrt(3·V)/sqrt(#p·h))V", false},
        {"m = (I/r^2)", "5r((1)/sqrt(m))I", true},
        {"u = (x^2·y/z)", "5x(sqrt(z)/sqrt(y))u", true},
        {"u = (x^2·y/z)", "5x((1)/sqrt(z)/sqrt(y))u", false},
        // Right, but the box would count the letter s as a third root.
        {"u = (x^2·s/z)", "5x(sqrt(z)/sqrt(s))u", false},
        {"L = k·(A·N^2/l)", "1A(L/k·N^2)l", true},
        {"L = k·(A·N^2/l)", "1A(kL/k·N^2)l", false},
        {"L = k·(A·N^2/l)", "1l(k·A/l)N^2", false},
        {"R = (#r/2)·c!W·A·v^2", "3c!W(2·R/#r·A)v^2", true},
        {"R = (#r/2)·c!W·A·v^2", "3c!W(2·F/#r·A)v^2", false},
        {"E = (1/4·#p·#e!0)·(Q/r^2)", "3E(Q/4·#p·#e!0)r^2", true},
        {"E = (1/4·#p·#e!0)·(Q/r^2)", "3E(1/4·#p·#e!0·Q)r^2", false},
        {"F!Z = 4·#p^2·(m·r/T^2)", "5T(sqrt(4·#p^2·r)/sqrt(F!Z))m", true},
        {"F!Z = 4·#p^2·(m·r/T^2)", "5T(sqrt(4·#p·r)/sqrt(F!Z))m", false},
    };
    std::mt19937 zufall(1);
    for (const Fall& f : faelle) {
        const QString fehler = CodeFehler(f.Formel, f.Code, zufall);
        EXPECT_EQ(fehler.isEmpty(), f.Richtig) << f.Formel.toStdString() << "  " << f.Code.toStdString() << "  "
                                               << fehler.toStdString();
    }
}

// Every code of the four tables follows from its formula, so the assignment box shows a
// right rearrangement.
TEST(FormelU, CodesFolgenAusIhrerFormel)
{
    std::mt19937 zufall(1);
    QStringList falsch;
    for (int g = 1; g <= AnzGruppen; ++g) {
        for (int f = 1; f <= AnzFormeln[g]; ++f) {
            for (int k = 1; k <= AnzCodes[g]; ++k) {
                const QString fehler = CodeFehler(Formel(g, f), Code(g, f, k), zufall);
                if (!fehler.isEmpty())
                    falsch << QStringLiteral("%1.%2 %3: %4").arg(g).arg(f).arg(Code(g, f, k), fehler);
            }
        }
    }
    EXPECT_TRUE(falsch.isEmpty()) << falsch.size() << " Codes falsch:\n" << falsch.join(u'\n').toStdString();
}

// A word may stand for a compound quantity ("Grundfläche" for r^2·#p) or a constant, so a
// word form can hide fractions and squares of its formula but never add one.
TEST(FormelU, WortformelNichtMehrAlsIhreFormel)
{
    const QString quadrat = QStringLiteral("^2");
    for (int g = 1; g <= AnzGruppen; ++g) {
        for (int f = 1; f <= AnzFormeln[g]; ++f) {
            const QString wort = Wortformel(g, f), formel = Formel(g, f);
            SCOPED_TRACE((wort + QStringLiteral("  ") + formel).toStdString());
            EXPECT_LE(wort.count(u'/'), formel.count(u'/'));
            EXPECT_LE(wort.count(quadrat), formel.count(quadrat));
        }
    }
}

// The content as it stands.
TEST(FormelU, TexteWieGeschrieben)
{
    EXPECT_EQ(Name(1, 1), QStringLiteral("Bewegungsgleichung"));
    EXPECT_EQ(Formel(1, 1), QStringLiteral("s = v·t"));
    const QStringList eins{"1s(v)t", "1s(t)v", "3t(s)v", "1t(1/v)s", "3v(s)t", "1v(1/t)s"};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(Code(1, 1, k), eins[k - 1]);
    EXPECT_EQ(Name(1, 6), QStringLiteral("Zustandsgleichung idealer Gase"));
    EXPECT_EQ(Wortformel(1, 6), QStringLiteral("Druck = Teilchenzahl·Boltzmannkonstante·(Temperatur/Volumen)"));
    EXPECT_EQ(Wortformel(3, 5), QStringLiteral("Hypotenusenabschnitt = (Kathete^2/Hypotenuse)"));
    EXPECT_EQ(Wortformel(3, 6), QStringLiteral("Fläche = (Radius^2·PI·Winkel/360)"));
    EXPECT_TRUE(Name(2, 5).isEmpty());
    EXPECT_EQ(Formel(2, 5), QStringLiteral("u = (x·y/z)"));
    EXPECT_EQ(Code(4, 4, 10), QStringLiteral("1A(L/k·N^2)l"));

    EXPECT_EQ(Name(3, 16), QStringLiteral("Arbeit am Plattenkondensator"));
    EXPECT_EQ(Wortformel(3, 16), QStringLiteral("Arbeit = (Kapazität·Spannung^2/2)"));
    EXPECT_EQ(Name(3, 17), QStringLiteral("Elektrische Feldstärke einer Punktladung"));
    EXPECT_EQ(Wortformel(3, 17), QStringLiteral("Feldstärke = Konstante·(Ladung/Abstand^2)"));
    EXPECT_EQ(Formel(3, 17), QStringLiteral("E = (1/4·#p·#e!0)·(Q/r^2)"));

    const QString w = Wortformel(4, 9);
    EXPECT_EQ(w, QStringLiteral("Reibungskraft = (Dichte/2)·CW-Wert·Stirnfläche·Geschwindigkeit^2"));
    EXPECT_LE(Bytes8Bit(w), 70);
    EXPECT_EQ(Bytes8Bit(Code(4, 5, 15)), 30);
    EXPECT_EQ(Formel(4, 11), QStringLiteral("F!Z = 4·#p^2·(m·r/T^2)"));
}

TEST(FormelU, CodeZerlegen)
{
    struct Fall {
        QString Code;
        int Typ;
        QString Wert, Faktor, Argument;
    };
    const std::vector<Fall> faelle{
        {"5r(sqrt(3·V)/sqrt(#p·h))V", 5, "r", "sqrt(3·V)/sqrt(#p·h)", "V"},
        {"4F!Z(4·#p^2·m·r)T|^2", 4, "F!Z", "4·#p^2·m·r", "T|^2"},
        {"3#a(180·b/#p)r", 3, "#a", "180·b/#p", "r"},
        {"6r(sqrt(q·Q)/sqrt(4·#p·#e!0))F", 6, "r", "sqrt(q·Q)/sqrt(4·#p·#e!0)", "F"},
        {"5r((1)/sqrt(m))I", 5, "r", "(1)/sqrt(m)", "I"},
        // No '(': no value, no factor, the argument from behind the type digit.
        {"2abcdef", 2, "", "", "abcd"},
        // No ')': the factor ends where the value did.
        {"1s(vt", 1, "s", "v", ""},
        // A value or argument longer than its field is cut.
        {"1Wertig(k)Argument", 1, "Wert", "k", "Argu"},
        {"x(k)t", 0, "", "k", "t"},
        {"", 0, "", "", ""},
        {"7", 7, "", "", ""},
        {"(", 0, "", "", ""},
        {")", 0, "", "", ""},
        // Longer than 30 characters: the rest is never seen, so the last ')' is an earlier one.
        {"1y(a)(" + QString(24, u'b') + ")cdef", 1, "y", "a", "(bbb"},
        {"1y(" + QString(27, u'a') + ")x", 1, "y", "a", "aaaa"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Code.toStdString());
        const Zerlegt z = Zerlegen(f.Code);
        EXPECT_EQ(z.Typ, f.Typ);
        EXPECT_EQ(z.Wert, f.Wert);
        EXPECT_EQ(z.Faktor, f.Faktor);
        EXPECT_EQ(z.Argument, f.Argument);
    }
}

// Unpacking fills the formula's slot with its texts and parsed codes and the type array;
// unpacking it again gives the same.
TEST(FormelU, FormelEntpacken)
{
    std::array<int, MaxCodes> typen{};
    typen.fill(-1);
    FormelEntpacken(4, 5, typen);
    const TFormelKopf& kopf = ZerlegtKopf(4, 5);
    EXPECT_EQ(kopf.Name, QStringLiteral("Coulombgesetz"));
    EXPECT_EQ(kopf.Wortformel, QStringLiteral("Kraft = Konstante·(Ladung 1·Ladung 2/Radius^2)"));
    EXPECT_EQ(kopf.Formel, QStringLiteral("F = (1/4·#p·#e!0)·(q·Q/r^2)"));
    const TAbhaengigkeit& a = Abh(4, 5, 15);
    EXPECT_EQ(a.Typ, 6);
    EXPECT_EQ(a.Wert, QStringLiteral("r"));
    EXPECT_EQ(a.Faktor, QStringLiteral("sqrt(q·Q)/sqrt(4·#p·#e!0)"));
    EXPECT_EQ(a.Argument, QStringLiteral("F"));
    const TAbhaengigkeit& b = Abh(4, 5, 4);
    EXPECT_EQ(b.Typ, 4);
    EXPECT_EQ(b.Wert, QStringLiteral("F"));
    EXPECT_EQ(b.Faktor, QStringLiteral("q·Q/4·#p·#e!0"));
    EXPECT_EQ(b.Argument, QStringLiteral("r|^2"));
    const std::array<int, MaxCodes> erwartet{1, 1, 3, 4, 1, 1, 2, 3, 1, 1, 2, 3, 5, 5, 6};
    EXPECT_EQ(typen, erwartet);
    EXPECT_EQ(FormelZerlegt4[4].Abh[14].Typ, 6);

    // Other slots stay as they were.
    EXPECT_TRUE(ZerlegtKopf(4, 4).Name.isEmpty());
    EXPECT_EQ(Abh(4, 6, 1).Typ, 0);

    FormelEntpacken(1, 2);
    EXPECT_EQ(ZerlegtKopf(1, 2).Formel, QStringLiteral("I = (U/R)"));
    EXPECT_EQ(Abh(1, 2, 2).Typ, 3);
    EXPECT_EQ(Abh(1, 2, 2).Faktor, QStringLiteral("U"));
    FormelEntpacken(1, 2);
    EXPECT_EQ(Abh(1, 2, 2).Argument, QStringLiteral("R"));
}

TEST(FormelU, NummernAusserhalb)
{
    EXPECT_THROW(Name(0, 1), std::out_of_range);
    EXPECT_THROW(Name(5, 1), std::out_of_range);
    EXPECT_THROW(Formel(2, 13), std::out_of_range);
    EXPECT_THROW(Code(1, 1, 7), std::out_of_range);
    EXPECT_THROW(Code(4, 13, 0), std::out_of_range);
    EXPECT_THROW(Abh(3, 18, 9), std::out_of_range);
    EXPECT_THROW(FormelEntpacken(3, 19), std::out_of_range);
    EXPECT_NO_THROW(Code(4, 13, 15));
}
