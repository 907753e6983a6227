/*
 * Checks typed real numbers against limits that are stored in one unit and may be shown in
 * another. The constructor uses the stored limits as the display limits too. convertLimits records
 * a unit pair and recomputes the display limits from the stored ones through ESUnitConverter, and
 * later calls to setMinimum and setMaximum reuse that pair. validate and errorMessage read only
 * the display limits, and a set special value passes validate whatever the limits are.
 */
#include "datamodel/floatvalidator.h"

#include "datamodel/esunitconverter.h"

#include <QStringList>

#include <cmath>

namespace {

// Used only when a special value is set and the caller passes an empty message.
const QString defaultMessage = QStringLiteral("value must be a real number between %1 and %2!");

enum class UnitGroup { None, Speed, Depth, Distance };

// The same texts as the converter's unit tables; any other text, including an empty one, belongs
// to no group.
UnitGroup unitGroup(const QString &unit)
{
    static const QStringList speed
        = { QStringLiteral("kn"), QStringLiteral("m/s"), QStringLiteral("mi/h") };
    static const QStringList depth
        = { QStringLiteral("m"), QStringLiteral("ft"), QStringLiteral("fm") };
    static const QStringList distance
        = { QStringLiteral("NM"), QStringLiteral("km"), QStringLiteral("mi") };
    if (speed.contains(unit))
        return UnitGroup::Speed;
    if (depth.contains(unit))
        return UnitGroup::Depth;
    if (distance.contains(unit))
        return UnitGroup::Distance;
    return UnitGroup::None;
}

// A limit as the message shows it: its integer part, without a minus sign
// for a limit between -1 and 0.
QString truncatedText(float limit)
{
    // For example, 12.9 gives "12" and -0.5 truncates to -0.0, which becomes "0".
    return QString::number(double(std::trunc(limit)) + 0.0, 'f', 0);
}

} // namespace

FloatValidator::FloatValidator(
    float minimum, float maximum, const QString &message, float specialValue)
    : Validator(message)
    , lowest(minimum)
    , highest(maximum)
    , hasSpecial(specialValue != noSpecialValue)
    , special(specialValue)
    , displayLowest(minimum)
    , displayHighest(maximum)
{
    if (hasSpecial && message.isEmpty())
        setMessage(defaultMessage);
}

bool FloatValidator::validate(const QString &text)
{
    bool ok = false;
    // QString::toFloat ignores the locale, so "1,5" fails while "1.5" reads.
    const float value = text.toFloat(&ok);
    if (!ok)
        return false;
    // An exact float comparison made before the limits, so 0 passes as the special value even when
    // the limits are, say, 1 to 100.
    if (hasSpecial && value == special)
        return true;
    return value >= displayLowest && value <= displayHighest;
}

QString FloatValidator::errorMessage()
{
    return message().arg(truncatedText(displayLowest), truncatedText(displayHighest));
}

float FloatValidator::minimum() const
{
    return lowest;
}

float FloatValidator::maximum() const
{
    return highest;
}

// Converted afresh rather than scaled by the ratio of the limits: a scaled
// limit may land a rounding step away, refusing the limit itself when typed.
void FloatValidator::setMinimum(float minimum)
{
    displayLowest = toDisplayUnit(minimum);
    lowest = minimum;
}

void FloatValidator::setMaximum(float maximum)
{
    displayHighest = toDisplayUnit(maximum);
    highest = maximum;
}

float FloatValidator::displayMinimum() const
{
    return displayLowest;
}

float FloatValidator::displayMaximum() const
{
    return displayHighest;
}

bool FloatValidator::hasSpecialValue() const
{
    return hasSpecial;
}

float FloatValidator::specialValue() const
{
    return special;
}

void FloatValidator::convertLimits(const QString &baseUnit, const QString &displayUnit)
{
    // Equal texts skip the group check, so even two unknown names are recorded, and the display
    // limits fall back to the stored limits. Different texts must share a group; otherwise the
    // earlier pair and display limits stay.
    if (baseUnit != displayUnit) {
        const UnitGroup group = unitGroup(baseUnit);
        if (group == UnitGroup::None || group != unitGroup(displayUnit))
            return;
    }
    convertedFrom = baseUnit;
    convertedTo = displayUnit;
    displayLowest = toDisplayUnit(lowest);
    displayHighest = toDisplayUnit(highest);
}

float FloatValidator::toDisplayUnit(float value) const
{
    // Two equal texts, such as the empty pair before any convertLimits, return the value
    // unchanged.
    if (convertedFrom == convertedTo)
        return value;
    // Only the source unit's group is looked up; convertLimits records a pair of different units
    // only when the target is in the same group.
    switch (unitGroup(convertedFrom)) {
    case UnitGroup::Speed:
        return ESUnitConverter::convertSpeedByUnitNames(value, convertedFrom, convertedTo);
    case UnitGroup::Depth:
        return ESUnitConverter::convertDepthByUnitNames(value, convertedFrom, convertedTo);
    case UnitGroup::Distance:
        return ESUnitConverter::convertDistanceByUnitNames(value, convertedFrom, convertedTo);
    case UnitGroup::None:
        break;
    }
    return value;
}
