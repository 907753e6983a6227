/*
 * Drives HistoryLogger through its public calls and checks the day of points it keeps in memory,
 * the day hand-over signal, reload from history files and the handling of plot times and clock
 * jumps. The helpers turn spied signal arguments into point lists and count data points, which are
 * the points without a mark. Test points come from the history fixture: dataPoints(n) gives points
 * 10 s apart, so five points end at utc(40), and utc(s) gives a time s seconds after the fixture's
 * base. initTestCase sets the received UTC time the loggers read, and two tests switch a
 * UTC-to-local offset on and back off.
 */
#include "logging/history/historylogger.h"

#include "core/clockservices.h"
#include "historyfixture.h"
#include "vgrtestmain.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace historyfixture;

namespace {

// Reads the point list carried by the first argument of the index-th emission the spy recorded; if
// that argument does not hold a QList<BasicHistoryPoint>, the result is an empty list.
QList<BasicHistoryPoint> handedOver(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<QList<BasicHistoryPoint>>();
}

// Counts only data points, so marks never count towards the 8640 points a day holds in these
// tests.
int dataCount(const QList<BasicHistoryPoint> &points)
{
    return int(std::count_if(points.cbegin(), points.cend(),
        [](const BasicHistoryPoint &point) { return !point.hasMark; }));
}

// Feeds the points one by one in list order, as a live channel would, so each add can trigger
// trimming or a day hand-over.
void addData(HistoryLogger &logger, const QList<BasicHistoryPoint> &points)
{
    for (const BasicHistoryPoint &point : points)
        logger.addHistoryData(point);
}

// Seconds between two times, within a second of what was expected.
bool about(qint64 seconds, qint64 expected)
{
    // Allows one second either way, since the expected value comes from a running clock read a
    // moment after the logger read it.
    return qAbs(seconds - expected) <= 1;
}

} // namespace

// The depth history of one channel: a day of data points in memory, the
// hand-over of each day, and the reload from the published history files.
class TstHistoryLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dayKeepsItsNewestDataPoints();
    void dayHandedOverEveryDayAcrossReload();
    void unrecordedDayHandedOverAsIs();
    void gapToRecordedPart_data();
    void gapToRecordedPart();
    void reload_data();
    void reload();
    void reloadWithoutFilesCompletesAfterFiveSeconds();
    void reloadRecountsDataPoints();
    void plotTimesCloseGapAtRestart();
    void lastPoints();
    void shorterThanDayUntil86400Recorded();
    void dropPointsUpTo_data();
    void dropPointsUpTo();
    void timeJumpShiftsBackToRestart();

private:
    // Test files live in the working directory; "none", "elsewhere" and "missing" name files the
    // tests never write.
    QString path(const QString &name) const { return QDir::current().filePath(name); }
};

void TstHistoryLogger::initTestCase()
{
    // A received UTC time a few days ahead of the system clock; the clock
    // keeps running from there.
    setUtcTimeReceived(true);
    // The test points sit near utc(0), while currentDisplayDateTime() later reads this running
    // clock; the restart and time-jump tests measure plot times and shifts against it.
    setUtcDateTime(utc(3 * 86400), true);
}

void TstHistoryLogger::dayKeepsItsNewestDataPoints()
{
    QuietDebug quiet;
    // Channel 1 with recording on; nothing exists at the file path, so no points come from disk.
    HistoryLogger logger(1, true, path("none"));
    QSignalSpy newData(&logger, &HistoryLogger::newHistoryPointSig);
    QSignalSpy newMarks(&logger, &HistoryLogger::newMarkPointSig);
    const QList<BasicHistoryPoint> points = dataPoints(8641);

    // Mark 1 sits 5 s before the first data point, so trimming the oldest data point takes the
    // mark in front of it as well.
    logger.addMarkData(markPoint(utc(-5), QStringLiteral("Mark 1")));
    addData(logger, points.mid(0, 8640));
    logger.addMarkData(markPoint(utc(86400), QStringLiteral("Mark 2")));
    // 8640 data points plus two marks: marks do not count towards the day's limit.
    QCOMPARE(logger.historyPointCount(), 8642);

    // The 8641st data point pushes out points.at(0) and Mark 1, leaving 8639 older data points,
    // Mark 2 at index 8639 and the new point last: 8641 entries, 8640 of them data.
    logger.addHistoryData(points.at(8640));
    const QList<BasicHistoryPoint> history = logger.historyPoints();
    QCOMPARE(history.size(), 8641);
    QCOMPARE(dataCount(history), 8640);
    QCOMPARE(history.first().time, points.at(1).time);
    QCOMPARE(history.at(8639).markText, QStringLiteral("Mark 2"));
    QCOMPARE(history.last().time, points.last().time);

    // Data and marks go out on separate signals, one emission per data point and one per mark, and
    // no mark ever appears on the data signal.
    QCOMPARE(newData.count(), 8641);
    QCOMPARE(newMarks.count(), 2);
    for (const QList<QVariant> &arguments : newData)
        QVERIFY(!arguments.at(0).value<BasicHistoryPoint>().hasMark);
}

