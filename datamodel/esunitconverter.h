#ifndef ESUNITCONVERTER_H
#define ESUNITCONVERTER_H

#include <QString>
#include <QtGlobal>

// The units a depth, speed or distance is shown in. For depth and speed the
// numbers are the indexes of the "ScalesDepth" and "ScalesSpeed" settings.
enum enum_ScalesDepth { DepthMeters = 0, DepthFeet = 1, DepthFathoms = 2 };
enum enum_ScalesSpeed { SpeedKnots = 0, SpeedMetersPerSecond = 1, SpeedMilesPerHour = 2 };
enum enum_ScalesDistance { DistanceNauticalMiles = 0, DistanceKilometers = 1, DistanceMiles = 2 };

// Stateless conversions between units, in single precision with the factors
// applied in one fixed order, so a value converted here reads the same on
// every screen, scale and print. A unit outside the vocabulary is a
// programming error and is thrown as text. Safe to call from any thread.
namespace ESUnitConverter {

float convertDepth(float value, enum_ScalesDepth from, enum_ScalesDepth to);
float convertDepthFromMeters(float meters, enum_ScalesDepth to);
float convertSpeed(float value, enum_ScalesSpeed from, enum_ScalesSpeed to);
float convertDistance(float value, enum_ScalesDistance from, enum_ScalesDistance to);

// Speeds in kilometres per hour, which no setting offers.
float convertSpeedToKmh(float value, enum_ScalesSpeed from);
float convertSpeedFromKmh(float kmh, enum_ScalesSpeed to);

QString depthUnitString(enum_ScalesDepth unit);
QString speedUnitString(enum_ScalesSpeed unit);
QString distanceUnitString(enum_ScalesDistance unit);

// Unit texts are compared exactly and case-sensitively.
enum_ScalesDepth depthEnumFromString(const QString &unit);
enum_ScalesSpeed speedEnumFromString(const QString &unit);
enum_ScalesDistance distanceEnumFromString(const QString &unit);

float convertDepthByUnitNames(float value, const QString &from, const QString &to);
float convertSpeedByUnitNames(float value, const QString &from, const QString &to);
float convertDistanceByUnitNames(float value, const QString &from, const QString &to);

// The converted value in fixed notation with the given decimals, followed by
// the separator and the target unit's text when asked.
QString depthToString(float value, enum_ScalesDepth from, enum_ScalesDepth to, int precision,
    bool withUnit, const QString &separator);
QString depthToStringFromMeters(
    float meters, enum_ScalesDepth to, int precision, bool withUnit, const QString &separator);
QString speedToString(float value, enum_ScalesSpeed from, enum_ScalesSpeed to, int precision,
    bool withUnit, const QString &separator);
QString speedToStringFromKnots(
    float knots, enum_ScalesSpeed to, int precision, bool withUnit, const QString &separator);

// Fixed-point packing into a signed 32-bit integer, truncated toward zero.
// The largest float stands for a missing value and packs to the largest
// integer, and back.
qint32 packHundredths(float value);
qint32 packThousandths(float value);
float unpackHundredths(qint32 packed);
float unpackThousandths(qint32 packed);

float degreesToRadians(float degrees);
float radiansToDegrees(float radians);

} // namespace ESUnitConverter

#endif // ESUNITCONVERTER_H
