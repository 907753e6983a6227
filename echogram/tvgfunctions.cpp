#include "echogram/tvgfunctions.h"

#include <cmath>
#include <limits>

namespace {
// By frequency index: 200, 50, 38, 210, 100, 33, 30 and 24 kHz.
const float absorptionTable[] = { 60.0f, 16.0f, 10.92f, 62.16f, 35.0f, 8.8f, 7.53f, 4.99f };
const uint absorptionTableSize = sizeof(absorptionTable) / sizeof(absorptionTable[0]);

const quint32 invalidSample32 = 4294967295u;
const quint32 largestSample32 = 4294967294u;
const quint16 invalidSample16 = 65535;
const quint16 largestSample16 = 65534;
const quint16 largestCurveValue = 65535;
const float infinity = std::numeric_limits<float>::infinity();

// Ranges of the first metre are computed at its end.
const float firstMetre = 1.0f;

// A double rounded to single precision, beyond the float range as infinity.
float narrow(double value)
{
    if (value > double(std::numeric_limits<float>::max()))
        return infinity;
    if (value < -double(std::numeric_limits<float>::max()))
        return -infinity;
    return float(value);
}

// The quotient as the floating-point unit gives it, also for a zero divisor
// (a spreading or scale of 0): an infinite quotient or, for 0 / 0, none.
float quotient(float numerator, float divisor)
{
    if (divisor != 0.0f)
        return numerator / divisor;
    if (numerator == 0.0f || std::isnan(numerator))
        return std::numeric_limits<float>::quiet_NaN();
    return std::signbit(numerator) == std::signbit(divisor) ? infinity : -infinity;
}

// The integer part of a result. A negative result or none at all (a negative
// level or scale) is 0, and a result beyond the ceiling is the ceiling, so no
// out-of-range value is ever converted.
quint32 truncated(float value, quint32 ceiling)
{
    if (!(value > 0.0f))
        return 0;
    if (value >= float(ceiling))
        return ceiling;
    return quint32(value);
}

// The float nearest 4294967294 is 2^32: every valid result at or above it
// becomes the largest valid sample, never the invalid marker.
quint32 sample32(float value)
{
    return truncated(value, largestSample32);
}

float absorptionExponent(uint frequencyIndex)
{
    return absorptionForFrequency(frequencyIndex) / 1000.0f / 10.0f;
}

// F(r): the power of ten in double precision rounded to single precision,
// the spreading power and the product in single precision.
float tvgFactor(float range, float spreading, float exponent)
{
    const float absorption = narrow(std::pow(10.0, double(exponent * range)));
    const float spreadingPower = std::pow(range, spreading / 10.0f);
    return absorption * spreadingPower;
}

float sampleRange(int index, int spacing)
{
    return float(index) * (float(spacing) / 100.0f);
}

// The first metre's samples of a line with the given spacing.
int firstMetreSamples(int spacing)
{
    return 100 / spacing;
}
} // namespace

float absorptionForFrequency(uint frequencyIndex)
{
    return frequencyIndex < absorptionTableSize ? absorptionTable[frequencyIndex] : 0.0f;
}

QVector<quint16> calculateTvgCurve(int n, float range, float gainDb, float k1, float k2, float k3,
    float spreading, uint frequencyIndex)
{
    if (n < 1)
        return {};
    const float level = narrow(std::pow(10.0, double(gainDb / 20.0f)) * double(k1)) * (k2 * k3);
    const float exponent = absorptionExponent(frequencyIndex);
    QVector<quint16> curve(n, 0);
    const quint16 valueAtFirstMetre = quint16(
        truncated(quotient(level, tvgFactor(firstMetre, spreading, exponent)), largestCurveValue));
    // No point lies beyond the first metre: the whole curve is its value at
    // the end of that metre.
    if (!(range > firstMetre)) {
        curve.fill(valueAtFirstMetre);
        return curve;
    }
    const float step = range / float(n);
    const double pointsInFirstMetre = 1.0 / double(step);
    int first = 1;
    if (pointsInFirstMetre >= 1.0 && pointsInFirstMetre < double(std::numeric_limits<int>::max()))
        first = int(pointsInFirstMetre);
    if (first >= n) {
        curve.fill(valueAtFirstMetre);
        return curve;
    }
    for (int i = first; i < n; ++i) {
        const float factor = tvgFactor(float(i) * step, spreading, exponent);
        curve[i] = quint16(truncated(quotient(level, factor), largestCurveValue));
    }
    for (int i = 0; i < first; ++i)
        curve[i] = curve[first];
    return curve;
}

quint32 removeTvgFromSample(
    quint32 sample, float range, float spreading, uint frequencyIndex, float scale)
{
    const float r = range >= firstMetre ? range : firstMetre;
    const float factor = tvgFactor(r, spreading, absorptionExponent(frequencyIndex));
    return sample32(quotient(float(sample), quotient(factor, scale)));
}

void applyTvgToSamples(
    QVector<quint32> &samples, int spacing, float spreading, uint frequencyIndex, float scale)
{
    if (spacing < 1)
        return;
    const int firstMetreEnd = firstMetreSamples(spacing);
    const float exponent = absorptionExponent(frequencyIndex);
    for (int i = 0; i < samples.size(); ++i) {
        const quint32 sample = samples.at(i);
        if (sample == invalidSample32)
            continue;
        if (i < firstMetreEnd) {
            samples[i] = sample32(quotient(float(sample), scale));
        } else {
            const float factor = tvgFactor(sampleRange(i, spacing), spreading, exponent);
            samples[i] = sample32(float(sample) * quotient(factor, scale));
        }
    }
}

void removeTvgFromSamples(const QVector<quint32> &samples, QVector<quint16> &out, int spacing,
    float spreading, uint frequencyIndex, float scale)
{
    if (spacing < 1)
        return;
    const int firstMetreEnd = firstMetreSamples(spacing);
    const float exponent = absorptionExponent(frequencyIndex);
    const int count = qMin(samples.size(), out.size());
    for (int i = 0; i < count; ++i) {
        const quint32 sample = samples.at(i);
        if (sample == invalidSample32) {
            out[i] = invalidSample16;
        } else if (i < firstMetreEnd) {
            out[i] = quint16(truncated(float(sample) * scale, largestSample16));
        } else {
            const float factor = tvgFactor(sampleRange(i, spacing), spreading, exponent);
            out[i] = quint16(
                truncated(quotient(float(sample), quotient(factor, scale)), largestSample16));
        }
    }
}
