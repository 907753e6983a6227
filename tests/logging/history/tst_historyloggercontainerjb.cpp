// test-constants: HW=JB SW=JB
#include "logging/history/historyloggercontainer.h"

#include "logging/history/historylogger.h"
#include "logging/history/longtermlogger.h"

#include "historycontainerfixture.h"
#include "historyfixture.h"
#include "vgrtestmain.h"

#include <QThreadPool>
#include <QTimer>

using namespace historyfixture;
using storagefixture::DebugCapture;

// The container of the two-channel product's junction box: restarted
// loggers, long-term files and the new log folder after a day.
class TstHistoryLoggerContainerJb : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from an emptied History folder, a new fixture and a new debug capture,
    // which settleDevice counts lines in.
    void init();
    void cleanup();

    void restartedLoggersReloadAndMarkTheRestart();
    void firstDayGoesToTheLongTermFile();
    void leftoverFilesAreCopiedAtStart();
    void longTermLoggingFollowsTheSetting_data();
    void longTermLoggingFollowsTheSetting();

private:
    QString numberFile(int channel) const;
    QString longTermFolder(int channel) const;
    // Lets the device controller reach its first full verdict, which the
    // long-term loggers take up.
    bool settleDevice();

    std::unique_ptr<HistoryContainerFixture> fixture;
    std::unique_ptr<DebugCapture> debug;
};

void TstHistoryLoggerContainerJb::init()
{
    QVERIFY(QDir(QStringLiteral("History")).removeRecursively());
    QVERIFY(QDir().mkpath(QStringLiteral("History")));
    fixture = std::make_unique<HistoryContainerFixture>();
    debug = std::make_unique<DebugCapture>();
}

void TstHistoryLoggerContainerJb::cleanup()
{
    // Lets queued pool work finish before the fixture and its folders go away; the long-term files
    // checked below only show up after waitForDone.
    QThreadPool::globalInstance()->waitForDone();
    fixture.reset();
    debug.reset();
}

QString TstHistoryLoggerContainerJb::numberFile(int channel) const
{
    // Lives in the fixture's internal storage, so it stays put when the log folder changes;
    // channel 1 gives ".../VGR_Long_Term_History/Newest_File_Number_Ch1".
    return fixture->storage->getInternalStoragePath()
        + "/VGR_Long_Term_History/Newest_File_Number_Ch" + QString::number(channel);
}

QString TstHistoryLoggerContainerJb::longTermFolder(int channel) const
{
    // Built from the device's current log folder at call time, so after a new log folder opens the
    // same call names a path in the new folder.
    return fixture->devices->currentLogFolderPath() + "/VGR_Long_Term_History/Ch"
        + QString::number(channel);
}

bool TstHistoryLoggerContainerJb::settleDevice()
{
    // Switches to USB, then polls the captured debug lines every 10 ms, for up to 5 s, until the
    // "setDevice: true, path: <folder>" line has shown up twice; the result is true only for
    // exactly two such lines.
    fixture->devices->setLoggingDevice(LogToUsb);
    const QString line = "setDevice: true, path: " + fixture->devices->currentLogFolderPath();
    QElapsedTimer timer;
    timer.start();
    while (DebugCapture::lines().count(line) < 2 && timer.elapsed() < 5000)
        QTest::qWait(10);
    return DebugCapture::lines().count(line) == 2;
}

