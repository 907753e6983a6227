/*
 * Checks how EchosounderDataBuffer stores sample lines in a ring and reads their text records. The
 * tests cover where each new line lands, how depth and range come out of its record, how the run
 * iterator walks the slots in pieces of equal range, what the setters accept, and how a writer
 * thread and a try-lock reader share the buffer. Each test line is filled with one byte value, so
 * a run's memory can be checked byte by byte against the range it reports. newestSlot turns the
 * newest-line pointer back into a slot number.
 */
#include "echogram/echosounderdatabuffer.h"

#include "vgrtestmain.h"

#include <QThread>

#include <atomic>
#include <memory>

namespace {
const int lineSamples = 500;
const int storeLines = 600;
// The range reported for slots never written. As a float this value is 100000000, because float
// cannot hold 99999999, which is why the expected run strings print that number.
const float unwrittenRange = 99999999.0f;

// Builds a 17-field record: date and time, the depth text in field 2, two more numbers, the
// whole-number range in field 5, then eleven zeros. The tests expect depth and range to be read
// from exactly those two positions.
QString record(const QString &depth, int range)
{
    return QStringLiteral("05-03-2019,12-00-00-000,%1,1.0,2.0,%2,0,0,0,0,0,0,0,0,0,0,0")
        .arg(depth)
        .arg(range);
}

// QString::number formats the depth, so 12.35 becomes "12.35" and 7.0 becomes "7".
QString record(double depth, int range = 50)
{
    return record(QString::number(depth), range);
}

// Offers a line whose every byte is sample, sized to the buffer's current line length, so the line
// follows any setLineLength call.
void addLine(EchosounderDataBuffer &store, char sample, QString info)
{
    const QByteArray samples(store.lineLength(), sample);
    store.addLine(samples.constData(), info);
}

// Slot of the newest line, counted from the start of the block: a fresh buffer gives 599, and one
// line later it gives 598.
int newestSlot(const EchosounderDataBuffer &store)
{
    return int(store.newestLine() - store.data()) / store.lineLength();
}

// True when all length bytes equal sample; a length of 0 gives true.
bool isLineOf(const uchar *line, int length, uchar sample)
{
    for (int i = 0; i < length; ++i) {
        if (line[i] != sample)
            return false;
    }
    return true;
}
} // namespace

class TstEchosounderDataBuffer : public QObject
{
    Q_OBJECT

private slots:
    void newStore();
    void slotOrder_data();
    void slotOrder();
    void recordDepth_data();
    void recordDepth();
    void runs_data();
    void runs();
    void lineOfferedDuringIterationIsDropped();
    void settersStayInsideTheBlock();
    void writerAndRendererThreads();
};

// A fresh buffer has every byte at 255, every depth at -1000 and the unwritten range. Its newest
// slot is the last one, 599, so the first line goes into the slot below it.
void TstEchosounderDataBuffer::newStore()
{
    EchosounderDataBuffer store(storeLines, lineSamples);
    QCOMPARE(store.capacity(), storeLines);
    QCOMPARE(store.lineLength(), lineSamples);
    QCOMPARE(newestSlot(store), storeLines - 1);
    QCOMPARE(store.depthList()->size(), storeLines);
    for (float depth : *store.depthList())
        QCOMPARE(depth, -1000.0f);
    QVERIFY(isLineOf(reinterpret_cast<const uchar *>(store.data()), storeLines * lineSamples, 255));
    QCOMPARE(store.newestBufferRange(), unwrittenRange);

    // Every slot, starting at the newest; no run passes from slot 599 to 0.
    uchar *data = nullptr;
    int count = 0;
    float range = 0;
    QCOMPARE(store.nextRunOfEqualRange(&data, &count, &range, 0, 10), 1);
    QCOMPARE(static_cast<const uchar *>(data), reinterpret_cast<const uchar *>(store.lineAt(599)));
    QCOMPARE(count, 1);
    QCOMPARE(range, unwrittenRange);
    // The second run covers slots 0 to 598 in one piece, 599 lines, past limit 10, because
    // maxLines 0 lifts the limit (see runs_data).
    QCOMPARE(store.nextRunOfEqualRange(&data, &count, &range, 0, 10), 0);
    QCOMPARE(static_cast<const uchar *>(data), reinterpret_cast<const uchar *>(store.lineAt(0)));
    QCOMPARE(count, 599);
}

