#ifndef BINARYIMAGE_H
#define BINARYIMAGE_H

#include "network/binarydatagramheader.h"
#include "network/binaryimagedescriptor.h"

#include <QByteArrayList>
#include <QList>

// One echo image in transfer: its header fields, its descriptor and its
// datagrams (segments) in sequence order, each beginning with its 38 header
// bytes. A received image collects its datagrams in order; a sent one is cut
// into datagrams of at most 1460 bytes.
class BinaryImage
{
public:
    BinaryImage() = default;
    // For sending: header of type 1 and a descriptor of the data's size, then
    // cut into segments.
    BinaryImage(const QByteArray &data, qint32 blockId, const QString &sourceSfi, int channel,
        int device, const QString &information, const QString &destinationSfi,
        qint32 maxSequenceNumber, const QString &token);

    // Whether the descriptor of a first datagram lies inside the datagram and
    // holds its fixed fields and its type text; only then can it be read.
    static bool descriptorFits(const QByteArray &firstDatagram);

    // Takes the next datagram in sequence order. The first one (whose
    // descriptor the caller has checked) sets the header, the descriptor and
    // the number of datagrams.
    void addSegment(const QByteArray &datagram);
    void splitIntoSegments(const QByteArray &data, qint32 maxSequenceNumber, const QString &token);
    // The image data: every segment without its header, the first also
    // without the descriptor.
    QByteArray assembleData() const;
    // A record that holds no datagram yet (one made by a datagram out of
    // order) is never complete.
    bool isComplete() const { return count > 0 && count == maxSequence; }
    int incrementAge() { return ++ageTicks; }

    // Acknowledgement bookkeeping of sent images: one flag per segment.
    void acknowledge(qint32 sequenceNumber);
    bool isAllAcknowledged() const;
    QByteArrayList unacknowledgedSegments() const;

    const BinaryDatagramHeader &header() const { return imageHeader; }
    const BinaryImageDescriptor &descriptor() const { return imageDescriptor; }
    const QByteArrayList &segments() const { return segmentList; }
    qint32 blockId() const { return block; }
    void setBlockId(qint32 blockId) { block = blockId; }
    int segmentCount() const { return count; }
    qint32 maxSequenceNumber() const { return maxSequence; }
    int age() const { return ageTicks; }
    QString information() const { return imageDescriptor.information(); }
    int channel() const { return imageHeader.channel(); }
    // A received image that has been emitted or reported with a wrong size
    // takes nothing more until it is removed.
    bool isHandedOn() const { return handedOn; }
    void setHandedOn(bool handed) { handedOn = handed; }

private:
    BinaryDatagramHeader imageHeader;
    BinaryImageDescriptor imageDescriptor;
    QByteArrayList segmentList;
    qint32 block = 0;
    int count = 0;
    qint32 maxSequence = 0;
    QList<bool> acknowledged { false };
    int ageTicks = 0;
    bool handedOn = false;
};

#endif // BINARYIMAGE_H
