/*
 * Drives the echo-line intake through the Intake helper and checks what it emits and stores. It
 * covers the exposed signals and slots, the seven range stores per channel and how lines are
 * thinned across them, and when a line is reported for history. It also covers how raw and
 * filtered lines reach the logger and scopes, how lines are repeated to keep one line per second
 * at low speeds, and how silent channels get blank lines. Malformed input and the 16-to-8-bit
 * conversion are checked as well. init resets speed and raw logging before each test, so counts
 * start clean and raw logging is on.
 */
#include "echogram/multiplees_transducersbuffer.h"

#include "../network/binarydatagramfixture.h"
#include "core/clockservices.h"
#include "echolinefixture.h"
#include "network/binaryinputbuffer.h"
#include "network/listofsfisonnetwork.h"
#include "vgrtestmain.h"

using namespace echoline;

// The echo data intake of a two-channel display unit on the desktop: how
// lines are routed, thinned per range, counted, repeated and blanked.
class TstMultipleEsTransducersBuffer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void metaObjectMembers();
    void storesOfEachChannel();
    void rangeTable_data();
    void rangeTable();
    void everyTenthLineAsksForHistory();
    void rawAndFilteredLines_data();
    void rawAndFilteredLines();
    void oneLinePerSecond_data();
    void oneLinePerSecond();
    void noBurstAfterFastSimulation();
    void silentChannelReceivesBlankLines();
    void blankLineCarriesDisplayTime();
    void badInput_data();
    void badInput();
    void convertSamples16To8_data();
    void convertSamples16To8();
    void reduceLineTo500Samples_data();
    void reduceLineTo500Samples();
    void imageFromDatagramsIsStored();
};

void TstMultipleEsTransducersBuffer::init()
{
    // At speed 2.0 no line is stored more than once (see oneLinePerSecond), so counts in the other
    // tests equal the lines fed.
    setSimulationSpeed(2.0);
    // Both settings at 0 is the case where raw lines reach the logger on the desktop, as the "raw,
    // logging on" row shows.
    setRawLogging(0, 0);
}

void TstMultipleEsTransducersBuffer::metaObjectMembers()
{
    // The class's own methods in declaration order from methodOffset(), so inherited QObject
    // members are left out and any added, removed or reordered signal or slot fails here.
    const QStringList expected { "sigES_NewData(int,int)",
        "sendDataToLogger(QByteArray,QString,int)", "sendRawDataToScope(QByteArray,QString,int)",
        "sendFilteredDataToScope(QByteArray,QString,int)", "logHistoryData(QString,int)",
        "addData(QByteArray,QString,int)", "increaseTimeFromRefresh()",
        "simDataReceived(QByteArray,QString,int)" };
    const QMetaObject &meta = MultipleES_TransducersBuffer::staticMetaObject;
    QStringList members;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        members << QString::fromLatin1(meta.method(i).methodSignature());
    QCOMPARE(members, expected);
    // Index 6 from the offset is increaseTimeFromRefresh(), which must stay a private slot.
    QCOMPARE(meta.method(meta.methodOffset() + 6).access(), QMetaMethod::Private);

    MultipleES_TransducersBuffer buffer;
    // Checked after a buffer is constructed, so registration done in the constructor also passes.
    for (const char *name : { "HistorySerializableClass", "HistorySerializableClass*",
             "QList<HistorySerializableClass*>", "QList<HistorySerializableClass*>*" })
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    // findChild returns the first QTimer child; the buffer must own a running, repeating 1200 ms
    // timer from construction on.
    auto *timer = buffer.findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1200);
    QVERIFY(!timer->isSingleShot());
}

void TstMultipleEsTransducersBuffer::storesOfEachChannel()
{
    // Seven named ranges on each of channels 0 and 1, each a store of 600 lines of 500 samples.
    MultipleES_TransducersBuffer buffer;
    QSet<EchosounderDataBuffer *> stores;
    for (int channel : { 0, 1 }) {
        for (const char *name :
            { "5 min", "10 min", "15 min", "30 min", "1 hr", "12 hr", "24 hr" }) {
            EchosounderDataBuffer *store = buffer.dataBuffer(channel, name);
            QVERIFY2(store, name);
            QCOMPARE(store->capacity(), 600);
            QCOMPARE(store->lineLength(), 500);
            stores.insert(store);
        }
    }
    // 14 distinct pointers: no two ranges or channels share a store.
    QCOMPARE(stores.size(), 14);
    // Lookup is by exact name, case included, and channels outside 0..1 give null rather than a
    // store.
    QVERIFY(!buffer.dataBuffer(0, "2 min"));
    QVERIFY(!buffer.dataBuffer(0, "5 Min"));
    QVERIFY(!buffer.dataBuffer(2, "5 min"));
    QVERIFY(!buffer.dataBuffer(-1, "5 min"));
}