// Lines fill slots downward from 598 and wrap to 599 after slot 0, so the newest slot is 599 minus
// the line count mod 600: 1500 lines give 300, which is slot 299. Once the ring is full, the
// oldest depth is that of line lines - 599, which is 901 for 1500 lines. Before that it is the
// -1000 of an unwritten slot.
void TstEchosounderDataBuffer::slotOrder_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("newest");
    QTest::addColumn<float>("oldestDepth");

    QTest::newRow("first line") << 1 << 598 << -1000.0f;
    QTest::newRow("second line") << 2 << 597 << -1000.0f;
    QTest::newRow("599 lines") << 599 << 0 << -1000.0f;
    QTest::newRow("600th line") << 600 << 599 << 1.0f;
    QTest::newRow("601st line") << 601 << 598 << 2.0f;
    QTest::newRow("1500 lines") << 1500 << 299 << 901.0f;
}

// Line i has the depth i and samples i mod 250.
void TstEchosounderDataBuffer::slotOrder()
{
    QFETCH(int, lines);
    QFETCH(int, newest);
    QFETCH(float, oldestDepth);

    EchosounderDataBuffer store(storeLines, lineSamples);
    for (int i = 1; i <= lines; ++i)
        addLine(store, char(i % 250), record(i));
    QCOMPARE(newestSlot(store), newest);
    // The write index counts lines mod the capacity and mirrors the newest slot: index 0 in a
    // fresh buffer goes with slot 599.
    QCOMPARE(store.writeIndex(), storeLines - 1 - newest);
    QVERIFY(isLineOf(
        reinterpret_cast<const uchar *>(store.newestLine()), lineSamples, uchar(lines % 250)));
    QCOMPARE(store.depthList()->at(newest), float(lines));
    // depthAt counts from the newest line: 0 is the newest, 1 is the oldest line one slot past it,
    // and -1 is the line before the newest.
    QCOMPARE(store.depthAt(0), float(lines));
    QCOMPARE(store.newestDepth(), float(lines));
    QCOMPARE(store.depthAt(1), oldestDepth);
    QCOMPARE(store.depthAt(-1), lines > 1 ? float(lines - 1) : -1000.0f);
    // Indexes wrap mod the capacity, so 599 and -1 name the same slot.
    QCOMPARE(store.depthAt(storeLines - 1), store.depthAt(-1));

    float d2 = 0, d1 = 0, d0 = 0;
    store.lastThreeDepths(&d2, &d1, &d0);
    QCOMPARE(d2, store.depthAt(-2));
    QCOMPARE(d1, store.depthAt(-1));
    QCOMPARE(d0, store.depthAt(0));
}

