#include "network/listofsfisonnetwork.h"
#include "network/nmeainputbuffer.h"
#include "network/nmeaoverudpcontroller.h"

#include "datagramfixture.h"
#include "settingsstandin.h"
#include "vgrtestmain.h"

using namespace datagramfixture;

// Cost per datagram of the sentence transport: packing a 3-sentence settings
// group (one datagram) and reassembling a 3-sentence group that arrives as
// three datagrams (divide the figure by three).
class BenchNmeaOverUdp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void packRuntimeGroup();
    void packSettingsGroup();
    void reassembleGroupOfThree();

private:
    static QStringList threeSentences()
    {
        // Proprietary sentences of full length (82 characters).
        const QString body = "PZVQAVG,Type_Setup,DisplaySetup,Group=3,Name=" + QString(28, 'x');
        return { sentence(body), sentence(body), sentence(body) };
    }
};

void BenchNmeaOverUdp::initTestCase()
{
    static SettingsStandIn settings("SD0109", "SD0108");
    ListOfSfisOnNetwork::instance()->followSettings(&settings);
    ListOfSfisOnNetwork::instance()->connectSfi("SD0108");
}

void BenchNmeaOverUdp::packRuntimeGroup()
{
    NmeaOverUdpController controller(56, 5, 10);
    const QStringList group = threeSentences();
    int datagrams = 0;
    connect(&controller, &NmeaOverUdpController::sendDatagrams,
        [&](const QByteArrayList &list) { datagrams += list.size(); });
    QBENCHMARK
    {
        controller.packUdp(group, SerializedData, false, "pzvqruntime", { "SD0108" });
    }
    QVERIFY(datagrams > 0);
}

// Settings groups are also kept for resending (at most 99 are held).
void BenchNmeaOverUdp::packSettingsGroup()
{
    NmeaOverUdpController controller(56, 5, 10);
    const QStringList group = threeSentences();
    QBENCHMARK
    {
        controller.packUdp(group, SerializedData, false, "pzvqsetup", { "SD0108" });
    }
}

// One group per tick keeps a steady window of delivered groups held for
// duplicate suppression, as a unit receiving a record each second would.
void BenchNmeaOverUdp::reassembleGroupOfThree()
{
    QVector<QByteArrayList> groups;
    int line = 0;
    for (int id = 1; id <= 99 * 3; ++id) {
        QByteArrayList datagrams;
        for (int number = 3; number >= 1; --number) {
            line = line % 999 + 1;
            datagrams.append(datagram(QString("g:%1-3-%2,s:AB0001,d:SD0109,n:%3,t:pzvqruntime")
                                          .arg(number)
                                          .arg((id - 1) % 99 + 1)
                                          .arg(line),
                sentence("PZVQAVG,Type_Runtime,Depth=12.5,Name=" + QString(40, 'y'))));
        }
        groups.append(datagrams);
    }
    NmeaOverUdpController controller(56, 5, 10);
    NmeaInputBuffer *buffer = controller.getInputBuffer();
    int delivered = 0;
    connect(buffer, &NmeaInputBuffer::parse, [&] { ++delivered; });
    int next = 0;
    QBENCHMARK
    {
        for (const QByteArray &datagram : groups.at(next))
            controller.processReceivedDatagram(datagram, true, false);
        QMetaObject::invokeMethod(buffer, "groupTimedOut");
        next = (next + 1) % groups.size();
    }
    QVERIFY(delivered > 0);
}

VGR_TEST_MAIN(BenchNmeaOverUdp)
#include "bench_nmeaoverudp.moc"
