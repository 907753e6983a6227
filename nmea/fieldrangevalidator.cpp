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
    const int length = input.length();
    if (length > 0 && length <= longestPlainNumber) {
        int number = 0;
        int index = 0;
        for (; index < length; ++index) {
            const ushort character = input.at(index).unicode();
            if (character < '0' || character > '9')
                break;
            number = number * 10 + (character - '0');
        }
        if (index == length && number >= bottom() && number <= top())
            return Acceptable;
    }
    return QIntValidator::validate(input, position);
}
