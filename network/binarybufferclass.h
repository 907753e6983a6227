#ifndef BINARYBUFFERCLASS_H
#define BINARYBUFFERCLASS_H

#include "network/binaryimage.h"

#include <QList>
#include <QObject>

class QTimer;

// The common part of the received and sent image buffers: the images held,
// keyed by block id, and the tick that ages them (running from construction
// on).
class BinaryBufferClass : public QObject
{
    Q_OBJECT

public:
    explicit BinaryBufferClass(int tickIntervalMs);

    // The first image with that block id, or null.
    virtual BinaryImage *getImage(qint32 blockId);
    void removeImage(qint32 blockId);
    bool contains(qint32 blockId) const;
    int count() const { return images.size(); }
    // The image exists and the sequence number is at least its segment count.
    bool reachesLastSegment(qint32 blockId, qint32 sequenceNumber) const;
    QByteArray segment(qint32 blockId, qint32 sequenceNumber) const;
    int tickInterval() const;

protected:
    int indexOf(qint32 blockId) const;

    QList<BinaryImage> images;
    QTimer *const tickTimer;
};

#endif // BINARYBUFFERCLASS_H
