/*
 * Drives the transceiver's register protocol through a scripted SPI device. The device records
 * each frame it sends and lets a script rewrite the reply words in place, returning whether the
 * transfer succeeded. Each test builds a fresh device, usually installs boardWith (a healthy board
 * with chosen words swapped), runs one operation, and checks the frames sent, the return value or
 * ok flag, the data and the log. Words are 16-bit little-endian, so the hex pair "EEFF" is the
 * word 0xFFEE. Sample counts set by setParameters decide the length of later channel reads, so
 * clearRecord separates steps that are checked apart.
 */
#include "echogram/es417_spi_device.h"

#include "logcapture.h"
#include "scriptedspidevice.h"
#include "vgrtestmain.h"

using vgrtest::LogCapture;
using vgrtest::ScriptedSpiDevice;

// Reply words to put in place of a healthy board's, by index in the frame
// (negative indexes count from the end).
using ReplyWords = QMap<int, QByteArray>;

namespace {
// The exact line logged for each parameter reply word that is not accepted; tests count copies of
// it to learn how many words were judged bad.
const QString setParamsError = QString(56, QLatin1Char('X')) + " Set params Error:  ";

// QByteArray::fromHex skips the spaces, so "EEFF 0100" yields four bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The board answers every word as a healthy board would, then the words
// listed are replaced by the given ones.
ScriptedSpiDevice::Script boardWith(ReplyWords replaced)
{
    // The script gets the reply as a list of two-byte words and edits it in place; the map is
    // captured by value, so the script outlives the call that built it.
    return [replaced](QList<QByteArray> &frame) {
        ScriptedSpiDevice::answerAsBoard(frame);
        for (auto it = replaced.cbegin(); it != replaced.cend(); ++it) {
            // A key of -1 becomes frame.size() - 1, the last word, and -2 the word before it;
            // nothing guards an index outside the frame, so rows must name words the operation
            // sends.
            const int index = it.key() < 0 ? frame.size() + it.key() : it.key();
            frame[index] = it.value();
        }
        // Reporting a successful transfer leaves the outcome to the reply content alone.
        return true;
    };
}
} // namespace

// The transceiver's SPI register protocol against a board played word by
// word: the frames on the wire and the replies each operation accepts.
class TstES417_SPI_Device : public QObject
{
    Q_OBJECT

private slots:
    void selectedChannel();
    void parameterFrames_data();
    void parameterFrames();
    void parameterReplies_data();
    void parameterReplies();
    void pingFrames_data();
    void pingFrames();
    void measurementRead();
    void measurementReadFailures_data();
    void measurementReadFailures();
    void sampleCountsFromParameters_data();
    void sampleCountsFromParameters();
    void additionalData_data();
    void additionalData();
    void reset_data();
    void reset();
    void desktopDeviceFailsEveryOperation();
    void everyReplyWordValue();
};

// Only 1 and 2 are taken; any other value logs a debug line and keeps the previous choice, and
// choosing a channel sends nothing to the board.
void TstES417_SPI_Device::selectedChannel()
{
    ScriptedSpiDevice device;
    QCOMPARE(device.selectedChannel(), 1);
    device.setSelectedChannel(2);
    QCOMPARE(device.selectedChannel(), 2);
    for (int wrong : { 0, 3, -1 }) {
        QTest::ignoreMessage(QtDebugMsg, "Invalid value for ES channel!");
        device.setSelectedChannel(wrong);
        QCOMPARE(device.selectedChannel(), 2);
    }
    QVERIFY(device.sentFrames().isEmpty());
}

void TstES417_SPI_Device::parameterFrames_data()
{
    QTest::addColumn<int>("channelIndex");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QByteArray>("frame");

    // A frame is a command word, nine parameter words and an FFFF terminator: 11 words, 22 bytes.
    // Index 0 gives EEFF and indexes 1 and 2 give DEFF. Values keep only their low 16 bits, so
    // 70000 (0x11170) goes out as 70 11, 65536 as 00 00, both -1 and 65535 as FF FF, and -2 as FE
    // FF.
    QTest::newRow("channel 1") << 0 << QList<int> { 1, 300, 400, 1, 0, 2500, 1, 1500, 7 }
                               << hex("EEFF 0100 2C01 9001 0100 0000 C409 0100 DC05 0700 FFFF");
    QTest::newRow("index 2 is channel 2") << 2 << QList<int> { 0, 0, 0, 0, 0, 0, 0, 0, 0 }
                                          << hex("DEFF 0000 0000 0000 0000 0000 0000 0000 "
                                                 "0000 0000 FFFF");
    QTest::newRow("upper bits and negatives")
        << 1 << QList<int> { 70000, -1, 65535, 65536, 0, 0, 0, 0, -2 }
        << hex("DEFF 7011 FFFF FFFF 0000 0000 0000 0000 0000 FEFF FFFF");
}