// Depth is read from field 2 and range from field 5 once every Set_Mark field is taken out. The
// rows expect depth -100 when the depth is empty, non-numeric, infinite, NaN or 100000 digits
// long. They expect the range of the line before (40) when field 5 is missing or not a whole
// number.
void TstEchosounderDataBuffer::recordDepth_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<float>("depth");
    QTest::addColumn<float>("range");

    const QString date = QStringLiteral("05-03-2019,12-00-00-000");
    QTest::newRow("empty depth field") << record(QString(), 60) << -100.0f << 60.0f;
    QTest::newRow("12.35") << record(12.35, 60) << 12.35f << 60.0f;
    QTest::newRow("letters") << record(QStringLiteral("abc"), 60) << -100.0f << 60.0f;
    QTest::newRow("nan") << record(QStringLiteral("nan"), 60) << -100.0f << 60.0f;
    QTest::newRow("infinity") << record(QStringLiteral("-inf"), 60) << -100.0f << 60.0f;
    // 6.5 in field 5 is not a whole number, so the earlier range 40 is kept while depth 3 is still
    // read.
    QTest::newRow("range with a decimal")
        << record(QStringLiteral("3"), 60).replace(",60,", ",6.5,") << 3.0f << 40.0f;
    QTest::newRow("no field") << QString() << -100.0f << 40.0f;
    QTest::newRow("one field") << QStringLiteral("05-03-2019") << -100.0f << 40.0f;
    QTest::newRow("date and time only") << date << -100.0f << 40.0f;
    QTest::newRow("five fields") << date + QStringLiteral(",3.5,1,2") << 3.5f << 40.0f;
    // section keeps fields 0 to 15, sixteen fields, which still hold both depth and range. The
    // next two rows show that fields past the seventeenth are ignored.
    QTest::newRow("sixteen fields") << record(4.5, 60).section(',', 0, 15) << 4.5f << 60.0f;
    QTest::newRow("twenty fields") << record(4.5, 60) + QStringLiteral(",1,2,3") << 4.5f << 60.0f;
    QString many = record(4.5, 60);
    for (int i = 17; i < 1000; ++i)
        many += QStringLiteral(",9");
    QTest::newRow("1000 fields") << many << 4.5f << 60.0f;
    QTest::newRow("100 kB depth") << record(QString(100000, QLatin1Char('7')), 60) << -100.0f
                                  << 60.0f;
    QTest::newRow("mark at the end")
        << record(5.5, 60) + QStringLiteral(",Set_Mark") << 5.5f << 60.0f;
    QTest::newRow("mark twice") << record(5.5, 60) + QStringLiteral(",Set_Mark,Set_Mark") << 5.5f
                                << 60.0f;
    // Removing both marks leaves date, time, 5.5, 1.0, 2.0, 60, so field 5 is the range 60.
    QTest::newRow("mark in the middle") << QStringLiteral(
        "05-03-2019,Set_Mark,12-00-00-000,5.5,1.0,2.0,Set_Mark,60,0,0,0,0,0,0,"
        "0,0,0,0,0") << 5.5f << 60.0f;
    // Only the exact text Set_Mark is removed. Set_mark stays as field 3 and pushes 2.0 into field
    // 5; that is not a whole number, so range 40 is kept.
    QTest::newRow("mark in other case")
        << QStringLiteral("05-03-2019,12-00-00-000,5.5,Set_mark,1.0,2.0,60,0,0,0,0,0,0,0,0,0,0")
        << 5.5f << 40.0f;
}

// One slot only, so every line reuses the record of the line before: depth
// 7.0 and range 40.
void TstEchosounderDataBuffer::recordDepth()
{
    QFETCH(QString, info);
    QFETCH(float, depth);
    QFETCH(float, range);

    EchosounderDataBuffer store(1, lineSamples);
    addLine(store, 1, record(7.0, 40));
    QCOMPARE(store.newestDepth(), 7.0f);
    QCOMPARE(store.newestBufferRange(), 40.0f);

    addLine(store, 2, info);
    QCOMPARE(store.newestDepth(), depth);
    QCOMPARE(store.newestBufferRange(), range);
    // The second line's samples replace the first in the single slot even when its record is
    // unreadable.
    QVERIFY(isLineOf(reinterpret_cast<const uchar *>(store.newestLine()), lineSamples, 2));
}

