/*
 * Tests the port helpers and the NMEA group container. Port numbers map to text and back, and
 * serial ports map to and from their additional counterparts. A group has defaults, its tags
 * survive a copy, and sentences can be removed by index. Ports and groups must also travel through
 * queued signals to another thread.
 */
#include "datamodel/nmeagroupinfo.h"
#include "datamodel/signalemitter.h"

#include "vgrtestmain.h"

class TstNmeaGroupInfo : public QObject
{
    Q_OBJECT

private slots:
    void portText_data();
    void portText();
    void portFromText_data();
    void portFromText();
    void additionalPorts();
    void groupDefaults();
    void removeSentence_data();
    void removeSentence();
    void groupThroughQueuedSignal();
};

void TstNmeaGroupInfo::portText_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("text");
    // Every number outside 0..6, above or below, maps to one fallback text.
    QTest::newRow("0") << 0 << "Serial_1";
    QTest::newRow("2") << 2 << "Serial_3";
    QTest::newRow("3") << 3 << "UDP";
    QTest::newRow("6") << 6 << "Add_Serial_3";
    QTest::newRow("7") << 7 << "Undefined_port_string";
    QTest::newRow("100") << 100 << "Undefined_port_string";
    QTest::newRow("-1") << -1 << "Undefined_port_string";
}

void TstNmeaGroupInfo::portText()
{
    QFETCH(int, port);
    QFETCH(QString, text);
    QCOMPARE(portToString(Port(port)), text);
}

void TstNmeaGroupInfo::portFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("port");
    // Each defined port must round-trip through its text.
    for (int port = 0; port <= 6; ++port)
        QTest::addRow("round trip %d", port) << portToString(Port(port)) << port;
    QTest::newRow("Add_Serial_2") << "Add_Serial_2" << 5;
    // Matching is case sensitive, and text with no match gives 0, which is Serial_1.
    QTest::newRow("other case is no match") << "serial_2" << 0;
    QTest::newRow("unknown text") << "Undefined_port_string" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TstNmeaGroupInfo::portFromText()
{
    QFETCH(QString, text);
    QFETCH(int, port);
    QCOMPARE(int(portFromString(text)), port);
}

void TstNmeaGroupInfo::additionalPorts()
{
    // The serial and additional serial ports map onto each other in both directions.
    QCOMPARE(toAdditionalSerialPort(Serial_3), Add_Serial_3);
    QCOMPARE(fromAdditionalSerialPort(Add_Serial_1), Serial_1);
}

void TstNmeaGroupInfo::groupDefaults()
{
    // A group built from sentences and a port has message type 2, no addresses or tags, and counts
    // as ordinary NMEA, not serialized data.
    const NmeaGroupInfo group(QStringList { "$SDDPT,1.0,0.0*5F\r\n" }, Serial_2);
    QCOMPARE(group.messageType(), 2);
    QVERIFY(group.sourceSfi().isEmpty());
    QVERIFY(group.destinationSfis().isEmpty());
    QVERIFY(group.xTag().isEmpty() && group.zTag().isEmpty());
    QVERIFY(!group.isSerializedData());
    QVERIFY(group.isOrdinaryNmea());
    QCOMPARE(group.portString(), QString("Serial_2"));

    // The addressed constructor marks the group as serialized data. The copy must also carry the
    // tags set after construction.
    NmeaGroupInfo network("AB0001", { "CD0002" }, { "$PZVQAVG,a*00\r\n" }, UDP, 0);
    QVERIFY(network.isSerializedData());
    QCOMPARE(network.sourceSfi(), QString("AB0001"));
    network.setXTag("x1");
    network.setZTag("z1");
    const NmeaGroupInfo copy(network);
    QCOMPARE(copy.destinationSfis(), QStringList { "CD0002" });
    QCOMPARE(copy.xTag(), QString("x1"));
    QCOMPARE(copy.zTag(), QString("z1"));
    QCOMPARE(copy.port(), UDP);
}

void TstNmeaGroupInfo::removeSentence_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("left");
    // Indexes outside 0..count-1 leave the list unchanged.
    QTest::newRow("-1") << -1 << QStringList { "a", "b", "c" };
    QTest::newRow("count") << 3 << QStringList { "a", "b", "c" };
    QTest::newRow("first") << 0 << QStringList { "b", "c" };
    QTest::newRow("last") << 2 << QStringList { "a", "b" };
}

void TstNmeaGroupInfo::removeSentence()
{
    QFETCH(int, index);
    QFETCH(QStringList, left);
    NmeaGroupInfo group(QStringList { "a", "b", "c" }, UDP);
    group.removeSentenceAt(index);
    QCOMPARE(group.sentences(), left);
    QCOMPARE(group.sentenceCount(), left.size());
}

void TstNmeaGroupInfo::groupThroughQueuedSignal()
{
    // Groups and ports cross threads by queued signals under their type names.
    SignalEmitter emitter;
    QThread worker;
    QObject receiver;
    // Because the receiver lives on the worker thread, the queued lambda runs there; QTRY_COMPARE
    // below spins the event loop until it lands.
    receiver.moveToThread(&worker);
    worker.start();
    QString receivedId;
    // Starts at a port other than UDP, so the later check proves the port was delivered.
    Port receivedPort = Serial_1;
    connect(
        &emitter, &SignalEmitter::signalNmeaMessageTypeAndPortAndId, &receiver,
        [&](QString, Port port, QString id) {
            receivedPort = port;
            receivedId = id;
        },
        Qt::QueuedConnection);
    emit emitter.signalNmeaMessageTypeAndPortAndId("DPT", UDP, "SD");
    QTRY_COMPARE(receivedId, QString("SD"));
    QCOMPARE(receivedPort, UDP);
    // The thread is stopped and joined before the captured locals go out of scope.
    worker.quit();
    worker.wait();
    // The group type must be registered under its name for queued use.
    QVERIFY(QMetaType::type("NmeaGroupInfo") != QMetaType::UnknownType);
}

VGR_TEST_MAIN(TstNmeaGroupInfo)
#include "tst_nmeagroupinfo.moc"
