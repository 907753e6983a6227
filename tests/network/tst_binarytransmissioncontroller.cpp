/*
 * Checks that BinaryImage cuts an image into the same datagrams the fixture builds, and that
 * BinaryInputBuffer rebuilds the data from them. It then exercises BinaryTransmissionController at
 * both ends. packBinaryMessageForSending emits sendDatagrams with consecutive block ids, received
 * datagrams reach its input buffer, and acknowledgements act on images held in its output buffer.
 * initTestCase makes SD0109 the local SFI and SD0108 the only connected one; outgoing headers
 * carry SD0109 as their source.
 */
#include "network/binaryimage.h"
#include "network/binaryinputbuffer.h"
#include "network/binaryoutputbuffer.h"
#include "network/binarytransmissioncontroller.h"
#include "network/listofsfisonnetwork.h"

#include "binarydatagramfixture.h"
#include "nmea/errorlogger.h"
#include "settingsstandin.h"
#include "vgrtestmain.h"

using namespace binaryfixture;

// Cutting an image into datagrams as a peer expects them, and the
// controller's two ends: received datagrams to the input buffer, images to
// send out as datagrams.
class TstBinaryTransmissionController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void imageCutIntoDatagrams_data();
    void imageCutIntoDatagrams();
    void packedImageGoesOutWithNextBlockId();
    void acknowledgementRequestIsNotAnswered();
    void acknowledgedSegmentsOfSentImage();
};

void TstBinaryTransmissionController::initTestCase()
{
    static SettingsStandIn settings("SD0109", "SD0108");
    ListOfSfisOnNetwork::instance()->followSettings(&settings);
    ListOfSfisOnNetwork::instance()->connectSfi("SD0108");
    QCOMPARE(ListOfSfisOnNetwork::instance()->getConnectedSfis(), QStringList { "SD0108" });
}

void TstBinaryTransmissionController::imageCutIntoDatagrams_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("datagrams");
    QTest::addColumn<int>("lastSize");
    // The descriptor with the information text "abc" has 44 bytes.
    const int firstData = 1422 - 44;
    QTest::newRow("empty") << 0 << 1 << 38 + 44;
    QTest::newRow("fills the first datagram") << firstData << 1 << 1460;
    QTest::newRow("one byte more") << firstData + 1 << 2 << 39;
    QTest::newRow("fills two datagrams") << firstData + 1422 << 2 << 1460;
    QTest::newRow("one byte into the third") << firstData + 1423 << 3 << 39;
    // Worked case: 8000 - 1378 = 6622 bytes remain after the first datagram. That is four full
    // datagrams of 1422 with 934 left over, so six datagrams, the last 38 + 934 = 972 bytes.
    QTest::newRow("long echo line") << 8000 << 6 << 38 + (8000 - firstData) % 1422;
}

// The datagrams are byte for byte those of a peer, and they make the image
// again on reception.
void TstBinaryTransmissionController::imageCutIntoDatagrams()
{
    QFETCH(int, size);
    QFETCH(int, datagrams);
    QFETCH(int, lastSize);
    const QByteArray data = samples(size);
    const BinaryImage sent(data, 7, "SD0108", 1, 1, "abc", "XXXXXX", 1, "RaUdP");
    // segmentCount and maxSequenceNumber both equal the number of datagrams, since sequence
    // numbers start at 1.
    QCOMPARE(sent.segments().size(), datagrams);
    QCOMPARE(sent.segmentCount(), datagrams);
    QCOMPARE(sent.maxSequenceNumber(), datagrams);
    QCOMPARE(sent.segments().last().size(), lastSize);
    // Equality with the fixture's default-header datagrams means these constructor values give the
    // same bytes as Header().
    QCOMPARE(sent.segments(), image(Header(), data, "abc"));
    QCOMPARE(sent.assembleData(), data);

    BinaryInputBuffer buffer;
    QSignalSpy lines(&buffer, &BinaryInputBuffer::useBinaryMessage);
    for (const QByteArray &datagram : sent.segments())
        buffer.processDatagram(datagram);
    QCOMPARE(lines.count(), 1);
    QCOMPARE(lines.at(0).at(0).toByteArray(), data);
    QCOMPARE(lines.at(0).at(1).toString(), QString("abc"));
}

