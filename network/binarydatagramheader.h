#ifndef BINARYDATAGRAMHEADER_H
#define BINARYDATAGRAMHEADER_H

#include <QByteArray>
#include <QString>

// The 38-byte header that begins every datagram of a binary image transfer:
// token ("RaUdP" or "RrUdP" and a zero byte), version 2, header length 38,
// source and destination SFI (six bytes each), type, block id, sequence
// number, maximum sequence number, device and channel; integers most
// significant byte first. The sequence number is not kept: it is given per
// datagram when sending and read from each datagram on reception.
class BinaryDatagramHeader
{
public:
    BinaryDatagramHeader() = default;
    BinaryDatagramHeader(qint32 blockId, qint32 maxSequenceNumber, const QString &sourceSfi,
        int channel, int device, const QString &destinationSfi, const QString &token, int type);
    // Reads every field from a received datagram; a field beyond the end of a
    // short datagram reads only the bytes that exist.
    explicit BinaryDatagramHeader(const QByteArray &datagram);

    // Bytes 0 to 27 from the token, version, header length, SFIs, type and
    // block id.
    void rebuildBytes();
    // The whole 38-byte header of the datagram with this sequence number.
    QByteArray bytesForSequence(qint32 sequenceNumber) const;
    bool isInvalid() const;

    qint32 blockId() const { return block; }
    qint32 maxSequenceNumber() const { return maxSequence; }
    const QString &sourceSfi() const { return source; }
    const QString &destinationSfi() const { return destination; }
    const QString &token() const { return tokenText; }
    int type() const { return typeValue; }
    int device() const { return deviceValue; }
    int channel() const { return channelValue; }
    const QByteArray &headerBytes() const { return bytes; }

    void setBlockId(qint32 blockId);
    void setMaxSequenceNumber(qint32 maxSequenceNumber);
    void setSourceSfi(const QString &sfi);
    void setDestinationSfi(const QString &sfi);
    void setToken(const QString &token);
    void setType(int type);
    void setDevice(int device) { deviceValue = device; }
    void setChannel(int channel) { channelValue = channel; }

    static QString readToken(const QByteArray &datagram);
    static int readVersion(const QByteArray &datagram);
    static int readHeaderLength(const QByteArray &datagram);
    static QString readSourceSfi(const QByteArray &datagram);
    static QString readDestinationSfi(const QByteArray &datagram);
    static int readType(const QByteArray &datagram);
    static qint32 readBlockId(const QByteArray &datagram);
    static qint32 readSequenceNumber(const QByteArray &datagram);
    static qint32 readMaxSequenceNumber(const QByteArray &datagram);
    static int readDevice(const QByteArray &datagram);
    static int readChannel(const QByteArray &datagram);

    static constexpr int headerLength() { return 38; }
    static constexpr int protocolVersion() { return 2; }
    // Two ASCII letters followed by four ASCII digits somewhere in the text.
    static bool isValidSfi(const QString &sfi);
    // "XXXXXX" (every unit) or an SFI.
    static bool isValidDestinationSfi(const QString &sfi);
    // The destination of an image meant for every unit.
    static const QString everyUnit;

private:
    qint32 block = 0;
    qint32 maxSequence = 0;
    QString source;
    QString destination;
    QString tokenText;
    int typeValue = 0;
    int deviceValue = 0;
    int channelValue = 0;
    QByteArray bytes;
};

#endif // BINARYDATAGRAMHEADER_H