void TstHistoryLoggerContainerJb::restartedLoggersReloadAndMarkTheRestart()
{
    // Channel 1 gets a full file of 5 points and a short file of 2; channel 2 gets a full file of
    // 3.
    QVERIFY(writeFile("History/VGR_History_Ch1", fileBytes(dataPoints(5))));
    QVERIFY(writeFile("History/VGR_History_Ch1_short", fileBytes(dataPoints(2, 50))));
    QVERIFY(writeFile("History/VGR_History_Ch2", fileBytes(dataPoints(3))));
    // Set before create, so the restart point of the second logger (index 1) carries 21.5, while
    // channel 1 has no value and its restart point holds missingValue.
    fixture->set("DepthTransducerCh2", 21.5);

    // The isRecordingOn checks below show this gives both channels a long-term logger with
    // recording off.
    HistoryLoggerContainer &container = fixture->create(true, { false, false });
    QCOMPARE(container.historyLoggerCount(), 2);
    // Reloaded points plus one restart mark: 5 + 2 + 1 = 8 for channel 1 and 3 + 1 = 4 for channel
    // 2.
    const QList<int> sizes { 8, 4 };
    for (int index = 0; index < 2; ++index) {
        HistoryLogger *logger = container.historyLogger(index);
        QCOMPARE(logger->historyPointCount(), sizes.at(index));
        const BasicHistoryPoint restart = logger->lastHistoryPoint();
        QVERIFY(restart.hasMark);
        QCOMPARE(restart.markText, QStringLiteral("Reboot"));
        QCOMPARE(restart.time.timeSpec(), Qt::UTC);
        QVERIFY(container.longTermLogger(index));
        QVERIFY(!container.longTermLogger(index)->isRecordingOn());
    }
    QCOMPARE(container.historyLogger(1)->lastHistoryPoint().depthTransducer, 21.5f);
    QCOMPARE(container.historyLogger(0)->lastHistoryPoint().depthTransducer,
        BasicHistoryPoint::missingValue);

    // A reloaded history is offered to the display units.
    QSignalSpy ready(&container, &HistoryLoggerContainer::fileReadyForDownload);
    for (int index = 0; index < 2; ++index) {
        // The timer is already running after the reload; restarting it at 10 ms makes it fire
        // quickly instead of after its usual interval.
        QTimer *complete = container.historyLogger(index)->completeHistoryTimer();
        QVERIFY(complete->isActive());
        complete->start(10);
    }
    QTRY_COMPARE(ready.count(), 2);
    // Only the sum of the two file ids is checked, so the two channels may signal in either order;
    // ids 0 and 1 give 1.
    QCOMPARE(ready.at(0).at(0).toInt() + ready.at(1).at(0).toInt(), 1);
    // No copies without long-term logging.
    QCOMPARE(storagefixture::entries(longTermFolder(1)), QStringList());
}