void TstMultipleEsTransducersBuffer::rangeTable_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("minutes");
    // Lines taken by "5 min" .. "24 hr" after that many lines.
    QTest::addColumn<QVector<int>>("stored");
    QTest::newRow("1st") << 1 << 15 << QVector<int> { 1, 1, 1, 0, 0, 0, 0 };
    QTest::newRow("2nd") << 2 << 10 << QVector<int> { 2, 2, 1, 0, 0, 0, 0 };
    QTest::newRow("3rd") << 3 << 30 << QVector<int> { 3, 3, 2, 1, 0, 0, 0 };
    QTest::newRow("4th") << 4 << 15 << QVector<int> { 4, 4, 3, 1, 0, 0, 0 };
    QTest::newRow("5th") << 5 << 10 << QVector<int> { 5, 5, 3, 1, 0, 0, 0 };
    QTest::newRow("6th") << 6 << 60 << QVector<int> { 6, 6, 4, 2, 1, 0, 0 };
    QTest::newRow("72nd") << 72 << 720 << QVector<int> { 72, 72, 48, 24, 12, 1, 0 };
    QTest::newRow("144th") << 144 << 1440 << QVector<int> { 144, 144, 96, 48, 24, 2, 1 };
    QTest::newRow("145th starts again") << 145 << 15 << QVector<int> { 145, 145, 97, 48, 24, 2, 1 };
    QTest::newRow("288th") << 288 << 1440 << QVector<int> { 288, 288, 192, 96, 48, 4, 2 };
}

void TstMultipleEsTransducersBuffer::rangeTable()
{
    QFETCH(int, lines);
    QFETCH(int, minutes);
    QFETCH(QVector<int>, stored);
    // All lines go to channel 1 only, so channel 0's stores must stay empty.
    Intake intake;
    for (int i = 0; i < lines; ++i)
        intake.echo(1);
    QCOMPARE(intake.newData.size(), lines);
    // sigES_NewData's arguments are the channel and the minutes of the longest range that took the
    // line.
    QCOMPARE(intake.newData.last(), (QVariantList { 1, minutes }));
    const QStringList &names = MultipleES_TransducersBuffer::rangeNames();
    for (int range = 0; range < names.size(); ++range) {
        QCOMPARE(intake.linesIn(1, names.at(range)), stored.at(range));
        QCOMPARE(intake.linesIn(0, names.at(range)), 0);
    }
    // Each default echo line leaves 12.4 as the newest depth.
    QCOMPARE(intake.store(1)->newestDepth(), 12.4f);
}

void TstMultipleEsTransducersBuffer::everyTenthLineAsksForHistory()
{
    Intake intake;
    for (int i = 1; i <= 25; ++i) {
        intake.echo(0, record(i));
        // Neither raw nor filtered lines count.
        const QString rawTime = QStringLiteral("10-00-%1-000").arg(i, 2, 10, QLatin1Char('0'));
        intake.addData("Raw", record(i, rawTime), 0);
        intake.addData("Fil", record(i), 0);
    }
    for (int i = 1; i <= 9; ++i)
        intake.echo(1, record(100 + i));
    QCOMPARE(intake.history.size(), 2);
    // A history entry carries the echo record text and the channel it came from.
    QCOMPARE(intake.history.at(0), (QVariantList { record(10), 0 }));
    QCOMPARE(intake.history.at(1), (QVariantList { record(20), 0 }));
    // Channel 1's own tenth line reports, with channel 1.
    intake.echo(1, record(110));
    QCOMPARE(intake.history.size(), 3);
    QCOMPARE(intake.history.at(2), (QVariantList { record(110), 1 }));
}

