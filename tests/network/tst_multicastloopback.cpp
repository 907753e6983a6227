// test-needs: netns
#include "vgrtestmain.h"

#include <QNetworkInterface>
#include <QUdpSocket>

// Proves the test namespace: two sockets exchange a multicast datagram over
// the loopback interface, the only interface there is.
class TstMulticastLoopback : public QObject
{
    Q_OBJECT

private slots:
    void onlyLoopback();
    void exchangeDatagram();
};

void TstMulticastLoopback::onlyLoopback()
{
    // The namespace must hold exactly one interface, lo, and it must be up, because the exchange
    // below relies on it.
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    QCOMPARE(interfaces.size(), 1);
    QCOMPARE(interfaces.first().name(), QString("lo"));
    QVERIFY(interfaces.first().flags() & QNetworkInterface::IsUp);
}

void TstMulticastLoopback::exchangeDatagram()
{
    const QHostAddress group("239.192.0.4");
    const quint16 port = 60004;
    const QNetworkInterface loopback = QNetworkInterface::interfaceFromName("lo");

    QUdpSocket receiver;
    QVERIFY(receiver.bind(
        QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    QVERIFY(receiver.joinMulticastGroup(group, loopback));

    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
    sender.setMulticastInterface(loopback);
    // Without the loopback option the host would not receive its own multicast.
    sender.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    // The explicit length keeps the embedded NUL and what follows it; the constructor without a
    // length stops at the first NUL.
    const QByteArray datagram("UdPbC\0\\s:SD0001*hh\\$SDDPT,1.0,0.0*5F\r\n", 37);
    QCOMPARE(sender.writeDatagram(datagram, group, port), qint64(datagram.size()));

    // Polls for up to 5 s.
    QTRY_VERIFY_WITH_TIMEOUT(receiver.hasPendingDatagrams(), 5000);
    // Sized from the pending datagram, so readDatagram takes it whole.
    QByteArray received(int(receiver.pendingDatagramSize()), '\0');
    QHostAddress from;
    QCOMPARE(receiver.readDatagram(received.data(), received.size(), &from), qint64(37));
    QCOMPARE(received, datagram);
    QVERIFY(from.isLoopback());
}

VGR_TEST_MAIN(TstMulticastLoopback)
#include "tst_multicastloopback.moc"
