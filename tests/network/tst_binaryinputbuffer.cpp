/*
 * Drives BinaryInputBuffer with datagrams built by the fixture. It checks what the buffer emits
 * through useBinaryMessage, what stays in its count(), and which ErrorLogger counters rise. Each
 * test feeds datagrams through processDatagram, then where timing matters calls the imageTimeout
 * slot a set number of times. Codes 80, 81 and 82 are the per-code counters for a wrong file
 * length, an image that never completes, and a wrong header. The logger is a process-wide
 * singleton, so init clears it before every row, while initTestCase connects SD0108 once for the
 * whole run.
 */
#include "network/binaryinputbuffer.h"
#include "network/listofsfisonnetwork.h"

#include "binarydatagramfixture.h"
#include "nmea/errorlogger.h"
#include "vgrtestmain.h"

using namespace binaryfixture;

// Reassembly of echo images from their datagrams: every image whole and
// once, bad datagrams counted, and nothing read beyond a datagram.
class TstBinaryInputBuffer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void arrivalOrders_data();
    void arrivalOrders();
    void incompleteImageDroppedAtFifthTick();
    void completeImageRemovedAtNextTick();
    void oneDatagramImages_data();
    void oneDatagramImages();
    void wrongFileLengthIsReportedOnce();
    void otherSourceOrTypeDroppedSilently_data();
    void otherSourceOrTypeDroppedSilently();
    void imagesOfTwoBlocksInterleaved();
    void hostileDatagrams_data();
    void hostileDatagrams();

private:
    // Calls the buffer's timeout slot by name through the meta-object system, count times. A
    // QVERIFY failure inside this helper returns only from the helper, not from the calling test.
    static void tick(BinaryInputBuffer &buffer, int count)
    {
        for (int i = 0; i < count; ++i)
            QVERIFY(QMetaObject::invokeMethod(&buffer, "imageTimeout"));
    }
    static void feed(BinaryInputBuffer &buffer, const QByteArrayList &datagrams)
    {
        for (const QByteArray &datagram : datagrams)
            buffer.processDatagram(datagram);
    }
    // How often ErrorLogger has counted the given binary-over-UDP error code since the last
    // resetAll.
    static int count(int code) { return ErrorLogger::instance()->binaryOverUdpErrorCount(code); }
};

void TstBinaryInputBuffer::initTestCase()
{
    // The fixture's default datagrams are taken in only while this SFI is connected.
    // otherSourceOrTypeDroppedSilently shows that an unconnected or lower-case source is dropped
    // without any count.
    ListOfSfisOnNetwork::instance()->connectSfi("SD0108");
}

void TstBinaryInputBuffer::init()
{
    // QtTest calls init before every data row, so each count compared below starts from zero.
    ErrorLogger::instance()->resetAll();
}

void TstBinaryInputBuffer::arrivalOrders_data()
{
    // Each row lists the 1-based numbers of the datagrams in arrival order and how many images
    // must come out.
    QTest::addColumn<QVector<int>>("arrival");
    QTest::addColumn<int>("emitted");
    QTest::newRow("in order") << QVector<int> { 1, 2, 3 } << 1;
    QTest::newRow("last repeated") << QVector<int> { 1, 2, 3, 3 } << 1;
    QTest::newRow("whole image repeated") << QVector<int> { 1, 2, 3, 1, 2, 3 } << 1;
    QTest::newRow("second repeated") << QVector<int> { 1, 2, 2, 3 } << 1;
    // Number 4 is the extra datagram appended in the test; after a complete image it changes
    // nothing.
    QTest::newRow("one beyond the last") << QVector<int> { 1, 2, 3, 4 } << 1;
    // Only arrival in sequence order completes the image: a swapped or lost datagram leaves a
    // record that is dropped at the fifth tick with one code 81.
    QTest::newRow("last two swapped") << QVector<int> { 1, 3, 2 } << 0;
    QTest::newRow("second before first") << QVector<int> { 2, 1, 3 } << 0;
    QTest::newRow("first lost") << QVector<int> { 2, 3 } << 0;
}

