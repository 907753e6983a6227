/*
 * Links this unit's binary image transfer to the socket layer: received datagrams go straight to
 * the input buffer, and each image to send becomes a BinaryImage whose segments are emitted
 * through sendDatagrams. Both buffers are children of the controller and tick at the same
 * interval.
 */
#include "network/binarytransmissioncontroller.h"

#include "core/systeminformation.h"
#include "network/binarydatagramheader.h"
#include "network/binaryinputbuffer.h"
#include "network/binaryoutputbuffer.h"
#include "network/listofsfisonnetwork.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTime>

namespace {
constexpr int tickIntervalMs = 1000;
constexpr int device = 1;
constexpr int firstMaxSequenceNumber = 1;
const QString withoutAcknowledgement = QStringLiteral("RaUdP");
} // namespace

BinaryTransmissionController::BinaryTransmissionController()
    : inputBuffer(new BinaryInputBuffer(tickIntervalMs))
    , outputBuffer(new BinaryOutputBuffer(tickIntervalMs))
{
    inputBuffer->setParent(this);
    outputBuffer->setParent(this);
    // Only the current millisecond seeds the generator, so the first block id is one of at most
    // 1000 values.
    QRandomGenerator generator(quint32(QTime::currentTime().msec()));
    blockId = qint32(generator.generate());
    connect(inputBuffer, &BinaryInputBuffer::emitBinaryAckSignal, this,
        &BinaryTransmissionController::sendAck);
}

void BinaryTransmissionController::processRecievedBinaryDatagram(QByteArray datagram)
{
    inputBuffer->processDatagram(datagram);
}

// No acknowledgement datagram of images is defined, so none is sent: putting
// an invented format on the network could only confuse the peers.
void BinaryTransmissionController::sendAck(QByteArray recievedDatagram)
{
    formAckedHeader(recievedDatagram);
}

QByteArray BinaryTransmissionController::formAckedHeader(const QByteArray &recievedDatagram) const
{
    Q_UNUSED(recievedDatagram)
    qDebug().noquote() << "BinaryTransmissionController::formAckedHeader not implemented properly!";
    return QByteArray();
}

void BinaryTransmissionController::packBinaryMessageForSending(
    QByteArray imageBlock, QString informationAndStatus, int channel)
{
    const ListOfSfisOnNetwork *sfis = ListOfSfisOnNetwork::instance();
    // splitIntoSegments raises the maximum sequence number of 1 to the actual segment count; this
    // copy goes over the internal interface with the internal SFI as its source.
    const BinaryImage image(imageBlock, blockId, sfis->getInternalLocalSfi(), channel, device,
        informationAndStatus, BinaryDatagramHeader::everyUnit, firstMaxSequenceNumber,
        withoutAcknowledgement);
    emit sendDatagrams(image.segments(), true);
    // The second copy uses the external SFI and the same block id, because the block id moves on
    // only after both copies are sent.
    if (SystemInformation::instance().isVgr100 && sfis->isExternalDisplayConnected()) {
        const BinaryImage logged(imageBlock, blockId, sfis->getLocalSfi(), channel, device,
            informationAndStatus, BinaryDatagramHeader::everyUnit, firstMaxSequenceNumber,
            withoutAcknowledgement);
        emit sendDatagrams(logged.segments(), false);
    }
    nextBlockId();
}

void BinaryTransmissionController::nextBlockId()
{
    // Unsigned arithmetic wraps the largest qint32 to the smallest without signed overflow.
    blockId = qint32(quint32(blockId) + 1);
}

void BinaryTransmissionController::processAcknowledgement(
    qint32 imageBlockId, qint32 sequenceNumber)
{
    if (!outputBuffer->reachesLastSegment(imageBlockId, sequenceNumber))
        return;
    BinaryImage *image = outputBuffer->getImage(imageBlockId);
    image->acknowledge(sequenceNumber);
    // When flags remain unset, every segment still unacknowledged is emitted again, not over the
    // internal interface.
    if (image->isAllAcknowledged())
        outputBuffer->removeImage(imageBlockId);
    else
        emit sendDatagrams(image->unacknowledgedSegments(), false);
}
