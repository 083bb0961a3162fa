#pragma once
// Numbers as the programs show and read them: always ',' as decimal separator.
#include <QString>
#include <stdexcept>

// A text that is no number.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& text);
    QString Text;
};

// Fixed-point text with `precision` significant digits and `digits` decimals; where the
// integer part needs more than `precision` digits the exponent form is used
// ("1,234568E7"). A result that rounds to zero never carries a minus sign.
QString FloatToStrF(long double value, int precision, int digits);
// The usual read-out: 7 significant digits and `digits` decimals.
inline QString FormatFixed(long double value, int digits) { return FloatToStrF(value, 7, digits); }
QString IntToStr(long long value);

// Text to number: optional blanks, sign, digits with at most one ',', optional exponent
// (E or e, sign, digits); at least one digit. Anything else throws EConvertError.
long double StrToFloat(const QString& text);
// Integer text (optional blanks and sign, digits); throws EConvertError, also when the
// value does not fit.
long long StrToInt(const QString& text);

// Nearest integer, halves to the even neighbour; throws std::overflow_error for NaN or a
// value outside the range of long long.
long long Round(long double value);
