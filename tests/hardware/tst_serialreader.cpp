/*
 * Drives SerialReader objects over pseudo-terminal pairs and checks the lines they emit, their
 * baud-rate handling, their writes and the port table that NmeaPorts builds. Most tests open a
 * reader on the pty's slave through openReader, feed it bytes with SerialPortsFixture::writeChunk,
 * and read lineReceived through a QSignalSpy whose first argument is the line and whose second is
 * the reader's port number. The data-driven tests pair a _data function, which lists chunks,
 * indices or product flags, with a test that compares the results against that list. The
 * port-table tests build NmeaPorts with createPorts or the fixture's createBoardPorts and turn
 * each reader into a short text to compare.
 */
#include "echogram/echosounderserialreader.h"
#include "hardware/nmeaports.h"
#include "hardware/serialdevice.h"
#include "hardware/serialreader.h"

#include "ptypair.h"
#include "serialportsfixture.h"
#include "vgrtestmain.h"

#include <memory>

// The serial NMEA ports on pseudo-terminal lines: line assembly from chunks
// of chosen sizes, baud rates, writing, and the port table.
class TstSerialReader : public QObject
{
    Q_OBJECT

private slots:
    void lineAssembly_data();
    void lineAssembly();
    void suppressedLinesAreNotEmitted();
    void pollingReaderReadsOnlyWhenInvoked();
    void baudRateIndex_data();
    void baudRateIndex();
    void unsupportedBaudRateChangesNothing();
    void linesArriveAfterBaudRateChange();
    void sendMessageWritesTheTextAsItStands();
    void sendMessageWithoutWritableDevice();
    void rs485FlagReachesTheDevice();
    void readerByIndex_data();
    void readerByIndex();
    void portTable_data();
    void portTable();
    void boardPortsDoNotOpenInThisBuild();

private:
    // A reader opened on the slave of the pty.
    std::unique_ptr<SerialReader> openReader(
        PtyPair &pty, int portNumber = 0, int direction = SerialReader::ReadWrite);
};

std::unique_ptr<SerialReader> TstSerialReader::openReader(
    PtyPair &pty, int portNumber, int direction)
{
    // Both debug messages that openPort logs are declared before the call, so they count as
    // expected; QTest fails the test if an ignored message never arrives.
    auto reader = std::make_unique<SerialReader>(pty.slavePath(), portNumber, direction, 4800);
    QTest::ignoreMessage(QtDebugMsg, qPrintable("About to open port: " + pty.slavePath()));
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Opened port for reading: " + pty.slavePath()));
    // A failed open gives nullptr, so each caller's QVERIFY(reader) ends the test there.
    if (!reader->openPort())
        return nullptr;
    return reader;
}

