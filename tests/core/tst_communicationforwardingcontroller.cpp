/*
 * Tests CommunicationForwardingController in the display unit's role, through a Monitor fixture
 * whose spies catch the monitor records and the sentences bound for the unit's own ports.
 * Monitor.watch sets channel and format through the fixture, then switches the monitor on and sets
 * the direction. The cases cover which ports a channel and direction watch, buffered records and
 * their flushing, and the junction box's compact text with "<" for commas, a two-character
 * checksum and a status digit. They also cover the split of outgoing text, collected input written
 * back as CuPortsIn, input enabled by port, and the forwarding table.
 */
#include "core/communicationforwardingcontroller.h"
#include "datamodel/escommunicationinformation.h"
#include "datamodel/escommunicationssetup.h"
#include "datamodel/signalemitter.h"

#include "forwardingfixture.h"
#include "vgrtestmain.h"

#include <QSignalSpy>

namespace {
// The trailing CRLF is dropped when the sentence is recorded, as the recording case shows.
const QString dpt = QStringLiteral("$SDDPT,12.5,0.5,100*hh\r\n");

struct Monitor : vgrtest::ForwardingFixture
{
    void watch(int on, int channel, int direction, int format)
    {
        ForwardingFixture::watch(channel, format);
        information.setCommsInfoOn(on);
        information.setDataDirection(direction);
    }

    QSignalSpy shown { &forwarding, &CommunicationForwardingController::comsInformationReceived };
    QSignalSpy toPorts { &forwarding, &CommunicationForwardingController::cuPortOutMessagesToSend };
};
} // namespace

// The communication monitor and the sentences between the display unit's
// serial ports and the junction box, in the display unit's role.
class TstCommunicationForwardingController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void watchedPorts_data();
    void watchedPorts();
    void recording();
    void junctionBoxRecords_data();
    void junctionBoxRecords();
    void sentencesForTheOwnPorts_data();
    void sentencesForTheOwnPorts();
    void ownPortInputIsCollectedAndSent();
    void inputEnabledByPort();
    void forwardingTable();
};

void TstCommunicationForwardingController::initTestCase()
{
    qRegisterMetaType<QList<int>>();
}

void TstCommunicationForwardingController::watchedPorts_data()
{
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("sending");
    QTest::addColumn<bool>("receiving");

    // Channels 4, 5 and 6 watch ports 0, 1 and 2. Direction 0 watches sending, 1 receiving and 2
    // both, and on = 0 watches nothing.
    QTest::newRow("port 0 as channel 4, both ways") << 1 << 4 << 2 << 0 << true << true;
    QTest::newRow("port 1 as channel 5") << 1 << 5 << 2 << 1 << true << true;
    QTest::newRow("port 2 as channel 6") << 1 << 6 << 2 << 2 << true << true;
    QTest::newRow("sending side only") << 1 << 4 << 0 << 0 << true << false;
    QTest::newRow("receiving side only") << 1 << 4 << 1 << 0 << false << true;
    QTest::newRow("monitor off") << 0 << 4 << 2 << 0 << false << false;
    QTest::newRow("other channel") << 1 << 5 << 2 << 0 << false << false;
    QTest::newRow("channel 0 is the junction box's") << 1 << 0 << 2 << 0 << false << false;
    // Port 3, additional ports and negative numbers are never monitored, whatever the channel.
    QTest::newRow("network never") << 1 << 3 << 2 << 3 << false << false;
    QTest::newRow("additional port never") << 1 << 4 << 2 << 4 << false << false;
    QTest::newRow("negative port never") << 1 << 4 << 2 << -4 << false << false;
}

void TstCommunicationForwardingController::watchedPorts()
{
    QFETCH(int, on);
    QFETCH(int, channel);
    QFETCH(int, direction);
    QFETCH(int, port);
    QFETCH(bool, sending);
    QFETCH(bool, receiving);

    Monitor monitor;
    monitor.watch(on, channel, direction, 1);
    QCOMPARE(monitor.forwarding.isPortMonitoredForSending(port), sending);
    QCOMPARE(monitor.forwarding.isPortMonitored(port), receiving);
}

