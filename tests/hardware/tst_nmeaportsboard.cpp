// test-constants: PLATFORM=LINUX
#include "echogram/echosounderserialreader.h"
#include "hardware/nmeaports.h"
#include "hardware/serialdevice.h"
#include "hardware/serialreader.h"

#include "serialportsfixture.h"
#include "vgrtestmain.h"

#include <QSignalSpy>

// On the board the port names lead to the devices of the device folder,
// here pseudo-terminal lines laid under the board's names.
class TstNmeaPortsBoard : public QObject
{
    Q_OBJECT

private slots:
    void deviceOfPortName_data();
    void deviceOfPortName();
    void boardPortsReadAndWrite();
    void transceiverLineOpensAtItsRate();

private:
    // Creates the ports of the layout on the laid devices; each opens.
    static bool createOpened(NmeaPorts &ports, const NmeaPorts::Layout &layout);
};

void TstNmeaPortsBoard::deviceOfPortName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("device");
    QTest::newRow("port 1") << ""
                            << "ttyS3"
                            << "/dev/ttyS3";
    QTest::newRow("port 2") << ""
                            << "ttyS1"
                            << "/dev/ttyS1";
    QTest::newRow("port 3") << ""
                            << "ttyS2"
                            << "/dev/ttyS2";
    QTest::newRow("folder of a test") << "/tmp/lines"
                                      << "ttyS3"
                                      << "/tmp/lines/ttyS3";
    QTest::newRow("no port of the board") << ""
                                          << "ttyS0"
                                          << "";
    QTest::newRow("name leading out of the folder") << ""
                                                    << "../ttyS3"
                                                    << "";
    QTest::newRow("empty name") << ""
                                << ""
                                << "";
    QTest::newRow("path as it stands") << ""
                                       << "/dev/pts/7"
                                       << "/dev/pts/7";
}

void TstNmeaPortsBoard::deviceOfPortName()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, device);
    const QString testFolder = SerialDevice::deviceFolder();
    SerialDevice::setDeviceFolder(folder);
    const QString location = SerialDevice::deviceLocation(name);
    SerialDevice::setDeviceFolder(testFolder);
    QCOMPARE(location, device);
}

bool TstNmeaPortsBoard::createOpened(NmeaPorts &ports, const NmeaPorts::Layout &layout)
{
    for (const char *name : { "ttyS3", "ttyS1", "ttyS2" }) {
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("About to open port: ") + name));
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("Opened port for reading: ") + name));
    }
    return ports.createPorts(layout);
}

// The board's table as every product has it: each port receives the lines
// of its own device with its own number, and the two read-and-write ports
// write to theirs.
void TstNmeaPortsBoard::boardPortsReadAndWrite()
{
    SerialPortsFixture lines;
    QVERIFY(lines.linkBoardDevices());
    NmeaPorts &ports = lines.ports;
    QVERIFY(createOpened(ports, NmeaPorts::systemLayout()));

    for (int port = 0; port < 3; ++port) {
        SerialReader *reader = ports.reader(port);
        QVERIFY(reader->device()->isOpen());
        QSignalSpy received(reader, &SerialReader::lineReceived);
        const QByteArray sentence = "$IIDPT,1" + QByteArray::number(port) + ".0,0.5\r\n";
        QVERIFY(lines.writeChunk(port, sentence));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QString::fromLatin1(sentence));
        QCOMPARE(received.at(0).at(1).toInt(), port);
    }
    for (int port : { 0, 2 }) {
        QCOMPARE(ports.reader(port)->sendMessage("$SDDPT,1\r\n"), 10);
        QCOMPARE(lines.pty[port].read(10), QByteArray("$SDDPT,1\r\n"));
    }
    QCOMPARE(ports.reader(1)->sendMessage("$SDDPT,1\r\n"), -1);
}

// A junction box of the one-channel product on a separate link drives its
// transceiver on the third line at 115200 baud in RS-485 mode.
void TstNmeaPortsBoard::transceiverLineOpensAtItsRate()
{
    SerialPortsFixture lines;
    QVERIFY(lines.linkBoardDevices());
    QVERIFY(createOpened(lines.ports, { true, true, true }));

    auto *transceiver = qobject_cast<EchosounderSerialReader *>(lines.ports.reader(2));
    QVERIFY(transceiver);
    QVERIFY(transceiver->device()->isOpen());
    QVERIFY(transceiver->device()->useRs485());
    QCOMPARE(lines.pty[2].baudRate(), 115200);
    QCOMPARE(lines.pty[0].baudRate(), 4800);
    QCOMPARE(transceiver->sendMessage("$NLCC,1\r\n"), 9);
    QCOMPARE(lines.pty[2].read(9), QByteArray("$NLCC,1\r\n"));
}

VGR_TEST_MAIN(TstNmeaPortsBoard)
#include "tst_nmeaportsboard.moc"
