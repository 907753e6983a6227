#include "network/binaryinputbuffer.h"
#include "network/listofsfisonnetwork.h"

#include "binarydatagramfixture.h"
#include "vgrtestmain.h"

using namespace binaryfixture;

// Cost of taking in one echo image, from the header check to the emission:
// an image of 500 bytes in one datagram, and one of 3000 bytes in three
// (divide that figure by three for the cost per datagram). Every image has a
// block id of its own, and the tick runs after every tenth image, so the
// buffer holds as many images as during a burst of pings.
class BenchBinaryInputBuffer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneDatagramImage();
    void threeDatagramImage();

private:
    static void takeIn(int imageSize, int datagramCount);
};

void BenchBinaryInputBuffer::initTestCase()
{
    ListOfSfisOnNetwork::instance()->connectSfi("SD0108");
}

void BenchBinaryInputBuffer::takeIn(int imageSize, int datagramCount)
{
    QByteArrayList datagrams = image(Header(), samples(imageSize), "Range=100;Gain=7");
    QCOMPARE(datagrams.size(), datagramCount);
    BinaryInputBuffer buffer;
    int lines = 0;
    connect(&buffer, &BinaryInputBuffer::useBinaryMessage, [&] { ++lines; });
    quint32 blockId = 0;
    QBENCHMARK
    {
        ++blockId;
        for (QByteArray &datagram : datagrams) {
            // What the socket would hand over: a datagram of its own.
            QByteArray received = patched(datagram, 24, bigEndian(blockId, 4));
            buffer.processDatagram(received);
        }
        if (blockId % 10 == 0)
            QMetaObject::invokeMethod(&buffer, "imageTimeout");
    }
    QCOMPARE(quint32(lines), blockId);
}

void BenchBinaryInputBuffer::oneDatagramImage()
{
    takeIn(500, 1);
}

void BenchBinaryInputBuffer::threeDatagramImage()
{
    takeIn(3000, 3);
}

VGR_TEST_MAIN(BenchBinaryInputBuffer)
#include "bench_binaryinputbuffer.moc"
