// test-needs: netns
#include "vgrtestmain.h"

#include "binarydatagramfixture.h"
#include "commslogentries.h"
#include "datagramfixture.h"
#include "settingsstandin.h"
#include "teststoragedevicecontroller.h"

#include "datamodel/commsloggingsetup.h"
#include "hardware/ethernetinterfaces.h"
#include "logging/comms/communicationslogging.h"
#include "logging/comms/inputerrorlogger.h"
#include "network/binaryinputbuffer.h"
#include "network/binarytransmissioncontroller.h"
#include "network/listofsfisonnetwork.h"
#include "network/socketinterface.h"
#include "network/udp61162450controller.h"
#include "nmea/errorlogger.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QUdpSocket>

#include <memory>

using namespace datagramfixture;

// The unit "SD0109" paired with the junction box "SD0108" on the NMEA group
// 239.192.0.4:60004; a second socket on the loopback interface plays the
// junction box or a foreign unit.
class TstSocketInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstReadDrainsItsSocket();
    void hostileDatagrams_data();
    void hostileDatagrams();
    void oneBadLineOfTwo();
    void burstIsReadWholeInOrder();
    void acceptance_data();
    void acceptance();
    void binaryDatagrams_data();
    void binaryDatagrams();
    void imageReachesTheReassembly();
    void readWhileDisabledAtSecondJammedCheck();
    void failedWriteStopsTheList();
    void sendOnMissingSocket();

private:
    // Sends the datagrams and then a good one, and returns what was
    // emitted before that good one arrived.
    QList<QVariantList> exchange(const QByteArrayList &datagrams);
    QByteArray marker();
    static QByteArray gga(const QString &source);
    static QStringList loggedErrors();

    SettingsStandIn settings { "SD0109", "SD0108" };
    // Members are destroyed in reverse order, so the socket interface goes before the controller
    // it was built on, and the controller before the interfaces it uses.
    std::unique_ptr<EthernetInterfaces> interfaces;
    std::unique_ptr<Udp61162450Controller> controller;
    std::unique_ptr<socketInterface> sockets;
    QUdpSocket peer;
    // Counts the markers sent so far; each marker gets the next n: number, so no two markers are
    // the same bytes.
    int markers = 0;
};

QByteArray TstSocketInterface::gga(const QString &source)
{
    // A one-line datagram whose tag block names the given source, with n:1.
    return datagram("s:" + source + ",n:1", sentence("GPGGA,120000,5230.0,N,01320.0,E,1,8"));
}

QStringList TstSocketInterface::loggedErrors()
{
    // Reads back what the NMEA datagram recorder has stored; the functions compare only the
    // entries added after their own starting count.
    return commslog::messages(
        CommunicationsLogging::instance()->inputErrorLogger()->nmeaDatagramRecorder());
}

QByteArray TstSocketInterface::marker()
{
    return datagram(QString("s:GP0001,n:%1").arg(++markers), sentence("GPZDA,marker"));
}

