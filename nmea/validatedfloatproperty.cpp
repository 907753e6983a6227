/*
 * Holds a double field value with digit rules and converts it to and from sentence text. Both
 * setters update the validity flag along with the value.
 */
#include "nmea/validatedfloatproperty.h"

#include "nmea/validatedvalue.h"

#include <cmath>

ValidatedFloatProperty::ValidatedFloatProperty(QObject *parent, QValidator *validator,
    int fixedLength, int maxFieldLength, bool canBeNullField, int validityLimit,
    int fixedDigitsBeforePoint, int leastDecimalsReceived, int sendDecimals)
    : ValidatedProperty(
        parent, validator, fixedLength, maxFieldLength, canBeNullField, validityLimit)
    , fixedDigitsBeforePoint(fixedDigitsBeforePoint)
    , leastDecimalsReceived(leastDecimalsReceived)
    , sendDecimals(sendDecimals)
{ }

void ValidatedFloatProperty::setValue(double newValue)
{
    value = newValue;
    setValid(true);
}

void ValidatedFloatProperty::setFromValidatedValue(const ValidatedValue &pair)
{
    // An invalid pair keeps the old value but still sets both flags false.
    if (pair.isValid())
        value = pair.value();
    setSafe(pair.isValid());
    setValid(pair.isValid());
}

void ValidatedFloatProperty::takeValueFrom(const ValidatedProperty *other)
{
    value = static_cast<const ValidatedFloatProperty *>(other)->value;
}

void ValidatedFloatProperty::copyFrom(const ValidatedProperty *other)
{
    // A property of another kind is left untouched, so the static_cast below only runs after this
    // check.
    if (!isSameKind(other))
        return;
    const auto *source = static_cast<const ValidatedFloatProperty *>(other);
    fixedDigitsBeforePoint = source->fixedDigitsBeforePoint;
    leastDecimalsReceived = source->leastDecimalsReceived;
    sendDecimals = source->sendDecimals;
    ValidatedProperty::copyFrom(other);
}

QString ValidatedFloatProperty::toString() const
{
    if (!valid)
        return nullText();
    QString digits = QString::number(std::fabs(value), 'f', sendDecimals);
    // With fixedLength set, the text is also cut to that width. For example, 123.456 with two
    // decimals becomes 123.46, and then 123.4 at width five; the minus sign is added after,
    // outside the width.
    if (fixedLength != 0)
        digits = digits.rightJustified(fixedLength, QLatin1Char('0'), true);
    else if (fixedDigitsBeforePoint != 0)
        digits = digits.rightJustified(fixedDigitsBeforePoint + sendDecimals + 1, QLatin1Char('0'));
    // The minus goes in front of the zero padding, so -12.5 becomes -0012.50.
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

int ValidatedFloatProperty::fromText(QStringView text)
{
    if (text.isEmpty())
        return canBeNullField ? EmptyAllowed : InvalidValue;
    const int point = text.indexOf(QLatin1Char('.'));
    if (fixedDigitsBeforePoint != 0) {
        // A leading minus adds one to the allowed integer length, so -0012.5 passes with four
        // fixed digits.
        const int sign = text.startsWith(QLatin1Char('-')) ? 1 : 0;
        const int integerLength = point < 0 ? text.length() : point;
        if (integerLength != fixedDigitsBeforePoint + sign)
            return WrongLength;
    }
    if (leastDecimalsReceived != 0) {
        if (point < 0)
            return WrongLength;
        const int nextPoint = text.indexOf(QLatin1Char('.'), point + 1);
        // Decimals are counted up to a second point if there is one. For example, 12.5 checked
        // against a minimum of two returns WrongLength.
        const int decimals = (nextPoint < 0 ? text.length() : nextPoint) - point - 1;
        if (decimals < leastDecimalsReceived)
            return WrongLength;
    }
    return setValueFromText(text, value);
}