void TstBinaryInputBuffer::arrivalOrders()
{
    QFETCH(QVector<int>, arrival);
    QFETCH(int, emitted);
    const QByteArray data = samples(3000);
    QByteArrayList datagrams = image(Header(), data, "Range=100;Gain=7");
    // Guards the rows, whose datagram numbers assume exactly three datagrams for 3000 samples.
    QCOMPARE(datagrams.size(), 3);
    // A sender's fault: a fourth datagram of a three-datagram image.
    datagrams.append(patched(datagrams.at(2), 28, bigEndian(4, 4)));

    BinaryInputBuffer buffer;
    QSignalSpy lines(&buffer, &BinaryInputBuffer::useBinaryMessage);
    for (int number : arrival)
        buffer.processDatagram(datagrams.at(number - 1));
    QCOMPARE(lines.count(), emitted);
    // The emitted arguments are the reassembled data, the info text and the channel index. The
    // index is the header channel minus one, so the default header gives 0.
    if (emitted) {
        QCOMPARE(lines.at(0).at(0).toByteArray(), data);
        QCOMPARE(lines.at(0).at(1).toString(), QString("Range=100;Gain=7"));
        QCOMPARE(lines.at(0).at(2).toInt(), 0);
    }
    // Five ticks clear every record: an incomplete one is dropped with code 81, and a complete one
    // is already gone at the first tick. So 1 - emitted is the expected count either way.
    tick(buffer, 5);
    QCOMPARE(count(81), 1 - emitted);
    QCOMPARE(ErrorLogger::instance()->binaryOverUdpErrorTotal(), 1 - emitted);
    QCOMPARE(buffer.count(), 0);
}

void TstBinaryInputBuffer::incompleteImageDroppedAtFifthTick()
{
    BinaryInputBuffer buffer;
    const QByteArrayList datagrams = image(Header(), samples(3000), "");
    // Order 1, 3, 2 leaves the image incomplete, as the "last two swapped" row shows, so the
    // record waits for ticks.
    feed(buffer, { datagrams.at(0), datagrams.at(2), datagrams.at(1) });
    tick(buffer, 4);
    QCOMPARE(count(81), 0);
    QCOMPARE(buffer.count(), 1);
    // Declares the debug line the fifth tick prints; QTest fails the test if a declared message
    // never appears.
    QTest::ignoreMessage(QtDebugMsg, "Missing datagram error!");
    tick(buffer, 1);
    QCOMPARE(count(81), 1);
    QCOMPARE(buffer.count(), 0);
}

// Until the tick removes it, the image stays and a repeat does nothing; after
// that the same datagrams make a new image.
void TstBinaryInputBuffer::completeImageRemovedAtNextTick()
{
    BinaryInputBuffer buffer;
    QSignalSpy lines(&buffer, &BinaryInputBuffer::useBinaryMessage);
    const QByteArrayList datagrams = image(Header(), samples(2000), "");
    feed(buffer, datagrams);
    QCOMPARE(buffer.count(), 1);
    tick(buffer, 1);
    QCOMPARE(buffer.count(), 0);
    feed(buffer, datagrams);
    // Two emissions: the second round with the same datagrams is a new image, not a repeat.
    QCOMPARE(lines.count(), 2);
    QCOMPARE(ErrorLogger::instance()->binaryOverUdpErrorTotal(), 0);
}

void TstBinaryInputBuffer::oneDatagramImages_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("maxSequence");
    QTest::addColumn<qint64>("channel");
    // maxSequence is written at offset 32; both 1 and 0 must yield a one-datagram image.
    QTest::newRow("maximum 1") << samples(500) << qint64(1) << qint64(1);
    QTest::newRow("maximum 0") << samples(500) << qint64(0) << qint64(1);
    QTest::newRow("second channel") << samples(500) << qint64(1) << qint64(2);
    QTest::newRow("empty image") << QByteArray() << qint64(1) << qint64(1);
    // With an empty info text the descriptor has 41 bytes (44 with "abc"). So 1422 - 41 data bytes
    // fill the 1422 bytes after the 38-byte header, giving 1460 in all, the bound checked below.
    QTest::newRow("full datagram") << samples(1422 - 41) << qint64(1) << qint64(1);
}

void TstBinaryInputBuffer::oneDatagramImages()
{
    QFETCH(QByteArray, data);
    QFETCH(qint64, maxSequence);
    QFETCH(qint64, channel);
    Header header;
    header.channel = channel;
    QByteArray datagram = image(header, data, "").first();
    QVERIFY(datagram.size() <= 1460);
    datagram = patched(datagram, 32, bigEndian(maxSequence, 4));

    BinaryInputBuffer buffer;
    QSignalSpy lines(&buffer, &BinaryInputBuffer::useBinaryMessage);
    buffer.processDatagram(datagram);
    QCOMPARE(lines.count(), 1);
    QCOMPARE(lines.at(0).at(0).toByteArray(), data);
    QCOMPARE(lines.at(0).at(1).toString(), QString());
    // A header channel of 2 arrives as index 1.
    QCOMPARE(lines.at(0).at(2).toLongLong(), channel - 1);
}