void TstSocketInterface::initTestCase()
{
    ListOfSfisOnNetwork::instance()->followSettings(&settings);
    ListOfSfisOnNetwork::instance()->connectSfi("SD0108");
    CommunicationsLogging::create(
        new CommsLoggingSetup(this), new TestStorageDeviceController(this), true);
    // With UDP NMEA datagram logging on, rejected datagrams reach the recorder that loggedErrors()
    // reads; the logged column of hostileDatagrams depends on it.
    CommunicationsLogging::instance()->inputErrorLogger()->setUdpNmeaDatagramLogging(true);
    interfaces.reset(new EthernetInterfaces(nullptr, "lo"));
    controller.reset(new Udp61162450Controller(interfaces.get()));
    controller->setNmeaGroup("239.192.0.4", 60004);
    sockets.reset(new socketInterface(controller.get()));
    sockets->init();
    // Port 0 lets the system pick a port, since the peer only sends; loopback on and lo as the
    // outgoing interface make its multicast reach the unit's sockets on this host.
    QVERIFY(peer.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
    peer.setMulticastInterface(QNetworkInterface::interfaceFromName("lo"));
    peer.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
}

// Each function reads as the unit does once it is up: reception is on and
// the first read, which only drains the socket, is over.
void TstSocketInterface::init()
{
    // The previous function may have left reception off or replaced the interface, so reception is
    // turned on and the draining first read is done again before each function.
    sockets->setReceivingEnabled(true);
    sockets->processPendingDatagrams(controller->getNmeaSocket());
}

QList<QVariantList> TstSocketInterface::exchange(const QByteArrayList &datagrams)
{
    // Each exchange makes its own spy, so only emissions caused by these datagrams are counted.
    QSignalSpy spy(sockets.get(), &socketInterface::recievedMessage);
    const QByteArray last = marker();
    // The marker goes last; it is taken as the sign that the datagrams before it have been
    // handled.
    for (const QByteArray &datagram : datagrams + QByteArrayList { last })
        peer.writeDatagram(datagram, QHostAddress("239.192.0.4"), 60004);
    // Done once the newest emission carries the marker bytes as its first argument.
    const auto arrived = [&] { return !spy.isEmpty() && spy.last().first().toByteArray() == last; };
    if (!QTest::qWaitFor(arrived, 5000))
        return { { QString("marker lost") } };
    // Drops the marker's own emission, leaving only those for the datagrams under test.
    spy.removeLast();
    return spy;
}

void TstSocketInterface::firstReadDrainsItsSocket()
{
    // A new interface, as the start-up makes it: reception off, no read yet.
    sockets.reset(new socketInterface(controller.get()));
    // The old interface is destroyed by the reset; this one starts with reception off and no read
    // made.
    sockets->init();
    QSignalSpy spy(sockets.get(), &socketInterface::recievedMessage);
    peer.writeDatagram(gga("GP0001"), QHostAddress("239.192.0.4"), 60004);
    peer.writeDatagram(gga("GP0002"), QHostAddress("239.192.0.4"), 60004);
    QTRY_VERIFY(controller->getNmeaSocket()->hasPendingDatagrams());
    // The extra 50 ms gives the event loop time to react, so the check below sees what is left
    // after any read would have run.
    QTest::qWait(50);
    // Nothing is read while reception is off.
    QVERIFY(controller->getNmeaSocket()->hasPendingDatagrams());
    sockets->setReceivingEnabled(true);
    sockets->processPendingDatagrams(controller->getNmeaSocket());
    // The first read empties the socket yet emits nothing: both pending datagrams are dropped.
    QVERIFY(!controller->getNmeaSocket()->hasPendingDatagrams());
    QCOMPARE(spy.count(), 0);
    // After the draining read, a new datagram is emitted once.
    QCOMPARE(exchange({ gga("GP0003") }).size(), 1);
}

void TstSocketInterface::hostileDatagrams_data()
{
    QTest::addColumn<QByteArray>("datagram");
    // Zero means no error is expected; otherwise the error code that must be counted once.
    QTest::addColumn<int>("code");
    // The single entry the recorder must gain, or empty when nothing may be logged.
    QTest::addColumn<QString>("logged");
    QTest::addColumn<bool>("emitted");

    const QByteArray good = gga("GP0001");
    const QString tag = "s:GP0001,n:1";
    const QString tagLine = '\\' + tag + '*' + tagChecksum(tag) + '\\';
    const QString ggaText = sentence("GPGGA,1");
    // A line is logged without its line end.
    const QString ggaLine = "$GPGGA,1*00";
    // good.mid(6) strips the six header bytes, as "UdPbX" plus a NUL in the next row shows;
    // goodText is that rest as text.
    const QString goodText = QString::fromLatin1(good.mid(6));

    // Anything shorter than a header gives code 79 and is logged as "79: " followed by the raw
    // bytes.
    QTest::newRow("0 bytes") << QByteArray() << 79 << "79: " << false;
    QTest::newRow("1 byte") << QByteArray("U") << 79 << "79: U" << false;
    QTest::newRow("5 bytes") << QByteArray("UdPbC") << 79 << "79: UdPbC" << false;
    // A bare header is dropped silently: no code, no log entry, no emission.
    QTest::newRow("header only") << header() << 0 << "" << false;
    QByteArray padded = datagram(tag, "$GPGGA," + QString(1460, 'x'));
    // Truncating to 1458 and adding CR LF makes exactly 1460 bytes, the largest datagram that is
    // still handed on.
    padded.truncate(1458);
    padded += "\r\n";
    QTest::newRow("1460 bytes") << padded << 0 << "" << true;
    // insert() changes padded in place, but the row above already holds its own 1460-byte value;
    // this one has 1461 bytes, gives code 75 and logs nothing.
    QTest::newRow("1461 bytes") << padded.insert(100, 'x') << 75 << "" << false;
    // A wrong fifth header byte gives code 79; the expected log text leaves out the NUL and
    // repeats the rest of the datagram.
    QTest::newRow("other header") << "UdPbX" + QByteArray(1, '\0') + good.mid(6) << 79
                                  << "79: UdPbX" + goodText << false;
    QTest::newRow("no NUL after header")
        << "UdPbC" + good.mid(6) << 79 << "79: UdPbC" + goodText << false;
    QTest::newRow("sixth byte not NUL")
        << "UdPbC " + good.mid(6) << 79 << "79: UdPbC " + goodText << false;
    // A line without $ gives code 76 and is logged whole, header text and line end included; this
    // is the one code that does not become the last error code.
    QTest::newRow("no $") << datagram(tag, "GPGGA,1*00\r\n") << 76
                          << "76: UdPbC" + tagLine + "GPGGA,1*00\r\n"
                          << false;
    const QString unclosed = tag + '*' + tagChecksum(tag) + ggaLine;
    QTest::newRow("tag not closed")
        << header() + ('\\' + unclosed + "\r\n").toLatin1() << 73 << "73: " + unclosed << false;
    QTest::newRow("no tag block") << header() + ggaText.toLatin1() << 73 << "73: " + ggaLine
                                  << false;
    const QString tag80 = "s:GP0001,n:1,t:" + QString(62, 'y');
    // 15 characters of "s:GP0001,n:1,t:" plus 62 make 77; with '*' and two checksum characters
    // that is 80, the longest tag text accepted.
    QCOMPARE(tag80.size() + 3, 80);
    QTest::newRow("tag text of 80") << datagram(tag80, ggaText) << 0 << "" << true;
    const QString tag81 = tag80 + 'y';
    // One character more gives code 73; the entry holds the tag, its checksum, the closing
    // backslash and the line.
    QTest::newRow("tag text of 81")
        << datagram(tag81, ggaText) << 73
        << "73: " + tag81 + '*' + tagChecksum(tag81) + '\\' + ggaLine << false;
    // A wrong or missing tag checksum both give code 71.
    QTest::newRow("wrong tag checksum") << header() + ('\\' + tag + "*00\\" + ggaText).toLatin1()
                                        << 71 << "71: " + tag + "*00\\" + ggaLine << false;
    QTest::newRow("no tag checksum") << header() + ('\\' + tag + '\\' + ggaText).toLatin1() << 71
                                     << "71: " + tag + '\\' + ggaLine << false;
    // n:0 and a missing s: field both give code 72.
    QTest::newRow("n:0") << datagram("s:GP0001,n:0", ggaText) << 72
                         << "72: s:GP0001,n:0*" + tagChecksum("s:GP0001,n:0") + '\\' + ggaLine
                         << false;
    QTest::newRow("no source") << datagram("n:1", ggaText) << 72
                               << "72: n:1*" + tagChecksum("n:1") + '\\' + ggaLine << false;
    // The sentence checks come later: a passing tag block hands these on.
    QTest::newRow("no CR LF") << datagram(tag, "$GPGGA,1*00") << 0 << "" << true;
    // A NUL after the tag block is handed on as well, with no code.
    QTest::newRow("NUL in sentence") << header() + (tagLine + "$GPGGA,1").toLatin1() + '\0'
            + ",2*00\r\n" << 0 << "" << true;
    QTest::newRow("NUL in tag") << header() + QByteArray("\\s:GP00") + '\0'
            + "01,n:1*00\\$GPGGA\r\n"
                                << 73 << "73: s:GP00" << false;
}

void TstSocketInterface::hostileDatagrams()
{
    QFETCH(QByteArray, datagram);
    QFETCH(int, code);
    QFETCH(QString, logged);
    QFETCH(bool, emitted);
    // Counters and the recorder add up across rows, so each row compares against values taken
    // before its own exchange.
    const int logBefore = loggedErrors().size();
    const int totalBefore = ErrorLogger::instance()->nmeaOverUdpErrorTotal();
    // The per-code count is read only when the row expects a code.
    const int countBefore = code ? ErrorLogger::instance()->nmeaOverUdpErrorCount(code) : 0;
    if (code == 75)
        QTest::ignoreMessage(
            QtDebugMsg, "UDP datagram size:  1461  is greater than MAX_UDP_SIZE ( 1460 )!");

    const QList<QVariantList> received = exchange({ datagram });

    QCOMPARE(received.size(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(received.first().first().toByteArray(), datagram);
    if (code) {
        QCOMPARE(ErrorLogger::instance()->nmeaOverUdpErrorCount(code), countBefore + 1);
        // After a rejection the last error code equals the row's code for every code except 76.
        QCOMPARE(sockets->getLastErrorCode() == code, code != 76);
    }
    // The total grows by exactly one for a rejected datagram and by nothing for an accepted one.
    QCOMPARE(ErrorLogger::instance()->nmeaOverUdpErrorTotal(), totalBefore + (code ? 1 : 0));
    const QStringList entries = loggedErrors().mid(logBefore);
    QCOMPARE(entries, logged.isEmpty() ? QStringList() : QStringList(logged));
}

void TstSocketInterface::oneBadLineOfTwo()
{
    const QString badTag = "s:SD0108,n:5";
    // The second line has a tag checksum of 00 but no header of its own; it is appended to a full
    // one-line datagram.
    const QByteArray bad = ('\\' + badTag + "*00\\" + sentence("SDDBT,1")).toLatin1();
    const QByteArray two = datagram("s:SD0108,n:4", sentence("SDDPT,1")) + bad;
    const int before = ErrorLogger::instance()->nmeaOverUdpErrorCount(71);
    const int logBefore = loggedErrors().size();
    // The datagram is still emitted once and unchanged; only the bad line is counted under 71 and
    // logged.
    const QList<QVariantList> received = exchange({ two });
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().first().toByteArray(), two);
    QCOMPARE(ErrorLogger::instance()->nmeaOverUdpErrorCount(71), before + 1);
    QCOMPARE(loggedErrors().mid(logBefore),
        QStringList("71: " + badTag + "*00\\$SDDBT,1*00"));
}

// Datagrams that come before the unit gets to read the socket are all read
// in that one read, in the order they came, each emitted once.
void TstSocketInterface::burstIsReadWholeInOrder()
{
    QByteArrayList burst;
    // Each line differs in its n: number and its heading, so the order of emissions can be checked
    // one by one.
    for (int line = 1; line <= 50; ++line)
        burst.append(datagram(
            QString("s:GP0001,n:%1").arg(line), sentence(QString("GPHDT,%1.0,T").arg(line))));
    const QList<QVariantList> received = exchange(burst);
    QCOMPARE(received.size(), burst.size());
    for (int i = 0; i < burst.size(); ++i)
        QCOMPARE(received.at(i).first().toByteArray(), burst.at(i));
}

void TstSocketInterface::acceptance_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("emitted");
    // The expected second argument of the emission, checked only for emitted rows.
    QTest::addColumn<bool>("serialized");

    const QString record = sentence("PZVQAVG,Type_Runtime,x=1");
    QTest::newRow("serialized without destination")
        << datagram("s:SD0108,n:1,t:pzvqruntime", record) << false << true;
    QTest::newRow("serialized for another unit")
        << datagram("s:SD0108,d:SD0110,n:1,t:pzvqruntime", record) << false << true;
    QTest::newRow("serialized for this unit")
        << datagram("s:SD0108,d:SD0109,n:1,t:pzvqruntime", record) << true << true;
    // From foreign sources, GGA, IIDPT, PXYZSLP and lower-case gga are emitted, while SD-talker
    // DBT and DPT are not.
    QTest::newRow("foreign GGA") << gga("GP0001") << true << false;
    QTest::newRow("foreign IIDPT")
        << datagram("s:II0001,n:1", sentence("IIDPT,1.0,0.0")) << true << false;
    QTest::newRow("foreign PXYZSLP")
        << datagram("s:XY0001,n:1", sentence("PXYZSLP,1")) << true << false;
    QTest::newRow("foreign lower-case gga")
        << datagram("s:GP0001,n:1", sentence("gpgga,1")) << true << false;
    QTest::newRow("foreign DBT") << datagram("s:SD0001,n:1", sentence("SDDBT,1")) << false << false;
    QTest::newRow("foreign SDDPT")
        << datagram("s:SD0001,n:1", sentence("SDDPT,1.0,0.0")) << false << false;
    // A sentence address of only three characters is dropped.
    QTest::newRow("foreign short address")
        << datagram("s:GP0001,n:1", sentence("GGA,1")) << false << false;
    // DBT from the paired SD0108 is emitted, but a datagram from this unit's own SFI is not.
    QTest::newRow("paired DBT") << datagram("s:SD0108,n:1", sentence("SDDBT,1")) << true << false;
    QTest::newRow("own SFI") << gga("SD0109") << false << false;
    QTest::newRow("QV1111 DBT") << datagram("s:QV1111,n:1", sentence("SDDBT,1")) << true << false;
    // A d: field naming another unit drops even a sentence that would otherwise pass.
    QTest::newRow("GGA for another unit")
        << datagram("s:GP0001,d:SD0110,n:1", sentence("GPGGA,1")) << false << false;
}

void TstSocketInterface::acceptance()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, emitted);
    QFETCH(bool, serialized);
    const int totalBefore = ErrorLogger::instance()->errorTotal();
    const QList<QVariantList> received = exchange({ datagram });
    QCOMPARE(received.size(), emitted ? 1 : 0);
    if (emitted) {
        QCOMPARE(received.first().at(0).toByteArray(), datagram);
        QCOMPARE(received.first().at(1).toBool(), serialized);
        // The third argument is false for every row here.
        QCOMPARE(received.first().at(2).toBool(), false);
    }
    // Filtering never counts.
    QCOMPARE(ErrorLogger::instance()->errorTotal(), totalBefore);
}

