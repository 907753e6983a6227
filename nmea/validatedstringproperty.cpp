/*
 * Keeps one text field value on top of ValidatedProperty: setValue and accepted received text mark
 * it valid and restart its ageing, and toString sends the stored text only while it is valid, the
 * null text otherwise.
 */
#include "nmea/validatedstringproperty.h"

ValidatedStringProperty::ValidatedStringProperty(QObject *parent, QValidator *validator,
    int fixedLength, int maxFieldLength, bool canBeNullField, int validityLimit)
    : ValidatedProperty(
        parent, validator, fixedLength, maxFieldLength, canBeNullField, validityLimit)
{ }

void ValidatedStringProperty::setValue(const QString &newValue)
{
    value = newValue;
    setValid(true);
}

void ValidatedStringProperty::takeValueFrom(const ValidatedProperty *other)
{
    // The base calls this after isSameKind has matched both meta-objects, which this cast relies
    // on.
    value = static_cast<const ValidatedStringProperty *>(other)->value;
}

QString ValidatedStringProperty::toString() const
{
    return valid ? value : nullText();
}

int ValidatedStringProperty::fromText(QStringView text)
{
    // An empty field never reaches the checks and leaves the text and its validity as they were.
    if (text.isEmpty())
        return canBeNullField ? EmptyAllowed : InvalidValue;
    return setValueFromText(text, value);
}