void TstBinaryInputBuffer::wrongFileLengthIsReportedOnce()
{
    BinaryInputBuffer buffer;
    QSignalSpy lines(&buffer, &BinaryInputBuffer::useBinaryMessage);
    // The extra argument makes the image state 2001 bytes for its 2000 bytes of data, which gives
    // the debug line below.
    const QByteArrayList datagrams = image(Header(), samples(2000), "", 2001);
    QTest::ignoreMessage(QtDebugMsg, "Wrong size of binary image: 2000 != 2001");
    feed(buffer, datagrams);
    // The same datagrams a second time are not reported again, so code 80 stays at one.
    feed(buffer, datagrams);
    QCOMPARE(lines.count(), 0);
    QCOMPARE(count(80), 1);
    tick(buffer, 5);
    // No code 81 follows for the rejected image, so the total stays at one after the ticks.
    QCOMPARE(ErrorLogger::instance()->binaryOverUdpErrorTotal(), 1);
}

void TstBinaryInputBuffer::otherSourceOrTypeDroppedSilently_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<qint64>("type");
    QTest::newRow("unit not connected") << QByteArray("SD0109") << qint64(1);
    // The source comparison is case-sensitive: the lower-case form of the connected SFI counts as
    // another unit.
    QTest::newRow("connected unit in lower case") << QByteArray("sd0108") << qint64(1);
    QTest::newRow("type 2") << QByteArray("SD0108") << qint64(2);
}

void TstBinaryInputBuffer::otherSourceOrTypeDroppedSilently()
{
    QFETCH(QByteArray, source);
    QFETCH(qint64, type);
    Header header;
    header.source = source;
    header.type = type;
    BinaryInputBuffer buffer;
    QSignalSpy lines(&buffer, &BinaryInputBuffer::useBinaryMessage);
    feed(buffer, image(header, samples(100), ""));
    tick(buffer, 5);
    QCOMPARE(lines.count(), 0);
    QCOMPARE(buffer.count(), 0);
    // Not even the general error total moves, so these drops leave no trace in the logger.
    QCOMPARE(ErrorLogger::instance()->errorTotal(), 0);
}

// Pings of the two channels overlap on the network.
void TstBinaryInputBuffer::imagesOfTwoBlocksInterleaved()
{
    Header first;
    first.blockId = 41;
    Header second;
    second.blockId = 42;
    second.channel = 2;
    const QByteArrayList a = image(first, samples(2000), "a");
    const QByteArrayList b = image(second, samples(1500), "b");
    BinaryInputBuffer buffer;
    QSignalSpy lines(&buffer, &BinaryInputBuffer::useBinaryMessage);
    feed(buffer, { a.at(0), b.at(0), b.at(1), a.at(1) });
    QCOMPARE(lines.count(), 2);
    QCOMPARE(lines.at(0).at(1).toString(), QString("b"));
    // Image b completes before a, so it is emitted first, with channel index 1.
    QCOMPARE(lines.at(0).at(2).toInt(), 1);
    QCOMPARE(lines.at(1).at(0).toByteArray(), samples(2000));
    QCOMPARE(lines.at(1).at(2).toInt(), 0);
}