void TstSocketInterface::binaryDatagrams_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<int>("code");
    // A default-constructed header is what these rows treat as paired; the foreign one differs
    // only in its source.
    binaryfixture::Header paired;
    binaryfixture::Header foreign;
    foreign.source = "SD0001";
    const QByteArray data = binaryfixture::samples(200);
    // Only the first datagram of each image is sent.
    QTest::newRow("paired") << binaryfixture::image(paired, data, "info").first() << true << 0;
    QTest::newRow("other source") << binaryfixture::image(foreign, data, "info").first() << false
                                  << 0;
    QTest::newRow("0 bytes") << QByteArray() << false << 0;
    // Headers cut short, at 10 or 14 bytes, are dropped silently, with no code.
    QTest::newRow("10 bytes") << paired.bytes(1).left(10) << false << 0;
    QTest::newRow("source cut short") << paired.bytes(1).left(14) << false << 0;
    // The 38 subtracted is the header length this row takes bytes(1) to have, making 1461 bytes in
    // all, which gives code 83.
    QTest::newRow("1461 bytes") << paired.bytes(1) + QByteArray(1461 - 38, 'x') << false << 83;
}

void TstSocketInterface::binaryDatagrams()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, emitted);
    QFETCH(int, code);
    QSignalSpy spy(sockets.get(), &socketInterface::recievedBinaryMessage);
    const int before = ErrorLogger::instance()->binaryOverUdpErrorTotal();
    if (code)
        QTest::ignoreMessage(QtDebugMsg,
            "UDP datagram (binary) size:  1461  is greater than MAX_UDP_SIZE ( 1460 )!");
    binaryfixture::Header paired;
    const QByteArray last = binaryfixture::image(paired, "last", "marker").first();
    peer.writeDatagram(datagram, QHostAddress("239.192.0.24"), 60024);
    peer.writeDatagram(last, QHostAddress("239.192.0.24"), 60024);
    QTRY_VERIFY(!spy.isEmpty() && spy.last().first().toByteArray() == last);
    // An accepted row gives two emissions, its own and the marker's; a rejected one gives the
    // marker's only.
    QCOMPARE(spy.count(), emitted ? 2 : 1);
    if (emitted)
        QCOMPARE(spy.first().first().toByteArray(), datagram);
    QCOMPARE(ErrorLogger::instance()->binaryOverUdpErrorTotal(), before + (code ? 1 : 0));
    if (code)
        QCOMPARE(ErrorLogger::instance()->binaryOverUdpErrorCount(code), 1);
}