void TstES417_SPI_Device::parameterFrames()
{
    QFETCH(int, channelIndex);
    QFETCH(QList<int>, values);
    QFETCH(QByteArray, frame);

    ScriptedSpiDevice device;
    QVERIFY(device.setParameters(channelIndex, values[0], values[1], values[2], values[3],
        values[4], values[5], values[6], values[7], values[8]));
    QCOMPARE(device.sentFrames(), QList<QByteArray> { frame });
    QCOMPARE(frame.size(), 22);
}

// From the first of reply words 1 to 10 that is not the acknowledge, every word to the end logs
// one line, whatever the later words hold. Word 5 bad gives 6 lines (words 5 to 10), and bad words
// 3 and 8 give 8 (3 to 10). A failed transfer logs 10, as if word 1 were bad. Reply word 0, which
// answers the command word, is never checked.
void TstES417_SPI_Device::parameterReplies_data()
{
    QTest::addColumn<ReplyWords>("replaced");
    QTest::addColumn<bool>("transferred");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("errorLines");

    QTest::newRow("all acknowledged") << ReplyWords() << true << true << 0;
    QTest::newRow("last word not acknowledged")
        << ReplyWords { { 10, hex("FFFF") } } << true << false << 1;
    QTest::newRow("first word not acknowledged")
        << ReplyWords { { 1, hex("FDFF") } } << true << false << 10;
    QTest::newRow("word 5 bad, later words good count too")
        << ReplyWords { { 5, hex("0000") } } << true << false << 6;
    QTest::newRow("two bad words give one run")
        << ReplyWords { { 3, hex("0000") }, { 8, hex("0000") } } << true << false << 8;
    // FFFE is the acknowledge with its bytes swapped, so checking fails at word 2 and logs 9
    // lines.
    QTest::newRow("byte order matters") << ReplyWords { { 2, hex("FFFE") } } << true << false << 9;
    QTest::newRow("failed transfer") << ReplyWords() << false << false << 10;
}

void TstES417_SPI_Device::parameterReplies()
{
    QFETCH(ReplyWords, replaced);
    QFETCH(bool, transferred);
    QFETCH(bool, result);
    QFETCH(int, errorLines);

    ScriptedSpiDevice device;
    if (transferred)
        device.setScript(boardWith(replaced));
    else
        device.setScript([](QList<QByteArray> &frame) {
            ScriptedSpiDevice::answerAsBoard(frame);
            return false;
        });
    LogCapture log;
    QCOMPARE(device.setParameters(1, 1, 2, 3, 4, 5, 100, 7, 8, 9), result);
    // Builds errorLines copies of the error line; zero gives an empty list.
    QCOMPARE(log.lines(), QStringList(QVector<QString>(errorLines, setParamsError).toList()));
    // The new sample count is kept even when the board refused the set.
    QCOMPARE(device.numberOfSamples(1), 100);
}

// Mode 0 pings channel 1 (EFFF), mode 1 pings channel 2 (DFFF), and any other mode sends both
// command words before the terminator. A reply word 1 other than the acknowledge fails the ping.
void TstES417_SPI_Device::pingFrames_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<ReplyWords>("replaced");
    QTest::addColumn<bool>("result");

    QTest::newRow("channel 1") << 0 << hex("EFFF FFFF") << ReplyWords() << true;
    QTest::newRow("channel 2") << 1 << hex("DFFF FFFF") << ReplyWords() << true;
    QTest::newRow("both") << -1 << hex("EFFF DFFF FFFF") << ReplyWords() << true;
    QTest::newRow("any other mode is both") << 7 << hex("EFFF DFFF FFFF") << ReplyWords() << true;
    QTest::newRow("both, second word not acknowledged")
        << -1 << hex("EFFF DFFF FFFF") << ReplyWords { { 1, hex("FCFF") } } << false;
    QTest::newRow("channel 1, no acknowledge")
        << 0 << hex("EFFF FFFF") << ReplyWords { { 1, hex("FFFF") } } << false;
}

void TstES417_SPI_Device::pingFrames()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, frame);
    QFETCH(ReplyWords, replaced);
    QFETCH(bool, result);

    ScriptedSpiDevice device;
    device.setScript(boardWith(replaced));
    QCOMPARE(device.startPing(mode), result);
    QCOMPARE(device.sentFrames(), QList<QByteArray> { frame });
}

