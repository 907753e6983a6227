#ifndef BINARYDATAGRAMFIXTURE_H
#define BINARYDATAGRAMFIXTURE_H

#include <QByteArray>
#include <QByteArrayList>

// Builds binary image datagrams byte by byte the way the junction box sends
// them, so that the tests do not lean on the codec they test. Every field can
// be set to a value no sender should use.
namespace binaryfixture {

inline QByteArray bigEndian(qint64 value, int width)
{
    QByteArray bytes;
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        bytes += char((value >> shift) & 0xFF);
    return bytes;
}

inline QByteArray textField(const QByteArray &text, int width)
{
    return text.leftJustified(width, '\0', true);
}

// The bytes at offset replaced by value (the array grows when needed).
inline QByteArray patched(QByteArray datagram, int offset, const QByteArray &value)
{
    if (datagram.size() < offset + value.size())
        datagram.resize(offset + value.size());
    datagram.replace(offset, value.size(), value);
    return datagram;
}

struct Header
{
    QByteArray token = "RaUdP";
    char tokenEnd = '\0';
    qint64 version = 2;
    qint64 headerLength = 38;
    QByteArray source = "SD0108";
    QByteArray destination = "XXXXXX";
    qint64 type = 1;
    qint64 blockId = 7;
    qint64 maxSequence = 1;
    qint64 device = 1;
    qint64 channel = 1;

    QByteArray bytes(qint64 sequence) const
    {
        return textField(token, 5) + tokenEnd + bigEndian(version, 2) + bigEndian(headerLength, 2)
            + textField(source, 6) + textField(destination, 6) + bigEndian(type, 2)
            + bigEndian(blockId, 4) + bigEndian(sequence, 4) + bigEndian(maxSequence, 4)
            + bigEndian(device, 1) + bigEndian(channel, 1);
    }
};

inline QByteArray descriptor(qint64 fileLength, const QByteArray &information)
{
    const QByteArray type = QByteArray("application/octet-stream") + '\0';
    const QByteArray info = information + '\0';
    return bigEndian(15 + type.size() + info.size(), 4) + bigEndian(fileLength, 4) + bigEndian(0, 2)
        + bigEndian(60021, 2) + bigEndian(type.size(), 1) + type + bigEndian(info.size(), 2) + info;
}

// The datagrams of one image: the first holds the descriptor and as much data
// as fits in 1460 bytes, the others 1422 data bytes each. The header's
// maximum sequence number becomes the number of datagrams.
inline QByteArrayList image(
    Header header, const QByteArray &data, const QByteArray &information, qint64 fileLength = -1)
{
    const QByteArray descriptorBytes
        = descriptor(fileLength < 0 ? data.size() : fileLength, information);
    const int firstLength = 1422 - descriptorBytes.size();
    QByteArrayList pieces { descriptorBytes + data.left(firstLength) };
    for (int offset = firstLength; offset < data.size(); offset += 1422)
        pieces.append(data.mid(offset, 1422));
    header.maxSequence = pieces.size();
    QByteArrayList datagrams;
    for (int i = 0; i < pieces.size(); ++i)
        datagrams.append(header.bytes(i + 1) + pieces.at(i));
    return datagrams;
}

// Echo samples that differ from datagram to datagram.
inline QByteArray samples(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + i / 251) & 0xFF);
    return data;
}

} // namespace binaryfixture

#endif // BINARYDATAGRAMFIXTURE_H