void TstSocketInterface::imageReachesTheReassembly()
{
    BinaryTransmissionController *binary = controller->getBinaryTransmissionController();
    QMetaObject::Connection link = connect(sockets.get(), &socketInterface::recievedBinaryMessage,
        binary, &BinaryTransmissionController::processRecievedBinaryDatagram, Qt::QueuedConnection);
    QSignalSpy images(binary->getInputBuffer(), &BinaryInputBuffer::useBinaryMessage);
    binaryfixture::Header paired;
    paired.blockId = 40;
    binaryfixture::Header foreign;
    foreign.source = "SD0001";
    foreign.blockId = 41;
    const QByteArray data = binaryfixture::samples(3000);
    // The foreign image, sent first with its own block id, must never be assembled.
    for (const QByteArray &datagram : binaryfixture::image(foreign, data, "other"))
        peer.writeDatagram(datagram, QHostAddress("239.192.0.24"), 60024);
    for (const QByteArray &datagram : binaryfixture::image(paired, data, "paired"))
        peer.writeDatagram(datagram, QHostAddress("239.192.0.24"), 60024);
    QTRY_COMPARE(images.count(), 1);
    QCOMPARE(images.first().at(0).toByteArray(), data);
    QCOMPARE(images.first().at(1).toString(), QString("paired"));
    // The 100 ms wait gives a second, unwanted image time to appear before the count is checked
    // again.
    QTest::qWait(100);
    QCOMPARE(images.count(), 1);
    // Disconnecting keeps this link from feeding the reassembly in later functions.
    disconnect(link);
}

