/*
 * Parses the text as a base-10 unsigned number and hands the result, with whether parsing
 * succeeded, to the shared range check.
 */
#include "datamodel/uintvalidator.h"

UintValidator::UintValidator(unsigned minimum, unsigned maximum, const QString &message)
    : IntegerRangeValidator(minimum, maximum, message)
{ }

bool UintValidator::validate(const QString &text)
{
    bool ok = false;
    const unsigned value = text.toUInt(&ok, 10);
    return isWithinLimits(ok, value);
}