void TstMultipleEsTransducersBuffer::rawAndFilteredLines_data()
{
    // Worked on the desktop: loggingToDisk 0 sends raw lines to the logger and 1 stops them, while
    // rawDataLogging is ignored; the raw scope takes them either way. A raw line whose time equals
    // the previous raw time goes nowhere, whatever its channel. A missing or unreadable time
    // counts as 0 and the previous time starts at 0, so such a first line is dropped but one after
    // a timed line passes. Filtered lines go only to the filtered scope and are never dropped for
    // a repeated time.
    QTest::addColumn<int>("loggingToDisk");
    QTest::addColumn<int>("rawDataLogging");
    QTest::addColumn<QString>("tag");
    // The time fields of the lines in turn, each on the channel after it.
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<int>("logged");
    QTest::addColumn<int>("scoped");
    QTest::addColumn<int>("filtered");

    const QStringList one { "10-00-00-001:0" };
    QTest::newRow("raw, logging on") << 0 << 0 << "Raw" << one << 1 << 1 << 0;
    QTest::newRow("raw, logging off") << 1 << 0 << "Raw" << one << 0 << 1 << 0;
    QTest::newRow("raw, history setting not read on the desktop")
        << 0 << 1 << "Raw" << one << 1 << 1 << 0;
    QTest::newRow("raw, same time again")
        << 0 << 0 << "Raw" << QStringList { "10-00-00-001:0", "10-00-00-001:0" } << 1 << 1 << 0;
    QTest::newRow("raw, same time on the other channel")
        << 0 << 0 << "Raw" << QStringList { "10-00-00-001:0", "10-00-00-001:1" } << 1 << 1 << 0;
    QTest::newRow("raw, new time")
        << 0 << 0 << "Raw" << QStringList { "10-00-00-001:0", "10-00-00-002:1" } << 2 << 2 << 0;
    QTest::newRow("raw, no time at start counts as 0")
        << 0 << 0 << "Raw" << QStringList { ":0" } << 0 << 0 << 0;
    QTest::newRow("raw, invalid time at start counts as 0")
        << 0 << 0 << "Raw" << QStringList { "25-61-00-000:0" } << 0 << 0 << 0;
    QTest::newRow("raw, no time after a timed line")
        << 0 << 0 << "Raw" << QStringList { "10-00-00-001:0", ":0", ":1" } << 2 << 2 << 0;
    QTest::newRow("filtered") << 0 << 0 << "Fil"
                              << QStringList { "10-00-00-001:0", "10-00-00-001:1" } << 0 << 0 << 2;
}

void TstMultipleEsTransducersBuffer::rawAndFilteredLines()
{
    QFETCH(int, loggingToDisk);
    QFETCH(int, rawDataLogging);
    QFETCH(QString, tag);
    QFETCH(QStringList, times);
    QFETCH(int, logged);
    QFETCH(int, scoped);
    QFETCH(int, filtered);
    setRawLogging(loggingToDisk, rawDataLogging);

    Intake intake;
    QVector<QVariantList> sent;
    for (const QString &entry : times) {
        const QString time = entry.section(':', 0, 0);
        const int channel = entry.section(':', 1).toInt();
        // An empty time field sends a date-only text instead of a full record.
        const QString text = time.isEmpty() ? QStringLiteral("21-03-2019") : record(7.5, time);
        // 700 bytes filled with a value unique to each line, so each emitted argument list can be
        // matched to the line it came from.
        const QByteArray line = samples(char(sent.size() + 1), 700);
        intake.addData(tag, text, channel, line);
        sent.append({ line, text, channel });
    }
    QCOMPARE(intake.logger.size(), logged);
    QCOMPARE(intake.rawScope.size(), scoped);
    QCOMPARE(intake.filteredScope.size(), filtered);
    // What leaves has lost its prefix and keeps bytes and channel.
    for (const QSignalSpy *spy : { &intake.logger, &intake.rawScope, &intake.filteredScope }) {
        for (const QVariantList &arguments : *spy)
            QVERIFY(sent.contains(arguments));
    }
    // Raw and filtered lines never enter the range stores, sigES_NewData or history.
    QCOMPARE(intake.newData.size(), 0);
    QCOMPARE(intake.history.size(), 0);
    QCOMPARE(intake.linesIn(0), 0);
    QCOMPARE(intake.linesIn(1), 0);
}