void TstBinaryTransmissionController::packedImageGoesOutWithNextBlockId()
{
    BinaryTransmissionController controller;
    QSignalSpy sent(&controller, &BinaryTransmissionController::sendDatagrams);
    // Read before packing, because the first image must carry this id and the second the next one.
    const qint32 firstBlockId = controller.currentBlockId();
    controller.packBinaryMessageForSending(samples(3000), "info", 2);
    controller.packBinaryMessageForSending(samples(10), "info");
    QCOMPARE(sent.count(), 2);
    const QByteArrayList first = sent.at(0).at(0).value<QByteArrayList>();
    QCOMPARE(first.size(), 3);
    // The second argument is true for packed images; the acknowledgement path below sends false.
    QCOMPARE(sent.at(0).at(1).toBool(), true);
    Header header;
    header.source = "SD0109";
    header.blockId = quint32(firstBlockId);
    header.channel = 2;
    QCOMPARE(first, image(header, samples(3000), "info"));
    const QByteArrayList second = sent.at(1).at(0).value<QByteArrayList>();
    // The increment is done on quint32, so an id at the top of the range wraps instead of
    // overflowing qint32.
    QCOMPARE(BinaryDatagramHeader::readBlockId(second.first()), qint32(quint32(firstBlockId) + 1));
    // The second call passes no channel, which shows as 0 in its header.
    QCOMPARE(BinaryDatagramHeader::readChannel(second.first()), 0);
    // Packed images are not left in the output buffer.
    QCOMPARE(controller.getOutputBuffer()->count(), 0);
}

// No acknowledgement of images is defined: nothing is sent back, and the
// image is taken in like one that asked for none.
void TstBinaryTransmissionController::acknowledgementRequestIsNotAnswered()
{
    BinaryTransmissionController controller;
    QSignalSpy sent(&controller, &BinaryTransmissionController::sendDatagrams);
    QSignalSpy lines(controller.getInputBuffer(), &BinaryInputBuffer::useBinaryMessage);
    QSignalSpy asked(controller.getInputBuffer(), &BinaryInputBuffer::emitBinaryAckSignal);
    Header header;
    // This token marks the image as asking for acknowledgement, unlike the fixture default.
    header.token = "RrUdP";
    const QByteArrayList datagrams = image(header, samples(2000), "");
    // 2000 samples take two datagrams, and each acknowledgement request prints this line once.
    QTest::ignoreMessage(
        QtDebugMsg, "BinaryTransmissionController::formAckedHeader not implemented properly!");
    QTest::ignoreMessage(
        QtDebugMsg, "BinaryTransmissionController::formAckedHeader not implemented properly!");
    for (const QByteArray &datagram : datagrams)
        controller.processRecievedBinaryDatagram(datagram);
    QCOMPARE(asked.count(), 2);
    // emitBinaryAckSignal carries each requesting datagram, in arrival order.
    QCOMPARE(asked.at(1).at(0).toByteArray(), datagrams.at(1));
    QCOMPARE(lines.count(), 1);
    QCOMPARE(sent.count(), 0);
}

void TstBinaryTransmissionController::acknowledgedSegmentsOfSentImage()
{
    BinaryTransmissionController controller;
    QSignalSpy sent(&controller, &BinaryTransmissionController::sendDatagrams);
    // 4000 samples with an empty info text take three segments: 1381 bytes in the first, then 1422
    // and 1197.
    const BinaryImage image(samples(4000), 9, "SD0109", 1, 1, "", "XXXXXX", 1, "RrUdP");
    controller.getOutputBuffer()->addImage(image);
    // Acknowledgement 2 for block 9 sends nothing; acknowledgement 3 sends the first two segments
    // again, with the flag false.
    controller.processAcknowledgement(9, 2);
    QCOMPARE(sent.count(), 0);
    controller.processAcknowledgement(9, 3);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).value<QByteArrayList>(), image.segments().mid(0, 2));
    QCOMPARE(sent.at(0).at(1).toBool(), false);
    QVERIFY(QMetaObject::invokeMethod(controller.getOutputBuffer(), "imageTimedOut"));
    // One timeout leaves the image in the output buffer.
    QCOMPARE(controller.getOutputBuffer()->count(), 1);
}

VGR_TEST_MAIN(TstBinaryTransmissionController)
#include "tst_binarytransmissioncontroller.moc"
