// The formula content of "Typ – Formel": structure of all four tables, the code parser and
// the unpacking of a formula into its working slot.
#include "FormelU.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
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

// The content as it stands, the odd spellings included.
TEST(FormelU, TexteWieGeschrieben)
{
    EXPECT_EQ(Name(1, 1), QStringLiteral("Bewegungsgleichung"));
    EXPECT_EQ(Formel(1, 1), QStringLiteral("s = v·t"));
    const QStringList eins{"1s(v)t", "1s(t)v", "3t(s)v", "1t(1/v)s", "3v(s)t", "1v(1/t)s"};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(Code(1, 1, k), eins[k - 1]);
    EXPECT_EQ(Name(1, 6), QStringLiteral("Zustandgleichung idealer Gase"));
    EXPECT_EQ(Wortformel(3, 5), QStringLiteral("Hypotenusenabschnit = (Kathete^2/Hypotenuse)"));
    EXPECT_EQ(Wortformel(3, 6), QStringLiteral("Fläche = (Radus^2·PI·Winkel/360)"));
    EXPECT_TRUE(Name(2, 5).isEmpty());
    EXPECT_EQ(Formel(2, 5), QStringLiteral("u = (x·y/z)"));
    EXPECT_EQ(Code(4, 4, 10), QStringLiteral("1A(kL/k·N^2)l"));

    const QString w = Wortformel(4, 9);
    EXPECT_EQ(Bytes8Bit(w), 70);
    EXPECT_TRUE(w.endsWith(QStringLiteral("Geschwindigkeit^")));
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