void TstMultipleEsTransducersBuffer::oneLinePerSecond_data()
{
    QTest::addColumn<double>("speed");
    // Milliseconds before each line after the first.
    QTest::addColumn<QVector<int>>("gaps");
    // Times each line was stored.
    QTest::addColumn<QVector<int>>("stored");

    QTest::newRow("2.5 s apart at 1.0")
        << 1.0 << QVector<int> { 2500, 2500 } << QVector<int> { 1, 2, 2 };
    QTest::newRow("2.5 s apart at exactly 1.1")
        << 1.1 << QVector<int> { 2500, 2500 } << QVector<int> { 1, 2, 2 };
    QTest::newRow("2.5 s apart at 2.0")
        << 2.0 << QVector<int> { 2500, 2500 } << QVector<int> { 1, 1, 1 };
    QTest::newRow("2.5 s apart at 1.2") << 1.2 << QVector<int> { 2500 } << QVector<int> { 1, 1 };
    QTest::newRow("a gap of 4.5 s")
        << 1.0 << QVector<int> { 4500, 1000 } << QVector<int> { 1, 4, 1 };
    QTest::newRow("once a second")
        << 1.0 << QVector<int> { 1000, 1000, 1000 } << QVector<int> { 1, 1, 1, 1 };
    QTest::newRow("a surplus is used up first")
        << 1.0 << QVector<int> { 500, 500, 2500 } << QVector<int> { 1, 1, 1, 1 };
    // Hours of fast pinging leave a debt of at most one second.
    QVector<int> fast(2000, 10);
    // Expected: 2001 lines stored once each, then 1 and 2, as the capped debt absorbs most of the
    // first 2.5 s gap.
    QVector<int> fastThenSlow = fast + QVector<int> { 2500, 2500 };
    QTest::newRow("slow after fast pinging")
        << 1.0 << fastThenSlow << QVector<int>(2001, 1) + QVector<int> { 1, 2 };
}

void TstMultipleEsTransducersBuffer::oneLinePerSecond()
{
    QFETCH(double, speed);
    QFETCH(QVector<int>, gaps);
    QFETCH(QVector<int>, stored);
    setSimulationSpeed(speed);
    Intake intake;
    QVector<int> counted;
    int total = 0;
    for (int i = 0; i <= gaps.size(); ++i) {
        // Advances the Intake's clock value by the gap before the next line.
        if (i > 0)
            intake.now += gaps.at(i - 1);
        const int before = intake.newData.size();
        intake.echo(1, record(1.0 + i));
        // Lines stored per call, taken from the growth of sigES_NewData emissions, since each
        // stored copy emits once.
        counted.append(intake.newData.size() - before);
        total += counted.last();
    }
    QCOMPARE(counted, stored);
    for (const QVariantList &arguments : intake.newData)
        QCOMPARE(arguments.at(0).toInt(), 1);
    // Repeats are stored and counted for the history like any line.
    QCOMPARE(intake.linesIn(1), total % 600);
    // Worked for the last row: 2001 + 1 + 2 = 2004 stored lines give 2004 % 600 = 204 and 200
    // history entries.
    QCOMPARE(intake.history.size(), total / 10);
    // Repeats carry the last line's data, so the newest depth is the last record's value, 1 plus
    // the gap count.
    QCOMPARE(intake.store(1)->newestDepth(), float(1.0 + gaps.size()));
}

void TstMultipleEsTransducersBuffer::noBurstAfterFastSimulation()
{
    // The second timer runs on through a fast simulation, so going back to
    // real time repeats for the last gap only, not for the whole fast period.
    setSimulationSpeed(1.0);
    Intake intake;
    intake.echo(0);
    setSimulationSpeed(5.0);
    for (int i = 0; i < 100; ++i) {
        intake.now += 200;
        intake.echo(0);
    }
    setSimulationSpeed(1.0);
    intake.now += 2500;
    // Cleared so only the emissions of the last line are counted.
    intake.newData.clear();
    intake.echo(0);
    // Back at 1.0, a 2.5 s gap yields only the line and one repeat: 2 emissions, not a burst for
    // the 20 s.
    QCOMPARE(intake.newData.size(), 2);
}

