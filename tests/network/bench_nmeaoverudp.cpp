#include "network/listofsfisonnetwork.h"
#include "network/nmeainputbuffer.h"
#include "network/nmeaoverudpcontroller.h"

#include "datagramfixture.h"
#include "settingsstandin.h"
#include "vgrtestmain.h"

using namespace datagramfixture;

// Cost per datagram of the sentence transport: packing a 3-sentence settings
// group (one datagram), reassembling a 3-sentence group that arrives as
// three datagrams (divide the figure by three), and steady traffic of
// single-sentence datagrams without "g:" from 20 sources, after many plain
// datagrams were delivered (the window keeps none of them) or while the
// reassembly window holds many incomplete groups; each row names the groups
// held (100 datagrams per iteration: divide the figure by 100).
class BenchNmeaOverUdp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void packRuntimeGroup();
    void packSettingsGroup();
    void reassembleGroupOfThree();
    void steadyPlainTraffic_data();
    void steadyPlainTraffic();

private:
    // A heading sentence from source number source (SFI "HE" and four
    // digits) with the line number line, without "g:".
    static QByteArray plainDatagram(int source, int line)
    {
        return datagram(QString("s:HE%1,n:%2").arg(source, 4, 10, QChar('0')).arg(line),
            sentence(QString("HEHDT,%1.%2,T").arg(line % 360).arg(source % 10)));
    }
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

void BenchNmeaOverUdp::steadyPlainTraffic_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<bool>("incomplete");
    QTest::addColumn<int>("heldGroups");
    // A delivered plain datagram is not kept: the window stays empty.
    QTest::newRow("0 groups held, after 1000 plain delivered") << 1000 << false << 0;
    QTest::newRow("0 groups held, after 20000 plain delivered") << 20000 << false << 0;
    QTest::newRow("0 groups held, after 100000 plain delivered") << 100000 << false << 0;
    // Groups whose second datagram never comes, as on a lossy network.
    QTest::newRow("100000 incomplete groups held") << 100000 << true << 100000;
}

// The window is filled without a tick, from as many sources as it takes to
// fill it with line numbers that do not repeat (at most 999 each); then 20
// of them go on sending. No tick passes, so nothing ages out.
void BenchNmeaOverUdp::steadyPlainTraffic()
{
    QFETCH(int, filled);
    QFETCH(bool, incomplete);
    QFETCH(int, heldGroups);
    constexpr int sources = 20;
    constexpr int batch = 100;
    NmeaOverUdpController controller(56, 5, 10);
    NmeaInputBuffer *buffer = controller.getInputBuffer();
    int delivered = 0;
    connect(buffer, &NmeaInputBuffer::parse, [&] { ++delivered; });
    // A source has at most 99 open groups of one sentence count.
    const int perSource = incomplete ? 99 : 999;
    const int fillSources = qMax(sources, (filled + perSource - 1) / perSource);
    const int fillLines = (filled + fillSources - 1) / fillSources;
    for (int i = 0; i < filled; ++i) {
        const int source = i % fillSources;
        const int line = i / fillSources + 1;
        const QByteArray fill = incomplete
            ? datagram(
                QString("g:1-2-%1,s:LS%2,n:%3").arg(line).arg(source, 4, 10, QChar('0')).arg(line),
                sentence("HEHDT,1.0,T"))
            : plainDatagram(source, line);
        controller.processReceivedDatagram(fill, false, false);
    }
    const int heldBefore = buffer->getGroupCount();

    // The line counts come round again over the numbers the window holds,
    // so that the window neither grows nor shrinks where it keeps them.
    QVector<QByteArray> stream;
    for (int line = 1; line <= fillLines; ++line) {
        for (int source = 0; source < sources; ++source)
            stream.append(plainDatagram(source, line));
    }
    delivered = 0;
    int sent = 0;
    QBENCHMARK
    {
        for (int i = 0; i < batch; ++i)
            controller.processReceivedDatagram(stream.at(sent++ % stream.size()), false, false);
    }
    qInfo("held groups before %d, after %d; %d of %d datagrams delivered", heldBefore,
        buffer->getGroupCount(), delivered, sent);
    QCOMPARE(heldBefore, heldGroups);
    QCOMPARE(buffer->getGroupCount(), heldGroups);
}

VGR_TEST_MAIN(BenchNmeaOverUdp)
#include "bench_nmeaoverudp.moc"
