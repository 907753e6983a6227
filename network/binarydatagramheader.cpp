/*
 * Builds and parses the fixed header of binary image datagrams. A header made from fields keeps
 * its first 28 bytes ready, and every setter of a field in them rebuilds them. bytesForSequence
 * then adds the sequence number, maximum sequence number, device and channel per datagram. A
 * header read from a datagram keeps the received first 28 bytes instead. isInvalid checks the
 * token, the version in those bytes and both SFIs.
 */
#include "network/binarydatagramheader.h"

#include "network/bigendianbytes.h"

#include <algorithm>

namespace {
// Byte 5, after the five-byte token, is a zero byte. The fields then run without gaps up to the
// channel at byte 37, 38 bytes in all.
constexpr int tokenOffset = 0;
constexpr int tokenLength = 5;
constexpr int versionOffset = 6;
constexpr int headerLengthOffset = 8;
constexpr int sourceOffset = 10;
constexpr int destinationOffset = 16;
constexpr int sfiLength = 6;
constexpr int typeOffset = 22;
constexpr int blockIdOffset = 24;
constexpr int sequenceOffset = 28;
constexpr int maxSequenceOffset = 32;
constexpr int deviceOffset = 36;
constexpr int channelOffset = 37;
// The part of the header that is the same in every datagram of an image.
constexpr int commonLength = 28;

// Left-aligned in its field, filled with zero bytes; a longer text is cut so
// that the fields after it keep their offsets.
QByteArray textField(const QString &text, int width)
{
    // Truncation is on: "AB12" at width 6 gives AB12 and two zero bytes, and "ABCDEFGH" gives
    // ABCDEF.
    return text.toLatin1().leftJustified(width, '\0', true);
}
} // namespace

// Six X's have no digits, so isValidSfi rejects this; only isValidDestinationSfi accepts it.
const QString BinaryDatagramHeader::everyUnit = QStringLiteral("XXXXXX");

BinaryDatagramHeader::BinaryDatagramHeader(qint32 blockId, qint32 maxSequenceNumber,
    const QString &sourceSfi, int channel, int device, const QString &destinationSfi,
    const QString &token, int type)
    : block(blockId)
    , maxSequence(maxSequenceNumber)
    , source(sourceSfi)
    , destination(destinationSfi)
    , tokenText(token)
    , typeValue(type)
    , deviceValue(device)
    , channelValue(channel)
{
    // Fills the common bytes from the fields just set. Maximum sequence, device and channel are
    // added only when a datagram header is asked for.
    rebuildBytes();
}

// Each field comes from the static readers, so a short datagram gives partial values. The stored
// bytes are the received first 28 rather than rebuilt ones, so isInvalid checks the version that
// arrived.
BinaryDatagramHeader::BinaryDatagramHeader(const QByteArray &datagram)
    : block(readBlockId(datagram))
    , maxSequence(readMaxSequenceNumber(datagram))
    , source(readSourceSfi(datagram))
    , destination(readDestinationSfi(datagram))
    , tokenText(readToken(datagram))
    , typeValue(readType(datagram))
    , deviceValue(readDevice(datagram))
    , channelValue(readChannel(datagram))
    , bytes(datagram.left(commonLength))
{ }

void BinaryDatagramHeader::rebuildBytes()
{
    // 5 + 1 + 2 + 2 + 6 + 6 + 2 + 4 = 28 bytes, matching commonLength.
    bytes = textField(tokenText, tokenLength) + '\0';
    bytes += intToBigEndianBytes(protocolVersion(), 2);
    bytes += intToBigEndianBytes(headerLength(), 2);
    bytes += textField(source, sfiLength);
    bytes += textField(destination, sfiLength);
    bytes += intToBigEndianBytes(typeValue, 2);
    bytes += intToBigEndianBytes(block, 4);
}

QByteArray BinaryDatagramHeader::bytesForSequence(qint32 sequenceNumber) const
{
    QByteArray header;
    header.reserve(headerLength());
    header += bytes;
    // 28 common bytes plus 4 + 4 + 1 + 1 give the 38-byte header; device and channel are cut to
    // one byte each.
    header += intToBigEndianBytes(sequenceNumber, 4);
    header += intToBigEndianBytes(maxSequence, 4);
    header += intToBigEndianBytes(deviceValue, 1);
    header += intToBigEndianBytes(channelValue, 1);
    return header;
}

