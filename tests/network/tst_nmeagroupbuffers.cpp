/*
 * Exercises NmeaInputBuffer, which collects received UdpDatagramRecord objects into groups keyed
 * by their "g:" value and source SFI and emits parse with one NmeaGroupInfo once a group is
 * complete. It also covers the record parsing of UdpDatagramRecord and the held-group lookups of
 * NmeaOutputBuffer and UdpNmeaGroup. Datagrams are built with the datagramfixture helpers header,
 * line, datagram and sentence, and each check watches the parse signal through a QSignalSpy. Time
 * is driven by invoking the buffer's groupTimedOut slot once per tick, so reassembly windows are
 * counted in calls rather than waited for; only wrappingLineCountLosesNothing lets the buffer's
 * own timer run. init clears the ErrorLogger singleton before every test.
 */
#include "network/nmeainputbuffer.h"
#include "network/nmeaoutputbuffer.h"
#include "network/udpdatagramrecord.h"

#include "datagramfixture.h"
#include "nmea/errorlogger.h"
#include "vgrtestmain.h"

#include <QTimer>

using namespace datagramfixture;

// Reassembly of received sentence groups: every group whole, in sentence
// order and once, whatever the network did to its datagrams.
class TstNmeaGroupBuffers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reassemblesInAnyOrder_data();
    void reassemblesInAnyOrder();
    void ordersLinesAcrossDatagrams();
    void serializedGroupAndClusters();
    void repeatIsAcknowledgedNotDeliveredAgain();
    void sameIdentifierFromTwoSources();
    void nextGroupWithReusedIdentifier();
    void staleGroupGivesWayToNext_data();
    void staleGroupGivesWayToNext();
    void incompleteGroupTimesOut();
    void datagramWithoutSentences();
    void datagramWithoutGroupIsItsOwnGroup();
    void wrappingLineCountLosesNothing();
    void closeCopyIsDropped_data();
    void closeCopyIsDropped();
    void receivedLookupsBySourceAndKey();
    void sentLookupsAndAcknowledgement();
    void recordValidity_data();
    void recordValidity();

private:
    // Calls the private groupTimedOut slot count times through the meta-object system; the buffer
    // lives in this thread, so each call runs at once and the state after tick(buffer, 21) is that
    // of 21 elapsed ticks.
    static void tick(NmeaInputBuffer &buffer, int count)
    {
        for (int i = 0; i < count; ++i)
            QMetaObject::invokeMethod(&buffer, "groupTimedOut");
    }
    // Builds a one-line datagram from tag text and a sentence body, with an empty list of awaited
    // SFIs, as every received record here is made.
    static UdpDatagramRecord record(const QString &tag, const QString &body)
    {
        return UdpDatagramRecord(datagram(tag, sentence(body)), QStringList());
    }
    // Wraps each body with sentence() so that expected lists compare equal to
    // NmeaGroupInfo::sentences(), which holds the full sentence text.
    static QStringList sentences(const QStringList &bodies)
    {
        QStringList result;
        for (const QString &body : bodies)
            result.append(sentence(body));
        return result;
    }
};

void TstNmeaGroupBuffers::init()
{
    // ErrorLogger is a process-wide singleton; without the reset, the counts checked in
    // datagramWithoutSentences and incompleteGroupTimesOut would include errors logged by earlier
    // tests.
    ErrorLogger::instance()->resetAll();
}

void TstNmeaGroupBuffers::reassemblesInAnyOrder_data()
{
    // Each row lists the sentence numbers of one three-sentence group in arrival order; every
    // permutation must give exactly one delivery with sentences 1, 2, 3.
    QTest::addColumn<QVector<int>>("arrival");
    QTest::newRow("in order") << QVector<int> { 1, 2, 3 };
    QTest::newRow("reversed") << QVector<int> { 3, 2, 1 };
    QTest::newRow("last first") << QVector<int> { 3, 1, 2 };
    QTest::newRow("middle last") << QVector<int> { 1, 3, 2 };
}