void TstSocketInterface::readWhileDisabledAtSecondJammedCheck()
{
    QUdpSocket *nmea = controller->getNmeaSocket();
    QSignalSpy spy(sockets.get(), &socketInterface::recievedMessage);
    sockets->setReceivingEnabled(false);
    const QByteArray waiting = gga("GP0005");
    peer.writeDatagram(waiting, QHostAddress("239.192.0.4"), 60004);
    QTRY_VERIFY(nmea->hasPendingDatagrams());
    QTest::qWait(50);
    // invokeMethod by name returns true only if checkForJammedSockets exists as an invokable
    // member; with reception off this check leaves the datagram pending.
    QVERIFY(QMetaObject::invokeMethod(sockets.get(), "checkForJammedSockets"));
    QVERIFY(nmea->hasPendingDatagrams());
    sockets->setReceivingEnabled(true);
    // Even with reception on, the first check after enabling leaves the datagram pending and emits
    // nothing.
    QVERIFY(QMetaObject::invokeMethod(sockets.get(), "checkForJammedSockets"));
    QVERIFY(nmea->hasPendingDatagrams());
    QCOMPARE(spy.count(), 0);
    QTest::ignoreMessage(QtDebugMsg, "######## N");
    // The next check reads the datagram, prints this debug line and emits it once, unchanged.
    QVERIFY(QMetaObject::invokeMethod(sockets.get(), "checkForJammedSockets"));
    QVERIFY(!nmea->hasPendingDatagrams());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toByteArray(), waiting);
}