void TstCommunicationForwardingController::recording()
{
    Monitor monitor;
    monitor.watch(1, 4, 2, 1);
    // Records wait in a buffer until flushed; one flush emits every text together with the number
    // that was passed beside it.
    monitor.forwarding.addCommunicationInformation(dpt, 0);
    monitor.forwarding.addCommunicationInformation("$SDDBT,1*00", 2);
    QVERIFY(monitor.shown.isEmpty());
    monitor.forwarding.flushInformationBuffer();
    QCOMPARE(monitor.shown.count(), 1);
    QCOMPARE(monitor.shown.at(0).at(0).value<QList<QString>>(),
        QList<QString>({ "$SDDPT,12.5,0.5,100*hh", "$SDDBT,1*00" }));
    QCOMPARE(monitor.shown.at(0).at(1).value<QList<int>>(), QList<int>({ 0, 2 }));
    // Flushed records are gone; an empty buffer shows nothing.
    monitor.forwarding.flushInformationBuffer();
    QCOMPARE(monitor.shown.count(), 1);

    // Format 0 keeps only the sentence's address before the first comma. The third argument true
    // emits at once, without a flush, and gives every text of the list the same number.
    monitor.information.setDataFormat(0);
    monitor.forwarding.addCommunicationInformation(QList<QString>({ dpt, "$SDXYZ" }), 1, true);
    QCOMPARE(monitor.shown.count(), 2);
    QCOMPARE(
        monitor.shown.at(1).at(0).value<QList<QString>>(), QList<QString>({ "$SDDPT", "$SDXYZ" }));
    QCOMPARE(monitor.shown.at(1).at(1).value<QList<int>>(), QList<int>({ 1, 1 }));
}

void TstCommunicationForwardingController::junctionBoxRecords_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QString>>("records");
    QTest::addColumn<QList<int>>("statuses");

    // Trace: the last character "2" is the status and the two before it, "3A", are the checksum;
    // "<" becomes ",", "$" is prefixed and the checksum follows "*".
    QTest::newRow("whole sentence")
        << 1 << "SDDPT<12.5<0.5<1003A2" << QList<QString>({ "$SDDPT,12.5,0.5,100*3A" })
        << QList<int>({ 2 });
    // Format 0 only drops the status digit and prefixes "$"; the separators and checksum
    // characters stay as they are.
    QTest::newRow("address form") << 0 << "SDDPT<12.5<0.5<1003A2"
                                  << QList<QString>({ "$SDDPT<12.5<0.5<1003A" })
                                  << QList<int>({ 2 });
    QTest::newRow("two records") << 1 << "SDDPT<1<2<33A0|SDDBT<1<f5F3"
                                 << QList<QString>({ "$SDDPT,1,2,3*3A", "$SDDBT,1,f*5F" })
                                 << QList<int>({ 0, 3 });
    QTest::newRow("empty") << 1 << "" << QList<QString>() << QList<int>();
    // Empty parts and one-character parts are dropped, as are parts whose last character is not a
    // digit.
    QTest::newRow("empty part dropped")
        << 0 << "SDDPT0||SDDBT1" << QList<QString>({ "$SDDPT", "$SDDBT" }) << QList<int>({ 0, 1 });
    QTest::newRow("separators only") << 1 << "|||" << QList<QString>() << QList<int>();
    QTest::newRow("one-character parts")
        << 0 << "1|2|SDDPT0" << QList<QString>({ "$SDDPT" }) << QList<int>({ 0 });
    QTest::newRow("status not a digit")
        << 0 << "SDDPTx|SDDBT1" << QList<QString>({ "$SDDBT" }) << QList<int>({ 1 });
    // In format 1 a part too short to hold a checksum and a status, such as "AB0", is dropped.
    QTest::newRow("too short for a checksum")
        << 1 << "AB0|SDDBT<1<f5F3" << QList<QString>({ "$SDDBT,1,f*5F" }) << QList<int>({ 3 });
}

void TstCommunicationForwardingController::junctionBoxRecords()
{
    QFETCH(int, format);
    QFETCH(QString, text);
    QFETCH(QList<QString>, records);
    QFETCH(QList<int>, statuses);

    Monitor monitor;
    // Channel 0 watches the junction box; setting CommsData emits one record list at once.
    monitor.watch(1, 0, 2, format);
    monitor.information.setCommsData(text);
    QCOMPARE(monitor.shown.count(), 1);
    QCOMPARE(monitor.shown.at(0).at(0).value<QList<QString>>(), records);
    QCOMPARE(monitor.shown.at(0).at(1).value<QList<int>>(), statuses);
}

void TstCommunicationForwardingController::sentencesForTheOwnPorts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sentences");

    // Outgoing parts have no status: the last two characters are the checksum, so "SDDPT<1<2<33A"
    // becomes "$SDDPT,1,2,3*3A\r\n".
    QTest::newRow("two sentences") << "SDDPT<1<2<33A|SDDBT<1<f5F"
                                   << QStringList({ "$SDDPT,1,2,3*3A\r\n", "$SDDBT,1,f*5F\r\n" });
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("separators only") << "|||" << QStringList();
    // Parts shorter than three characters are skipped; "ABC" gives "$A*BC\r\n".
    QTest::newRow("short parts skipped") << "|A|AB|ABC|" << QStringList({ "$A*BC\r\n" });
}