void TstNmeaGroupBuffers::reassemblesInAnyOrder()
{
    QFETCH(QVector<int>, arrival);
    NmeaInputBuffer buffer;
    QSignalSpy parse(&buffer, &NmeaInputBuffer::parse);
    // For number 2 the tag is g:2-3-5 with line n:42, that is sentence 2 of 3 in group 5; parse
    // must stay silent until the third distinct sentence arrives, whichever one it is.
    for (int number : arrival) {
        QCOMPARE(parse.count(), 0);
        buffer.addDatagram(
            record(QString("g:%1-3-5,s:AB0001,d:SD0109,n:%2").arg(number).arg(40 + number),
                QString("SDTXT,%1").arg(number)));
    }
    QCOMPARE(parse.count(), 1);
    // The first argument of the only parse emission is the reassembled group; its source,
    // destinations, port and type come from the tag blocks, and with no t: tag the type is
    // OrdinaryNmea.
    const NmeaGroupInfo group = parse.at(0).at(0).value<NmeaGroupInfo>();
    QCOMPARE(group.sentences(), sentences({ "SDTXT,1", "SDTXT,2", "SDTXT,3" }));
    QCOMPARE(group.sourceSfi(), QString("AB0001"));
    QCOMPARE(group.destinationSfis(), QStringList { "SD0109" });
    QCOMPARE(group.port(), UDP);
    QCOMPARE(group.messageType(), int(OrdinaryNmea));
}

// A datagram holds several lines; their sentence numbers decide the order.
void TstNmeaGroupBuffers::ordersLinesAcrossDatagrams()
{
    // The datagram holding sentences 3 and 4 is added first; both datagrams are needed before the
    // single delivery, which puts A to D in sentence order.
    NmeaInputBuffer buffer;
    QSignalSpy parse(&buffer, &NmeaInputBuffer::parse);
    const QByteArray second = header() + line("g:3-4-8,s:AB0001,n:13", sentence("C"))
        + line("g:4-4-8,s:AB0001,n:14", sentence("D"));
    const QByteArray first = header() + line("g:1-4-8,s:AB0001,n:11", sentence("A"))
        + line("g:2-4-8,s:AB0001,n:12", sentence("B"));
    buffer.addDatagram(UdpDatagramRecord(second, {}));
    buffer.addDatagram(UdpDatagramRecord(first, {}));
    QCOMPARE(parse.count(), 1);
    QCOMPARE(
        parse.at(0).at(0).value<NmeaGroupInfo>().sentences(), sentences({ "A", "B", "C", "D" }));
}

void TstNmeaGroupBuffers::serializedGroupAndClusters()
{
    NmeaInputBuffer buffer;
    QSignalSpy parse(&buffer, &NmeaInputBuffer::parse);
    // A t:pzvqruntime tag makes the group SerializedData, while the x: and z: values of the
    // untagged group come out as xTag and zTag; each group has one sentence, so each is delivered
    // at once in arrival order.
    buffer.addDatagram(record("g:1-1-6,s:AB0001,n:3,t:pzvqruntime", "PZVQAVG,Type_Runtime"));
    buffer.addDatagram(record("g:1-1-7,s:AB0001,d:SD0109,x:Nav,z:Bridge,n:4", "SDALF,1"));
    QCOMPARE(parse.count(), 2);
    QCOMPARE(parse.at(0).at(0).value<NmeaGroupInfo>().messageType(), int(SerializedData));
    const NmeaGroupInfo alert = parse.at(1).at(0).value<NmeaGroupInfo>();
    QCOMPARE(alert.messageType(), int(OrdinaryNmea));
    QCOMPARE(alert.xTag(), QString("Nav"));
    QCOMPARE(alert.zTag(), QString("Bridge"));
}

