/*
 * Holds an int field value and converts it to and from sentence text; of the base rules, only
 * fixedLength changes the output.
 */
#include "nmea/validatedintproperty.h"

ValidatedIntProperty::ValidatedIntProperty(QObject *parent, QValidator *validator, int fixedLength,
    int maxFieldLength, bool canBeNullField, int validityLimit)
    : ValidatedProperty(
        parent, validator, fixedLength, maxFieldLength, canBeNullField, validityLimit)
{ }

// Any value set here marks the property valid.
void ValidatedIntProperty::setValue(int newValue)
{
    value = newValue;
    setValid(true);
}

void ValidatedIntProperty::takeValueFrom(const ValidatedProperty *other)
{
    value = static_cast<const ValidatedIntProperty *>(other)->value;
}

QString ValidatedIntProperty::toString() const
{
    if (!valid)
        return nullText();
    if (fixedLength == 0)
        return QString::number(value);
    // Widened so that the smallest int has an absolute value.
    const qlonglong magnitude = value < 0 ? -qlonglong(value) : qlonglong(value);
    // Pads the magnitude and then adds the sign, so -5 at length 3 gives -005, while 12345 at
    // length 3 stays whole.
    const QString digits = QString::number(magnitude).rightJustified(fixedLength, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

int ValidatedIntProperty::fromText(QStringView text)
{
    if (text.isEmpty())
        return canBeNullField ? EmptyAllowed : InvalidValue;
    return setValueFromText(text, value);
}