void TstCommunicationForwardingController::sentencesForTheOwnPorts()
{
    QFETCH(QString, text);
    QFETCH(QStringList, sentences);

    Monitor monitor;
    // CuPort1Out is sent to port 0 and CuPort3Out to port 2; text with no sentences emits nothing.
    monitor.information.setCuPort1Out(text);
    monitor.information.setCuPort3Out(text);
    if (sentences.isEmpty()) {
        QVERIFY(monitor.toPorts.isEmpty());
        return;
    }
    QCOMPARE(monitor.toPorts.count(), 2);
    QCOMPARE(monitor.toPorts.at(0), QList<QVariant>({ sentences, 0 }));
    QCOMPARE(monitor.toPorts.at(1), QList<QVariant>({ sentences, 2 }));
}

void TstCommunicationForwardingController::ownPortInputIsCollectedAndSent()
{
    Monitor monitor;
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    // Only ports 0 and 2 are collected here: the port 3 message does not appear in the expected
    // text. Each sentence is turned back into compact form, so "$SDHBT,30,A,1*00\r\n" becomes
    // "SDHBT<30<A<100".
    monitor.forwarding.addCuPortMessage("$SDDPT,1,2,3*3A\r\n", 0);
    monitor.forwarding.addCuPortMessage("$SDDPT,1,2,3*3A\r\n", 3);
    monitor.forwarding.addCuPortMessages({ "$SDDBT,1,f*5F\r\n", "$SDHBT,30,A,1*00\r\n" }, 2);
    QVERIFY(records.isEmpty());
    monitor.forwarding.flushCuPortBuffer(0);
    const QString expected = "SDDPT<1<2<33A|SDDBT<1<f5F|SDHBT<30<A<100";
    QCOMPARE(monitor.information.CuPortsIn(), expected);
    QCOMPARE(records.count(), 1);
    QCOMPARE(records.at(0).at(0).toString(),
        "Type_SetupCommsInfoNoAck,SingleProperty,ComminicationInformation,CuPortsIn=" + expected);
    // Nothing more to send.
    monitor.forwarding.flushCuPortBuffer(0);
    QCOMPARE(records.count(), 1);
    // The third argument true sends at once, and its CuPortsIn holds only this sentence, replacing
    // the earlier text.
    monitor.forwarding.addCuPortMessage("$SDDPT,1,2,3*3A\r\n", 1, true);
    QCOMPARE(records.count(), 2);
    QCOMPARE(monitor.information.CuPortsIn(), QString("SDDPT<1<2<33A"));
}

void TstCommunicationForwardingController::inputEnabledByPort()
{
    Monitor monitor;
    const QList<ESPortSetup *> ports = { monitor.setup.NmeaPort1Setup(),
        monitor.setup.NmeaPort2Setup(), monitor.setup.NmeaPort3Setup(),
        monitor.setup.UdpPortSetup(), monitor.setup.AdditionalNmeaPort1Setup(),
        monitor.setup.AdditionalNmeaPort2Setup(), monitor.setup.AdditionalNmeaPort3Setup() };
    // The test expects 0 to mean input enabled. Each pass enables one port of the list, in the
    // order the list gives them, and indices -1 and 7 are never enabled.
    for (int port = 0; port < ports.size(); ++port) {
        for (ESPortSetup *setup : ports)
            setup->setInputEnabled(setup == ports.at(port) ? 0 : 1);
        for (int asked = -1; asked <= 7; ++asked)
            QCOMPARE(monitor.forwarding.isInputEnabledOnPort(asked), asked == port);
    }
}

void TstCommunicationForwardingController::forwardingTable()
{
    CommunicationForwardingController forwarding;
    QVERIFY(!forwarding.isForwardedPort(0));
    QCOMPARE(forwarding.forwardingTargetPort(0), -1);
    forwarding.setPortForwarding(0, 2, true);
    forwarding.setPortForwarding(1, 3, true);
    QVERIFY(forwarding.isForwardedPort(0));
    QCOMPARE(forwarding.forwardingTargetPort(0), 2);
    QCOMPARE(forwarding.forwardingTargetPort(1), 3);
    // Setting a source again replaces its target; clearing one source leaves the others in place.
    forwarding.setPortForwarding(0, 1, true);
    QCOMPARE(forwarding.forwardingTargetPort(0), 1);
    forwarding.setPortForwarding(0, 1, false);
    QVERIFY(!forwarding.isForwardedPort(0));
    QCOMPARE(forwarding.forwardingTargetPort(1), 3);
}

VGR_TEST_MAIN(TstCommunicationForwardingController)
#include "tst_communicationforwardingcontroller.moc"