void TstMultipleEsTransducersBuffer::silentChannelReceivesBlankLines()
{
    Intake intake;
    // Both channels have had a line, so each starts its own count of silent ticks.
    intake.echo(0);
    intake.echo(1);
    intake.newData.clear();

    // Ticks 1 and 2 only count; the 3rd adds a blank line to both channels.
    intake.tick();
    intake.tick();
    QCOMPARE(intake.newData.size(), 0);
    intake.tick();
    QCOMPARE(intake.newData.size(), 2);
    // Each blank is its channel's second line, so, as in rangeTable, it reaches the 10 min range.
    QCOMPARE(intake.newData.at(0), (QVariantList { 0, 10 }));
    QCOMPARE(intake.newData.at(1), (QVariantList { 1, 10 }));
    for (int channel : { 0, 1 }) {
        EchosounderDataBuffer *store = intake.store(channel);
        QCOMPARE(intake.linesIn(channel), 2);
        // A blank line has depth -100 and all 500 samples at 255.
        QCOMPARE(store->newestDepth(), -100.0f);
        QCOMPARE(QByteArray(store->newestLine(), 500), QByteArray(500, char(255)));
    }

    // A real line on channel 0 starts its count again; channel 1 goes on
    // receiving a blank line every third tick.
    intake.tick();
    intake.echo(0);
    intake.tick();
    intake.tick();
    // Worked: after tick 4, channel 0's line restarts its count. At tick 6 channel 1 reaches three
    // silent ticks and gets its blank; channel 0 gets its own at tick 7.
    QCOMPARE(intake.linesIn(0), 3);
    QCOMPARE(intake.linesIn(1), 3);
    QCOMPARE(intake.store(0)->newestDepth(), 12.4f);
    intake.tick();
    QCOMPARE(intake.linesIn(0), 4);
    QCOMPARE(intake.store(0)->newestDepth(), -100.0f);
    QCOMPARE(intake.linesIn(1), 3);
}

void TstMultipleEsTransducersBuffer::blankLineCarriesDisplayTime()
{
    // The display time follows a received UTC time, not the system clock.
    const QDateTime received(QDate(2019, 3, 21), QTime(14, 5, 33), Qt::UTC);
    // UTC is received with no valid local offset, and setUtcDateTime must accept the time.
    setUtcTimeReceived(true);
    setUtcToLocalOffsetValid(false);
    QVERIFY(setUtcDateTime(received, true));
    Intake intake;
    // Nine lines, plus the blank from the third tick, make channel 0's tenth line, which is
    // reported for history.
    for (int i = 0; i < 9; ++i)
        intake.echo(0);
    for (int i = 0; i < 3; ++i)
        intake.tick();
    const QDateTime display = currentDisplayDateTime();
    // Cleared before any check can fail and return early, so later tests run on the system clock.
    setUtcTimeReceived(false);

    QCOMPARE(intake.history.size(), 1);
    const QString blank = intake.history.at(0).at(0).toString();
    QCOMPARE(intake.history.at(0).at(1).toInt(), 0);
    const QStringList fields = blank.split(',');
    // After date and time, the blank record has -100 in three fields and 0 in six.
    QCOMPARE(fields.mid(2), QString("-100,-100,-100,0,0,0,0,0,0").split(','));
    // Both read as wall-clock times, whatever the zone of the display time.
    const QDate date = QDate::fromString(fields.at(0), QStringLiteral("dd-MM-yyyy"));
    const QTime time = QTime::fromString(fields.at(1), QStringLiteral("hh-mm-ss-zzz"));
    QVERIFY2(date.isValid() && time.isValid(), qPrintable(blank));
    QCOMPARE(date, QDate(2019, 3, 21));
    // Both are compared as wall-clock fields by reading them as UTC; a difference of up to two
    // seconds passes.
    const QDateTime written(date, time, Qt::UTC);
    QVERIFY2(qAbs(written.secsTo(QDateTime(display.date(), display.time(), Qt::UTC))) <= 2,
        qPrintable(blank));
}

