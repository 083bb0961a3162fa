/*
 * Converts numbers to and from text with ',' as the decimal separator. FloatToStrF turns a value
 * into an 18-digit decimal string through printf, rounds it with roundTo and lays out integer and
 * decimal digits, or the exponent form. StrToFloat checks the text by hand, then parses a C-syntax
 * copy with strtold_l under a fixed C locale, so the process locale never changes the result.
 * StrToInt accumulates the digits itself to catch overflow.
 */
#include "Numbers.h"

#include <algorithm>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

EConvertError::EConvertError(const QString& text)
    : std::runtime_error(QStringLiteral("'%1' ist keine gültige Zahl.").arg(text).toStdString()), Text(text)
{
}

namespace {

// The decimal digits of |value| (18 significant, no leading zero) and the number of
// digits before the decimal point: value = 0.d1d2d3... * 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// "%.17Le" prints 18 significant digits, and the exponent is the printed one plus one; for example
// 123.45 prints as 1.23450000000000000e+02, giving digits 123450000000000000 and exponent 3. Zero
// returns no digits and exponent 0.
Decimal toDecimal(long double value)
{
    Decimal d;
    if (value == 0)
        return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(value));
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    d.exponent = std::atoi(p + 1) + 1;
    return d;
}

// Keeps `count` leading digits, rounding half away from zero on the next one.
void roundTo(Decimal& d, int count)
{
    // A negative count means even the first digit lies beyond the kept places, so the value
    // becomes zero (no digits).
    if (count < 0) {
        d.digits.clear();
        return;
    }
    if (count >= int(d.digits.size()))
        return;
    bool up = d.digits[count] >= '5';
    d.digits.resize(count);
    // The carry runs through trailing nines: 9996 kept to 3 becomes 999 plus one, the nines turn
    // to 000, a leading 1 is inserted and the exponent grows, and stripping trailing zeros leaves
    // 1.
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

// Places outside the stored digits read as '0'; this pads integer parts such as 1200 (digits 12,
// exponent 4) and trailing decimals.
char digitAt(const Decimal& d, int i)
{
    return i >= 0 && i < int(d.digits.size()) ? d.digits[i] : '0';
}

locale_t cLocale()
{
    // Created once; with it strtold_l reads '.' whatever locale the process runs in.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return loc;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

QString FloatToStrF(long double value, int precision, int digits)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);

    Decimal d = toDecimal(value);
    Decimal exact = d;
    // Keeps at most `precision` significant digits and at most `digits` decimals; -0.0004 with 2
    // decimals has exponent -3, so the count is -1, the value rounds to zero, and the sign check
    // below prints "0,00".
    roundTo(d, std::min(precision, d.exponent + digits));
    bool negative = value < 0 && !d.digits.empty();
    QString s = negative ? QStringLiteral("-") : QString();

    // For example, 12345678.9 at precision 7 has exponent 8; it rounds to 1234568 and prints
    // "1,234568E7".
    if (d.exponent > precision) {
        // Too many integer digits: mantissa with `precision` significant digits.
        roundTo(exact, precision);
        s += QChar(exact.digits[0]);
        if (exact.digits.size() > 1)
            s += u',' + QString::fromLatin1(exact.digits.substr(1));
        return s + u'E' + QString::number(exact.exponent - 1);
    }

    if (d.exponent <= 0)
        s += u'0';
    for (int i = 0; i < d.exponent; ++i)
        s += QChar(digitAt(d, i));
    if (digits > 0) {
        s += u',';
        for (int i = 0; i < digits; ++i)
            s += QChar(digitAt(d, d.exponent + i));
    }
    return s;
}

QString IntToStr(long long value)
{
    return QString::number(value);
}

long double StrToFloat(const QString& text)
{
    int i = 0, n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    while (n > i && isBlank(text[n - 1]))
        --n;

    // The accepted text is copied in C syntax with ',' turned into '.'; a second ',' ends the
    // mantissa and then fails the end check. For example, " -1,5e3 " becomes -1.5e3, i.e. -1500.
    std::string c;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        c += char(text[i++].unicode());
    int mantissaDigits = 0;
    bool comma = false;
    for (; i < n; ++i) {
        if (isDigit(text[i])) {
            c += char(text[i].unicode());
            ++mantissaDigits;
        } else if (text[i] == u',' && !comma) {
            c += '.';
            comma = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        throw EConvertError(text);
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        c += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            c += char(text[i++].unicode());
        int exponentDigits = 0;
        for (; i < n && isDigit(text[i]); ++i, ++exponentDigits)
            c += char(text[i].unicode());
        if (exponentDigits == 0)
            throw EConvertError(text);
    }
    if (i != n)
        throw EConvertError(text);

    long double v = strtold_l(c.c_str(), nullptr, cLocale());
    // A value too large for long double comes back infinite and is refused.
    if (std::isinf(v))
        throw EConvertError(text);
    return v;
}

long long StrToInt(const QString& text)
{
    int i = 0, n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    while (n > i && isBlank(text[n - 1]))
        --n;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (i == n)
        throw EConvertError(text);
    // Accumulate negatively so that the smallest value fits.
    long long v = 0;
    for (; i < n; ++i) {
        if (!isDigit(text[i]))
            throw EConvertError(text);
        int digit = text[i].unicode() - '0';
        // Tests that v*10 - digit stays at or above LLONG_MIN; integer division truncates toward
        // zero, which rounds this negative quotient up and makes the test exact.
        if (v < (LLONG_MIN + digit) / 10)
            throw EConvertError(text);
        v = v * 10 - digit;
    }
    if (!negative) {
        // -9223372036854775808 fits; 9223372036854775808 ends here as LLONG_MIN and cannot be
        // negated.
        if (v == LLONG_MIN)
            throw EConvertError(text);
        v = -v;
    }
    return v;
}

long long Round(long double value)
{
    long double r = std::nearbyint(value);  // the default rounding mode: halves to even
    // Written as a negated range test so that NaN, which fails every comparison, also throws; 2^63
    // itself is outside.
    if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L))
        throw std::overflow_error("Ungültige Gleitkommaoperation: Zahl außerhalb des Bereichs.");
    return static_cast<long long>(r);
}
