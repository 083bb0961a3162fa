// Integer and fraction texts: their values, the zero texts, and every text that is refused.
#include "GlobalU.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(BruchWert, QuotientOfTheIntegersAroundTheFirstSlash)
{
    struct {
        const char* text;
        float wert;
    } const faelle[] = {
        {"3/4", 0.75f}, {"-3/4", -0.75f}, {"6/3", 2.0f}, {"1/3", 1.0f / 3.0f}, {"7/2", 3.5f},
        {"-1/4", -0.25f}, {"10/4", 2.5f}, {"0005/10", 0.5f}, {"3/-4", -0.75f}, {"-1000/2", -500.0f},
        {"007/0014", 0.5f},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(BruchWert(QString::fromLatin1(f.text)), f.wert);
    }
    // "-0/5" must give negative zero, and the sign is kept rather than normalised away; EXPECT_EQ
    // alone cannot show this, because -0.0f == 0.0f compares true, so the sign bit is checked
    // separately.
    const float minusNull = BruchWert(QStringLiteral("-0/5"));
    EXPECT_EQ(minusNull, 0.0f);
    EXPECT_TRUE(std::signbit(minusNull));
}

// Refused texts include an explicit '+', leading or trailing blanks, a comma decimal, an exponent,
// a doubled slash, a plain integer with no slash, and a non-ASCII character where the
// denominator's digits should be.
TEST(BruchWert, RefusesEveryTextThatIsNoFractionOfIntegers)
{
    // Never an infinity or NaN: a zero denominator, a part that is no integer, a quotient
    // beyond the Single range all raise the conversion error.
    for (const char* text : {"3/0", "0/0", "-5/0", "/4", "3/", "/", "", "-/2", "2/-", "2,5/3", "1/2,5", "1e2/3",
                             "1//2", "1/2/3", "+1/2", " 1/2", "1/2 ", "a/2", "12", "1/\xe2\x80\x93" "2"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(BruchWert(QString::fromUtf8(text)), EConvertError);
    }
    // A one followed by sixty zeros is 10^60, far above the Single maximum of about 3.4e38, so it
    // must raise the error instead of yielding infinity.
    EXPECT_THROW(BruchWert(QStringLiteral("1") + QString(60, u'0') + QStringLiteral("/1")), EConvertError);
}

TEST(BruchWert, FindsTheSlashAfterAnyNumberOfDigits)
{
    // Three hundred leading zeros are more digits than any fixed-width integer holds, so only the
    // slash search and the values' size decide the result.
    const QString nullen(300, u'0');
    EXPECT_EQ(BruchWert(nullen + QStringLiteral("7/2")), 3.5f);
    // Both parts are padded and the sign stands in front of the padding; the value is still -1/4.
    EXPECT_EQ(BruchWert(QStringLiteral("-") + nullen + QStringLiteral("1/") + nullen + QStringLiteral("4")), -0.25f);
    EXPECT_THROW(BruchWert(nullen + QStringLiteral("7/0")), EConvertError);
}

// Any text whose value is zero, signed or padded or a fraction, becomes "0"; every other text is
// returned exactly as typed, unreduced ("2/4") and with its zeros ("007").
TEST(ZahlTextNormieren, ZeroTextsBecomeZeroOthersStayAsTyped)
{
    struct {
        const char* text;
        const char* ergebnis;
    } const faelle[] = {
        {"0/7", "0"}, {"-0", "0"}, {"000", "0"}, {"0/123", "0"}, {"-0/5", "0"}, {"0", "0"},
        {"2/4", "2/4"}, {"007", "007"}, {"-007", "-007"}, {"0005/10", "0005/10"}, {"7/2", "7/2"},
        {"-1/4", "-1/4"}, {"500", "500"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(ZahlTextNormieren(QString::fromLatin1(f.text)), QString::fromLatin1(f.ergebnis));
    }
}

TEST(ZahlTextNormieren, RefusesWhatBruchWertRefusesAndPlainTextsThatAreNoIntegers)
{
    // Besides BruchWert's refusals, plain texts without a slash must be integers: a lone sign, a
    // comma decimal, an exponent, a doubled sign and letters are refused.
    for (const char* text : {"3/0", "0/0", "1/2/3", "/4", "-", "2,5", "1e2", "--1", "x"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ZahlTextNormieren(QString::fromLatin1(text)), EConvertError);
    }
}