void TstSocketInterface::failedWriteStopsTheList()
{
    QUdpSocket listener;
    // ShareAddress lets the listener bind port 60004 alongside the unit's own socket.
    QVERIFY(listener.bind(
        QHostAddress::AnyIPv4, 60004, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    QVERIFY(listener.joinMulticastGroup(
        QHostAddress("239.192.0.4"), QNetworkInterface::interfaceFromName("lo")));
    const QByteArray first = gga("SD0109");
    const QByteArray third = datagram("s:SD0109,n:3", sentence("SDDPT,1"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ERROR STRING:  \"nmeaSocket\" +\".+\"$"));
    // 70000 bytes exceed the largest UDP payload over IPv4, so that write fails; the call returns
    // false and the third datagram is never sent.
    QVERIFY(!sockets->sendNmeaDatagrams({ first, QByteArray(70000, 'x'), third }, false));
    QTRY_VERIFY(listener.hasPendingDatagrams());
    QCOMPARE(listener.receiveDatagram().data(), first);
    // The 200 ms wait gives a late third datagram time to show up.
    QTest::qWait(200);
    QVERIFY(!listener.hasPendingDatagrams());

    QVERIFY(sockets->sendNmeaDatagrams({ third }, true));
    QTRY_VERIFY(listener.hasPendingDatagrams());
    QCOMPARE(listener.receiveDatagram().data(), third);
    // An empty list counts as success.
    QVERIFY(sockets->sendNmeaDatagrams({}, false));
}

void TstSocketInterface::sendOnMissingSocket()
{
    // A display unit has no alert socket.
    QVERIFY(!sockets->slotSendAlertDatagrams({ gga("SD0109") }));
    // An empty list reports success here.
    QVERIFY(sockets->sendNetworkAdministrationDatagrams({}));
}

VGR_TEST_MAIN(TstSocketInterface)
#include "tst_socketinterface.moc"
