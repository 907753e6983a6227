/*
 * Keeps sent images and, at each tick, drops those that are fully acknowledged and ages the rest.
 */
#include "network/binaryoutputbuffer.h"

#include <QTimer>

BinaryOutputBuffer::BinaryOutputBuffer(int tickIntervalMs) : BinaryBufferClass(tickIntervalMs)
{
    connect(tickTimer, &QTimer::timeout, this, &BinaryOutputBuffer::imageTimedOut);
}

void BinaryOutputBuffer::addImage(const BinaryImage &image)
{
    images.append(image);
}

void BinaryOutputBuffer::imageTimedOut()
{
    // i advances only when nothing is removed, because removeAt shifts the next image to position
    // i.
    for (int i = 0; i < images.size();) {
        if (images.at(i).isAllAcknowledged()) {
            images.removeAt(i);
        } else {
            images[i].incrementAge();
            ++i;
        }
    }
}