// Ranges are written oldest first, so three lines land in slots 598, 597 and 596. Each run starts
// at the newest line, moves to higher slots and is reported by its lowest slot; result 1 means
// more runs follow, and 0 marks the last. maxLines caps the lines walked in all, with 0 meaning
// every slot. limit caps a run's length only when maxLines is set, and a limit of 0 or less gives
// single-line runs.
void TstEchosounderDataBuffer::runs_data()
{
    QTest::addColumn<QList<int>>("ranges"); // oldest first
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected"); // slot:count:range:result

    QTest::newRow("50, 50, 100 newest first")
        << QList<int> { 100, 50, 50 } << 3 << 10 << "596:2:50:1 598:1:100:0";
    QTest::newRow("limit -1 gives one-line runs")
        << QList<int> { 100, 50, 50 } << 3 << -1 << "596:1:50:1 597:1:50:1 598:1:100:0";
    QTest::newRow("limit 0 gives one-line runs")
        << QList<int> { 100, 50, 50 } << 3 << 0 << "596:1:50:1 597:1:50:1 598:1:100:0";
    QTest::newRow("limit ends a run")
        << QList<int> { 50, 50, 50 } << 3 << 2 << "596:2:50:1 598:1:50:0";
    // With maxLines 0 the walk covers all 600 slots: 3 written lines, then slot 599 alone, then
    // unwritten slots 0 to 595. Limit 1 is ignored.
    QTest::newRow("limit applies only with maxLines")
        << QList<int> { 50, 50, 50 } << 0 << 1 << "596:3:50:1 599:1:100000000:1 0:596:100000000:0";
    // maxLines 3 with only one written line walks on into unwritten slots 599 and 0 to make up
    // three lines.
    QTest::newRow("maxLines beyond the written lines")
        << QList<int> { 50 } << 3 << 10 << "598:1:50:1 599:1:100000000:1 0:1:100000000:0";
    QList<int> equal;
    for (int i = 0; i < storeLines; ++i)
        equal.append(50);
    // A full ring puts the newest line in slot 599, so the first run stops there even though slot
    // 0 holds the same range.
    QTest::newRow("no run passes from slot 599 to slot 0")
        << equal << 3 << 10 << "599:1:50:1 0:2:50:0";
    QTest::newRow("every slot of a full store") << equal << 0 << 10 << "599:1:50:1 0:599:50:0";
}

// Calls the iterator until it returns 0, at most once per slot. Each run is recorded as
// slot:count:range:result so the whole walk is checked with one string comparison.
void TstEchosounderDataBuffer::runs()
{
    QFETCH(QList<int>, ranges);
    QFETCH(int, maxLines);
    QFETCH(int, limit);
    QFETCH(QString, expected);

    EchosounderDataBuffer store(storeLines, lineSamples);
    for (int range : ranges)
        addLine(store, char(range % 256), record(1.0, range));

    QStringList runs;
    int result = 1;
    for (int call = 0; result == 1 && call < storeLines; ++call) {
        uchar *data = nullptr;
        int count = 0;
        float range = 0;
        result = store.nextRunOfEqualRange(&data, &count, &range, maxLines, limit);
        const int slot = int(reinterpret_cast<const char *>(data) - store.data()) / lineSamples;
        runs.append(
            QStringLiteral("%1:%2:%3:%4").arg(slot).arg(count).arg(qint64(range)).arg(result));
        // A run is one piece of memory, newest line first.
        QCOMPARE(
            static_cast<const uchar *>(data), reinterpret_cast<const uchar *>(store.lineAt(slot)));
        // Unwritten slots keep their 255 bytes rather than the range, so only written runs are
        // checked byte by byte.
        if (range != unwrittenRange)
            QVERIFY(isLineOf(data, count * lineSamples, uchar(int(range) % 256)));
    }
    QCOMPARE(runs.join(QLatin1Char(' ')), expected);
}

// While an iteration is open (the iterator returned 1), an offered line is dropped rather than
// held. resetRunIterator closes the iteration and lets the next line in. That line lands in slot
// 597 because the dropped line took no slot.
void TstEchosounderDataBuffer::lineOfferedDuringIterationIsDropped()
{
    EchosounderDataBuffer store(storeLines, lineSamples);
    addLine(store, 1, record(1.0));
    uchar *data = nullptr;
    int count = 0;
    float range = 0;
    QCOMPARE(store.nextRunOfEqualRange(&data, &count, &range, 0, 10), 1);

    addLine(store, 2, record(2.0));
    QCOMPARE(newestSlot(store), 598);
    QCOMPARE(store.newestDepth(), 1.0f);

    store.resetRunIterator();
    addLine(store, 3, record(3.0));
    QCOMPARE(newestSlot(store), 597);
    QCOMPARE(store.newestDepth(), 3.0f);
    // A fresh iteration starts at the newest line again.
    QCOMPARE(store.nextRunOfEqualRange(&data, &count, &range, 1, 10), 0);
    QCOMPARE(static_cast<const uchar *>(data), reinterpret_cast<const uchar *>(store.lineAt(597)));
}