// The sender repeats a settings group when our acknowledgement was lost: it
// must be acknowledged again, but a mark applied twice is a second mark.
void TstNmeaGroupBuffers::repeatIsAcknowledgedNotDeliveredAgain()
{
    NmeaInputBuffer buffer;
    QSignalSpy parse(&buffer, &NmeaInputBuffer::parse);
    QSignalSpy ack(&buffer, &NmeaInputBuffer::emitAckSignal);
    // Sentences 1 and 2 of the two-sentence settings group 17; repeating the first before the
    // second still gives one delivery.
    const UdpDatagramRecord first = record("g:1-2-17,s:AB0001,n:41,t:pzvqsetup", "PZVQAVG,M1");
    const UdpDatagramRecord second = record("g:2-2-17,s:AB0001,n:42,t:pzvqsetup", "PZVQAVG,M2");
    buffer.addDatagram(first);
    buffer.addDatagram(first);
    buffer.addDatagram(second);
    QCOMPARE(parse.count(), 1);
    // Twenty ticks after delivery the group is still remembered, so both later repeats are
    // recognised and not delivered again.
    tick(buffer, 20);
    buffer.addDatagram(second);
    buffer.addDatagram(first);
    QCOMPARE(parse.count(), 1);
    // Five datagrams were added and each one was acknowledged, repeats included; the key is the g:
    // value followed by the line number, so the first datagram is acknowledged as 1-2-17-41 both
    // times.
    QCOMPARE(ack.count(), 5);
    QCOMPARE(ack.at(0), (QVariantList { "1-2-17-41", "AB0001" }));
    QCOMPARE(ack.at(4), (QVariantList { "1-2-17-41", "AB0001" }));

    // Past the reassembly window the group is forgotten.
    tick(buffer, 2);
    // 20 + 2 = 22 ticks, the same point at which incompleteGroupTimesOut sees an undelivered group
    // dropped.
    QCOMPARE(buffer.getGroupCount(), 0);
}

void TstNmeaGroupBuffers::sameIdentifierFromTwoSources()
{
    NmeaInputBuffer buffer;
    QSignalSpy parse(&buffer, &NmeaInputBuffer::parse);
    // Both datagrams carry count 2 and identifier 5 but come from different sources, so they open
    // two groups instead of completing one.
    buffer.addDatagram(record("g:1-2-5,s:AB0001,n:1", "A1"));
    buffer.addDatagram(record("g:2-2-5,s:CD0002,n:1", "C2"));
    QCOMPARE(parse.count(), 0);
    QCOMPARE(buffer.getGroupCount(), 2);
    // Sentence 1 from CD0002 completes that source's group; order follows sentence numbers, not
    // line numbers, so C1 on n:2 comes before C2 on n:1.
    buffer.addDatagram(record("g:1-2-5,s:CD0002,n:2", "C1"));
    QCOMPARE(parse.count(), 1);
    QCOMPARE(parse.at(0).at(0).value<NmeaGroupInfo>().sentences(), sentences({ "C1", "C2" }));
    QCOMPARE(parse.at(0).at(0).value<NmeaGroupInfo>().sourceSfi(), QString("CD0002"));
}

// Group identifiers wrap at 99, so a busy sender reuses one within the
// reassembly window; the new group must not join the delivered one.
void TstNmeaGroupBuffers::nextGroupWithReusedIdentifier()
{
    NmeaInputBuffer buffer;
    QSignalSpy parse(&buffer, &NmeaInputBuffer::parse);
    // Each datagram is a complete one-sentence group with identifier 5; the second, on a different
    // line number, must be delivered as a group of its own.
    buffer.addDatagram(record("g:1-1-5,s:AB0001,n:1", "FIRST"));
    buffer.addDatagram(record("g:1-1-5,s:AB0001,n:100", "NEXT"));
    QCOMPARE(parse.count(), 2);
    QCOMPARE(parse.at(1).at(0).value<NmeaGroupInfo>().sentences(), sentences({ "NEXT" }));
}

void TstNmeaGroupBuffers::staleGroupGivesWayToNext_data()
{
    // stale holds one tag and body, next alternates tag and body for several datagrams, and an
    // empty delivered list means nothing may be delivered.
    QTest::addColumn<QStringList>("stale");
    QTest::addColumn<QStringList>("next");
    QTest::addColumn<QStringList>("delivered");
    // Tag text and sentence body, alternating.
    QTest::newRow("first datagram held")
        << QStringList { "g:1-2-5,s:AB0001,n:10", "OLD1" }
        << QStringList { "g:1-2-5,s:AB0001,n:200", "NEW1", "g:2-2-5,s:AB0001,n:201", "NEW2" }
        << QStringList { "NEW1", "NEW2" };
    // The last datagram came first and joined the old group; the group is
    // dropped rather than delivered with a sentence of the old record.
    QTest::newRow("repeated number in the second datagram")
        << QStringList { "g:1-3-5,s:AB0001,n:10", "OLD1" }
        << QStringList { "g:3-3-5,s:AB0001,n:202", "NEW3", "g:1-3-5,s:AB0001,n:200", "NEW1",
               "g:2-3-5,s:AB0001,n:201", "NEW2" }
        << QStringList();
    // AB0001 reusing identifier 5 leaves CD0002's held group alone: AB0001's sentence 1 opens its
    // own group and CD0002's sentence 2 completes the old one.
    QTest::newRow("other source keeps its group")
        << QStringList { "g:1-2-5,s:CD0002,n:10", "OTHER1" }
        << QStringList { "g:1-2-5,s:AB0001,n:200", "NEW1", "g:2-2-5,s:CD0002,n:11", "OTHER2" }
        << QStringList { "OTHER1", "OTHER2" };
}

