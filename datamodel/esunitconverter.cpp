/*
 * Converts depth, speed and distance values between the three units of each group, maps units to
 * short texts and back, formats converted values as text, packs floats into scaled 32-bit
 * integers, and converts angles. Each converter first passes its enum arguments through the
 * checked helpers, which throw a string literal for any value outside 0 to 2. It then returns the
 * value unchanged for identical units, or applies the fixed factors below in the order written.
 * The by-name converters resolve both texts through the same unit tables that produce the unit
 * strings, so a text round-trips only when written exactly as in the table.
 */
#include "datamodel/esunitconverter.h"

#include <cmath>
#include <limits>

namespace {

// Defining constants, in single precision like every value converted here.
constexpr float secondsPerHour = 3600.0f;
constexpr float metersPerNauticalMile = 1852.0f;
constexpr float metersPerMile = 1609.344f;
constexpr float metersPerKilometer = 1000.0f;
constexpr float metersPerFoot = 0.3048f;
constexpr float metersPerFathom = 1.8288f;
constexpr float kilometersPerNauticalMile = 1.852f;
// Rounded to five decimals rather than derived from metersPerNauticalMile and metersPerMile, so a
// distance in nautical miles and a speed in knots, which goes through meters, can differ in the
// last digits when converted to miles.
constexpr float milesPerNauticalMile = 1.15078f;
constexpr float kilometersPerMile = 1.609344f;

// Kept in double so the angle conversions multiply and divide in double precision before narrowing
// the result to float.
constexpr double pi = 3.14159265358979323846;
// Stands for a missing value: pack maps it, and NaN, to missingPacked, and unpack maps
// missingPacked back to it.
constexpr float missingValue = std::numeric_limits<float>::max();
constexpr qint32 missingPacked = std::numeric_limits<qint32>::max();

// The units of one group, each with its text, in enumeration order.
const char *const depthUnits[] = { "m", "ft", "fm" };
const char *const speedUnits[] = { "kn", "m/s", "mi/h" };
const char *const distanceUnits[] = { "NM", "km", "mi" };

// Returns the unit unchanged when it is 0, 1 or 2, for example an integer read from settings and
// cast to the enum; any other value throws the message as a const char *, which is what callers
// must catch.
enum_ScalesDepth checkedDepth(int unit)
{
    if (unit < 0 || unit > 2)
        throw "Error in ESUnitConverter: enum of type enum_ScalesDepth not handled in conversion!";
    return enum_ScalesDepth(unit);
}

enum_ScalesSpeed checkedSpeed(int unit)
{
    if (unit < 0 || unit > 2)
        throw "Error in ESUnitConverter: enum of type enum_ScalesSpeed not handled in conversion!";
    return enum_ScalesSpeed(unit);
}

enum_ScalesDistance checkedDistance(int unit)
{
    if (unit < 0 || unit > 2)
        throw "Error in ESUnitConverter: enum of type enum_ScalesDistance not handled in "
              "conversion!";
    return enum_ScalesDistance(unit);
}

// The unit of a text, exactly as written in its group.
template <typename Unit>
Unit unitOfText(const char *const (&units)[3], const QString &text, const char *error)
{
    // Linear search with an exact, case-sensitive comparison, so "ft" gives DepthFeet while "Ft"
    // or " ft" throws the given error.
    for (int index = 0; index < 3; ++index) {
        if (text == QLatin1String(units[index]))
            return Unit(index);
    }
    throw error;
}

// Scales, truncates toward zero and clamps: 1.239 with scale 100 gives 123.9, truncated to 123,
// and -0.019 gives -1.9, truncated to -1.
qint32 pack(float value, float scale)
{
    if (value == missingValue || std::isnan(value))
        return missingPacked;
    const float scaled = std::trunc(value * scale);
    // Out of the integer range: the nearest integer, never a wrapped one.
    if (scaled >= float(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (scaled <= float(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    // Here scaled lies strictly between -2^31 and 2^31, so the cast is defined.
    return qint32(scaled);
}

float unpack(qint32 packed, float scale)
{
    // For example 1234 with scale 100 gives 12.34, while missingPacked gives missingValue rather
    // than INT_MAX / scale.
    return packed == missingPacked ? missingValue : float(packed) / scale;
}

// The converted value in fixed notation and the suffix built beforehand.
QString formatted(float value, int precision, const QString &suffix)
{
    return QString::number(value, 'f', precision) + suffix;
}

} // namespace

namespace ESUnitConverter {

float convertDepth(float value, enum_ScalesDepth from, enum_ScalesDepth to)
{
    checkedDepth(from);
    checkedDepth(to);
    if (from == to)
        return value;
    switch (from) {
    case DepthMeters:
        return to == DepthFeet ? value / metersPerFoot : value / metersPerFathom;
    case DepthFeet:
        // Feet to fathoms goes through meters: 6 ft times 0.3048 is 1.8288 m, divided by 1.8288 is
        // 1 fm.
        return to == DepthMeters ? value * metersPerFoot : value * metersPerFoot / metersPerFathom;
    case DepthFathoms:
        return to == DepthMeters ? value * metersPerFathom
                                 : value * metersPerFathom / metersPerFoot;
    }
    // Not reached for any unit that checkedDepth lets through, since each of the three cases
    // returns.
    return value;
}

float convertDepthFromMeters(float meters, enum_ScalesDepth to)
{
    return convertDepth(meters, DepthMeters, to);
}

float convertSpeed(float value, enum_ScalesSpeed from, enum_ScalesSpeed to)
{
    checkedSpeed(from);
    checkedSpeed(to);
    if (from == to)
        return value;
    switch (from) {
    case SpeedKnots:
        if (to == SpeedMetersPerSecond)
            return value / secondsPerHour * metersPerNauticalMile;
        // Through meters per second, in the written order: 10 kn gives 5.1444 m/s, times 3600 is
        // 18520 m per hour, divided by 1609.344 is about 11.508 mi/h.
        return value / secondsPerHour * metersPerNauticalMile * secondsPerHour / metersPerMile;
    case SpeedMetersPerSecond:
        if (to == SpeedKnots)
            return value * secondsPerHour / metersPerNauticalMile;
        // 1 m/s times 3600 is 3600 m per hour, divided by 1609.344 is about 2.237 mi/h.
        return value * secondsPerHour / metersPerMile;
    case SpeedMilesPerHour:
        if (to == SpeedKnots)
            return value / secondsPerHour * metersPerMile * secondsPerHour / metersPerNauticalMile;
        return value / secondsPerHour * metersPerMile;
    }
    return value;
}

float convertSpeedToKmh(float value, enum_ScalesSpeed from)
{
    // The switch value is the validated unit, so no separate check or same-unit shortcut is
    // needed: every case converts.
    switch (checkedSpeed(from)) {
    case SpeedKnots:
        // 10 kn gives 18520 m per hour, divided by 1000 is 18.52 km/h.
        return value / secondsPerHour * metersPerNauticalMile * secondsPerHour / metersPerKilometer;
    case SpeedMetersPerSecond:
        return value * secondsPerHour / metersPerKilometer;
    case SpeedMilesPerHour:
        return value / secondsPerHour * metersPerMile * secondsPerHour / metersPerKilometer;
    }
    return value;
}

float convertSpeedFromKmh(float kmh, enum_ScalesSpeed to)
{
    switch (checkedSpeed(to)) {
    case SpeedKnots:
        // The inverse of convertSpeedToKmh: 18.52 km/h gives 18520 m per hour, divided by 1852 is
        // 10 kn.
        return kmh / secondsPerHour * metersPerKilometer * secondsPerHour / metersPerNauticalMile;
    case SpeedMetersPerSecond:
        return kmh / secondsPerHour * metersPerKilometer;
    case SpeedMilesPerHour:
        return kmh / secondsPerHour * metersPerKilometer * secondsPerHour / metersPerMile;
    }
    return kmh;
}

float convertDistance(float value, enum_ScalesDistance from, enum_ScalesDistance to)
{
    checkedDistance(from);
    checkedDistance(to);
    if (from == to)
        return value;
    switch (from) {
    case DistanceNauticalMiles:
        return to == DistanceKilometers ? value * kilometersPerNauticalMile
                                        : value * milesPerNauticalMile;
    case DistanceKilometers:
        return to == DistanceNauticalMiles ? value / kilometersPerNauticalMile
                                           : value / kilometersPerMile;
    case DistanceMiles:
        // Miles to kilometres multiplies where kilometres to miles divides, so 1 mi and 1.609344
        // km convert into each other.
        return to == DistanceNauticalMiles ? value / milesPerNauticalMile
                                           : value * kilometersPerMile;
    }
    return value;
}

QString depthUnitString(enum_ScalesDepth unit)
{
    // The array is indexed by the validated enum, so an out-of-range unit throws instead of
    // reading past the three entries.
    return QLatin1String(depthUnits[checkedDepth(unit)]);
}

QString speedUnitString(enum_ScalesSpeed unit)
{
    return QLatin1String(speedUnits[checkedSpeed(unit)]);
}

QString distanceUnitString(enum_ScalesDistance unit)
{
    return QLatin1String(distanceUnits[checkedDistance(unit)]);
}

enum_ScalesDepth depthEnumFromString(const QString &unit)
{
    // An unknown text throws this message; the same message is thrown whichever argument of the
    // by-name converters is unknown.
    return unitOfText<enum_ScalesDepth>(
        depthUnits, unit, "Invalid unit string passed to ESUnitConverter::depthEnumFromString()!");
}

enum_ScalesSpeed speedEnumFromString(const QString &unit)
{
    return unitOfText<enum_ScalesSpeed>(
        speedUnits, unit, "Invalid unit string passed to ESUnitConverter::speedEnumFromString()!");
}

enum_ScalesDistance distanceEnumFromString(const QString &unit)
{
    return unitOfText<enum_ScalesDistance>(distanceUnits, unit,
        "Invalid unit string passed to ESUnitConverter::distanceEnumFromString()!");
}

float convertDepthByUnitNames(float value, const QString &from, const QString &to)
{
    // Both texts are resolved before converting, so an unknown text in either throws before any
    // arithmetic. Two identical texts still reach convertDepth, which returns the value unchanged.
    const enum_ScalesDepth target = depthEnumFromString(to);
    return convertDepth(value, depthEnumFromString(from), target);
}

float convertSpeedByUnitNames(float value, const QString &from, const QString &to)
{
    const enum_ScalesSpeed target = speedEnumFromString(to);
    return convertSpeed(value, speedEnumFromString(from), target);
}

float convertDistanceByUnitNames(float value, const QString &from, const QString &to)
{
    const enum_ScalesDistance target = distanceEnumFromString(to);
    return convertDistance(value, distanceEnumFromString(from), target);
}

QString depthToString(float value, enum_ScalesDepth from, enum_ScalesDepth to, int precision,
    bool withUnit, const QString &separator)
{
    // The unit text is looked up only when requested: depthToString(10, DepthMeters, DepthFeet, 1,
    // true, " ") gives 32.808, formatted as "32.8", plus " ft", which is "32.8 ft".
    const QString suffix = withUnit ? separator + depthUnitString(to) : QString();
    return formatted(convertDepth(value, from, to), precision, suffix);
}

QString depthToStringFromMeters(
    float meters, enum_ScalesDepth to, int precision, bool withUnit, const QString &separator)
{
    return depthToString(meters, DepthMeters, to, precision, withUnit, separator);
}

QString speedToString(float value, enum_ScalesSpeed from, enum_ScalesSpeed to, int precision,
    bool withUnit, const QString &separator)
{
    const QString suffix = withUnit ? separator + speedUnitString(to) : QString();
    return formatted(convertSpeed(value, from, to), precision, suffix);
}

QString speedToStringFromKnots(
    float knots, enum_ScalesSpeed to, int precision, bool withUnit, const QString &separator)
{
    return speedToString(knots, SpeedKnots, to, precision, withUnit, separator);
}

qint32 packHundredths(float value)
{
    return pack(value, 100.0f);
}

qint32 packThousandths(float value)
{
    return pack(value, 1000.0f);
}

float unpackHundredths(qint32 packed)
{
    return unpack(packed, 100.0f);
}

float unpackThousandths(qint32 packed)
{
    return unpack(packed, 1000.0f);
}

float degreesToRadians(float degrees)
{
    // The float is promoted to double by the multiplication with pi: 180 degrees gives pi,
    // narrowed to 3.1415927f.
    return float(degrees * pi / 180.0);
}

float radiansToDegrees(float radians)
{
    return float(radians * 180.0 / pi);
}

} // namespace ESUnitConverter