// Channel 1 starts at 2500 samples, so the frame is the read command plus 2502 FFFF words: the
// count plus three. Reply word 1 and the last word frame the data, as the failure tests show.
void TstES417_SPI_Device::measurementRead()
{
    ScriptedSpiDevice device;
    bool ok = false;
    const QByteArray data = device.readChannelData(0, &ok);
    QVERIFY(ok);
    QCOMPARE(data.size(), 5000);
    // Words 2 to 2501 of the reply, in order.
    QCOMPARE(data.left(6), hex("00A1 01A1 02A1"));
    QCOMPARE(data.right(2), hex("C3A1"));
    const QByteArray sent = device.sentFrames().value(0);
    QCOMPARE(sent.size(), 2503 * 2);
    QCOMPARE(sent.left(4), hex("EDFF FFFF"));
    // mid(2) also covers the word after the command, so with the left(4) check the whole frame is
    // one command word followed by FFFF fill.
    QCOMPARE(sent.mid(2), hex("FFFF").repeated(2502));

    // clearRecord drops the first frame so value(0) is the second read's frame; index 1 reads
    // channel 2 with command DDFF.
    device.clearRecord();
    const QByteArray second = device.readChannelData(1, &ok);
    QVERIFY(ok);
    QCOMPARE(second.left(2), hex("00A2"));
    QCOMPARE(device.sentFrames().value(0).left(2), hex("DDFF"));
}

// Word 1 and the last reply word must each hold their marker. Moving the end marker one word early
// still fails, because the last word then holds 0000. A failed transfer fails even when the reply
// is healthy.
void TstES417_SPI_Device::measurementReadFailures_data()
{
    QTest::addColumn<ReplyWords>("replaced");
    QTest::addColumn<bool>("transferred");

    QTest::newRow("no start marker") << ReplyWords { { 1, hex("FCFF") } } << true;
    QTest::newRow("no end marker") << ReplyWords { { -1, hex("FBFF") } } << true;
    QTest::newRow("end marker one word early")
        << ReplyWords { { -2, hex("FCFF") }, { -1, hex("0000") } } << true;
    QTest::newRow("failed transfer") << ReplyWords() << false;
}

void TstES417_SPI_Device::measurementReadFailures()
{
    QFETCH(ReplyWords, replaced);
    QFETCH(bool, transferred);

    ScriptedSpiDevice device;
    // A fresh healthy-board script runs on each frame and the transfer result is then forced, so
    // the failed-transfer row has healthy reply content.
    device.setScript([replaced, transferred](QList<QByteArray> &frame) {
        return boardWith(replaced)(frame) && transferred;
    });
    bool ok = true;
    // Each failure logs this debug line once and returns the channel's full length as zero bytes,
    // here 5000 for 2500 samples, with ok cleared.
    QTest::ignoreMessage(QtDebugMsg, "Data set to 0!");
    const QByteArray data = device.readChannelData(0, &ok);
    QVERIFY(!ok);
    QCOMPARE(data, QByteArray(5000, '\0'));
}

// Setting channel index 1 changes the count read at index 1, while index 0 and any index other
// than 1 read channel 1, which keeps 2500 (2503 words) unless index 0 set it. The frame is count +
// 3 words and the data is count * 2 bytes. A negative count reads no samples (3 words), and 65540
// keeps its low 16 bits, 4, giving 7 words.
void TstES417_SPI_Device::sampleCountsFromParameters_data()
{
    QTest::addColumn<int>("parameterChannel");
    QTest::addColumn<int>("numberOfPoints");
    QTest::addColumn<int>("readIndex");
    QTest::addColumn<int>("sentWords");

    QTest::newRow("channel 2 with 100") << 1 << 100 << 1 << 103;
    QTest::newRow("channel 1 unchanged by channel 2") << 1 << 100 << 0 << 2503;
    QTest::newRow("read index 0 after channel 1 set") << 0 << 10 << 0 << 13;
    QTest::newRow("read index other than 1 is channel 1") << 0 << 10 << 5 << 13;
    QTest::newRow("zero samples") << 1 << 0 << 1 << 3;
    QTest::newRow("negative count reads nothing") << 1 << -5 << 1 << 3;
    QTest::newRow("count beyond 16 bits as the board got it") << 1 << 65536 + 4 << 1 << 7;
}

void TstES417_SPI_Device::sampleCountsFromParameters()
{
    QFETCH(int, parameterChannel);
    QFETCH(int, numberOfPoints);
    QFETCH(int, readIndex);
    QFETCH(int, sentWords);

    ScriptedSpiDevice device;
    // The seventh argument is the sample count; the healthy board accepts the set, so the return
    // is not checked.
    device.setParameters(parameterChannel, 0, 0, 0, 0, 0, numberOfPoints, 0, 0, 0);
    device.clearRecord();
    bool ok = false;
    const QByteArray data = device.readChannelData(readIndex, &ok);
    QVERIFY(ok);
    QCOMPARE(device.sentFrames().value(0).size(), 2 * sentWords);
    QCOMPARE(data.size(), 2 * (sentWords - 3));
}