void TstMultipleEsTransducersBuffer::badInput_data()
{
    // Worked: only channels 0 and 1 are accepted, and lines under 500 bytes are dropped. Info cut
    // to 13 characters or fewer still stores the line, with depth -100. A huge extra field or an
    // oversized last field still leaves the depth 12.4 read.
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<float>("depth");

    const QString line = information("Eco", record());
    QTest::newRow("channel -1") << -1 << 500 << line << false << 0.0f;
    QTest::newRow("channel 2") << 2 << 500 << line << false << 0.0f;
    QTest::newRow("channel 7") << 7 << 500 << line << false << 0.0f;
    QTest::newRow("0 bytes") << 1 << 0 << line << false << 0.0f;
    QTest::newRow("499 bytes") << 1 << 499 << line << false << 0.0f;
    QTest::newRow("500 bytes") << 1 << 500 << line << true << 12.4f;
    QTest::newRow("2500 bytes") << 1 << 2500 << line << true << 12.4f;
    QTest::newRow("empty info") << 1 << 500 << QString() << true << -100.0f;
    QTest::newRow("info of 9 characters") << 1 << 500 << line.left(9) << true << -100.0f;
    QTest::newRow("info of 12 characters") << 1 << 500 << line.left(12) << true << -100.0f;
    QTest::newRow("prefix only") << 1 << 500 << line.left(13) << true << -100.0f;
    QTest::newRow("100 kB info") << 1 << 500 << line + ',' + QString(100000, 'x') << true << 12.4f;
    QTest::newRow("100 kB record field")
        << 1 << 500 << line + QString(100000, '7') << true << 12.4f;
}

void TstMultipleEsTransducersBuffer::badInput()
{
    QFETCH(int, channel);
    QFETCH(int, size);
    QFETCH(QString, info);
    QFETCH(bool, stored);
    QFETCH(float, depth);
    Intake intake;
    // A cycling byte pattern, so a shifted or wrongly cut copy does not compare equal.
    QByteArray line(size, '\0');
    for (int i = 0; i < size; ++i)
        line[i] = char(i % 251);
    // Called on the buffer directly, so the info and bytes arrive exactly as built here.
    intake.buffer->addData(line, info, channel);

    QCOMPARE(intake.newData.size(), stored ? 1 : 0);
    // Even rejected input on channel 1 never lands in channel 0.
    QCOMPARE(intake.linesIn(0), 0);
    QCOMPARE(intake.linesIn(1), stored ? 1 : 0);
    if (stored) {
        QCOMPARE(intake.store(1)->newestDepth(), depth);
        // The store holds the first 500 bytes of the line, also for the 2500-byte line.
        QCOMPARE(QByteArray(intake.store(1)->newestLine(), 500), line.left(500));
    }
    // The intake goes on working.
    intake.echo(0);
    QCOMPARE(intake.linesIn(0), 1);
}

void TstMultipleEsTransducersBuffer::convertSamples16To8_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<int>("skip");
    QTest::addColumn<int>("step");
    QTest::addColumn<QByteArray>("out");

    // Little-endian 16-bit words.
    const auto words = [](std::initializer_list<int> values) {
        QByteArray bytes;
        for (int value : values)
            bytes.append(char(value & 0xFF)).append(char(value >> 8));
        return bytes;
    };
    const auto bytes = [](std::initializer_list<int> values) {
        QByteArray result;
        for (int value : values)
            result.append(char(value));
        return result;
    };
    // Worked: 7619 / 30 = 253.97 gives 253, and 256 / 30 = 8.53 gives 8.
    QTest::newRow("one thirtieth, rounded down")
        << words({ 0, 29, 30, 60, 256, 7619 }) << 0 << 1 << bytes({ 0, 0, 1, 2, 8, 253 });
    // 7620 / 30 is exactly 254; every value above it up to 65534 also gives 254.
    QTest::newRow("capped at 254")
        << words({ 7620, 7650, 65534 }) << 0 << 1 << bytes({ 254, 254, 254 });
    // Only 65535 maps to 255.
    QTest::newRow("65535 stays 255") << words({ 65535, 65535 }) << 0 << 1 << bytes({ 255, 255 });
    // A lone trailing byte is read as a low byte.
    QTest::newRow("missing high byte counts as 0") << bytes({ 60 }) << 0 << 1 << bytes({ 2 });
    QTest::newRow("every second value")
        << words({ 60, 90, 120, 150, 180 }) << 0 << 2 << bytes({ 2, 4, 6 });
    // skip drops that many values from the end, so 60, 90 and 120 remain.
    QTest::newRow("skipped samples at the end")
        << words({ 60, 90, 120, 150 }) << 1 << 1 << bytes({ 2, 3, 4 });
    QTest::newRow("all skipped") << words({ 60, 90 }) << 2 << 1 << QByteArray();
    QTest::newRow("empty") << QByteArray() << 0 << 1 << QByteArray();
    QTest::newRow("step 0 converts nothing") << words({ 60 }) << 0 << 0 << QByteArray();
    QTest::newRow("negative step converts nothing") << words({ 60 }) << 0 << -1 << QByteArray();
}

