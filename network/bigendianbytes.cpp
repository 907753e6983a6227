/*
 * Converts between integers and most-significant-first byte arrays of a given width, and reads
 * fixed-offset fields from received bytes.
 */
#include "network/bigendianbytes.h"

#include <algorithm>

QByteArray intToBigEndianBytes(qint32 value, int width)
{
    const quint32 bits = quint32(value);
    const char bytes[4] = { char(bits >> 24), char(bits >> 16), char(bits >> 8), char(bits) };
    // 300 at width 2 gives 01 2C, and -1 at width 2 gives FF FF. Width 6 adds two zero bytes in
    // front, with no sign extension.
    return fitToWidth(QByteArray(bytes, 4), width);
}

qint32 bigEndianBytesToInt(const QByteArray &bytes)
{
    quint32 bits = 0;
    // Only the last four bytes count, like fitting the array to four bytes.
    for (int i = std::max(0, bytes.size() - 4); i < bytes.size(); ++i)
        bits = (bits << 8) | quint8(bytes.at(i));
    // Two bytes FF FF read as 65535 and four as -1; an empty array reads as 0.
    return qint32(bits);
}

QByteArray fitToWidth(const QByteArray &bytes, int width)
{
    if (bytes.size() >= width)
        return bytes.right(width);
    return QByteArray(width - bytes.size(), '\0') + bytes;
}

QByteArray reversedBytes(const QByteArray &bytes)
{
    QByteArray reversed = bytes;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

qint32 bigEndianField(const QByteArray &bytes, int offset, int width)
{
    return bigEndianBytesToInt(bytes.mid(offset, width));
}

QString latin1Field(const QByteArray &bytes, int offset, int width)
{
    const QByteArray field = bytes.mid(offset, width);
    const int nul = field.indexOf('\0');
    // Without a zero byte the whole field is text; mid past the end gives an empty field.
    return QString::fromLatin1(field.constData(), nul < 0 ? field.size() : nul);
}
