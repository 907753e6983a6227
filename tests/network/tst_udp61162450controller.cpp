// test-needs: netns
#include "vgrtestmain.h"

#include "hardware/ethernetinterfaces.h"
#include "network/binarytransmissioncontroller.h"
#include "network/nmeaoverudpcontroller.h"
#include "network/udp61162450controller.h"

#include <QNetworkInterface>
#include <QRegularExpression>
#include <QUdpSocket>

// The default build: a display unit under Windows without an internal link.
class TstUdp61162450Controller : public QObject
{
    Q_OBJECT

private slots:
    // Checks what the constructor alone sets up on this build: which sockets exist, their object
    // names, the fixed administration group, and that the NMEA group stays unset until
    // setNmeaGroup is called.
    void socketsOfTheBuild();
    void nmeaGroupPlan_data();
    void nmeaGroupPlan();
    void updateNmeaGroupMovesAndSignalsOnce();
    void alertGroupUntouchedOnDisplay();
    void unknownInterfaceFallsBackToIndex3();

private:
    // Builds the exact debug line the controller prints after a successful multicast join on "lo";
    // ignoreMessage compares the whole text, so the double spaces after each label and the
    // trailing two spaces before the dashes must match.
    static QString joinLine(const QString &socket, const QString &address, int port);
};

QString TstUdp61162450Controller::joinLine(const QString &socket, const QString &address, int port)
{
    return QString("Socket:  \"%1\" Address:  QHostAddress(\"%2\") Port:  %3 Interface:  \"lo\"  "
                   "----  JOIN MULTICAST OK!")
        .arg(socket, address)
        .arg(port);
}

void TstUdp61162450Controller::socketsOfTheBuild()
{
    EthernetInterfaces interfaces(nullptr, "lo");
    Udp61162450Controller controller(&interfaces);
    QVERIFY(controller.getNmeaSocket());
    QCOMPARE(controller.getNmeaSocket()->objectName(), QString("nmeaSocket"));
    // On this build the local NMEA socket is the same object as nmeaSocket, which is why only four
    // sockets are counted below.
    QCOMPARE(controller.getNmeaLocalSocket(), controller.getNmeaSocket());
    QCOMPARE(controller.getBinaryLocalSocket()->objectName(), QString("binaryLocalSocket"));
    QCOMPARE(controller.getBinarySocketForWindowsLogging()->objectName(),
        QString("binarySocketForWindowsLogging"));
    QCOMPARE(controller.getNetworkAdministrationSocket()->objectName(),
        QString("networkAdministrationSocket"));
    QVERIFY(!controller.getAlertOverUdpSocket());
    // The four children are nmeaSocket, binaryLocalSocket, binarySocketForWindowsLogging and
    // networkAdministrationSocket; no alert socket is created.
    QCOMPARE(controller.findChildren<QUdpSocket *>().size(), 4);
    QCOMPARE(controller.getNetworkAdministrationGroupAddress(), QHostAddress("239.192.0.56"));
    QCOMPARE(controller.getNetworkAdministrationGroupPort(), quint16(60056));
    // Before any group is set the NMEA group is a null address with port 0, while the
    // NMEA-over-UDP controller already holds key 5.
    QVERIFY(controller.getNmeaGroupAddress().isNull());
    QCOMPARE(controller.getNmeaGroupPort(), quint16(0));
    QVERIFY(controller.getNmeaOverUdpController());
    QCOMPARE(controller.getNmeaOverUdpController()->getNmeaGroupKey(), 5);
    QVERIFY(controller.getBinaryTransmissionController());
    // Construction binds nothing; the sockets are only bound when a group is joined.
    QCOMPARE(controller.getNmeaSocket()->state(), QAbstractSocket::UnconnectedState);
}

void TstUdp61162450Controller::nmeaGroupPlan_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    // Each row gives a group number and the address and port that setNmeaGroup derives from it
    // below.
    QTest::newRow("NAVD") << 3 << "239.192.0.4" << 60004;
    QTest::newRow("PROP") << 7 << "239.192.0.8" << 60008;
    QTest::newRow("MISC") << 0 << "239.192.0.1" << 60001;
}

