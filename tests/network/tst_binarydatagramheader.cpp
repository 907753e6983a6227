/*
 * Checks the big-endian byte helpers, the header and descriptor of binary image datagrams, and the
 * test that decides whether a received header is taken. Expected bytes come from hex literals or
 * from the binaryfixture Header, which builds the header field by field without the code under
 * test. Headers and descriptors are checked both ways: built from values and compared with bytes,
 * and parsed from bytes and read back field by field. Further rows cover which tokens, versions
 * and SFIs are refused, how truncated or all-bits datagrams read, and that every setter rewrites
 * the byte form.
 */
#include "network/bigendianbytes.h"
#include "network/binarydatagramheader.h"
#include "network/binaryimagedescriptor.h"

#include "binarydatagramfixture.h"
#include "vgrtestmain.h"

using namespace binaryfixture;

// The header and the descriptor of binary image datagrams, byte for byte,
// and the test that decides whether a received header is taken.
class TstBinaryDatagramHeader : public QObject
{
    Q_OBJECT

private slots:
    void byteConversions();
    void headerOfBlockSeven();
    void descriptorOfThousandBytes_data();
    void descriptorOfThousandBytes();
    void receivedHeaderValidity_data();
    void receivedHeaderValidity();
    void sfiSearch_data();
    void sfiSearch();
    void fieldsOfShortOrExtremeDatagrams_data();
    void fieldsOfShortOrExtremeDatagrams();
    void settersRebuildTheHeaderBytes();
};

void TstBinaryDatagramHeader::byteConversions()
{
    QCOMPARE(intToBigEndianBytes(0x12345678, 4), QByteArray::fromHex("12345678"));
    // A value wider than the requested width keeps only its low bytes; negative values come out in
    // two's complement.
    QCOMPARE(intToBigEndianBytes(0x12345678, 2), QByteArray::fromHex("5678"));
    QCOMPARE(intToBigEndianBytes(-1, 1), QByteArray::fromHex("ff"));
    QCOMPARE(intToBigEndianBytes(-2, 4), QByteArray::fromHex("fffffffe"));
    // Two bytes read as unsigned, but four all-ones bytes read as -1, so the result is a signed
    // 32-bit value; of five bytes only the last four count, which gives the negative 0x80000000.
    QCOMPARE(bigEndianBytesToInt(QByteArray::fromHex("ffff")), 65535);
    QCOMPARE(bigEndianBytesToInt(QByteArray::fromHex("ffffffff")), -1);
    QCOMPARE(bigEndianBytesToInt(QByteArray::fromHex("0180000000")), qint32(0x80000000));
    // An empty array reads as 0 instead of failing.
    QCOMPARE(bigEndianBytesToInt(QByteArray()), 0);
    // fitToWidth pads with leading zeros or drops leading bytes, keeping the low end either way.
    QCOMPARE(fitToWidth(QByteArray::fromHex("0102"), 4), QByteArray::fromHex("00000102"));
    QCOMPARE(fitToWidth(QByteArray::fromHex("010203"), 2), QByteArray::fromHex("0203"));
    QCOMPARE(reversedBytes(QByteArray::fromHex("010203")), QByteArray::fromHex("030201"));
}

void TstBinaryDatagramHeader::headerOfBlockSeven()
{
    // Field widths in order: token and a zero byte 6, version 2, header length 2, source 6,
    // destination 6, type 2, block id 4, sequence 4, maximum sequence 4, device 1, channel 1. That
    // sums to 38, the header length the header itself carries.
    const QByteArray expected = QByteArray::fromHex("526155645000"
                                                    "0002"
                                                    "0026"
                                                    "414231323334"
                                                    "585858585858"
                                                    "0001"
                                                    "00000007"
                                                    "00000001"
                                                    "00000001"
                                                    "01"
                                                    "01");
    const BinaryDatagramHeader sent(7, 1, "AB1234", 1, 1, "XXXXXX", "RaUdP", 1);
    QCOMPARE(sent.bytesForSequence(1), expected);

    const BinaryDatagramHeader received(expected);
    QVERIFY(!received.isInvalid());
    QCOMPARE(received.token(), QString("RaUdP"));
    QCOMPARE(received.sourceSfi(), QString("AB1234"));
    QCOMPARE(received.destinationSfi(), QString("XXXXXX"));
    QCOMPARE(received.type(), 1);
    QCOMPARE(received.blockId(), 7);
    QCOMPARE(received.maxSequenceNumber(), 1);
    QCOMPARE(received.device(), 1);
    QCOMPARE(received.channel(), 1);
    // headerBytes stops after the block id: 6 + 2 + 2 + 6 + 6 + 2 + 4 = 28 bytes, leaving out
    // sequence, maximum sequence, device and channel.
    QCOMPARE(received.headerBytes(), expected.left(28));
    // These static readers work on the raw bytes without building a header.
    QCOMPARE(BinaryDatagramHeader::readVersion(expected), 2);
    QCOMPARE(BinaryDatagramHeader::readHeaderLength(expected), 38);
    QCOMPARE(BinaryDatagramHeader::readSequenceNumber(expected), 1);
}