void TstSerialReader::lineAssembly_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("lines");

    const QByteArray gga = "$GPGGA,1,2*00\r\n";
    // wait81 is a '$' followed by 80 letters, 81 bytes in all; wait82 is 82 bytes. Together with
    // "BB\r\n" they probe how long a line without a line end is kept.
    const QByteArray wait81 = "$" + QByteArray(80, 'A');
    const QByteArray wait82 = "$" + QByteArray(81, 'A');

    // Bytes before the first '$' are dropped, so "xy" never reaches the line.
    QTest::newRow("stray characters then a sentence")
        << QList<QByteArray> { "xy" + gga } << QStringList { gga };
    QTest::newRow("two sentences on one line give the second")
        << QList<QByteArray> { "$GPZDA,12\r$GPGGA,1,2*00\r\n" } << QStringList { gga };
    QTest::newRow("exclamation line unchanged")
        << QList<QByteArray> { "!AIVDM,1,1,,A,13u?etPv2;0n:dDPwUM1U1Cb069D,0*24\r\n" }
        << QStringList { "!AIVDM,1,1,,A,13u?etPv2;0n:dDPwUM1U1Cb069D,0*24\r\n" };
    // The text before the '$' is dropped even though it holds a '!', so only "$GP,1\r\n" comes
    // out.
    QTest::newRow("exclamation before the first dollar starts the line")
        << QList<QByteArray> { "ab!AI,$GP,1\r\n" } << QStringList { "$GP,1\r\n" };
    // "$GPV" stays in the buffer and is completed by "TG,3\r\n" from the next chunk.
    QTest::newRow("two sentences in one chunk, trailing partial waits")
        << QList<QByteArray> { "$GPZDA,1\r\n$GPGGA,1,2*00\r\n$GPV", "TG,3\r\n" }
        << QStringList { "$GPZDA,1\r\n", gga, "$GPVTG,3\r\n" };
    QTest::newRow("81 bytes without line end wait")
        << QList<QByteArray> { wait81, "BB\r\n" } << QStringList { wait81 + "BB\r\n" };
    // 82 bytes without a line end are thrown away, so the "BB\r\n" that follows starts nothing.
    QTest::newRow("82 bytes without line end are dropped")
        << QList<QByteArray> { wait82, "BB\r\n" } << QStringList();
    // Unlike the row above, 82 bytes left over after a complete line are kept and joined with the
    // next chunk; the next row shows that one byte more clears them.
    QTest::newRow("leftover of 82 stays")
        << QList<QByteArray> { gga + wait82, "B\r\n" } << QStringList { gga, wait82 + "B\r\n" };
    QTest::newRow("leftover of 83 is cleared")
        << QList<QByteArray> { gga + wait82 + "A", "B\r\n" } << QStringList { gga };
    // Only "\r\n" ends a line, so the first '\r' stays inside the emitted text.
    QTest::newRow("lone carriage return ends nothing")
        << QList<QByteArray> { "$GPZDA,1\r", ",2\r\n" } << QStringList { "$GPZDA,1\r,2\r\n" };
    QTest::newRow("chunk split inside the line end")
        << QList<QByteArray> { "$GPZDA,1\r", "\n" } << QStringList { "$GPZDA,1\r\n" };
    QTest::newRow("line end only, no sentence")
        << QList<QByteArray> { "\n", gga } << QStringList { gga };
    QTest::newRow("carriage return alone")
        << QList<QByteArray> { "\r", gga } << QStringList { "$GPGGA,1,2*00\r\n" };
    // Each '$' starts the line afresh, so of "$$$" only the last one is kept.
    QTest::newRow("only dollars") << QList<QByteArray> { "$$$\r\n" } << QStringList { "$\r\n" };
    QTest::newRow("no sentence start clears the buffer")
        << QList<QByteArray> { "GPZDA", ",1\r\n", gga } << QStringList { gga };
    // The explicit length of 21 keeps the NUL byte in the chunk; "$GPGGA,9\r\n" after it is lost,
    // while the next chunk is read normally.
    QTest::newRow("NUL loses the rest of its chunk")
        << QList<QByteArray> { QByteArray("$GPZDA,1\r\n\0$GPGGA,9\r\n", 21), gga }
        << QStringList { "$GPZDA,1\r\n", gga };
    QTest::newRow("NUL bytes only, then a sentence") << QList<QByteArray> { QByteArray(3, '\0'),
        QByteArray("\0\r\n", 3), gga } << QStringList { gga };
    // 0xFF before the '$' is dropped like any stray byte; inside the line it is kept as the
    // Latin-1 character.
    QTest::newRow("0xFF bytes are Latin-1 characters")
        << QList<QByteArray> { "\xff\xff$GP,\xff\r\n" }
        << QStringList { QString::fromLatin1("$GP,\xff\r\n") };
    // A '$' with 999 more bytes and no line end is discarded, and the sentence that follows still
    // comes through whole.
    QTest::newRow("1000 bytes without line end")
        << QList<QByteArray> { "$" + QByteArray(999, 'x'), gga } << QStringList { gga };
}

void TstSerialReader::lineAssembly()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, lines);

    PtyPair pty;
    QVERIFY(pty.isValid());
    // Port number 2 lets the loop below check that the second signal argument carries the reader's
    // own number.
    auto reader = openReader(pty, 2);
    QVERIFY(reader);
    QSignalSpy received(reader.get(), &SerialReader::lineReceived);

    for (const QByteArray &chunk : qAsConst(chunks))
        QVERIFY(SerialPortsFixture::writeChunk(pty, *reader, chunk));

    QStringList got;
    for (const QList<QVariant> &arguments : qAsConst(received)) {
        got << arguments.at(0).toString();
        QCOMPARE(arguments.at(1).toInt(), 2);
    }
    QCOMPARE(got, lines);
}

