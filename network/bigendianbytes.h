#ifndef BIGENDIANBYTES_H
#define BIGENDIANBYTES_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Integer fields of binary image datagrams: most significant byte first.
// Fields of one or two bytes read as unsigned values, fields of four bytes as
// signed 32-bit integers.

// The four bytes of the value, most significant first, fitted to width.
QByteArray intToBigEndianBytes(qint32 value, int width);
// The bytes fitted to four and read most significant first.
qint32 bigEndianBytesToInt(const QByteArray &bytes);
// Keeps the last width bytes of a longer array; a shorter one gets zero bytes
// in front up to width.
QByteArray fitToWidth(const QByteArray &bytes, int width);
QByteArray reversedBytes(const QByteArray &bytes);

// Fields read from received bytes: only the bytes of the field that exist
// count, so a field beyond the end reads as 0 or as an empty text.
qint32 bigEndianField(const QByteArray &bytes, int offset, int width);
// Latin-1 text up to the first zero byte; a negative width reads to the end.
QString latin1Field(const QByteArray &bytes, int offset, int width);

#endif // BIGENDIANBYTES_H
