/*
 * Accepts a text of one to nine ASCII digits whose value lies from bottom to top without
 * QIntValidator's locale parsing; signs, longer texts and values out of range go to
 * QIntValidator::validate.
 */
#include "nmea/fieldrangevalidator.h"

namespace {

// Nine digits always fit an int.
constexpr int longestPlainNumber = 9;

} // namespace

FieldRangeValidator::FieldRangeValidator(int bottom, int top, QObject *parent)
    : QIntValidator(bottom, top, parent)
{ }

QValidator::State FieldRangeValidator::validate(QString &input, int &position) const
{
    if (acceptsPlainNumber(input))
        return Acceptable;
    return QIntValidator::validate(input, position);
}

bool FieldRangeValidator::acceptsPlainNumber(QStringView text) const
{
    const qsizetype length = text.size();
    // Nine digits at most keep the value below one billion, so the loop cannot overflow; "0042"
    // with range 0 to 1023 becomes 42 and is accepted.
    if (length == 0 || length > longestPlainNumber)
        return false;
    int number = 0;
    for (qsizetype index = 0; index < length; ++index) {
        const ushort character = text.at(index).unicode();
        if (character < '0' || character > '9')
            return false;
        number = number * 10 + (character - '0');
    }
    return number >= bottom() && number <= top();
}