void TstUdp61162450Controller::nmeaGroupPlan()
{
    QFETCH(int, group);
    QFETCH(QString, address);
    QFETCH(int, port);
    EthernetInterfaces interfaces(nullptr, "lo");
    Udp61162450Controller controller(&interfaces);
    // The join order: images, sentences, network administration, logging images.
    QTest::ignoreMessage(
        QtDebugMsg, qPrintable(joinLine("binaryLocalSocket", "239.192.0.24", 60024)));
    // The NMEA socket's join line carries the row's address and port; the other three joins print
    // the same fixed groups whatever the row.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(joinLine("nmeaSocket", address, port)));
    QTest::ignoreMessage(
        QtDebugMsg, qPrintable(joinLine("networkAdministrationSocket", "239.192.0.56", 60056)));
    QTest::ignoreMessage(
        QtDebugMsg, qPrintable(joinLine("binarySocketForWindowsLogging", "239.192.0.23", 60023)));
    controller.setNmeaGroup(QString("239.192.0.%1").arg(group + 1), quint16(60001 + group));
    QCOMPARE(controller.getNmeaGroupAddress(), QHostAddress(address));
    QCOMPARE(controller.getNmeaGroupPort(), quint16(port));
    // The local NMEA group and both local ports follow the NMEA group, since the local socket is
    // nmeaSocket itself.
    QCOMPARE(controller.getLocalNmeaGroupAddress(), QHostAddress(address));
    QCOMPARE(controller.getLocalNmeaSendPort(), quint16(port));
    QCOMPARE(controller.getLocalNmeaReceivePort(), quint16(port));
    // The image and logging groups stay fixed whichever NMEA group is set.
    QCOMPARE(controller.getBinaryGroupAddress(), QHostAddress("239.192.0.24"));
    QCOMPARE(controller.getBinaryGroupPort(), quint16(60024));
    QCOMPARE(controller.getBinaryLoggingGroupAddress(), QHostAddress("239.192.0.23"));
    QCOMPARE(controller.getBinaryLoggingGroupPort(), quint16(60023));
    QCOMPARE(controller.getNmeaSocket()->localPort(), quint16(port));
    // binaryLocalSocket, unconnected after construction, is bound once setNmeaGroup has joined all
    // groups.
    QCOMPARE(controller.getBinaryLocalSocket()->state(), QAbstractSocket::BoundState);
}

void TstUdp61162450Controller::updateNmeaGroupMovesAndSignalsOnce()
{
    EthernetInterfaces interfaces(nullptr, "lo");
    Udp61162450Controller controller(&interfaces);
    controller.setNmeaGroup("239.192.0.4", 60004);
    // The spy is created after the first setNmeaGroup, so it counts only the emissions of
    // updateNmeaGroup.
    QSignalSpy changed(&controller, &Udp61162450Controller::nmeaGroupChanged);
    controller.updateNmeaGroup(5);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controller.getNmeaGroupAddress(), QHostAddress("239.192.0.6"));
    QCOMPARE(controller.getNmeaGroupPort(), quint16(60006));
    QCOMPARE(controller.getLocalNmeaGroupAddress(), QHostAddress("239.192.0.6"));
    QCOMPARE(controller.getLocalNmeaSendPort(), quint16(60006));
    QCOMPARE(controller.getNmeaSocket()->localPort(), quint16(60006));
    QCOMPARE(controller.getBinaryGroupAddress(), QHostAddress("239.192.0.24"));
    // The NMEA-over-UDP controller's key is updated along with the group: 6 after
    // updateNmeaGroup(5).
    QCOMPARE(controller.getNmeaOverUdpController()->getNmeaGroupKey(), 6);

    controller.updateNmeaGroup(5);
    QCOMPARE(changed.count(), 1);
    controller.updateNmeaGroup(2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(controller.getNmeaGroupAddress(), QHostAddress("239.192.0.3"));
    QCOMPARE(controller.getNmeaGroupPort(), quint16(60003));
}

void TstUdp61162450Controller::alertGroupUntouchedOnDisplay()
{
    EthernetInterfaces interfaces(nullptr, "lo");
    Udp61162450Controller controller(&interfaces);
    controller.setNmeaGroup("239.192.0.4", 60004);
    // On this build setAlertGroup leaves the alert group unset: a null address and port 0.
    controller.setAlertGroup("239.192.0.18", 60018);
    QVERIFY(controller.getAlertGroupAddress().isNull());
    QCOMPARE(controller.getAlertGroupPort(), quint16(0));
}

void TstUdp61162450Controller::unknownInterfaceFallsBackToIndex3()
{
    // No interface has index 3 in the test namespace: the sockets join on
    // the invalid interface, whose name is empty.
    EthernetInterfaces interfaces(nullptr, "eth9");
    // "eth9" does not exist in the test namespace, so the controller has no named interface to
    // join on.
    Udp61162450Controller controller(&interfaces);
    QTest::ignoreMessage(
        QtDebugMsg, QRegularExpression("^Socket:  \"nmeaSocket\" .* Interface:  \"\"  ---- "));
    // The join is logged with an empty interface name; the regular expression matches only the
    // socket name and that empty interface.
    controller.joinMulticastGroup(controller.getNmeaSocket(), QHostAddress("239.192.0.4"), 60004);
    // The socket is bound to the group port all the same.
    QCOMPARE(controller.getNmeaSocket()->state(), QAbstractSocket::BoundState);
    QCOMPARE(controller.getNmeaSocket()->localPort(), quint16(60004));
}

VGR_TEST_MAIN(TstUdp61162450Controller)
#include "tst_udp61162450controller.moc"