// The block is allocated once: a capacity or line length beyond it would
// let the next line be written outside it.
void TstEchosounderDataBuffer::settersStayInsideTheBlock()
{
    EchosounderDataBuffer store(storeLines, lineSamples);
    store.setCapacity(storeLines + 1);
    store.setCapacity(0);
    QCOMPARE(store.capacity(), storeLines);
    store.setLineLength(lineSamples + 1);
    store.setLineLength(-1);
    QCOMPARE(store.lineLength(), lineSamples);

    // Smaller values are accepted, and later lines use them.
    store.setCapacity(300);
    store.setLineLength(100);
    // setWriteIndex stores -7 as given, and wrapIndex maps it to -7 + 300 = 293. The line then
    // lands in slot 5 and the index reads 294, so slot = capacity - 1 - index holds as in
    // slotOrder.
    store.setWriteIndex(-7);
    QCOMPARE(store.writeIndex(), -7);
    QCOMPARE(store.wrapIndex(-7), 293);
    addLine(store, 4, record(4.0));
    QCOMPARE(store.writeIndex(), 294);
    QCOMPARE(reinterpret_cast<const uchar *>(store.newestLine()),
        reinterpret_cast<const uchar *>(store.lineAt(5)));
    QCOMPARE(store.depthAt(0), 4.0f);
    // lineAt now steps by the new line length of 100.
    QVERIFY(isLineOf(reinterpret_cast<const uchar *>(store.lineAt(5)), 100, 4));
}

// The intake writes with a blocking lock while a renderer reads with
// try-lock and breaks off for a waiting writer: the reader sees only whole
// lines, each with its own record, and neither side waits for ever.
void TstEchosounderDataBuffer::writerAndRendererThreads()
{
    // 3000 lines wrap the 600-slot ring five times.
    const int lines = 3000;
    EchosounderDataBuffer store(storeLines, lineSamples);
    std::atomic<bool> writing { true };
    std::unique_ptr<QThread> writer(QThread::create([&store, &writing] {
        for (int i = 0; i < lines; ++i) {
            // Lines of one range come in stretches, so runs hold many lines.
            const int range = (i / 10) % 25 + 1;
            addLine(store, char(range), record(1.0, range));
        }
        writing = false;
    }));
    writer->start();

    int passes = 0;
    int breaks = 0;
    int busy = 0;
    bool whole = true;
    // Loops until the writer is done and at least one full pass has finished, so a writer that
    // ends first still leaves one pass to check.
    while (writing || passes == 0) {
        // tryLock(0) returns at once; a busy lock is counted and retried without waiting.
        if (!store.tryLock(0)) {
            ++busy;
            continue;
        }
        int result = 1;
        while (result == 1) {
            uchar *data = nullptr;
            int count = 0;
            float range = 0;
            // maxLines 0 walks every slot, and limit storeLines lets a run be as long as the ring.
            result = store.nextRunOfEqualRange(&data, &count, &range, 0, storeLines);
            // Ranges run from 1 to 25 and the samples are that same byte, so uchar(range) is the
            // expected fill.
            if (range != unwrittenRange)
                whole = whole && isLineOf(data, count * lineSamples, uchar(range));
            // A writer waiting on the lock ends the pass early. The iterator is reset first,
            // because a line offered while it is open would be dropped.
            if (result == 1 && store.isWritePending()) {
                store.resetRunIterator();
                ++breaks;
                break;
            }
        }
        // Only a walk that reached the last run counts as a pass.
        if (result == 0)
            ++passes;
        store.unlock();
    }
    QVERIFY(writer->wait(60000));
    QVERIFY(whole);
    QVERIFY(passes > 0);
    qDebug() << "passes" << passes << "breaks" << breaks << "busy" << busy;

    // No line was dropped: the newest is the last one written.
    QCOMPARE(store.writeIndex(), lines % storeLines);
    // The last line, i = 2999, has range (299 mod 25) + 1 = 25.
    QCOMPARE(store.newestBufferRange(), float(((lines - 1) / 10) % 25 + 1));
}

VGR_TEST_MAIN(TstEchosounderDataBuffer)
#include "tst_echosounderdatabuffer.moc"