void TstSerialReader::suppressedLinesAreNotEmitted()
{
    PtyPair pty;
    auto reader = openReader(pty);
    QVERIFY(reader);
    QSignalSpy received(reader.get(), &SerialReader::lineReceived);
    // A line read while emission is off is not sent later when emission is turned back on, so only
    // the second line arrives.
    reader->setLineEmissionEnabled(false);
    QVERIFY(SerialPortsFixture::writeChunk(pty, *reader, "$GPZDA,1\r\n"));
    reader->setLineEmissionEnabled(true);
    QVERIFY(SerialPortsFixture::writeChunk(pty, *reader, "$GPZDA,2\r\n"));
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).toString(), QString("$GPZDA,2\r\n"));
}

void TstSerialReader::pollingReaderReadsOnlyWhenInvoked()
{
    PtyPair pty;
    // Held by a raw pointer because it has to be deleted on its own thread, not by a unique_ptr on
    // this one.
    auto *reader = new SerialReader(pty.slavePath(), 1, SerialReader::ReadOnly, 4800);
    reader->setQueryMode(0);
    QVERIFY(reader->openPort());
    QThread *pollingThread = reader->thread();
    QVERIFY(pollingThread != QThread::currentThread());
    QVERIFY(pollingThread->isRunning());
    QSignalSpy received(reader, &SerialReader::lineReceived);

    QVERIFY(pty.write("$GPZDA,1\r\n"));
    // Waiting 50 ms shows that data arriving on the line alone emits nothing in this mode.
    QTest::qWait(50);
    QVERIFY(received.isEmpty());
    // BlockingQueuedConnection runs readAllLines on the polling thread and returns only after it
    // has finished, so the spy already holds the line when it is checked.
    QVERIFY(QMetaObject::invokeMethod(reader, "readAllLines", Qt::BlockingQueuedConnection));
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).toString(), QString("$GPZDA,1\r\n"));

    // Destroying a polling reader stops the shared thread.
    QVERIFY(QMetaObject::invokeMethod(
        reader, [reader] { delete reader; }, Qt::BlockingQueuedConnection));
    // The thread must finish within 2000 ms once the reader is gone.
    QVERIFY(pollingThread->wait(2000));
}

void TstSerialReader::baudRateIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("rate");
    // Indices 0, 1 and 2 select 4800, 38400 and 115200 baud; 7 and -1 are out of range and fall
    // back to 4800.
    QTest::newRow("0") << 0 << 4800;
    QTest::newRow("1") << 1 << 38400;
    QTest::newRow("2") << 2 << 115200;
    QTest::newRow("7") << 7 << 4800;
    QTest::newRow("-1") << -1 << 4800;
}

void TstSerialReader::baudRateIndex()
{
    QFETCH(int, index);
    QFETCH(int, rate);
    PtyPair pty;
    auto reader = openReader(pty);
    QVERIFY(reader);
    // The rate set first always differs from the one the index gives (index 1 gives 38400, so it
    // starts at 115200), so a match proves that setBaudRateIndex changed it.
    reader->setBaudRate(index == 1 ? 115200 : 38400);
    reader->setBaudRateIndex(index);
    QCOMPARE(reader->baudRate(), rate);
    // pty.baudRate reads the setting from the line itself, and the device has to stay open through
    // the change.
    QCOMPARE(pty.baudRate(), rate);
    QVERIFY(reader->device()->isOpen());
}

void TstSerialReader::unsupportedBaudRateChangesNothing()
{
    PtyPair pty;
    auto reader = openReader(pty);
    QVERIFY(reader);
    reader->setBaudRate(38400);
    // 9600, 0, a negative rate and 19200 are each refused, and the rate stays at 38400 on both the
    // reader and the line.
    for (int rate : { 9600, 0, -4800, 19200 }) {
        reader->setBaudRate(rate);
        QCOMPARE(reader->baudRate(), 38400);
        QCOMPARE(pty.baudRate(), 38400);
    }
}

void TstSerialReader::linesArriveAfterBaudRateChange()
{
    PtyPair pty;
    auto reader = openReader(pty);
    QVERIFY(reader);
    QSignalSpy received(reader.get(), &SerialReader::lineReceived);
    reader->setBaudRate(115200);
    QVERIFY(SerialPortsFixture::writeChunk(pty, *reader, "$GPZDA,1\r\n"));
    QCOMPARE(received.size(), 1);
    // sendMessage returns the number of bytes written, 10 for this sentence.
    QCOMPARE(reader->sendMessage("$SDDPT,1\r\n"), 10);
    QCOMPARE(pty.read(10), QByteArray("$SDDPT,1\r\n"));
}

