/*
 * Holds images in a list searched linearly by block id, and runs a repeating timer from
 * construction on.
 */
#include "network/binarybufferclass.h"

#include <QTimer>

BinaryBufferClass::BinaryBufferClass(int tickIntervalMs) : tickTimer(new QTimer(this))
{
    tickTimer->start(tickIntervalMs);
}

int BinaryBufferClass::indexOf(qint32 blockId) const
{
    for (int i = 0; i < images.size(); ++i) {
        if (images.at(i).blockId() == blockId)
            return i;
    }
    return -1;
}

BinaryImage *BinaryBufferClass::getImage(qint32 blockId)
{
    const int index = indexOf(blockId);
    // Points into the list, so it must not be kept past removal of that image.
    return index < 0 ? nullptr : &images[index];
}

void BinaryBufferClass::removeImage(qint32 blockId)
{
    const int index = indexOf(blockId);
    // Only the first image with the id is removed; a duplicate stays.
    if (index >= 0)
        images.removeAt(index);
}

bool BinaryBufferClass::contains(qint32 blockId) const
{
    return indexOf(blockId) >= 0;
}

bool BinaryBufferClass::reachesLastSegment(qint32 blockId, qint32 sequenceNumber) const
{
    const int index = indexOf(blockId);
    // With 5 segments, sequence number 5 or more gives true.
    return index >= 0 && sequenceNumber >= images.at(index).segmentCount();
}

QByteArray BinaryBufferClass::segment(qint32 blockId, qint32 sequenceNumber) const
{
    const int index = indexOf(blockId);
    if (index < 0 || sequenceNumber < 1)
        return QByteArray();
    // Sequence numbers start at 1, so number 1 is segment 0. value() gives an empty array past the
    // last segment.
    return images.at(index).segments().value(sequenceNumber - 1);
}

int BinaryBufferClass::tickInterval() const
{
    return tickTimer->interval();
}
