#ifndef BINARYTRANSMISSIONCONTROLLER_H
#define BINARYTRANSMISSIONCONTROLLER_H

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>
#include <QString>

class BinaryInputBuffer;
class BinaryOutputBuffer;

// This unit's end of the binary image transfer: received datagrams go to the
// input buffer, which emits each finished echo image; an image to send is
// cut into datagrams and emitted for the socket.
class BinaryTransmissionController : public QObject
{
    Q_OBJECT

public:
    BinaryTransmissionController();

    BinaryInputBuffer *getInputBuffer() const { return inputBuffer; }
    BinaryOutputBuffer *getOutputBuffer() const { return outputBuffer; }
    qint32 currentBlockId() const { return blockId; }
    // Acknowledged transfer of sent images: marks the datagram and sends the
    // unacknowledged ones again. Nothing in this system acknowledges images.
    void processAcknowledgement(qint32 imageBlockId, qint32 sequenceNumber);
    void nextBlockId();

public slots:
    void sendAck(QByteArray recievedDatagram);
    void processRecievedBinaryDatagram(QByteArray datagram);
    void packBinaryMessageForSending(
        QByteArray imageBlock, QString informationAndStatus, int channel = 0);

signals:
    void sendDatagrams(QByteArrayList datagrams, bool send_over_internal_interface);
    void sendBinary(QByteArray imageBlock, QByteArray informationAndStatus, int channel);

private:
    QByteArray formAckedHeader(const QByteArray &recievedDatagram) const;

    BinaryInputBuffer *const inputBuffer;
    BinaryOutputBuffer *const outputBuffer;
    qint32 blockId = 0;
};

#endif // BINARYTRANSMISSIONCONTROLLER_H