void TstBinaryDatagramHeader::descriptorOfThousandBytes_data()
{
    QTest::addColumn<QString>("information");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray type = QByteArray("application/octet-stream") + '\0';
    // Layout: descriptor length 4, file length 4, status 2, fixed value 2, type length 1, type,
    // information length 2, information. For "abc" the length is 15 + 25 + 4 = 44 (0x2c), the file
    // length 1000 is 0x3e8 and 60021 is 0xea75; with empty information the length is 15 + 25 + 1 =
    // 41 (0x29).
    QTest::newRow("abc") << "abc"
                         << QByteArray::fromHex("0000002c000003e80000ea7519") + type
            + QByteArray::fromHex("000461626300");
    QTest::newRow("empty information")
        << ""
        << QByteArray::fromHex("00000029000003e80000ea7519") + type + QByteArray::fromHex("000100");
}

void TstBinaryDatagramHeader::descriptorOfThousandBytes()
{
    QFETCH(QString, information);
    QFETCH(QByteArray, expected);
    const BinaryImageDescriptor sent(1000, information, "application/octet-stream", 0);
    QCOMPARE(sent.bytes(), expected);
    QCOMPARE(sent.descriptorLength(), expected.size());
    QCOMPARE(sent.typeLength(), 25);
    // Both lengths count the terminating zero byte, so the 24 characters of the type give 25.
    QCOMPARE(sent.informationLength(), information.size() + 1);

    const BinaryImageDescriptor received(expected);
    QCOMPARE(received.descriptorLength(), expected.size());
    QCOMPARE(received.fileLength(), 1000);
    QCOMPARE(received.status(), 0);
    QCOMPARE(received.fixedValue(), 60021);
    QCOMPARE(received.typeLength(), 25);
    QCOMPARE(received.type(), QString("application/octet-stream"));
    QCOMPARE(received.informationLength(), information.size() + 1);
    QCOMPARE(received.information(), information);
}

void TstBinaryDatagramHeader::receivedHeaderValidity_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("invalid");
    // Offsets patched below: token 0, its zero byte 5, version 6, header length 8, source 10,
    // destination 16, type 22, block id 24, sequence 28, maximum sequence 32, device 36, channel
    // 37.
    const QByteArray good = Header().bytes(1);
    auto with = [&](int offset, const QByteArray &value) { return patched(good, offset, value); };

    QTest::newRow("sent as is") << good << false;
    // Accepted: either token spelling, any sixth byte, a header length other than 38, and a
    // destination that is an SFI instead of XXXXXX.
    QTest::newRow("acknowledgement asked") << with(0, "RrUdP") << false;
    QTest::newRow("sixth byte not zero") << with(5, "!") << false;
    QTest::newRow("header length 40") << with(8, bigEndian(40, 2)) << false;
    QTest::newRow("destination an SFI") << with(16, "AB1234") << false;
    // Type is set to 9 and device and channel to 0xFF each; the header must still be taken.
    QTest::newRow("type, device and channel not examined")
        << patched(with(22, bigEndian(9, 2)), 36, bigEndian(0xFFFF, 2)) << false;
    // Refused: 15 bytes end inside the destination field, the token is compared case by case, only
    // version 2 passes, the source must be two letters and four digits, and the placeholder
    // destination passes only in upper case.
    QTest::newRow("15 bytes") << good.left(15) << true;
    QTest::newRow("token upper case") << with(0, "RAUDP") << true;
    QTest::newRow("token lower case p") << with(0, "RaUdp") << true;
    QTest::newRow("other letters") << with(0, "UdPbC") << true;
    QTest::newRow("version 1") << with(6, bigEndian(1, 2)) << true;
    QTest::newRow("version 3") << with(6, bigEndian(3, 2)) << true;
    QTest::newRow("source of four characters") << with(10, QByteArray("AB12\0\0", 6)) << true;
    QTest::newRow("source of six letters") << with(10, "ABCDEF") << true;
    QTest::newRow("source of six digits") << with(10, "123456") << true;
    QTest::newRow("destination lower case x") << with(16, "xxxxxx") << true;
    QTest::newRow("destination of four characters") << with(16, QByteArray("XXXX\0\0", 6)) << true;
    QTest::newRow("empty") << QByteArray() << true;
}