void TstHistoryLogger::dayHandedOverEveryDayAcrossReload()
{
    QuietDebug quiet;
    HistoryLogger logger(1, true, path("none"));
    QSignalSpy day(&logger, &HistoryLogger::dataForLongTermReady);
    const QList<BasicHistoryPoint> points = dataPoints(2 * 8640);

    // 8639 data points and a mark: no hand-over yet, since the day completes only on the 8640th
    // data point.
    addData(logger, points.mid(0, 8639));
    logger.addMarkData(markPoint(utc(86390), QStringLiteral("Mark")));
    QCOMPARE(day.count(), 0);
    logger.addHistoryData(points.at(8639));
    QCOMPARE(day.count(), 1);
    // The handed day holds all 8640 data points and the mark, starting at the very first point.
    QCOMPARE(handedOver(day, 0).size(), 8641);
    QCOMPARE(handedOver(day, 0).first().time, points.first().time);

    addData(logger, points.mid(8640, 100));
    // Hand-over counting runs on across the reload: 100 points before it and 8540 after make the
    // next 8640. The reload finds no files behind "none" and empties the list, so the second day
    // holds only the 8540 points from points.at(8740) on.
    logger.reloadFromFiles();
    addData(logger, points.mid(8740, 8539));
    QCOMPARE(day.count(), 1);
    logger.addHistoryData(points.last());
    QCOMPARE(day.count(), 2);
    const QList<BasicHistoryPoint> second = handedOver(day, 1);
    QCOMPARE(second.size(), 8540);
    QCOMPARE(second.first().time, points.at(8740).time);
}

void TstHistoryLogger::unrecordedDayHandedOverAsIs()
{
    QuietDebug quiet;
    // Channel 2 with recording off: points go only into the day to be handed over, never into the
    // visible history or onto its signals.
    HistoryLogger logger(2, false, path("none"));
    QSignalSpy day(&logger, &HistoryLogger::dataForLongTermReady);
    QSignalSpy newData(&logger, &HistoryLogger::newHistoryPointSig);
    QSignalSpy newMarks(&logger, &HistoryLogger::newMarkPointSig);
    QList<BasicHistoryPoint> points = dataPoints(8640);
    // Gap steps already set on a point must reach the hand-over unchanged.
    points[0].gapSteps = 7;
    points[100].gapSteps = 5;

    addData(logger, points.mid(0, 100));
    logger.addMarkData(markPoint(utc(995), QStringLiteral("Mark")));
    addData(logger, points.mid(100));
    QCOMPARE(day.count(), 1);
    const QList<BasicHistoryPoint> handed = handedOver(day, 0);
    // 8640 data points plus the mark, which lands at index 100 between the first 100 points and
    // points.at(100); that moves points.at(100)'s gap of 5 to index 101.
    QCOMPARE(handed.size(), 8641);
    QCOMPARE(handed.at(0).gapSteps, 7);
    QCOMPARE(handed.at(100).markText, QStringLiteral("Mark"));
    QCOMPARE(handed.at(101).gapSteps, 5);
    QCOMPARE(handed.last().time, points.last().time);
    QCOMPARE(logger.historyPointCount(), 0);
    QCOMPARE(newData.count(), 0);
    QCOMPARE(newMarks.count(), 0);
}

void TstHistoryLogger::gapToRecordedPart_data()
{
    // secondsAfter is where the unrecorded points start, counted from the one recorded point at
    // utc(); gapSteps is what the first of them must carry. The rows show whole 10 s steps cut
    // towards zero: 35 s gives 3, 9 s gives 0, -15 s gives -1 and 3600 s gives 360.
    QTest::addColumn<int>("secondsAfter");
    QTest::addColumn<int>("gapSteps");
    QTest::newRow("35 s") << 35 << 3;
    QTest::newRow("10 s") << 10 << 1;
    QTest::newRow("9 s") << 9 << 0;
    QTest::newRow("clock stepped back 15 s") << -15 << -1;
    QTest::newRow("an hour") << 3600 << 360;
}