// The rest of a group was lost and its sender, 99 groups on, uses the same
// identifier and count again within the reassembly window: the old sentences
// must not be mixed into the new record.
void TstNmeaGroupBuffers::staleGroupGivesWayToNext()
{
    QFETCH(QStringList, stale);
    QFETCH(QStringList, next);
    QFETCH(QStringList, delivered);
    NmeaInputBuffer buffer;
    QSignalSpy parse(&buffer, &NmeaInputBuffer::parse);
    // The stale sentence is added and five ticks pass, well inside the 22-tick window seen in
    // incompleteGroupTimesOut, so the old group is still held when next arrives.
    buffer.addDatagram(record(stale.at(0), stale.at(1)));
    tick(buffer, 5);
    for (int i = 0; i < next.size(); i += 2)
        buffer.addDatagram(record(next.at(i), next.at(i + 1)));
    // Either exactly one delivery with the expected sentences, or none at all.
    QCOMPARE(parse.count(), delivered.isEmpty() ? 0 : 1);
    if (!delivered.isEmpty())
        QCOMPARE(parse.at(0).at(0).value<NmeaGroupInfo>().sentences(), sentences(delivered));
}

void TstNmeaGroupBuffers::incompleteGroupTimesOut()
{
    NmeaInputBuffer buffer;
    // The default interval is 1000; it is only read here, and the ticks themselves are invoked
    // directly.
    QCOMPARE(buffer.tickInterval(), 1000);
    QSignalSpy parse(&buffer, &NmeaInputBuffer::parse);
    buffer.addDatagram(record("g:1-2-9,s:AB0001,n:7", "A"));
    // After 21 ticks the incomplete group is still held; the 22nd removes it.
    tick(buffer, 21);
    QCOMPARE(buffer.getGroupCount(), 1);
    tick(buffer, 1);
    QCOMPARE(buffer.getGroupCount(), 0);
    // Sentence 2 after the timeout opens a new incomplete group instead of completing the
    // discarded one, and the timeout itself counts no NMEA error.
    buffer.addDatagram(record("g:2-2-9,s:AB0001,n:8", "B"));
    QCOMPARE(parse.count(), 0);
    QCOMPARE(ErrorLogger::instance()->nmeaErrorTotal(UDP), 0);
}

void TstNmeaGroupBuffers::datagramWithoutSentences()
{
    NmeaInputBuffer buffer;
    QSignalSpy parse(&buffer, &NmeaInputBuffer::parse);
    QSignalSpy logged(&buffer, &NmeaInputBuffer::udpNmeaDatagramError);
    // The only line carries a sentence starting with '!', so the datagram yields no group; it is
    // counted once in the UDP error statistics and reported through udpNmeaDatagramError with the
    // code and text checked below.
    const QByteArray ais = datagram("s:AB0001,n:7", "!AIVDM,1,1,,A,13aG?P,0*00\r\n");
    buffer.addDatagram(UdpDatagramRecord(ais, {}));
    QCOMPARE(parse.count(), 0);
    QCOMPARE(ErrorLogger::instance()->nmeaErrorCount(2, UDP), 1);
    QCOMPARE(ErrorLogger::instance()->nmeaOverUdpErrorCount(76), 1);
    QCOMPARE(logged.count(), 1);
    QCOMPARE(logged.at(0).at(0).toInt(), 76);
    QCOMPARE(logged.at(0).at(1).toString(), QString("UdPbC"));
    // Nothing is left held even after the 22 ticks that would expire a group.
    tick(buffer, 22);
    QCOMPARE(buffer.getGroupCount(), 0);
}

