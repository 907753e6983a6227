/*
 * Builds and takes apart the datagrams of one binary image. When sending, the constructor sets the
 * header and descriptor, and splitIntoSegments cuts the data into numbered segments, the first
 * carrying the descriptor. When receiving, addSegment takes the header and descriptor from the
 * first datagram, rebuilds segment 1 by the same split and appends later datagrams whole.
 * assembleData strips these prefixes again.
 */
#include "network/binaryimage.h"

#include <algorithm>

namespace {
constexpr int headerLength = BinaryDatagramHeader::headerLength();
// The largest datagram of the transport less its header.
constexpr int segmentDataLength = 1460 - headerLength;
constexpr int imageDataType = 1;
const QString imageType = QStringLiteral("application/octet-stream");

qint32 descriptorLengthOf(const QByteArray &firstDatagram)
{
    return BinaryImageDescriptor::readDescriptorLength(firstDatagram.mid(headerLength, 4));
}
} // namespace

BinaryImage::BinaryImage(const QByteArray &data, qint32 blockId, const QString &sourceSfi,
    int channel, int device, const QString &information, const QString &destinationSfi,
    qint32 maxSequenceNumber, const QString &token)
    : imageHeader(blockId, maxSequenceNumber, sourceSfi, channel, device, destinationSfi, token,
        imageDataType)
    , imageDescriptor(data.size(), information, imageType, 0)
    , block(blockId)
    , maxSequence(maxSequenceNumber)
{
    splitIntoSegments(data, maxSequenceNumber, token);
}

// The length is held in 64 bits so that headerLength + length cannot overflow. For example, a
// length of 44 with a type length of 25 passes, because 44 is at least 15 and 15 + 25 = 40 ≤ 44.
bool BinaryImage::descriptorFits(const QByteArray &firstDatagram)
{
    const qint64 length = descriptorLengthOf(firstDatagram);
    if (length < BinaryImageDescriptor::fixedPartLength()
        || headerLength + length > firstDatagram.size())
        return false;
    const qint64 typeLength = BinaryImageDescriptor::readTypeLength(
        firstDatagram.mid(headerLength, BinaryImageDescriptor::fixedPartLength()));
    return BinaryImageDescriptor::fixedPartLength() + typeLength <= length;
}

void BinaryImage::addSegment(const QByteArray &datagram)
{
    // A non-empty list means the first datagram has already been taken; later datagrams are kept
    // whole, header included, so that assembleData can strip the header.
    if (!segmentList.isEmpty()) {
        segmentList.append(datagram);
        ++count;
        return;
    }
    Q_ASSERT(descriptorFits(datagram));
    const int length = descriptorLengthOf(datagram);
    imageHeader = BinaryDatagramHeader(datagram.left(headerLength));
    imageDescriptor = BinaryImageDescriptor(datagram.mid(headerLength, length));
    maxSequence = imageHeader.maxSequenceNumber();
    block = imageHeader.blockId();
    // Splitting the data after the descriptor again sets count to the number of segments that data
    // fills, and raises maxSequence to at least that count.
    splitIntoSegments(datagram.mid(headerLength + length), maxSequence, imageHeader.token());
}

void BinaryImage::splitIntoSegments(
    const QByteArray &data, qint32 maxSequenceNumber, const QString &token)
{
    const QByteArray &descriptorBytes = imageDescriptor.bytes();
    const int firstLength = std::max(0, segmentDataLength - descriptorBytes.size());
    const int rest = std::max(0, data.size() - firstLength);
    // Ceiling division: with a 38-byte header (segmentDataLength 1422), a 44-byte descriptor and
    // 3000 bytes, firstLength is 1378, rest is 1622 and count is 1 + 2 = 3; empty data still gives
    // one segment.
    count = 1 + (rest + segmentDataLength - 1) / segmentDataLength;
    maxSequence = std::max(count, maxSequenceNumber);
    imageHeader.setToken(token);
    imageHeader.setMaxSequenceNumber(maxSequence);

    segmentList.clear();
    segmentList.reserve(count);
    acknowledged.clear();
    for (int i = 0; i < count; ++i) {
        const QByteArray piece = i == 0
            ? data.left(firstLength)
            : data.mid(firstLength + (i - 1) * segmentDataLength, segmentDataLength);
        QByteArray segment;
        segment.reserve(headerLength + (i == 0 ? descriptorBytes.size() : 0) + piece.size());
        segment += imageHeader.bytesForSequence(i + 1);
        if (i == 0)
            segment += descriptorBytes;
        segment += piece;
        segmentList.append(segment);
        acknowledged.append(false);
    }
}

QByteArray BinaryImage::assembleData() const
{
    if (segmentList.isEmpty())
        return QByteArray();
    // max(0, …) keeps a segment shorter than its prefix from making size negative, and summing the
    // size first lets the data be allocated once.
    const int firstOffset = headerLength + imageDescriptor.descriptorLength();
    int size = std::max(0, segmentList.first().size() - firstOffset);
    for (int i = 1; i < segmentList.size(); ++i)
        size += std::max(0, segmentList.at(i).size() - headerLength);
    QByteArray data;
    data.reserve(size);
    data += segmentList.first().mid(firstOffset);
    for (int i = 1; i < segmentList.size(); ++i)
        data += segmentList.at(i).mid(headerLength);
    return data;
}

void BinaryImage::acknowledge(qint32 sequenceNumber)
{
    // Sequence numbers count from 1; the 64-bit arithmetic keeps the smallest qint32 from
    // wrapping, and any number outside the flags is ignored.
    const qint64 index = qint64(sequenceNumber) - 1;
    if (index >= 0 && index < acknowledged.size())
        acknowledged[int(index)] = true;
}

bool BinaryImage::isAllAcknowledged() const
{
    return std::all_of(acknowledged.cbegin(), acknowledged.cend(), [](bool set) { return set; });
}

QByteArrayList BinaryImage::unacknowledgedSegments() const
{
    QByteArrayList unacknowledged;
    for (int i = 0; i < segmentList.size(); ++i) {
        // value(i) gives false past the last flag, so a segment without a flag counts as
        // unacknowledged.
        if (!acknowledged.value(i))
            unacknowledged.append(segmentList.at(i));
    }
    return unacknowledged;
}
