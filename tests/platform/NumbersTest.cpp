/*
 * Checks the number and text conversions: FloatToStrF and FormatFixed write numbers with a decimal
 * comma, StrToFloat and StrToInt read them back, Round rounds halves to even, and SymbolChar and
 * SymbolText map symbol-font codes to Unicode. Parsing failures must throw EConvertError carrying
 * the input text. Formatting and parsing are expected to use the comma no matter which QLocale is
 * the default.
 */
#include "Numbers.h"
#include "Text.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The value, the significant digits it is rounded to, the digits written after the comma, and the
// expected text.
struct FormatCase {
    long double value;
    int precision, digits;
    const char* text;
};

TEST(FloatToStrF, FixedPointWithCommaAndSignificantDigits)
{
    // Rounding to the precision comes first and padding to the decimals second. For example,
    // 123456.789 at 7 significant digits becomes 123456.8, and with 3 decimals that is written
    // "123456,800". 99.9996 rounds up to 100 and so gains a digit. The float inputs have small
    // binary errors that the 7-digit rounding hides.
    const FormatCase cases[] = {
        {0, 7, 3, "0,000"},
        {1.5L, 7, 3, "1,500"},
        {-2.5L, 7, 3, "-2,500"},
        {1234.5678L, 7, 3, "1234,568"},
        {123456.789L, 7, 3, "123456,800"},    // 7 significant digits, then zeros
        {1234567.89L, 7, 3, "1234568,000"},
        {0.000123456L, 7, 3, "0,000"},
        {2.0L / 3, 7, 2, "0,67"},
        {99.9996L, 7, 3, "100,000"},         // carry into a new digit
        {83.333333L, 5, 2, "83,33"},
        {0.1L, 7, 0, "0"},                    // no decimals, no comma
        {12.5L, 7, 1, "12,5"},
        {0.5L, 7, 0, "1"},                    // halves away from zero
        {2.5L, 7, 0, "3"},
        {-0.5L, 7, 0, "-1"},
        {0.0005, 7, 3, "0,001"},
        {0.125L, 7, 2, "0,13"},
        {static_cast<long double>(0.1f), 7, 3, "0,100"},  // a Single read-out
        {static_cast<long double>(-15.05f), 7, 3, "-15,050"},
    };
    // On failure, the value, precision and decimals are printed so the failing case can be found.
    for (const FormatCase& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.precision, c.digits), QString::fromUtf8(c.text))
            << double(c.value) << " " << c.precision << " " << c.digits;
}

TEST(FloatToStrF, MinusZeroAndValuesThatRoundToZeroHaveNoSign)
{
    // A result that rounds to zero loses its sign, so -0.0004 with 3 decimals is "0,000" and not
    // "-0,000".
    EXPECT_EQ(FloatToStrF(-0.0L, 7, 3), QStringLiteral("0,000"));
    EXPECT_EQ(FloatToStrF(-0.0004L, 7, 3), QStringLiteral("0,000"));
    EXPECT_EQ(FloatToStrF(-0.4L, 7, 0), QStringLiteral("0"));
    EXPECT_EQ(FormatFixed(-1e-20L, 3), QStringLiteral("0,000"));
}

TEST(FloatToStrF, ExponentFormWhenTheIntegerPartHasMoreDigitsThanThePrecision)
{
    // 12345678 has 8 integer digits, more than the precision 7, so it becomes a mantissa of 7
    // significant digits with an exponent: "1,234568E7". Trailing zeros of the mantissa are
    // dropped, as in "1E7". The decimals argument does not apply to the mantissa, so 123456 at
    // precision 5 gives "1,2346E5".
    const FormatCase cases[] = {
        {12345678, 7, 3, "1,234568E7"},
        {-12345678, 7, 3, "-1,234568E7"},
        {10000000, 7, 3, "1E7"},
        {9999999.6L, 7, 3, "1E7"},  // rounds up into eight digits
        {9999999.4L, 7, 3, "9999999,000"},
        {1.5e20L, 7, 3, "1,5E20"},
        {123456, 5, 2, "1,2346E5"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.precision, c.digits), QString::fromUtf8(c.text)) << double(c.value);
}

TEST(FloatToStrF, NotANumberAndInfinity)
{
    EXPECT_EQ(FloatToStrF(std::numeric_limits<long double>::quiet_NaN(), 7, 3), QStringLiteral("NAN"));
    EXPECT_EQ(FloatToStrF(std::numeric_limits<long double>::infinity(), 7, 3), QStringLiteral("INF"));
    EXPECT_EQ(FloatToStrF(-std::numeric_limits<long double>::infinity(), 7, 3), QStringLiteral("-INF"));
}

