/*
 * Produces synthetic scope data as byte arrays of little-endian 16-bit samples: a generated echo
 * line, its moving-average envelope, and a raw buffer that wraps samples in a fixed header and
 * trailer.
 */
#include "scopelines.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <cmath>

namespace vgrtest {

namespace {

constexpr int lineSamples = 2500;

quint16 sampleOf(const QByteArray &samples, int i)
{
    return qFromLittleEndian<quint16>(samples.constData() + 2 * i);
}

void putSample(QByteArray &samples, int i, double value)
{
    // Values are clamped to the 16-bit range, then truncated toward zero.
    qToLittleEndian<quint16>(quint16(qBound(0.0, value, 65535.0)), samples.data() + 2 * i);
}

} // namespace

QByteArray scopeRawBuffer(quint16 code, quint16 resolution, const QByteArray &samples)
{
    QByteArray header(36, '\0');
    const quint16 fields[] = { 0, 0, 0, 0, 0, code, 44, 0, 0, 7, 1000, resolution, 1500 };
    // The 13 fields fill the first 26 header bytes, and the other 10 stay zero.
    for (int i = 0; i < 13; ++i)
        qToLittleEndian<quint16>(fields[i], header.data() + 2 * i);
    return header + samples + QByteArray(5, 'T');
}

QByteArray echoLineSamples(int bottomIndex, int peak, int noise, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray samples(2 * lineSamples, '\0');
    for (int i = 0; i < lineSamples; ++i) {
        // With peak 1000, the ringing is 2500 at index 0 and about 920 at index 18. The bottom
        // echo falls to about 368 twelve indexes away from bottomIndex.
        const double ringing = 2.5 * peak * std::exp(-i / 18.0);
        const double bottom = peak * std::exp(-std::pow((i - bottomIndex) / 12.0, 2.0));
        const double multiple
            = 0.25 * peak * std::exp(-std::pow((i - 2 * bottomIndex) / 20.0, 2.0));
        // The floor varies between 0.6 and 1.4 times noise.
        const double floor = noise * (0.6 + 0.8 * random.generateDouble());
        putSample(samples, i, ringing + bottom + multiple + floor);
    }
    return samples;
}

QByteArray filteredLineSamples(const QByteArray &samples)
{
    constexpr int window = 15;
    const int count = samples.size() / 2;
    QByteArray filtered(2 * count, '\0');
    for (int i = 0; i < count; ++i) {
        int sum = 0;
        int taken = 0;
        // The window is clipped at the ends: index 0 averages indexes 0 to 7, eight samples.
        for (int k = qMax(0, i - window / 2); k <= qMin(count - 1, i + window / 2); ++k) {
            sum += sampleOf(samples, k);
            ++taken;
        }
        putSample(filtered, i, double(sum) / taken);
    }
    return filtered;
}

} // namespace vgrtest
