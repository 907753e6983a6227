// test-constants: HW=JB SW=JB
// test-needs: netns
#include "vgrtestmain.h"

#include "datagramfixture.h"
#include "forwardingfixture.h"
#include "settingsstandin.h"

#include "hardware/ethernetinterfaces.h"
#include "network/listofsfisonnetwork.h"
#include "network/socketinterface.h"
#include "network/udp61162450controller.h"

#include <QNetworkInterface>
#include <QUdpSocket>

#include <memory>

using namespace datagramfixture;

// The junction-box role: an alert socket of its own, and a communication
// monitor that can watch the network port. The unit is "SD0108".
class TstSocketInterfaceJb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void alertSocketDetachedWhileOnTheNmeaGroup();
    void rejectedDatagramsWithAMonitor();

private:
    int emissions(const QByteArray &datagram, const QHostAddress &group, quint16 port);

    SettingsStandIn settings { "SD0108", "" };
    std::unique_ptr<EthernetInterfaces> interfaces;
    std::unique_ptr<Udp61162450Controller> controller;
    std::unique_ptr<socketInterface> sockets;
    QUdpSocket peer;
    int line = 0;
};

void TstSocketInterfaceJb::initTestCase()
{
    ListOfSfisOnNetwork::instance()->followSettings(&settings);
    interfaces.reset(new EthernetInterfaces(nullptr, "lo"));
    controller.reset(new Udp61162450Controller(interfaces.get()));
    QVERIFY(controller->getAlertOverUdpSocket());
    controller->setNmeaGroup("239.192.0.4", 60004);
    controller->setAlertGroup("239.192.0.4", 60004);
    sockets.reset(new socketInterface(controller.get()));
    sockets->init();
    sockets->setReceivingEnabled(true);
    // Nothing is pending yet: this first read only ends the draining.
    sockets->processPendingDatagrams(controller->getNmeaSocket());
    QVERIFY(peer.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
    peer.setMulticastInterface(QNetworkInterface::interfaceFromName("lo"));
    peer.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
}

// How often the datagram is emitted, counted a while after the first.
int TstSocketInterfaceJb::emissions(
    const QByteArray &datagram, const QHostAddress &group, quint16 port)
{
    QSignalSpy spy(sockets.get(), &socketInterface::recievedMessage);
    peer.writeDatagram(datagram, group, port);
    if (!spy.wait(5000))
        return 0;
    QTest::qWait(100);
    return spy.count();
}

void TstSocketInterfaceJb::alertSocketDetachedWhileOnTheNmeaGroup()
{
    const QHostAddress nmea("239.192.0.4");
    const auto gga
        = [this] { return datagram(QString("s:GP0001,n:%1").arg(++line), sentence("GPGGA,1")); };
    // Both sockets hear the group until the alert socket is detached.
    QCOMPARE(emissions(gga(), nmea, 60004), 2);
    controller->updateNmeaGroup(3);
    QCOMPARE(controller->getAlertGroupAddress(), nmea);
    QCOMPARE(emissions(gga(), nmea, 60004), 1);
    // The jammed check leaves the detached socket alone too.
    QVERIFY(QMetaObject::invokeMethod(sockets.get(), "checkForJammedSockets"));
    QVERIFY(QMetaObject::invokeMethod(sockets.get(), "checkForJammedSockets"));
    QVERIFY(controller->getAlertOverUdpSocket()->hasPendingDatagrams());

    controller->updateAlertGroup(2);
    QCOMPARE(controller->getAlertGroupAddress(), QHostAddress("239.192.0.18"));
    QCOMPARE(controller->getAlertGroupPort(), quint16(60018));
    QVERIFY(QMetaObject::invokeMethod(sockets.get(), "updateNmeaGroup"));
    QCOMPARE(emissions(gga(), QHostAddress("239.192.0.18"), 60018), 1);
    QCOMPARE(emissions(gga(), nmea, 60004), 1);
}

void TstSocketInterfaceJb::rejectedDatagramsWithAMonitor()
{
    vgrtest::ForwardingFixture monitor;
    const QByteArray dbt = datagram("s:SD0001,n:1", sentence("SDDBT,1"));
    const QByteArray record
        = datagram("s:SD0109,d:SD0110,n:2,t:pzvqruntime", sentence("PZVQAVG,Type_Runtime"));
    const QByteArray marker = datagram("s:GP0001,n:3", sentence("GPGGA,1"));
    const QHostAddress nmea("239.192.0.4");
    // The alert socket is on a group of its own: only the NMEA socket reads these.
    controller->updateAlertGroup(2);
    QCOMPARE(controller->getAlertGroupAddress(), QHostAddress("239.192.0.18"));
    // Without a monitor the rejection is silent.
    peer.writeDatagram(dbt, nmea, 60004);
    QCOMPARE(emissions(datagram("s:GP0001,n:4", sentence("GPGGA,1")), nmea, 60004), 1);

    sockets->setCommunicationForwardingController(&monitor.forwarding);
    monitor.watch(UDP);
    peer.writeDatagram(record, nmea, 60004);
    peer.writeDatagram(dbt, nmea, 60004);
    // The monitor takes copies only: what was rejected stays rejected.
    QCOMPARE(emissions(marker, nmea, 60004), 1);
}

VGR_TEST_MAIN(TstSocketInterfaceJb)
#include "tst_socketinterfacejb.moc"
