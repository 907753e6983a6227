#ifndef BINARYOUTPUTBUFFER_H
#define BINARYOUTPUTBUFFER_H

#include "network/binarybufferclass.h"

#include <QByteArrayList>

// Sent images kept until every datagram is acknowledged. The display unit
// sends its images without asking for acknowledgement, so nothing fills it.
class BinaryOutputBuffer : public BinaryBufferClass
{
    Q_OBJECT

public:
    explicit BinaryOutputBuffer(int tickIntervalMs = 1000);

    void addImage(const BinaryImage &image);

signals:
    void resendSegments(QByteArrayList datagrams);

private slots:
    void imageTimedOut();
};

#endif // BINARYOUTPUTBUFFER_H
