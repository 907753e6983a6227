#ifndef BINARYINPUTBUFFER_H
#define BINARYINPUTBUFFER_H

#include "network/binarybufferclass.h"
#include "nmea/binaryoverudperrorlogger.h"

// Reassembles the echo images sent by the connected junction box from their
// datagrams, in sequence order, and emits each complete image once with its
// information text and channel (counted from 0). Images are removed at the
// tick after they complete; one still incomplete at its fifth tick is
// dropped and counted as missing a datagram.
class BinaryInputBuffer : public BinaryBufferClass
{
    Q_OBJECT

public:
    explicit BinaryInputBuffer(int tickIntervalMs = 1000);

    // Creates the record when the buffer holds none for the block id.
    BinaryImage *getImage(qint32 blockId) override;
    void processDatagram(const QByteArray &datagram);

signals:
    void emitBinaryAckSignal(QByteArray datagramHeader);
    void useBinaryMessage(QByteArray measurement, QString info, int channel);

private slots:
    void imageTimeout();

private:
    void reject(BinaryOverUdpErrorType code, const QByteArray &datagram);
    void rejectHeader(const QByteArray &datagram);
    void handOn(BinaryImage &image, const QByteArray &lastDatagram);
};

#endif // BINARYINPUTBUFFER_H
