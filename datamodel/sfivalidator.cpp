/*
 * The form is checked first and its message is taken on failure. Then the text is looked up in the
 * live list; a null list skips the in-use check.
 */
#include "datamodel/sfivalidator.h"

SfiValidator::SfiValidator(const QStringList *sfisInUse, const QString &pattern,
    const QString &inUseMessage, const QString &message)
    : Validator(message), form(pattern, message), sfisInUse(sfisInUse), inUseMessage(inUseMessage)
{ }

bool SfiValidator::validate(const QString &text)
{
    if (!form.validate(text)) {
        setMessage(form.errorMessage());
        return false;
    }
    if (sfisInUse && sfisInUse->contains(text)) {
        setMessage(inUseMessage);
        return false;
    }
    return true;
}