TEST(StrToFloat, AcceptsCommaNumbers)
{
    struct Case {
        const char* text;
        long double value;
    } cases[] = {
        {"1,5", 1.5L},   {"-2", -2},     {"+3,25", 3.25L}, {",5", 0.5L},     {"5,", 5},
        {" 7 ", 7},      {"1E3", 1000},  {"2,5e-2", 0.025L}, {"0", 0},      {"-0,000", 0},
        {"1e+2", 100},   {"007,50", 7.5L}, {"1E-5000", 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(double(StrToFloat(QString::fromUtf8(c.text))), double(c.value), 1e-12) << c.text;
}

TEST(StrToFloat, RejectsTextsThatAreNoNumber)
{
    // Rejected among others: a decimal point, several commas, an exponent with no digits, spaces
    // inside the number, an en dash used as minus, a hex prefix, an exponent that overflows, and a
    // vulgar-fraction character.
    const char* cases[] = {"",    " ",   "-",   ",",     "1.5",  "1,2,3", "1E",     "E5", "1e+",
                           "abc", "1 2", "\u2013" "2", "1,5x", "--1",  "1E5000", "0x10", "\u00BD"};
    for (const char* c : cases) {
        const QString text = QString::fromUtf8(c);
        try {
            StrToFloat(text);
            ADD_FAILURE() << "accepted: " << c;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Text, text);
            EXPECT_NE(std::string(e.what()).find(c), std::string::npos) << e.what();
        }
    }
}

TEST(StrToFloat, DoesNotDependOnTheLocale)
{
    // The default locale uses a decimal point, yet parsing and formatting must still use the
    // comma. The default is reset afterwards because it is process-wide and would affect later
    // tests.
    QLocale::setDefault(QLocale(QLocale::English));
    EXPECT_EQ(StrToFloat(QStringLiteral("0,25")), 0.25L);
    EXPECT_EQ(FloatToStrF(0.25L, 7, 2), QStringLiteral("0,25"));
    QLocale::setDefault(QLocale::c());
}

TEST(StrToInt, WholeNumbersOnly)
{
    EXPECT_EQ(StrToInt(QStringLiteral("42")), 42);
    EXPECT_EQ(StrToInt(QStringLiteral(" -7")), -7);
    EXPECT_EQ(StrToInt(QStringLiteral("+0")), 0);
    // The range is that of long long. The extreme values parse, and one beyond either end must
    // throw.
    EXPECT_EQ(StrToInt(QStringLiteral("9223372036854775807")), std::numeric_limits<long long>::max());
    EXPECT_EQ(StrToInt(QStringLiteral("-9223372036854775808")), std::numeric_limits<long long>::min());
    for (const char* bad : {"", "-", "1,0", "12a", "1E2", "9223372036854775808", "-9223372036854775809",
                            "99999999999999999999"})
        EXPECT_THROW(StrToInt(QString::fromLatin1(bad)), EConvertError) << bad;
}

TEST(Round, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        long double value;
        long long result;
    } cases[] = {{0.5L, 0},   {1.5L, 2},   {2.5L, 2},  {-0.5L, 0},    {-1.5L, -2},   {-2.5L, -2},
                 {2.4999L, 2}, {-2.6L, -3}, {300.5L, 300}, {301.5L, 302}, {1e18L, 1000000000000000000LL}};
    for (const Case& c : cases)
        EXPECT_EQ(Round(c.value), c.result) << double(c.value);
}

TEST(Round, ValuesWithoutAnIntegerRaiseAnError)
{
    EXPECT_THROW(Round(std::numeric_limits<long double>::quiet_NaN()), std::exception);
    // 1e19 is beyond the largest long long, about 9.22e18, so no integer result exists.
    EXPECT_THROW(Round(1e19L), std::exception);
    EXPECT_THROW(Round(-std::numeric_limits<long double>::infinity()), std::exception);
}

TEST(IntToStr, PlainDecimal)
{
    EXPECT_EQ(IntToStr(-250), QStringLiteral("-250"));
    EXPECT_EQ(IntToStr(0), QStringLiteral("0"));
}

TEST(SymbolChar, FontCodesBecomeTheirUnicodeTwins)
{
    struct Case {
        char16_t code, twin;
    } cases[] = {
        {u'a', u'\u03B1'}, {u'e', u'\u03B5'}, {u'm', u'\u03BC'}, {u'p', u'\u03C0'}, {u'r', u'\u03C1'},
        {u'D', u'\u0394'}, {0xA3, u'\u2264'}, {0xB3, u'\u2265'}, {0xB9, u'\u2260'}, {0xD6, u'\u221A'},
        {0xAE, u'\u2192'}, {0xDE, u'\u21D2'}, {0xB4, u'\u00D7'}, {u'I', u'\u0399'},
        {u'1', u'1'},      {u'(', u'('},      {u' ', u' '},      {0x2264, 0x2264},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SymbolChar(QChar(c.code)), QChar(c.twin)) << int(c.code);
}

TEST(SymbolChar, TextsAreMappedCharacterByCharacterAndTwiceIsOnce)
{
    // Every letter is Greek in that font: only the marked characters are passed.
    const QString once = SymbolText(QStringLiteral("0 \u00A3 350, D, p, \u00D6, \u00AE"));
    EXPECT_EQ(once, QStringLiteral("0 \u2264 350, \u0394, \u03C0, \u221A, \u2192"));
    // Mapping twice changes nothing more, because no mapped result is itself mapped again.
    EXPECT_EQ(SymbolText(once), once);
}

TEST(SpecialCharacters, DashAndDotAreTheirUnicodeTwins)
{
    EXPECT_EQ(QChar(EnDash), QChar(0x2013));
    EXPECT_EQ(QChar(MiddleDot), QChar(0x00B7));
}

}  // namespace