// Each datagram is counted as a wrong header (82), makes a record that
// never completes (81 at the fifth tick), or is taken as it stands; none
// reads outside the datagram (the address sanitizer build and the fuzz
// target watch that).
void TstBinaryInputBuffer::hostileDatagrams_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("emitted");

    // Every row changes this valid one-datagram image (100 samples, info "abc") at a single
    // offset, so each row tests one field.
    const QByteArray good = image(Header(), samples(100), "abc").first();
    auto with = [&](int offset, const QByteArray &value) { return patched(good, offset, value); };
    const int descriptorAt = 38;
    // The descriptor follows the 38-byte header, and the field 12 bytes into it is the one the
    // rows call T.
    const int typeLengthAt = descriptorAt + 12;

    QTest::newRow("sent as is") << good << 0 << 1;
    for (int size : { 0, 15, 16, 24, 37 })
        QTest::addRow("%d bytes", size) << good.left(size) << 82 << 0;
    QTest::newRow("header alone") << good.left(38) << 82 << 0;
    QTest::newRow("version 1") << with(6, bigEndian(1, 2)) << 82 << 0;
    QTest::newRow("version 3") << with(6, bigEndian(3, 2)) << 82 << 0;
    QTest::newRow("token RAUDP") << with(0, "RAUDP") << 82 << 0;
    QTest::newRow("token RaUdp") << with(0, "RaUdp") << 82 << 0;
    QTest::newRow("source AB12") << with(10, QByteArray("AB12\0\0", 6)) << 82 << 0;
    QTest::newRow("destination xxxxxx") << with(16, "xxxxxx") << 82 << 0;
    // A bad version counts as 82 even from an unconnected source, while a good header from SD0109
    // is dropped silently. So the header check comes before the source filter.
    QTest::newRow("bad version from another unit")
        << patched(with(10, "SD0109"), 6, bigEndian(3, 2)) << 82 << 0;
    QTest::newRow("D = 0") << with(descriptorAt, bigEndian(0, 4)) << 82 << 0;
    QTest::newRow("D = 14") << with(descriptorAt, bigEndian(14, 4)) << 82 << 0;
    QTest::newRow("D = -1") << with(descriptorAt, bigEndian(-1, 4)) << 82 << 0;
    QTest::newRow("D = 0x7FFFFFFF") << with(descriptorAt, bigEndian(0x7FFFFFFF, 4)) << 82 << 0;
    QTest::newRow("D one beyond the end")
        << with(descriptorAt, bigEndian(good.size() - 38 + 1, 4)) << 82 << 0;
    QTest::newRow("T = 255") << with(typeLengthAt, bigEndian(255, 1)) << 82 << 0;
    // T = 0 passes the header check, and the image still comes out.
    QTest::newRow("T = 0") << with(typeLengthAt, bigEndian(0, 1)) << 0 << 1;
    // Sequence numbers outside 1 to the maximum pass the header check but open a record that never
    // completes, counted as 81 at the fifth tick.
    QTest::newRow("sequence 0") << with(28, bigEndian(0, 4)) << 81 << 0;
    QTest::newRow("sequence -1") << with(28, bigEndian(-1, 4)) << 81 << 0;
    QTest::newRow("sequence above maximum") << with(28, bigEndian(2, 4)) << 81 << 0;
    QTest::newRow("sequence lowest") << with(28, bigEndian(0x80000000, 4)) << 81 << 0;
    // A maximum of 0 or -1 is taken as a one-datagram image, while 0x7FFFFFFF waits for datagrams
    // that never come.
    QTest::newRow("maximum 0") << with(32, bigEndian(0, 4)) << 0 << 1;
    QTest::newRow("maximum 0x7FFFFFFF") << with(32, bigEndian(0x7FFFFFFF, 4)) << 81 << 0;
    QTest::newRow("maximum -1") << with(32, bigEndian(-1, 4)) << 0 << 1;
    QTest::newRow("no descriptor in datagram 2")
        << image(Header(), samples(2000), "").at(1).left(40) << 81 << 0;
}

void TstBinaryInputBuffer::hostileDatagrams()
{
    QFETCH(QByteArray, datagram);
    QFETCH(int, code);
    QFETCH(int, emitted);
    BinaryInputBuffer buffer;
    QSignalSpy lines(&buffer, &BinaryInputBuffer::useBinaryMessage);
    // Only code-82 rows print this line. Declaring it for other rows would fail them, since a
    // declared message that never appears is a failure.
    if (code == 82)
        QTest::ignoreMessage(QtDebugMsg, "Wrong HEADER of binary datagram: ");
    buffer.processDatagram(datagram);
    tick(buffer, 5);
    QCOMPARE(lines.count(), emitted);
    QCOMPARE(count(80), 0);
    // The other counters must stay at zero, so each row raises exactly one code or none.
    QCOMPARE(count(81), code == 81 ? 1 : 0);
    QCOMPARE(count(82), code == 82 ? 1 : 0);
    // Whatever happened on arrival, no row leaves a record after five ticks.
    QCOMPARE(buffer.count(), 0);
}

VGR_TEST_MAIN(TstBinaryInputBuffer)
#include "tst_binaryinputbuffer.moc"