void TstBinaryDatagramHeader::receivedHeaderValidity()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, invalid);
    QCOMPARE(BinaryDatagramHeader(datagram).isInvalid(), invalid);
}

// Two ASCII letters and four ASCII digits anywhere in the text.
void TstBinaryDatagramHeader::sfiSearch_data()
{
    QTest::addColumn<QString>("sfi");
    QTest::addColumn<bool>("valid");
    QTest::newRow("lower case") << "sd0108" << true;
    // Five digits still contain a match, because the search is not anchored.
    QTest::newRow("inside a longer text") << "x-AB12345" << true;
    QTest::newRow("three digits") << "AB123" << false;
    QTest::newRow("one letter") << "A12345" << false;
    QTest::newRow("letter outside ASCII") << QString::fromUtf8("\u00c4B1234") << false;
    QTest::newRow("digit outside ASCII") << QString::fromUtf8("AB123\u0663") << false;
    QTest::newRow("empty") << "" << false;
}

void TstBinaryDatagramHeader::sfiSearch()
{
    QFETCH(QString, sfi);
    QFETCH(bool, valid);
    QCOMPARE(BinaryDatagramHeader::isValidSfi(sfi), valid);
    // Both checks give the same verdict for every row here.
    QCOMPARE(BinaryDatagramHeader::isValidDestinationSfi(sfi), valid);
}

void TstBinaryDatagramHeader::fieldsOfShortOrExtremeDatagrams_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<qint32>("blockId");
    QTest::addColumn<qint32>("sequence");
    QTest::addColumn<qint32>("maxSequence");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("source");

    // Every field is set to its all-bits or sign-bit value, to see how each width is read back.
    Header extreme;
    extreme.blockId = 0xFFFFFFFF;
    extreme.maxSequence = 0x80000000;
    extreme.device = 0xFF;
    extreme.channel = 0xFF;
    const QByteArray full = extreme.bytes(0x7FFFFFFF);
    // The 4-byte block id of all ones reads as -1 and 0x80000000 stays negative, while the 1-byte
    // device and channel read as unsigned 255.
    QTest::newRow("all bits") << full << -1 << 0x7FFFFFFF << qint32(0x80000000) << 255 << 255
                              << "SD0108";
    // 26 bytes cut the block id after two bytes: it reads as 0xFFFF from the bytes present, and
    // fields beyond the end read as 0.
    QTest::newRow("ends inside the block id")
        << full.left(26) << 0xFFFF << 0 << 0 << 0 << 0 << "SD0108";
    // 13 bytes hold only three characters of the source, which come back as they are.
    QTest::newRow("ends inside the source") << full.left(13) << 0 << 0 << 0 << 0 << 0 << "SD0";
    QTest::newRow("nothing") << QByteArray() << 0 << 0 << 0 << 0 << 0 << "";
}

void TstBinaryDatagramHeader::fieldsOfShortOrExtremeDatagrams()
{
    QFETCH(QByteArray, datagram);
    const BinaryDatagramHeader header(datagram);
    // QTEST compares each value with the data column of the given name.
    QTEST(header.blockId(), "blockId");
    QTEST(BinaryDatagramHeader::readSequenceNumber(datagram), "sequence");
    QTEST(header.maxSequenceNumber(), "maxSequence");
    QTEST(header.device(), "device");
    QTEST(header.channel(), "channel");
    QTEST(header.sourceSfi(), "source");
}

void TstBinaryDatagramHeader::settersRebuildTheHeaderBytes()
{
    // The fourth constructor argument becomes the channel, and no setter touches it, so the
    // expected header keeps channel 2.
    BinaryDatagramHeader header(1, 1, "AB1234", 2, 1, "XXXXXX", "RaUdP", 1);
    header.setBlockId(0x01020304);
    header.setToken("RrUdP");
    header.setSourceSfi("CD5678");
    header.setDestinationSfi("EF9012");
    header.setType(2);
    header.setMaxSequenceNumber(3);
    header.setDevice(4);
    Header expected;
    expected.token = "RrUdP";
    expected.source = "CD5678";
    expected.destination = "EF9012";
    expected.type = 2;
    expected.blockId = 0x01020304;
    expected.maxSequence = 3;
    expected.device = 4;
    expected.channel = 2;
    // Version and header length are never set, so they must match the fixture's defaults of 2 and
    // 38; the sequence is given only when the bytes are made.
    QCOMPARE(header.bytesForSequence(2), expected.bytes(2));
}

VGR_TEST_MAIN(TstBinaryDatagramHeader)
#include "tst_binarydatagramheader.moc"