// Other equipment sends several sentences in one datagram without "g:".
void TstNmeaGroupBuffers::datagramWithoutGroupIsItsOwnGroup()
{
    NmeaInputBuffer buffer;
    QSignalSpy parse(&buffer, &NmeaInputBuffer::parse);
    QByteArray eight = header();
    QStringList bodies;
    for (int n = 881; n <= 888; ++n) {
        bodies.append(QString("GPGSV,%1").arg(n));
        eight += line(QString("s:GP0001,n:%1").arg(n), sentence(bodies.last()));
    }
    const UdpDatagramRecord single = record("s:GP0001,n:889", "GPZDA,1");
    buffer.addDatagram(UdpDatagramRecord(eight, {}));
    // The same eight-line datagram again is dropped as a close copy, so the three datagrams give
    // two deliveries: the eight sentences as one group, then GPZDA alone.
    buffer.addDatagram(UdpDatagramRecord(eight, {}));
    buffer.addDatagram(single);
    QCOMPARE(parse.count(), 2);
    QCOMPARE(parse.at(0).at(0).value<NmeaGroupInfo>().sentences(), sentences(bodies));
    QCOMPARE(parse.at(0).at(0).value<NmeaGroupInfo>().sourceSfi(), QString("GP0001"));
    QCOMPARE(parse.at(1).at(0).value<NmeaGroupInfo>().sentences(), sentences({ "GPZDA,1" }));
    // Repeating the single datagram at once is dropped in the same way.
    buffer.addDatagram(single);
    QCOMPARE(parse.count(), 2);
    // A group with "g:" and the same key keeps its rules: it waits for its rest.
    buffer.addDatagram(record("g:1-2-1,s:GP0001,n:890", "GPTXT,1"));
    QCOMPARE(parse.count(), 2);
    // Sentence 2 completes the two-sentence group 1 from GP0001: the third delivery.
    buffer.addDatagram(record("g:2-2-1,s:GP0001,n:891", "GPTXT,2"));
    QCOMPARE(parse.count(), 3);
}

// A sensor sending many single-sentence datagrams without "g:" brings its
// line count round within the reassembly window: every sentence must still
// be handed on, once and in order.
void TstNmeaGroupBuffers::wrappingLineCountLosesNothing()
{
    // Unlike the other tests, the buffer is built with an argument and its internal QTimer, found
    // as a child, is left to run; its timeout signal marks each real tick.
    NmeaInputBuffer buffer(10);
    QTimer *tickTimer = buffer.findChild<QTimer *>();
    QVERIFY(tickTimer);
    QSignalSpy ticked(tickTimer, &QTimer::timeout);
    QStringList delivered;
    connect(&buffer, &NmeaInputBuffer::parse,
        [&](const NmeaGroupInfo &group) { delivered += group.sentences(); });
    QStringList sent;
    int line = 0;
    for (int tick = 0; tick < 30; ++tick) {
        for (int i = 0; i < 100; ++i) {
            // line runs 1, 2, ..., 999, 1, ...: 0 % 999 + 1 = 1 and 999 % 999 + 1 = 1, so the 3000
            // datagrams wrap the line count three times, each number coming back about ten ticks
            // of 100 datagrams after its last use.
            line = line % 999 + 1;
            sent.append(sentence(QString("HEHDT,%1.%2,T").arg(tick).arg(i)));
            buffer.addDatagram(
                UdpDatagramRecord(datagram(QString("s:HE0001,n:%1").arg(line), sent.last()), {}));
        }
        // Waits until the buffer's timer has fired at least once more, so each batch of 100
        // datagrams is followed by a real tick before the next batch.
        const int ticks = ticked.count();
        QTRY_VERIFY(ticked.count() > ticks);
    }
    // Every sentence body is unique, so any drop or duplicate changes the count of 3000 or the
    // order compared with sent.
    QCOMPARE(delivered.size(), 3000);
    QCOMPARE(delivered, sent);
}

void TstNmeaGroupBuffers::closeCopyIsDropped_data()
{
    // steps drives the loop in closeCopyIsDropped; delivered is the expected number of parse
    // emissions.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("delivered");
    // A, B, C...: datagrams of one source, each with the next line number;
    // "A again": A's bytes once more; "tick": the buffer's tick.
    QTest::newRow("twice in a row") << QStringList { "A", "A again" } << 1;
    // With B in between, the repeat of A is delivered again, giving two emissions.
    QTest::newRow("after the next datagram") << QStringList { "A", "B", "A again" } << 2;
    // One tick between the copies still drops the repeat; with two ticks it is delivered.
    QTest::newRow("over one tick") << QStringList { "A", "tick", "A again" } << 1;
    QTest::newRow("two ticks later") << QStringList { "A", "tick", "tick", "A again" } << 2;
    // Ten distinct lines and then A again give 11 deliveries.
    QTest::newRow("line count moved on far")
        << QStringList { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "A again" } << 11;
    QTest::newRow("same line, other sentence") << QStringList { "A", "A other" } << 2;
}