void TstHistoryLoggerContainerJb::firstDayGoesToTheLongTermFile()
{
    // Seeding the number file with 7 makes the first day's long-term file take ordinal 7.
    QVERIFY(QDir().mkpath(fixture->storage->getInternalStoragePath() + "/VGR_Long_Term_History"));
    QVERIFY(writeFile(numberFile(1), runningNumber(7)));
    HistoryLoggerContainer &container = fixture->create(true, { true, false });
    QVERIFY(settleDevice());
    LongTermLogger *longTerm = container.longTermLogger(0);
    QSignalSpy numbers(longTerm, &LongTermLogger::newOrdinalNumber);
    // Still 7 after start, because init left no History files, so nothing was copied and no number
    // was used.
    QCOMPARE(readFile(numberFile(1)), runningNumber(7)); // no leftover file to copy

    {
        // A full day of empty lines on channel index 0, with debug output quieted while they are
        // logged.
        QuietDebug quiet;
        for (int line = 0; line < HistoryLogger::dayDataPoints; ++line)
            container.logHistoryDataSlot(QString(), 0);
    }
    // The day completes one long-term file and raises the number from 7 to 8, and 8 is emitted
    // once.
    QCOMPARE(numbers.count(), 1);
    QCOMPARE(numbers.at(0).at(0).toUInt(), 8u);
    QCOMPARE(readFile(numberFile(1)), runningNumber(8));
    QThreadPool::globalInstance()->waitForDone();
    const QStringList files = storagefixture::entries(longTermFolder(1));
    QCOMPARE(files.size(), 1);
    // The file is named with the ordinal it used (7), while the number file already holds the next
    // one (8).
    QVERIFY2(files.first().startsWith("VGR_History_n00007_ch1_utc"), qPrintable(files.first()));

    QFile file(longTermFolder(1) + "/" + files.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    historystream::setFormat(in);
    HistoryFileHeader header;
    QList<BasicHistoryPoint> points;
    in >> header >> points;
    QCOMPARE(header.check(), int(HistoryFileHeader::NoError));
    QCOMPARE(header.ordinal(), 7);
    QCOMPARE(points.size(), HistoryLogger::dayDataPoints + 1); // the restart mark first
    QCOMPARE(points.first().markText, QStringLiteral("Reboot"));
    // Channel 2 records nothing, so its folder stays empty and its number file holds 0.
    QCOMPARE(storagefixture::entries(longTermFolder(2)), QStringList());
    QCOMPARE(readFile(numberFile(2)), runningNumber(0));

    // 20 s after the day a new log folder opens, and the long-term files
    // follow it.
    QTimer *newFolder = container.newLogFolderTimer();
    QVERIFY(newFolder->isActive());
    QVERIFY(newFolder->isSingleShot());
    QCOMPARE(newFolder->interval(), 20000);
    const QString before = fixture->devices->currentLogFolderPath();
    // Restarting the 20000 ms single-shot timer at 10 ms opens the next log folder without
    // waiting.
    newFolder->start(10);
    QTRY_VERIFY(fixture->devices->currentLogFolderPath() != before);
    QVERIFY(fixture->devices->currentLogFolderPath().contains("/Log_n00002_utc"));
    // The long-term logger moves to the new log folder, so longTermFolder(1), which now names a
    // path in that folder, must match and must exist.
    QTRY_COMPARE(longTerm->channelFolderPath(), longTermFolder(1));
    QVERIFY(QFileInfo(longTermFolder(1)).isDir());
}

void TstHistoryLoggerContainerJb::leftoverFilesAreCopiedAtStart()
{
    // All three files share this header: channel 1, ordinal 0 and first time utc().
    HistoryFileHeader header(1, 0);
    header.setFirstTime(utc());
    QVERIFY(writeFile("History/VGR_History_Ch1", fileBytes(header, dataPoints(5))));
    QVERIFY(writeFile("History/VGR_History_Ch1_short", fileBytes(header, dataPoints(2))));
    QVERIFY(writeFile("History/VGR_History_Ch2", fileBytes(header, dataPoints(3))));

    fixture->create(true, { true, false });
    // Both channel-1 files are copied with an "_OL" suffix and take running numbers 0 and 1,
    // because no number file existed; the number file then holds 2. Channel 2 records nothing, so
    // nothing is copied for it.
    QCOMPARE(storagefixture::entries(longTermFolder(1)),
        QStringList({ "VGR_History_n00000_ch1_utc2024_Mar_05-13_20_00_OL",
            "VGR_History_n00001_ch1_utc2024_Mar_05-13_20_00_OL" }));
    QCOMPARE(readFile(numberFile(1)), runningNumber(2));
    QCOMPARE(storagefixture::entries(longTermFolder(2)), QStringList());
    QCOMPARE(readFile(numberFile(2)), runningNumber(0));
}

void TstHistoryLoggerContainerJb::longTermLoggingFollowsTheSetting_data()
{
    // The setting works as a bit mask: 1 turns on channel 1, 2 turns on channel 2, and 3 turns on
    // both.
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::newRow("None") << 0 << false << false;
    QTest::newRow("Channel_1") << 1 << true << false;
    QTest::newRow("Channel_2") << 2 << false << true;
    QTest::newRow("Both_Ch") << 3 << true << true;
}

void TstHistoryLoggerContainerJb::longTermLoggingFollowsTheSetting()
{
    QFETCH(int, setting);
    QFETCH(bool, first);
    QFETCH(bool, second);

    // Both channels start with recording on, so each row's setLongTermLogging call alone decides
    // which one stays on.
    HistoryLoggerContainer &container = fixture->create(true, { true, true });
    QVERIFY(settleDevice());
    container.setLongTermLogging(setting);
    QCOMPARE(container.longTermLogger(0)->isRecordingOn(), first);
    QCOMPARE(container.longTermLogger(1)->isRecordingOn(), second);

    // A day of a channel that is off writes nothing and keeps the number.
    for (int index = 0; index < 2; ++index)
        emit container.historyLogger(index)->dataForLongTermReady(dataPoints(3));
    // Emitting each logger's dataForLongTermReady hands a 3-point day to the long-term side; the
    // pool is waited for before the folders are listed.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(storagefixture::entries(longTermFolder(1)).size(), first ? 1 : 0);
    QCOMPARE(storagefixture::entries(longTermFolder(2)).size(), second ? 1 : 0);
    // The number goes from 0 to 1 only for a channel that recorded.
    QCOMPARE(readFile(numberFile(1)), runningNumber(first ? 1 : 0));
    QCOMPARE(readFile(numberFile(2)), runningNumber(second ? 1 : 0));
}

VGR_TEST_MAIN(TstHistoryLoggerContainerJb)
#include "tst_historyloggercontainerjb.moc"
