#include "vgrtestmain.h"

#include "datagramfixture.h"
#include "settingsstandin.h"

#include "hardware/ethernetinterfaces.h"
#include "network/listofsfisonnetwork.h"
#include "network/socketinterface.h"
#include "network/udp61162450controller.h"
#include "nmea/errorlogger.h"

using namespace datagramfixture;

// The checks of one received sentence datagram, without the socket: ns per
// datagram for a foreign one-line GGA and a full settings datagram of the
// paired junction box.
class BenchSocketInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void datagramChecks_data();
    void datagramChecks();

private:
    SettingsStandIn settings { "SD0109", "SD0108" };
};

void BenchSocketInterface::initTestCase()
{
    ListOfSfisOnNetwork::instance()->followSettings(&settings);
    ListOfSfisOnNetwork::instance()->connectSfi("SD0108");
}

void BenchSocketInterface::datagramChecks_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::newRow("foreign GGA") << datagram("s:GP0001,n:1",
        sentence("GPGGA,120000.00,5230.0000,N,01320.0000,E,1,08,1.0,10.0,M,40.0,M,,"));
    // Lines of 80-character sentences as long as they fit; the last
    // sentence takes up the rest of the 1460 bytes.
    QByteArray full = header();
    QString tag, body;
    for (int n = 1;; ++n) {
        const QString nextTag = QString("g:%1-20-7,s:SD0108,d:SD0109,n:%1,t:pzvqsetup").arg(n);
        const QString nextBody = "PZVQAVG," + QString(70 - 8, 'a');
        if (full.size() + line(tag, sentence(body)).size()
                    + line(nextTag, sentence(nextBody)).size()
                > 1460
            || n > 40)
            break;
        if (!tag.isEmpty())
            full += line(tag, sentence(body));
        tag = nextTag;
        body = nextBody;
    }
    body += QString(1460 - full.size() - line(tag, sentence(body)).size(), 'b');
    full += line(tag, sentence(body));
    QCOMPARE(full.size(), 1460);
    QTest::newRow("full PZVQAVG") << full;
}

void BenchSocketInterface::datagramChecks()
{
    QFETCH(QByteArray, datagram);
    QVERIFY(datagram.size() <= 1460);
    EthernetInterfaces interfaces(nullptr, "lo");
    Udp61162450Controller controller(&interfaces);
    socketInterface sockets(&controller);
    int emitted = 0;
    connect(&sockets, &socketInterface::recievedMessage, this, [&] { ++emitted; });
    QBENCHMARK
    {
        sockets.processDatagram(datagram, false);
    }
    QVERIFY(emitted > 0);
    QCOMPARE(ErrorLogger::instance()->errorTotal(), 0);
}

VGR_TEST_MAIN(BenchSocketInterface)
#include "bench_socketinterface.moc"