// Nothing resends a plain sentence datagram; the only copy is one that came
// by a second network path right behind it.
void TstNmeaGroupBuffers::closeCopyIsDropped()
{
    QFETCH(QStringList, steps);
    QFETCH(int, delivered);
    NmeaInputBuffer buffer;
    QSignalSpy parse(&buffer, &NmeaInputBuffer::parse);
    for (const QString &step : steps) {
        if (step == "tick") {
            tick(buffer, 1);
            continue;
        }
        const int line = step.at(0).unicode() - 'A' + 1;
        // Only the "A other" step changes the body.
        const QString body = step.endsWith("other") ? "HEHDT,2.0,T" : "HEHDT,1.0,T";
        buffer.addDatagram(record(QString("s:HE0001,n:%1").arg(line), body));
    }
    QCOMPARE(parse.count(), delivered);
    // Every datagram is a one-sentence group without g:, so none is left held, whether it was
    // delivered or dropped.
    QCOMPARE(buffer.getGroupCount(), 0);
}

void TstNmeaGroupBuffers::receivedLookupsBySourceAndKey()
{
    NmeaInputBuffer buffer;
    buffer.addDatagram(record("g:1-2-5,s:AB0001,n:10", "A1"));
    buffer.addDatagram(record("g:1-2-5,s:CD0002,n:10", "C1"));
    buffer.addDatagram(record("g:1-2-6,s:AB0001,n:11", "A2"));
    // A lookup by datagram key alone matches across sources: 1-2-5-10 is held by both identifier-5
    // groups.
    QCOMPARE(buffer.findGroupsHoldingDatagram("1-2-5-10").size(), 2);
    QCOMPARE(buffer.findGroupIndexesHoldingDatagram("1-2-5-10"), QList<int>({ 0, 1 }));
    QCOMPARE(buffer.findGroupIndexesHoldingDatagram("1-2-6-11"), QList<int>({ 2 }));
    QVERIFY(buffer.findGroupIndexesHoldingDatagram("1-2-6-10").isEmpty());
    // 2-2-5-99 finds both groups of count 2 and identifier 5 even though its sentence number and
    // line match neither datagram; 1-2-6-1 finds only the identifier-6 group.
    QCOMPARE(buffer.findGroupsMatchingGroupKey("2-2-5-99").size(), 2);
    QCOMPARE(buffer.findGroupsMatchingGroupKey("1-2-6-1").size(), 1);
    // hasDatagram and findDatagram need both the key and the source SFI; an unknown line or source
    // gives no match.
    QVERIFY(buffer.hasDatagram("1-2-5-10", "CD0002"));
    QVERIFY(!buffer.hasDatagram("1-2-5-11", "CD0002"));
    QVERIFY(!buffer.hasDatagram("1-2-5-10", "EF0003"));
    const UdpDatagramRecord *found = buffer.findDatagram("1-2-5-10", "AB0001");
    QVERIFY(found);
    QCOMPARE(found->sourceSfi(), QString("AB0001"));
    QCOMPARE(buffer.findDatagram("1-2-5-10", "CD0002")->sourceSfi(), QString("CD0002"));

    // Removing CD0002's group shifts the later group down, so 1-2-6-11 moves from index 2 to 1.
    buffer.removeGroupHoldingDatagram("1-2-5-10", "CD0002");
    QCOMPARE(buffer.getGroupCount(), 2);
    QVERIFY(!buffer.hasDatagram("1-2-5-10", "CD0002"));
    QVERIFY(buffer.hasDatagram("1-2-5-10", "AB0001"));
    QCOMPARE(buffer.findGroupIndexesHoldingDatagram("1-2-6-11"), QList<int>({ 1 }));
    // The rest of the removed group now starts a group of its own.
    QSignalSpy parse(&buffer, &NmeaInputBuffer::parse);
    // CD0002's sentence 2 no longer has a group and starts a new incomplete one, while AB0001's
    // sentence 2 completes the group that is still held.
    buffer.addDatagram(record("g:2-2-5,s:CD0002,n:12", "C2"));
    QCOMPARE(parse.count(), 0);
    buffer.addDatagram(record("g:2-2-5,s:AB0001,n:12", "A3"));
    QCOMPARE(parse.count(), 1);
}