void TstMultipleEsTransducersBuffer::convertSamples16To8()
{
    QFETCH(QByteArray, in);
    QFETCH(int, skip);
    QFETCH(int, step);
    QFETCH(QByteArray, out);
    MultipleES_TransducersBuffer buffer;
    // Starts non-empty to check that the output is replaced, not appended to.
    QByteArray converted("left over");
    buffer.convertSamples16To8(in, converted, skip, step);
    QCOMPARE(converted.toHex(' '), out.toHex(' '));
}

void TstMultipleEsTransducersBuffer::reduceLineTo500Samples_data()
{
    // Only exactly 2500 bytes is reduced; any other size is left as it is.
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("reduced");
    QTest::newRow("2500 bytes") << 2500 << true;
    QTest::newRow("2499 bytes") << 2499 << false;
    QTest::newRow("2501 bytes") << 2501 << false;
    QTest::newRow("500 bytes") << 500 << false;
    QTest::newRow("empty") << 0 << false;
}

void TstMultipleEsTransducersBuffer::reduceLineTo500Samples()
{
    QFETCH(int, size);
    QFETCH(bool, reduced);
    QByteArray line(size, '\0');
    for (int i = 0; i < size; ++i)
        line[i] = char(i % 251);
    const QByteArray original = line;
    MultipleES_TransducersBuffer buffer;
    // ignoreMessage also fails the test if the debug message is not logged, so each size other
    // than 2500 must report it.
    if (!reduced)
        QTest::ignoreMessage(QtDebugMsg, "Wrong buffer size!");
    buffer.reduceLineTo500Samples(line);
    if (!reduced) {
        QCOMPARE(line, original);
        return;
    }
    QCOMPARE(line.size(), 500);
    // Worked: output byte i is input byte 5*i, so byte 499 comes from byte 2495.
    for (int i = 0; i < 500; ++i)
        QCOMPARE(line.at(i), original.at(5 * i));
}

void TstMultipleEsTransducersBuffer::imageFromDatagramsIsStored()
{
    ListOfSfisOnNetwork::instance()->connectSfi("SD0108");
    Intake intake;
    BinaryInputBuffer input;
    // Datagrams reach the buffer only through useBinaryMessage, the path live network input takes.
    connect(&input, &BinaryInputBuffer::useBinaryMessage, intake.buffer.get(),
        &MultipleES_TransducersBuffer::addData);

    binaryfixture::Header header;
    // Header channel 2 lands on store index 1, as the checks below show.
    header.channel = 2;
    const QByteArray data = binaryfixture::samples(2000);
    const QString info = information("Eco", record(33.5));
    for (const QByteArray &datagram : binaryfixture::image(header, data, info.toLatin1()))
        input.processDatagram(datagram);

    QCOMPARE(intake.newData.size(), 1);
    // A single line, the first on its channel, reaches up to the 15 min range.
    QCOMPARE(intake.newData.at(0), (QVariantList { 1, 15 }));
    QCOMPARE(intake.linesIn(0), 0);
    QCOMPARE(intake.linesIn(1), 1);
    // Of the 2000 samples, the store keeps the first 500, and the depth comes from the info
    // record.
    QCOMPARE(QByteArray(intake.store(1)->newestLine(), 500), data.left(500));
    QCOMPARE(intake.store(1)->newestDepth(), 33.5f);
}

VGR_TEST_MAIN(TstMultipleEsTransducersBuffer)
#include "tst_multiplees_transducersbuffer.moc"
