// test-needs: netns
#include "vgrtestmain.h"

#include "hardware/ethernetinterfaces.h"
#include "hardware/ethinterfacedata.h"

#include <QNetworkInterface>

// The test namespace has the loopback interface only, so index 3 is absent.
class TstEthernetInterfaces : public QObject
{
    Q_OBJECT

private slots:
    void choosesInterfaceByName_data();
    void choosesInterfaceByName();
    void settersKeepNothing();
    void templates();
};

void TstEthernetInterfaces::choosesInterfaceByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("chosen");
    // Only the name "lo" matches the loopback interface, so only this row gives a valid interface.
    QTest::newRow("exact name") << "lo" << true << "lo";
    // The lookup is case sensitive: "LO" matches no interface, and the fallback index 3 finds none
    // either.
    QTest::newRow("other case") << "LO" << false << "";
    QTest::newRow("unknown falls back to index 3") << "eth7" << false << "";
}

void TstEthernetInterfaces::choosesInterfaceByName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QFETCH(QString, chosen);
    EthernetInterfaces interfaces(nullptr, name);
    QVERIFY(interfaces.init());
    EthInterfaceData *data = interfaces.getNetworkInterfaceData();
    // Both getters hand out the same data object.
    QCOMPARE(interfaces.getLocalInterfaceData(), data);
    // The data keeps the asked name even when no interface was found for it.
    QCOMPARE(data->name(), name);
    QCOMPARE(data->isValid(), valid);
    QCOMPARE(data->networkInterface()->isValid(), valid);
    // An unmatched name leaves an invalid interface whose name is empty.
    QCOMPARE(data->networkInterface()->name(), chosen);
}

void TstEthernetInterfaces::settersKeepNothing()
{
    EthernetInterfaces interfaces(nullptr, "lo");
    EthInterfaceData *data = interfaces.getNetworkInterfaceData();
    // The spy counts changedIP signals during the setter calls below.
    QSignalSpy changed(data, &EthInterfaceData::changedIP);
    data->setIP("172.16.1.50");
    data->setNetmask("255.255.0.0");
    data->setGateway("172.16.1.1");
    data->setMAC("00:11:22:33:44:55");
    // After the setters and restart every field is still empty and no changedIP was emitted.
    data->restart();
    QVERIFY(data->ip().isEmpty());
    QVERIFY(data->netmask().isEmpty());
    QVERIFY(data->gateway().isEmpty());
    QVERIFY(data->mac().isEmpty());
    QCOMPARE(changed.count(), 0);
}

void TstEthernetInterfaces::templates()
{
    EthernetInterfaces interfaces(nullptr, "lo");
    const QString loopback = "auto lo\niface lo inet loopback\n\n\nauto lo:1\niface lo:1 inet "
                             "static\naddress 127.0.0.2\nnetmask 255.0.0.0\ngateway "
                             "127.0.0.0\n\n\nauto lo:2\niface lo:2 inet static\naddress "
                             "127.0.0.3\nnetmask 255.0.0.0\ngateway 127.0.0.0\n";
    // Ethernet part: static eth0 and eth1; eth1 has no gateway and the text ends without a
    // newline.
    const QString ethernet = "\n\nauto eth0\niface eth0 inet static\naddress "
                             "172.16.1.109\nnetmask 255.255.255.0\ngateway 172.16.1.1\n\n\nauto "
                             "eth1\niface eth1 inet static\naddress 172.16.0.109\nnetmask "
                             "255.255.255.0";
    // The interfaces file path is the fixed system path even on the test machine.
    QCOMPARE(interfaces.interfacesFilePath(), QString("/etc/network/interfaces"));
    QCOMPARE(interfaces.getLoopbackTemplate(), loopback);
    // Pinning the length catches a change of whitespace that would be hard to spot in the string
    // diff.
    QCOMPARE(interfaces.getLoopbackTemplate().size(), 209);
    // The full template is the loopback part followed by the ethernet part, so 383 minus 209
    // leaves 174 characters for the ethernet part.
    QCOMPARE(interfaces.getFullTemplate(), loopback + ethernet);
    QCOMPARE(interfaces.getFullTemplate().size(), 383);
}

VGR_TEST_MAIN(TstEthernetInterfaces)
#include "tst_ethernetinterfaces.moc"