void TstNmeaGroupBuffers::sentLookupsAndAcknowledgement()
{
    NmeaOutputBuffer buffer;
    UdpNmeaGroup sent;
    sent.addDatagram(UdpDatagramRecord(
        datagram("g:1-2-7,s:SD0109,d:AB0001,d:CD0002,n:20,t:pzvqsetup", sentence("PZVQAVG,1")),
        { "AB0001", "CD0002" }));
    sent.addDatagram(UdpDatagramRecord(
        datagram("g:2-2-7,s:SD0109,d:AB0001,n:21,t:pzvqsetup", sentence("PZVQAVG,2")),
        { "AB0001" }));
    buffer.addGroup(sent);
    buffer.addGroup(UdpNmeaGroup());

    UdpDatagramRecord *record = nullptr;
    UdpNmeaGroup *group = nullptr;
    QVERIFY(!buffer.findDatagram("1-2-7-21", record, group));
    QVERIFY(buffer.findDatagram("2-2-7-21", record, group));
    QCOMPARE(record->groupKey(), QString("2-2-7-21"));
    QCOMPARE(group->datagrams().size(), 2);

    QVERIFY(!group->acknowledgeDatagram("1-2-7-20", "AB0001"));
    QCOMPARE(group->findDatagram("1-2-7-20")->awaitingSfis(), QStringList { "CD0002" });
    QVERIFY(!group->findDatagram("1-2-7-20")->datagram().contains("d:AB0001"));
    QVERIFY(!group->acknowledgeDatagram("2-2-7-21", "AB0001"));
    QVERIFY(group->acknowledgeDatagram("1-2-7-20", "CD0002"));

    buffer.removeGroup(*group);
    QCOMPARE(buffer.getGroupCount(), 1);
    QVERIFY(!buffer.findDatagram("1-2-7-20", record, group));
}

void TstNmeaGroupBuffers::recordValidity_data()
{
    // key is the expected groupKey, built from the g: value and the n: line; valid and settings
    // are the expected isValid and isSettingsDatagram results.
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("settings");
    const QString s = sentence("PZVQAVG,Type_Setup");
    QTest::newRow("settings") << datagram("g:1-1-3,s:AB0001,n:9,t:pzvqsetup", s) << "1-1-3-9"
                              << true << true;
    // Without g:, 1-1-1 takes its place in the key and the record stays valid.
    QTest::newRow("no group") << datagram("s:AB0001,n:9", s) << "1-1-1-9" << true << false;
    // A two-field g: value gives a three-field key and an invalid record.
    QTest::newRow("short group value")
        << datagram("g:1-2,s:AB0001,n:9", s) << "1-2-9" << false << false;
    // Changing the line after the tag checksum was computed leaves the checksum stale, yet the key
    // is still read from the altered tag.
    QByteArray corrupt = datagram("g:1-1-3,s:AB0001,n:9", s);
    corrupt.replace("n:9", "n:8");
    QTest::newRow("wrong checksum") << corrupt << "1-1-3-8" << false << false;
    // Without n:, no key is formed at all.
    QTest::newRow("no line") << datagram("g:1-1-3,s:AB0001", s) << "" << false << false;
    QTest::newRow("group value not numbers")
        << datagram("g:1-1-x,s:AB0001,n:9", s) << "1-1-x-9" << false << false;
    QTest::newRow("group value too long")
        << datagram("g:1-1-3-4,s:AB0001,n:9", s) << "1-1-3-4-9" << false << false;
}

void TstNmeaGroupBuffers::recordValidity()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, key);
    QFETCH(bool, valid);
    QFETCH(bool, settings);
    // Records are built with no awaited SFIs; every freshly built record has tickCount -1.
    const UdpDatagramRecord record(datagram, {});
    QCOMPARE(record.groupKey(), key);
    QCOMPARE(record.isValid(), valid);
    QCOMPARE(record.isSettingsDatagram(), settings);
    QCOMPARE(record.tickCount(), -1);
}

VGR_TEST_MAIN(TstNmeaGroupBuffers)
#include "tst_nmeagroupbuffers.moc"
