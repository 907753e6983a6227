#include "hardware/nmeaportscommunicationcontroller.h"
#include "hardware/serialreader.h"

#include "serialportsfixture.h"
#include "vgrtestmain.h"

namespace {
QStringList logLines;
void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    logLines << text;
}
} // namespace

// The serial port controller on the desktop platform does nothing: no line
// becomes a group, no group is written, and there is no loop test.
class TstNmeaPortsCommunicationControllerDesktop : public QObject
{
    Q_OBJECT

private slots:
    void linesBecomeNoGroups();
    void groupsAreNotWritten();
};

void TstNmeaPortsCommunicationControllerDesktop::linesBecomeNoGroups()
{
    SerialPortsFixture fixture;
    QVERIFY(fixture.open());
    NmeaPortsCommunicationController controller(&fixture.ports);
    QVERIFY(!controller.loopTest());
    QSignalSpy groups(&controller, &NmeaPortsCommunicationController::receivedNmeaListFromSerial);
    QSignalSpy lines(fixture.ports.reader(0), &SerialReader::lineReceived);

    QVERIFY(fixture.writeChunk(0, "$GPZDA,1\r\n"));
    QCOMPARE(lines.size(), 1);
    // Even a line handed over directly is ignored.
    QVERIFY(QMetaObject::invokeMethod(
        &controller, "lineReceivedFromSerial", Q_ARG(QString, "$GPZDA,2\r\n"), Q_ARG(int, 0)));
    QTest::qWait(20);
    QVERIFY(groups.isEmpty());
}

void TstNmeaPortsCommunicationControllerDesktop::groupsAreNotWritten()
{
    SerialPortsFixture fixture;
    QVERIFY(fixture.open());
    NmeaPortsCommunicationController controller(&fixture.ports);
    logLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    for (Port port : { Serial_1, Serial_3, UDP })
        controller.sendNmeaGroupOverSerialPort(NmeaGroupInfo({ "$SDDPT,1.5,0.0*57\r\n" }, port));
    qInstallMessageHandler(previous);
    // Silently: not even the message of a missing port.
    QVERIFY2(logLines.isEmpty(), qPrintable(logLines.join('|')));
    for (int port : { 0, 2 })
        QCOMPARE(fixture.pty[port].read(1, 100), QByteArray());
}

VGR_TEST_MAIN(TstNmeaPortsCommunicationControllerDesktop)
#include "tst_nmeaportscommunicationcontrollerdesktop.moc"
