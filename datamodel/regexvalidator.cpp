/*
 * validate records whether a separator caused the refusal before trying the pattern, and
 * errorMessage reads that flag, so the message always describes the most recent validate call.
 */
#include "datamodel/regexvalidator.h"

RegexValidator::RegexValidator(const QString &pattern, const QString &message)
    : Validator(message), expression(pattern, Qt::CaseSensitive, QRegExp::RegExp)
{ }

bool RegexValidator::validate(const QString &text)
{
    refusedSeparator = containsRecordSeparator(text);
    return !refusedSeparator && expression.exactMatch(text);
}

QString RegexValidator::errorMessage()
{
    return refusedSeparator ? recordSeparatorMessage() : Validator::errorMessage();
}

QString RegexValidator::pattern() const
{
    return expression.pattern();
}