void TstSerialReader::sendMessageWritesTheTextAsItStands()
{
    PtyPair pty;
    auto reader = openReader(pty);
    QVERIFY(reader);
    // "\xb0" is one byte in Latin-1, so the text's size equals its byte count. The read asks for
    // one byte more within 300 ms, so an added line end would show up.
    const QString text = QString::fromLatin1("$SDDPT,1.5,\xb0*00");
    QCOMPARE(reader->sendMessage(text), text.size());
    // No line end is added, and the text goes out in Latin-1.
    QCOMPARE(pty.read(text.size() + 1, 300), text.toLatin1());
}

void TstSerialReader::sendMessageWithoutWritableDevice()
{
    SerialReader neverOpened("ttyS3", 0, SerialReader::ReadWrite, 4800);
    // A reader that was never opened returns -1.
    QCOMPARE(neverOpened.sendMessage("$SDDPT,1\r\n"), -1);

    PtyPair pty;
    auto readOnly = openReader(pty, 1, SerialReader::ReadOnly);
    QVERIFY(readOnly);
    QVERIFY(readOnly->device()->isOpen());
    // An open read-only reader refuses to write, and nothing reaches the line within 200 ms.
    QCOMPARE(readOnly->sendMessage("$SDDPT,1\r\n"), -1);
    QCOMPARE(pty.read(1, 200), QByteArray());
}

void TstSerialReader::rs485FlagReachesTheDevice()
{
    PtyPair pty;
    SerialReader reader(pty.slavePath(), 2, SerialReader::ReadWrite, 115200);
    // Set before openPort, the flag is carried to the device; a later change goes to the open
    // device, and the 115200 baud rate is still applied.
    reader.setUseRs485(true);
    QVERIFY(reader.openPort());
    QVERIFY(reader.device()->useRs485());
    reader.setUseRs485(false);
    QVERIFY(!reader.device()->useRs485());
    QCOMPARE(pty.baudRate(), 115200);
}

void TstSerialReader::readerByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("direction");
    // Index 0 is ttyS3 read-write, 1 is ttyS1 read-only and 2 is ttyS2 read-write; 3 and -1 have
    // no reader, and a direction of -1 marks those rows.
    QTest::newRow("0") << 0 << "ttyS3" << int(SerialReader::ReadWrite);
    QTest::newRow("1") << 1 << "ttyS1" << int(SerialReader::ReadOnly);
    QTest::newRow("2") << 2 << "ttyS2" << int(SerialReader::ReadWrite);
    QTest::newRow("3") << 3 << QString() << -1;
    QTest::newRow("-1") << -1 << QString() << -1;
}

void TstSerialReader::readerByIndex()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, direction);
    NmeaPorts ports;
    // On the desktop createBoardPorts fails, yet the three readers still exist.
    QVERIFY(!SerialPortsFixture::createBoardPorts(ports));
    // Declared before the lookup because reader() logs this message for a bad index.
    if (direction < 0)
        QTest::ignoreMessage(QtDebugMsg, "Wrong index/name of NMEA port!!!");
    SerialReader *reader = ports.reader(index);
    if (direction < 0) {
        QVERIFY(!reader);
        return;
    }
    QVERIFY(reader);
    QCOMPARE(reader->portName(), name);
    QCOMPARE(reader->direction(), direction);
    QCOMPARE(reader->baudRate(), 4800);
    QCOMPARE(reader->portNumber(), index);
}

namespace {
// A reader as the table gives it: name, direction, baud rate and what sets
// it apart.
QString describe(const SerialReader *reader)
{
    // The text is picked by the direction value itself, so "r", "w" and "rw" stand for direction
    // values 0, 1 and 2.
    const char *const directions[] = { "r", "w", "rw" };
    QString text = reader->portName() + ' ' + directions[reader->direction()] + ' '
        + QString::number(reader->baudRate());
    // "transceiver" marks an EchosounderSerialReader, and "direct" a reader whose lines go out on
    // a direct connection.
    if (qobject_cast<const EchosounderSerialReader *>(reader))
        text += " transceiver";
    if (reader->connectionType() == Qt::DirectConnection)
        text += " direct";
    return text;
}
} // namespace

