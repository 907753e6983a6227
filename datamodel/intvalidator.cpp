/*
 * Builds the signed integer validator and checks text read as a base-10 int by passing the parse
 * result and value to isWithinLimits.
 */
#include "datamodel/intvalidator.h"

IntValidator::IntValidator(int minimum, int maximum, const QString &message)
    : IntegerRangeValidator(minimum, maximum, message)
{ }

bool IntValidator::validate(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return isWithinLimits(ok, value);
}
