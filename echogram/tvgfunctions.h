#ifndef TVGFUNCTIONS_H
#define TVGFUNCTIONS_H

#include <QVector>
#include <QtGlobal>

// Conversions of echo sample amplitudes between values with and without the
// time-varied gain of the transceiver. The gain at range r (metres) is
// F(r) = 10^(a r) r^(S / 10), with the spreading coefficient S and the
// absorption exponent a of the transducer's frequency. Samples of 32 bits
// mark an invalid sample with 4294967295, samples of 16 bits with 65535;
// neither marker is ever written for a valid sample. No state: every
// function may run in any thread.

// A curve of n points over range metres: the level 10^(gainDb / 20) k1 (k2 k3)
// without the gain of each point's range. Points inside the first metre take
// the value at its end; n below 1 gives no points, and a range of 1 m or
// less gives every point the value at 1 m.
QVector<quint16> calculateTvgCurve(int n, float range, float gainDb, float k1, float k2, float k3,
    float spreading, uint frequencyIndex);

// One sample without the gain at its range, never computed closer than 1 m.
quint32 removeTvgFromSample(
    quint32 sample, float range, float spreading, uint frequencyIndex, float scale);

// Samples spacing centimetres apart, changed in place: the gain applied and
// the scale removed; the samples of the first metre are only scaled. A
// spacing below 1 cm changes nothing.
void applyTvgToSamples(
    QVector<quint32> &samples, int spacing, float spreading, uint frequencyIndex, float scale);

// The inverse of applyTvgToSamples into 16-bit values, written only as far as
// out reaches; valid results are limited to 65534. A spacing below 1 cm
// writes nothing.
void removeTvgFromSamples(const QVector<quint32> &samples, QVector<quint16> &out, int spacing,
    float spreading, uint frequencyIndex, float scale);

// The absorption table value of a frequency index 0 to 7, else 0.
float absorptionForFrequency(uint frequencyIndex);

#endif // TVGFUNCTIONS_H
