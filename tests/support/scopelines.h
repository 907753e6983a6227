#ifndef SCOPELINES_H
#define SCOPELINES_H

#include <QByteArray>
#include <QtGlobal>

// Scope buffers as the junction box sends them: raw lines (36-byte header,
// little-endian 16-bit samples, 5-byte trailer) and filtered sample lines.
namespace vgrtest {

// A raw buffer with the channel and frequency code, the sampling resolution
// in centimetres and the samples; pulse width 44, starting position 7,
// 1000 samples and 1500 m/s in the header.
QByteArray scopeRawBuffer(quint16 code, quint16 resolution, const QByteArray &samples);

// 2500 samples of a plausible echo line: the ringing of the transmit pulse,
// a noise floor around `noise` counts, the bottom echo peaking at `peak`
// counts at `bottomIndex` and its weaker double-bounce echo. The same seed
// gives the same noise.
QByteArray echoLineSamples(int bottomIndex, int peak, int noise, quint32 seed);

// The envelope of a line as the filtered buffer carries it: a moving
// average of the samples over 15 indexes.
QByteArray filteredLineSamples(const QByteArray &samples);

} // namespace vgrtest

#endif // SCOPELINES_H