// The additional read sends 0DFF and seven FFFF words; reply words 1 and 7 are checked, and words
// 2 to 6 give the ten data bytes.
void TstES417_SPI_Device::additionalData_data()
{
    QTest::addColumn<ReplyWords>("replaced");
    QTest::addColumn<bool>("ok");

    QTest::newRow("healthy") << ReplyWords() << true;
    QTest::newRow("no start marker") << ReplyWords { { 1, hex("FBFF") } } << false;
    QTest::newRow("no end marker") << ReplyWords { { 7, hex("FCFF") } } << false;
}

void TstES417_SPI_Device::additionalData()
{
    QFETCH(ReplyWords, replaced);
    QFETCH(bool, ok);

    ScriptedSpiDevice device;
    device.setScript(boardWith(replaced));
    bool readOk = !ok;
    LogCapture log;
    const QByteArray data = device.readAdditionalData(&readOk);
    QCOMPARE(readOk, ok);
    QCOMPARE(device.sentFrames().value(0), hex("0DFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF"));
    QCOMPARE(data, ok ? hex("020A 030A 040A 050A 060A") : QByteArray(10, '\0'));
    // Unlike the channel read, this read logs nothing, even when it fails and zero-fills its 10
    // bytes.
    QVERIFY(log.lines().isEmpty());
}

void TstES417_SPI_Device::reset_data()
{
    QTest::addColumn<ReplyWords>("replaced");
    QTest::addColumn<bool>("result");

    QTest::newRow("acknowledged") << ReplyWords() << true;
    QTest::newRow("not acknowledged") << ReplyWords { { 1, hex("FDFF") } } << false;
}

void TstES417_SPI_Device::reset()
{
    QFETCH(ReplyWords, replaced);
    QFETCH(bool, result);

    ScriptedSpiDevice device;
    device.setScript(boardWith(replaced));
    QCOMPARE(device.resetBoard(), result);
    QCOMPARE(device.sentFrames(), QList<QByteArray> { hex("00FF FFFF") });
}

void TstES417_SPI_Device::desktopDeviceFailsEveryOperation()
{
    // The plain device of this build transfers nothing.
    ES417_SPI_Device device(0, QStringLiteral("spidev1.0"));
    LogCapture log;
    // Every transfer of the plain device fails. setParameters therefore logs all 10 error lines,
    // each read returns its zero-filled length, and only the channel read logs its debug line.
    QVERIFY(!device.setParameters(0, 0, 0, 0, 0, 0, 2500, 0, 0, 0));
    QVERIFY(!device.startPing(-1));
    QVERIFY(!device.resetBoard());
    bool ok = true;
    QCOMPARE(device.readChannelData(0, &ok), QByteArray(5000, '\0'));
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(device.readAdditionalData(&ok), QByteArray(10, '\0'));
    QVERIFY(!ok);
    QCOMPARE(log.count(setParamsError), 10);
    QCOMPARE(log.count("Data set to 0!"), 1);
}

void TstES417_SPI_Device::everyReplyWordValue()
{
    // The board clocks the same word back in every place: only the
    // acknowledge word passes the acknowledged operations, and no single
    // word can be both markers of a read.
    ScriptedSpiDevice device;
    // The reply is captured by reference, so changing its two bytes in the loop changes what the
    // script writes into every word.
    QByteArray reply(2, '\0');
    device.setScript([&reply](QList<QByteArray> &frame) {
        for (QByteArray &word : frame)
            word = reply;
        return true;
    });
    // Channel 1 is set to three samples, so each of the 65536 channel reads is a six-word frame
    // and returns six zero bytes on failure.
    device.setParameters(0, 0, 0, 0, 0, 0, 3, 0, 0, 0);
    LogCapture log;
    int accepted = 0;
    for (int value = 0; value <= 0xFFFF; ++value) {
        // Bytes are stored little-endian: value 0xFFFE gives FE FF, the acknowledge.
        reply[0] = char(value & 0xFF);
        reply[1] = char(value >> 8);
        const bool acknowledge = reply == hex("FEFF");
        bool ok = true;
        QCOMPARE(device.readChannelData(0, &ok), QByteArray(6, '\0'));
        QVERIFY(!ok);
        QCOMPARE(device.readAdditionalData(&ok), QByteArray(10, '\0'));
        QVERIFY(!ok);
        QCOMPARE(device.startPing(-1), acknowledge);
        QCOMPARE(device.resetBoard(), acknowledge);
        // setParameters on channel index 1 must pass for exactly one of the 65536 values.
        accepted += device.setParameters(1, 0, 0, 0, 0, 0, 0, 0, 0, 0) ? 1 : 0;
    }
    QCOMPARE(accepted, 1);
}

VGR_TEST_MAIN(TstES417_SPI_Device)
#include "tst_es417_spi_device.moc"