bool BinaryDatagramHeader::isInvalid() const
{
    // An exact, case-sensitive match of the two tokens. An empty token, as in a
    // default-constructed header, fails here.
    if (tokenText != QLatin1String("RrUdP") && tokenText != QLatin1String("RaUdP"))
        return true;
    if (readVersion(bytes) != protocolVersion())
        return true;
    return !isValidSfi(source) || !isValidDestinationSfi(destination);
}

void BinaryDatagramHeader::setBlockId(qint32 blockId)
{
    // Each setter of a field held in the common bytes rebuilds them. setDevice and setChannel need
    // not, as those fields go in through bytesForSequence.
    block = blockId;
    rebuildBytes();
}

void BinaryDatagramHeader::setMaxSequenceNumber(qint32 maxSequenceNumber)
{
    maxSequence = maxSequenceNumber;
    rebuildBytes();
}

void BinaryDatagramHeader::setSourceSfi(const QString &sfi)
{
    source = sfi;
    rebuildBytes();
}

void BinaryDatagramHeader::setDestinationSfi(const QString &sfi)
{
    destination = sfi;
    rebuildBytes();
}

void BinaryDatagramHeader::setToken(const QString &token)
{
    tokenText = token;
    rebuildBytes();
}

void BinaryDatagramHeader::setType(int type)
{
    typeValue = type;
    rebuildBytes();
}

QString BinaryDatagramHeader::readToken(const QByteArray &datagram)
{
    return latin1Field(datagram, tokenOffset, tokenLength);
}

int BinaryDatagramHeader::readVersion(const QByteArray &datagram)
{
    return bigEndianField(datagram, versionOffset, 2);
}

int BinaryDatagramHeader::readHeaderLength(const QByteArray &datagram)
{
    return bigEndianField(datagram, headerLengthOffset, 2);
}

QString BinaryDatagramHeader::readSourceSfi(const QByteArray &datagram)
{
    return latin1Field(datagram, sourceOffset, sfiLength);
}

QString BinaryDatagramHeader::readDestinationSfi(const QByteArray &datagram)
{
    return latin1Field(datagram, destinationOffset, sfiLength);
}

int BinaryDatagramHeader::readType(const QByteArray &datagram)
{
    return bigEndianField(datagram, typeOffset, 2);
}

qint32 BinaryDatagramHeader::readBlockId(const QByteArray &datagram)
{
    // A datagram of 26 bytes gives a block id from its last two bytes only, read as unsigned.
    return bigEndianField(datagram, blockIdOffset, 4);
}

qint32 BinaryDatagramHeader::readSequenceNumber(const QByteArray &datagram)
{
    return bigEndianField(datagram, sequenceOffset, 4);
}

qint32 BinaryDatagramHeader::readMaxSequenceNumber(const QByteArray &datagram)
{
    return bigEndianField(datagram, maxSequenceOffset, 4);
}

int BinaryDatagramHeader::readDevice(const QByteArray &datagram)
{
    return bigEndianField(datagram, deviceOffset, 1);
}

int BinaryDatagramHeader::readChannel(const QByteArray &datagram)
{
    return bigEndianField(datagram, channelOffset, 1);
}

// The same as searching for "[a-zA-Z]{2}[0-9]{4}", without a match object
// per datagram.
bool BinaryDatagramHeader::isValidSfi(const QString &sfi)
{
    const auto isLetter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // Slides a six-character window: "xAB1234y" matches at start 1, and "A1B234" matches nowhere.
    // Text under six characters never matches.
    for (int start = 0; start + 6 <= sfi.size(); ++start) {
        if (isLetter(sfi.at(start)) && isLetter(sfi.at(start + 1))
            && std::all_of(sfi.begin() + start + 2, sfi.begin() + start + 6, isDigit))
            return true;
    }
    return false;
}

bool BinaryDatagramHeader::isValidDestinationSfi(const QString &sfi)
{
    return sfi == everyUnit || isValidSfi(sfi);
}