void TstHistoryLogger::gapToRecordedPart()
{
    QFETCH(int, secondsAfter);
    QFETCH(int, gapSteps);

    QuietDebug quiet;
    HistoryLogger logger(1, true, path("none"));
    QSignalSpy day(&logger, &HistoryLogger::dataForLongTermReady);
    // One recorded point, then recording off: the day hands over once 8640 points are in, 1
    // recorded plus 8639 unrecorded.
    logger.addHistoryData(dataPoint(utc()));
    logger.setRecordingOn(false);
    addData(logger, dataPoints(8639, secondsAfter));

    QCOMPARE(day.count(), 1);
    const QList<BasicHistoryPoint> handed = handedOver(day, 0);
    QCOMPARE(handed.size(), 8640);
    // Only the first point after the recorded part carries the gap, and the recorded point itself
    // stays in the history (count 1).
    QCOMPARE(handed.at(0).gapSteps, 0);
    QCOMPARE(handed.at(1).gapSteps, gapSteps);
    QCOMPARE(handed.at(2).gapSteps, 0);
    QCOMPARE(logger.historyPointCount(), 1);
}

void TstHistoryLogger::reload_data()
{
    // full and shortFile are the contents of the channel file and its "_short" companion. A null
    // array means that file is not written, while an empty but non-null one writes an empty file.
    // count is the point count expected after reload, and errorLine the debug line the reload must
    // log.
    QTest::addColumn<QByteArray>("full");
    QTest::addColumn<QByteArray>("shortFile");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("errorLine");

    const QByteArray three = fileBytes(dataPoints(3));
    // Two points 1000 s later, so the short file's points come after the full file's three when
    // both are read.
    const QByteArray two = fileBytes(dataPoints(2, 1000));
    // Overwrites two header bytes so the token check fails; the row expects the short file's two
    // points to survive alone.
    const QByteArray otherToken = QByteArray(three).replace(4, 2, QByteArray("\0q", 2));
    QByteArray majorFour = two;
    // The row name calls this major version 4: the short file is refused and the full file's three
    // points remain.
    majorFour[51] = 4;

    QTest::newRow("full file") << three << QByteArray() << 3 << QString();
    QTest::newRow("short file") << QByteArray() << two << 2 << QString();
    QTest::newRow("both, short after full") << three << two << 5 << QString();
    QTest::newRow("full file of another token")
        << otherToken << two << 2 << "History file header error: Wrong Token";
    QTest::newRow("short file of major 4")
        << three << majorFour << 3 << "Short history file header error: Wrong Major Version";
    // QByteArray("") is empty but not null, so the reload meets an existing, empty file and
    // refuses its header.
    QTest::newRow("empty full file")
        << QByteArray("") << QByteArray() << 0 << "History file header error: Wrong Token";
    // A five-point file cut partway through; the row expects only the three points before the cut.
    QTest::newRow("full file cut short")
        << fileBytes(dataPoints(5)).left(94 + 3 * 113 + 20) << QByteArray() << 3 << QString();
    // Four header bytes set to all ones, the value the row name gives; the reload still yields the
    // three points actually present.
    QTest::newRow("count of 4294967295") << QByteArray(three).replace(90, 4, QByteArray(4, '\xff'))
                                         << QByteArray() << 3 << QString();
}

