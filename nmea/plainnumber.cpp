/*
 * Converts plain decimal texts to int or double digit by digit. Any text outside the narrow form
 * where the result must equal Qt's is refused: the function returns false and leaves the output
 * untouched, so the caller falls back to Qt.
 */
#include "nmea/plainnumber.h"

namespace {

// Nine digits keep the int loop below 2^31: 999999999 fits, while ten digits could overflow.
constexpr int longestPlainInt = 9;
// Fifteen significant digits keep the mantissa below 2^53, so double(mantissa) is exact.
constexpr int mostSignificantDigits = 15;
constexpr int mostDecimals = 22;

// 10^0 .. 10^22, all exact in a double.
constexpr double powersOfTen[mostDecimals + 1] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };

inline bool isDigit(QChar character)
{
    return character.unicode() >= '0' && character.unicode() <= '9';
}

} // namespace

bool PlainNumber::toInt(QStringView text, int &value)
{
    const qsizetype length = text.size();
    const qsizetype first = length > 0 && text.at(0) == QLatin1Char('-') ? 1 : 0;
    // A lone "-" gives length == first and is refused, as is "".
    if (length == first || length - first > longestPlainInt)
        return false;
    int number = 0;
    for (qsizetype index = first; index < length; ++index) {
        const QChar character = text.at(index);
        if (!isDigit(character))
            return false;
        number = number * 10 + (character.unicode() - '0');
    }
    // Negation comes after the loop, so "-0" yields 0.
    value = first ? -number : number;
    return true;
}

bool PlainNumber::toDouble(QStringView text, double &value)
{
    const qsizetype length = text.size();
    const qsizetype first = length > 0 && text.at(0) == QLatin1Char('-') ? 1 : 0;
    qint64 mantissa = 0;
    int significantDigits = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (qsizetype index = first; index < length; ++index) {
        const QChar character = text.at(index);
        if (isDigit(character)) {
            ++digits;
            if (point)
                ++decimals;
            mantissa = mantissa * 10 + (character.unicode() - '0');
            // Leading zeros are not significant.
            if (mantissa != 0 && ++significantDigits > mostSignificantDigits)
                return false;
        } else if (character == QLatin1Char('.') && !point && digits > 0) {
            // A point may appear only once and only after a digit, so "1.2.3" fails on its second
            // point.
            point = true;
        } else {
            return false;
        }
    }
    // "", "-", "12." and "-.5" are left to Qt.
    if (digits == 0 || (point && decimals == 0) || decimals > mostDecimals)
        return false;
    // For "-12.50": mantissa 1250, decimals 2, 1250 / 1e2 = 12.5, then negated to -12.5.
    const double magnitude = double(mantissa) / powersOfTen[decimals];
    value = first ? -magnitude : magnitude;
    return true;
}
