#include "network/binaryinputbuffer.h"

#include "logging/comms/communicationslogging.h"
#include "logging/comms/inputerrorlogger.h"
#include "network/bigendianbytes.h"
#include "network/listofsfisonnetwork.h"
#include "nmea/errorlogger.h"

#include <QDebug>
#include <QTimer>

namespace {
constexpr int imageDataType = 1;
constexpr int firstSequenceNumber = 1;
// An incomplete image is dropped at its fifth tick, 4 to 5 s after its first
// datagram.
constexpr int maximumAge = 4;
} // namespace

BinaryInputBuffer::BinaryInputBuffer(int tickIntervalMs) : BinaryBufferClass(tickIntervalMs)
{
    connect(tickTimer, &QTimer::timeout, this, &BinaryInputBuffer::imageTimeout);
}

BinaryImage *BinaryInputBuffer::getImage(qint32 blockId)
{
    if (BinaryImage *image = BinaryBufferClass::getImage(blockId))
        return image;
    // A record made by a datagram out of order answers to its block id at
    // once, so that the image's first datagram finds it.
    images.append(BinaryImage());
    images.last().setBlockId(blockId);
    return &images.last();
}

void BinaryInputBuffer::processDatagram(const QByteArray &datagram)
{
    const BinaryDatagramHeader header(datagram);
    if (datagram.size() < BinaryDatagramHeader::headerLength() || header.isInvalid()) {
        rejectHeader(datagram);
        return;
    }
    if (header.type() != imageDataType
        || !ListOfSfisOnNetwork::instance()->getConnectedSfis().contains(header.sourceSfi()))
        return;

    const qint32 sequenceNumber = BinaryDatagramHeader::readSequenceNumber(datagram);
    // The first datagram's descriptor locates the image data: one that does
    // not fit in the datagram cannot be read.
    if (sequenceNumber == firstSequenceNumber && !BinaryImage::descriptorFits(datagram)) {
        rejectHeader(datagram);
        return;
    }
    // No acknowledgement of images is defined: the request is passed on, and
    // the datagram is taken in like any other so that the echo line is kept.
    if (header.token() == QLatin1String("RrUdP"))
        emit emitBinaryAckSignal(datagram);

    BinaryImage &image = *getImage(header.blockId());
    // A repeat of an image already handed on must not draw its line twice.
    if (image.isHandedOn())
        return;
    if (qint64(image.segmentCount()) != qint64(sequenceNumber) - 1)
        return;
    image.addSegment(datagram);
    if (image.isComplete())
        handOn(image, datagram);
}

// The image stays in the buffer until the next tick removes it.
void BinaryInputBuffer::handOn(BinaryImage &image, const QByteArray &lastDatagram)
{
    image.setHandedOn(true);
    const QByteArray data = image.assembleData();
    const qint32 fileLength = image.descriptor().fileLength();
    if (data.size() != fileLength) {
        reject(WrongBinaryImageSize, lastDatagram);
        qDebug().noquote() << "Wrong size of binary image: " + QString::number(data.size())
                + " != " + QString::number(fileLength);
        return;
    }
    emit useBinaryMessage(data, image.information(), image.channel() - 1);
}

void BinaryInputBuffer::imageTimeout()
{
    for (int i = 0; i < images.size();) {
        BinaryImage &image = images[i];
        if (image.isComplete()) {
            images.removeAt(i);
        } else if (image.incrementAge() > maximumAge) {
            images.removeAt(i);
            ErrorLogger::instance()->reportBinaryOverUdpError(BinaryImageIncomplete);
            qDebug().noquote() << "Missing datagram error!";
        } else {
            ++i;
        }
    }
}

void BinaryInputBuffer::rejectHeader(const QByteArray &datagram)
{
    reject(WrongBinaryHeader, datagram);
    qDebug().noquote() << "Wrong HEADER of binary datagram: ";
}

void BinaryInputBuffer::reject(BinaryOverUdpErrorType code, const QByteArray &datagram)
{
    ErrorLogger::instance()->reportBinaryOverUdpError(code);
    // The entry holds the datagram as text up to its first zero byte: for a
    // datagram with a proper token, the token.
    if (CommunicationsLogging *logging = CommunicationsLogging::instance())
        logging->inputErrorLogger()->logUdpDatagramErrorToFile(code, latin1Field(datagram, 0, -1));
}