void TstSerialReader::portTable_data()
{
    QTest::addColumn<bool>("separateLink");
    QTest::addColumn<bool>("junctionBox");
    QTest::addColumn<bool>("vgr100");
    QTest::addColumn<QStringList>("readers");

    // The flags are separateLink, junctionBox and vgr100. Without a separate link the same three
    // ports come out whatever the other flags are. A display on a separate link has none. On a
    // separate link, a VGR100 junction box makes ttyS1 read-write and ttyS2 a 115200 baud
    // transceiver, while another junction box makes ttyS2 direct.
    QTest::newRow("every product")
        << false << false << false
        << QStringList { "ttyS3 rw 4800", "ttyS1 r 4800", "ttyS2 rw 4800" };
    QTest::newRow("junction box of every product")
        << false << true << true
        << QStringList { "ttyS3 rw 4800", "ttyS1 r 4800", "ttyS2 rw 4800" };
    QTest::newRow("display on a separate link") << true << false << false << QStringList();
    QTest::newRow("VGR100 junction box on a separate link")
        << true << true << true
        << QStringList { "ttyS3 rw 4800", "ttyS1 rw 4800", "ttyS2 rw 115200 transceiver" };
    QTest::newRow("junction box on a separate link")
        << true << true << false
        << QStringList { "ttyS3 rw 4800", "ttyS1 rw 4800", "ttyS2 rw 4800 direct" };
}

// The devices of each table; on the desktop none of them opens, and a
// display on a separate link has no ports to open.
void TstSerialReader::portTable()
{
    QFETCH(bool, separateLink);
    QFETCH(bool, junctionBox);
    QFETCH(bool, vgr100);
    QFETCH(QStringList, readers);

    // Each expected port logs an open attempt and a failure, both under the name taken from the
    // first word of its table text.
    for (const QString &reader : qAsConst(readers)) {
        const QString name = reader.section(' ', 0, 0);
        QTest::ignoreMessage(QtDebugMsg, qPrintable("About to open port: " + name));
        QTest::ignoreMessage(QtDebugMsg, qPrintable("Error opening port: " + name));
    }
    NmeaPorts ports;
    // createPorts returns true only for the row with nothing to open, and false whenever ports
    // fail to open.
    QCOMPARE(ports.createPorts({ separateLink, junctionBox, vgr100 }), readers.isEmpty());
    QStringList got;
    for (int index = 0; index < ports.readers().size(); ++index) {
        SerialReader *reader = ports.reader(index);
        QCOMPARE(reader->portNumber(), index);
        QVERIFY(!reader->device()->isOpen());
        got << describe(reader);
        // The transceiver line is the transceiver link's own.
        const bool transceiver = got.last().contains("transceiver");
        // Only the transceiver reader is kept from the controller and uses RS-485; every other
        // reader is forwarded and does not.
        QCOMPARE(reader->isForwardedToController(), !transceiver);
        QCOMPARE(reader->useRs485(), transceiver);
    }
    QCOMPARE(got, readers);
}

// Even with devices under the board's names in the device folder, the
// desktop opens none of them.
void TstSerialReader::boardPortsDoNotOpenInThisBuild()
{
    SerialPortsFixture devices;
    // Device entries under the board's names are placed in the device folder, yet deviceLocation
    // still returns an empty string for each.
    QVERIFY(devices.linkBoardDevices());
    for (const char *name : { "ttyS3", "ttyS1", "ttyS2" })
        QCOMPARE(SerialDevice::deviceLocation(name), QString());

    NmeaPorts ports;
    QVERIFY(!SerialPortsFixture::createBoardPorts(ports));
    QCOMPARE(ports.readers().size(), 3);
    for (SerialReader *reader : ports.readers())
        QVERIFY(!reader->device()->isOpen());
    // Port 0 is read-write but was never opened, so writing to it returns -1.
    QCOMPARE(ports.reader(0)->sendMessage("$SDDPT,1\r\n"), -1);
}

VGR_TEST_MAIN(TstSerialReader)
#include "tst_serialreader.moc"