void TstHistoryLogger::reload()
{
    QFETCH(QByteArray, full);
    QFETCH(QByteArray, shortFile);
    QFETCH(int, count);
    QFETCH(QString, errorLine);

    const QString file = path("VGR_History_Ch1");
    // Clears files left by earlier rows, since a row with a null array needs that file to be
    // absent.
    QFile::remove(file);
    QFile::remove(file + "_short");
    if (!full.isNull())
        QVERIFY(writeFile(file, full));
    if (!shortFile.isNull())
        QVERIFY(writeFile(file + "_short", shortFile));

    // Starts on another path so the four points added below come from the channel and not from a
    // file; they lie 100 s before utc() and must all be gone after the reload.
    HistoryLogger logger(1, true, path("elsewhere"));
    QSignalSpy complete(&logger, &HistoryLogger::completeHistoryChanged);
    {
        QuietDebug quiet;
        addData(logger, dataPoints(4, -100));
    }
    logger.setFilePath(file);
    // QTest::ignoreMessage also makes the line required: the test fails if the reload never logs
    // it.
    if (!errorLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(errorLine));
    logger.reloadFromFiles();

    QCOMPARE(logger.historyPointCount(), count);
    const QList<BasicHistoryPoint> points = logger.historyPoints();
    // Reloaded points come out strictly in time order, and the first is no older than utc(), which
    // proves the four earlier points were dropped; plot times are filled in.
    for (int index = 1; index < points.size(); ++index)
        QVERIFY(points.at(index - 1).time < points.at(index).time);
    if (count > 0) {
        QVERIFY(points.first().time >= utc());
        QVERIFY(points.first().plotTime.isValid());
    }

    // The reload arms a 5 s single-shot timer, and completeHistoryChanged fires only when it
    // expires.
    QTimer *timer = logger.completeHistoryTimer();
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 5000);
    QCOMPARE(complete.count(), 0);
    timer->start(1); // stands for the 5 s
    QVERIFY(complete.wait());
    QCOMPARE(complete.count(), 1);
}

void TstHistoryLogger::reloadWithoutFilesCompletesAfterFiveSeconds()
{
    // Both recorded and unrecorded points are added; after a reload that finds no files, neither
    // kind remains.
    HistoryLogger logger(1, true, path("missing"));
    QSignalSpy complete(&logger, &HistoryLogger::completeHistoryChanged);
    {
        QuietDebug quiet;
        addData(logger, dataPoints(3));
        logger.setRecordingOn(false);
        addData(logger, dataPoints(3, 30));
        logger.setRecordingOn(true);
    }
    QElapsedTimer elapsed;
    elapsed.start();
    // The real 5 s timer is awaited here: 4700 ms leaves room for timer slack, and the wait gives
    // up after 8 s.
    logger.reloadFromFiles();
    QCOMPARE(logger.historyPointCount(), 0);
    QVERIFY(complete.wait(8000));
    QVERIFY2(elapsed.elapsed() >= 4700, qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(complete.count(), 1);
    QCOMPARE(logger.historyPointCount(), 0);
}

// The data counts follow the lists a reload leaves, so the next day trims
// exactly as the first did.
void TstHistoryLogger::reloadRecountsDataPoints()
{
    QuietDebug quiet;
    const QString file = path("VGR_History_Ch2");
    QList<BasicHistoryPoint> inFile = dataPoints(8640);
    // The file holds Mark 1, 8640 data points and Mark 2: 8642 entries.
    inFile.prepend(markPoint(utc(-5), QStringLiteral("Mark 1")));
    inFile.append(markPoint(utc(86400), QStringLiteral("Mark 2")));
    QVERIFY(writeFile(file, fileBytes(inFile)));

    // Channel 2 with recording off, reading the file written above.
    HistoryLogger logger(2, false, file);
    QSignalSpy day(&logger, &HistoryLogger::dataForLongTermReady);
    // 8640 unrecorded points hand over one day; the reload then replaces the list with the file's
    // 8642 entries.
    addData(logger, dataPoints(8640, 100000)); // a day with recording off
    QCOMPARE(day.count(), 1);
    logger.reloadFromFiles();
    QCOMPARE(logger.historyPointCount(), 8642);

    // The next day's hand-over carries the reloaded 8642 entries followed by the 8640 new points.
    addData(logger, dataPoints(8640, 200000)); // the next day, still off
    QCOMPARE(day.count(), 2);
    const QList<BasicHistoryPoint> handed = handedOver(day, 1);
    QCOMPARE(handed.size(), 8642 + 8640);
    // The gap runs from the last reloaded entry, Mark 2 at 86400 s, to the first new point at
    // 200000 s: 113600 s, or 11360 steps.
    QCOMPARE(handed.at(8642).gapSteps, (200000 - 86400) / 10);

    // With recording on, one new data point trims against the reloaded list's 8640 data points:
    // the oldest data point goes together with Mark 1 before it, so the history starts at
    // inFile.at(2) and holds 8641 entries.
    logger.setRecordingOn(true);
    logger.addHistoryData(dataPoint(utc(300000)));
    const QList<BasicHistoryPoint> history = logger.historyPoints();
    QCOMPARE(history.size(), 8641);
    QCOMPARE(history.first().time, inFile.at(2).time);
    QCOMPARE(dataCount(history), 8640);
}

void TstHistoryLogger::plotTimesCloseGapAtRestart()
{
    QuietDebug quiet;
    const QString file = path("VGR_History_Plot");
    // Two runs of points, each opened by a Reboot mark; the second run starts 4990 s after the
    // last point of the first.
    const QList<BasicHistoryPoint> inFile = { markPoint(utc(-10), QStringLiteral("Reboot")),
        dataPoint(utc(0)), markPoint(utc(5), QStringLiteral("Mark 1")), dataPoint(utc(10)),
        markPoint(utc(5000), QStringLiteral("Reboot")), dataPoint(utc(5010)),
        dataPoint(utc(5020)) };
    QVERIFY(writeFile(file, fileBytes(inFile)));
    HistoryLogger logger(1, true, file);
    logger.reloadFromFiles();
    // Read right after the reload, since plot times end at this moment.
    const QDateTime now = currentDisplayDateTime();

    const QList<BasicHistoryPoint> points = logger.historyPoints();
    QCOMPARE(points.size(), 7);
    // After the restart, the points keep their real spacing counted back from now.
    QVERIFY(about(points.at(6).plotTime.secsTo(now), 0));
    QCOMPARE(points.at(5).plotTime.secsTo(points.at(6).plotTime), 10);
    QCOMPARE(points.at(4).plotTime.secsTo(points.at(5).plotTime), 10);
    // Before the restart: the point just before the mark is placed 10 s
    // before it, and the older ones keep their spacing.
    QCOMPARE(points.at(3).plotTime.secsTo(points.at(4).plotTime), 10);
    QCOMPARE(points.at(2).plotTime.secsTo(points.at(3).plotTime), 5);
    QCOMPARE(points.at(1).plotTime.secsTo(points.at(2).plotTime), 5);
    QCOMPARE(points.at(0).plotTime.secsTo(points.at(1).plotTime), 10);
    // Plot times are kept in UTC whatever local offset is set.
    for (const BasicHistoryPoint &point : points)
        QCOMPARE(point.plotTime.timeSpec(), Qt::UTC);
}

void TstHistoryLogger::lastPoints()
{
    QuietDebug quiet;
    // A local offset of 90 minutes, so the test can see it copied into the points the logger
    // builds.
    setUtcToLocalOffsetSecs(5400);
    setUtcToLocalOffsetValid(true);
    HistoryLogger logger(1, true, path("none"));

    // An empty logger answers with a point whose time is invalid and whose values are missing.
    QVERIFY(!logger.lastHistoryPoint().time.isValid());
    QCOMPARE(logger.lastHistoryPoint().depthKeel, BasicHistoryPoint::missingValue);

    logger.addMarkData(markPoint(utc(), QStringLiteral("Mark 1")));
    logger.addMarkData(markPoint(utc(10), QStringLiteral("Mark 2")));
    // With only marks present, lastDataPoint builds a point for the current display time that
    // carries the local offset, with every value missing, no mark and default signal properties.
    const BasicHistoryPoint none = logger.lastDataPoint();
    QVERIFY(about(none.time.secsTo(currentDisplayDateTime()), 0));
    QCOMPARE(none.time.offsetFromUtc(), 5400);
    QCOMPARE(none.utcOffsetSecs, 5400);
    QCOMPARE(none.gapSteps, 0);
    QCOMPARE(none.depthTransducer, BasicHistoryPoint::missingValue);
    QCOMPARE(none.stwLog, BasicHistoryPoint::missingValue);
    QVERIFY(none.markText.isEmpty());
    QVERIFY(!none.hasMark);
    QCOMPARE(none.signalProperties, SignalProperties());

    logger.addHistoryData(dataPoint(utc(20), 40.0f));
    logger.addHistoryData(dataPoint(utc(30), 41.0f));
    logger.addMarkData(markPoint(utc(35), QStringLiteral("Mark 3")));
    // lastDataPoint skips the newer mark and returns the data point at utc(30); lastHistoryPoint
    // returns whatever came last, here the mark.
    QCOMPARE(logger.lastDataPoint().depthTransducer, 41.0f);
    QCOMPARE(logger.lastHistoryPoint().markText, QStringLiteral("Mark 3"));

    // Switches the offset off again so later tests see no local offset.
    setUtcToLocalOffsetValid(false);
}

void TstHistoryLogger::shorterThanDayUntil86400Recorded()
{
    QuietDebug quiet;
    // Recording off: the 100 points added first do not count.
    HistoryLogger logger(1, false, path("none"));
    const BasicHistoryPoint point = dataPoint(utc());
    for (int index = 0; index < 100; ++index)
        logger.addHistoryData(point);
    logger.setRecordingOn(true);
    // 86399 recorded data points with a mark every 1000. They all share one time, so only the
    // count of recorded data points can end the short state, and the marks do not add to it.
    for (int index = 0; index < 86399; ++index) {
        logger.addHistoryData(point);
        if (index % 1000 == 0)
            logger.addMarkData(markPoint(utc(), QStringLiteral("Mark")));
    }
    QVERIFY(logger.isHistoryShorterThanDay());
    // The 86400th recorded data point ends the short state.
    logger.addHistoryData(point);
    QVERIFY(!logger.isHistoryShorterThanDay());
    // A reload from a path with no files does not bring the short state back.
    logger.reloadFromFiles();
    logger.addHistoryData(point);
    QVERIFY(!logger.isHistoryShorterThanDay());
}

void TstHistoryLogger::dropPointsUpTo_data()
{
    // secondsAfter is the cut-off time, and remaining is how many of the five points at 0, 10, 20,
    // 30 and 40 s survive. A point exactly at the cut-off is dropped, as the rows at 20 and 40 s
    // show.
    QTest::addColumn<int>("secondsAfter");
    QTest::addColumn<int>("remaining");
    // Each row runs once with the linear search and once with the binary one; the first word of
    // the tag selects which.
    for (const bool linear : { true, false }) {
        const char *search = linear ? "linear" : "binary";
        QTest::addRow("%s, before all", search) << -5 << 5;
        QTest::addRow("%s, at the third", search) << 20 << 2;
        QTest::addRow("%s, after the third", search) << 25 << 2;
        QTest::addRow("%s, at the newest", search) << 40 << 0;
        QTest::addRow("%s, after all", search) << 100 << 0;
    }
}

void TstHistoryLogger::dropPointsUpTo()
{
    QFETCH(int, secondsAfter);
    QFETCH(int, remaining);
    // The search mode has no column of its own, so it is read back from the data tag.
    const bool linear = QByteArray(QTest::currentDataTag()).startsWith("linear");

    QList<BasicHistoryPoint> points = dataPoints(5);
    HistoryLogger::dropPointsUpTo(points, utc(secondsAfter), linear);
    QCOMPARE(points.size(), remaining);
    if (remaining > 0)
        QCOMPARE(points.last().time, utc(40));

    // An empty list stays empty under either search.
    QList<BasicHistoryPoint> empty;
    HistoryLogger::dropPointsUpTo(empty, utc(secondsAfter), linear);
    QVERIFY(empty.isEmpty());
}

void TstHistoryLogger::timeJumpShiftsBackToRestart()
{
    QuietDebug quiet;
    // A local offset of minus two hours, so the test can see it applied to the shifted points.
    setUtcToLocalOffsetSecs(-7200);
    setUtcToLocalOffsetValid(true);
    HistoryLogger logger(1, true, path("none"));
    logger.addHistoryData(dataPoint(utc(0)));
    logger.addMarkData(markPoint(utc(10), QStringLiteral("Reboot")));
    logger.addHistoryData(dataPoint(utc(20)));
    logger.addHistoryData(dataPoint(utc(30)));

    // How far the clock has run past the newest point; compensateTimeJump must move the points
    // from the Reboot mark on by this amount.
    const qint64 shift = utc(30).secsTo(currentDisplayDateTime());
    logger.compensateTimeJump();
    const QList<BasicHistoryPoint> points = logger.historyPoints();
    // The point before the Reboot mark keeps its time and its offset of zero.
    QCOMPARE(points.at(0).time, utc(0));
    QCOMPARE(points.at(0).utcOffsetSecs, 0);
    for (int index = 1; index < 4; ++index) {
        const BasicHistoryPoint &point = points.at(index);
        // From the Reboot mark on, each point moves by shift and takes the -7200 s local offset,
        // so the newest ends at the current display time.
        QVERIFY(about(utc(10 * index).secsTo(point.time), shift));
        QCOMPARE(point.time.offsetFromUtc(), -7200);
        QCOMPARE(point.utcOffsetSecs, -7200);
    }
    QVERIFY(about(points.last().time.secsTo(currentDisplayDateTime()), 0));

    setUtcToLocalOffsetValid(false);
}

VGR_TEST_MAIN(TstHistoryLogger)
#include "tst_historylogger.moc"
