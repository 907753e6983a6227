/*
 * Exercises LongTermLogger for channel 1 on folders under the working directory. An internal
 * folder holds the newest-file-number file, and a USB log folder receives one numbered file for
 * each recorded day. Each test builds the logger through create, with a spy on newOrdinalNumber.
 * It then calls recordToFile, setRecordingOn, setDevice or copyShortHistoryFiles and checks the
 * number file, the spy, the channel folder's entries and the captured debug lines. Tests wait for
 * the global thread pool before reading a written file, and cleanup waits again before the spy and
 * the logger are destroyed.
 */
#include "logging/history/longtermlogger.h"

#include "../storage/storagefixture.h"
#include "historyfixture.h"
#include "vgrtestmain.h"

#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include <memory>

using namespace historyfixture;
using storagefixture::DebugCapture;

namespace {

const QString internal = QStringLiteral("internal");
const QString logFolder = QStringLiteral("usb/Logs/Log_n00003_utc2024_Mar_05-13_00_00");
const QString channelFolder = logFolder + "/VGR_Long_Term_History/Ch1";
const QString numberFile = internal + "/VGR_Long_Term_History/Newest_File_Number_Ch1";
// The file name a day gets with ordinal 7 and first time utc().
const QString dayName = QStringLiteral("VGR_History_n00007_ch1_utc2024_Mar_05-13_20_00");

bool writeNumber(qint32 value)
{
    // The write runs only if the folder could be made, so a false result covers both steps.
    return QDir().mkpath(internal + "/VGR_Long_Term_History")
        && writeFile(numberFile, runningNumber(value));
}

QFile::Permissions permissions(const QString &path)
{
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    // Masking to the nine owner, group and other bits drops Qt's separate user flags, which would
    // otherwise spoil the comparison with shared.
    return QFileInfo(path).permissions() & all;
}

// Every permission except write for others.
const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
    | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// A long-term file read back: its header and its points.
struct HistoryFile
{
    HistoryFileHeader header;
    QList<BasicHistoryPoint> points;
    bool complete = false;
};

HistoryFile readHistoryFile(const QString &path)
{
    HistoryFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QDataStream in(&file);
    historystream::setFormat(in);
    in >> result.header >> result.points;
    // True only when the stream read without error and no bytes were left after the points.
    result.complete = in.status() == QDataStream::Ok && in.atEnd();
    return result;
}

} // namespace

// The long-term history of a channel over a temporary internal storage and
// logging device; the pool is waited for before a file is read.
class TstLongTermLogger : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newestNumberAtStart_data();
    void newestNumberAtStart();
    void dayGoesToTheNumberedFile();
    void emptyDayIsWrittenWithoutTimes();
    void nothingIsWrittenWhileOff_data();
    void nothingIsWrittenWhileOff();
    void unwritableFileStillUsesItsNumber();
    void newDeviceGetsItsFoldersFirst();
    void leftoverFilesAreCopied_data();
    void leftoverFilesAreCopied();

private:
    void create(bool loggingPossible = true, bool recordingOn = true);

    std::unique_ptr<LongTermLogger> logger;
    std::unique_ptr<QSignalSpy> numberSpy;
    std::unique_ptr<DebugCapture> debug;
};

void TstLongTermLogger::init()
{
    // Clears every folder a test can create, including "sd" from the device test and History from
    // the leftover tests.
    for (const QString &folder :
        { internal, QStringLiteral("usb"), QStringLiteral("sd"), QStringLiteral("History") })
        QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QDir().mkpath(logFolder));
    debug = std::make_unique<DebugCapture>();
}

void TstLongTermLogger::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    numberSpy.reset();
    logger.reset();
    debug.reset();
}

void TstLongTermLogger::create(bool loggingPossible, bool recordingOn)
{
    logger = std::make_unique<LongTermLogger>(1, loggingPossible, logFolder, recordingOn, internal);
    // The spy is attached after construction, so it counts only emissions caused by the calls the
    // tests make.
    numberSpy = std::make_unique<QSignalSpy>(logger.get(), &LongTermLogger::newOrdinalNumber);
}

void TstLongTermLogger::newestNumberAtStart_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("newest");
    // A missing, short or negative stored value gives 0, and so does the largest qint32, since no
    // next number would fit.
    QTest::newRow("missing") << QByteArray() << 0;
    QTest::newRow("seven") << runningNumber(7) << 7;
    QTest::newRow("six digits") << runningNumber(123456) << 123456;
    QTest::newRow("short") << QByteArray::fromHex("0007") << 0;
    QTest::newRow("negative") << runningNumber(-3) << 0;
    QTest::newRow("no room for the next") << runningNumber(2147483647) << 0;
}

void TstLongTermLogger::newestNumberAtStart()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, newest);

    if (!stored.isNull()) {
        QVERIFY(QDir().mkpath(internal + "/VGR_Long_Term_History"));
        QVERIFY(writeFile(numberFile, stored));
    }
    create();
    QCOMPARE(logger->newestFileNumber(), newest);
    // The number file is written back with the value in use, even when it was missing or invalid.
    QCOMPARE(readFile(numberFile), runningNumber(newest));
    QCOMPARE(logger->newestNumberFilePath(), numberFile);
    QCOMPARE(logger->channelFolderPath(), channelFolder);
    QVERIFY(QFileInfo(channelFolder).isDir());
    QCOMPARE(permissions(internal + "/VGR_Long_Term_History"), shared);
    QCOMPARE(permissions(logFolder + "/VGR_Long_Term_History"), shared);
    QCOMPARE(permissions(channelFolder), shared);
    QVERIFY(DebugCapture::lines().contains("ch: 1   ordinal Num: " + QString::number(newest)));
}

void TstLongTermLogger::dayGoesToTheNumberedFile()
{
    QVERIFY(writeNumber(7));
    create();
    // 8640 data points followed by a Reboot mark at utc(86400); the header's first and last times
    // come from the first and last points.
    const QList<BasicHistoryPoint> day = dataPoints(8640) << markPoint(utc(86400), "Reboot");

    logger->recordToFile(day);
    // Read before the pool is waited for, so the number is written and emitted during recordToFile
    // itself.
    QCOMPARE(readFile(numberFile), runningNumber(8));
    QCOMPARE(numberSpy->count(), 1);
    QCOMPARE(numberSpy->at(0).at(0).toUInt(), 8u);
    QThreadPool::globalInstance()->waitForDone();
    const HistoryFile file = readHistoryFile(channelFolder + "/" + dayName);
    QVERIFY(file.complete);
    QCOMPARE(file.header.check(), int(HistoryFileHeader::NoError));
    QCOMPARE(file.header.channel(), 1);
    QCOMPARE(file.header.ordinal(), 7);
    QCOMPARE(file.header.firstTime(), utc());
    QCOMPARE(file.header.lastTime(), utc(86400));
    QCOMPARE(file.points.size(), day.size());
    QCOMPARE(file.points.at(8639).depthTransducer, day.at(8639).depthTransducer);
    QCOMPARE(file.points.last().markText, QStringLiteral("Reboot"));

    // The next day takes the next number; a local time is named in UTC.
    QList<BasicHistoryPoint> next = dataPoints(3, 86410);
    // The first point is moved to a +1 h offset, and the expected file name still shows the UTC
    // time.
    next.first().time = next.first().time.toOffsetFromUtc(3600);
    logger->recordToFile(next);
    QCOMPARE(readFile(numberFile), runningNumber(9));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(storagefixture::entries(channelFolder),
        QStringList({ dayName, "VGR_History_n00008_ch1_utc2024_Mar_06-13_20_10" }));
}

void TstLongTermLogger::emptyDayIsWrittenWithoutTimes()
{
    create();
    // An empty day still gets a file, named "utcNA" because no time exists, and it still uses
    // number 0.
    logger->recordToFile({});
    QThreadPool::globalInstance()->waitForDone();
    const HistoryFile file = readHistoryFile(channelFolder + "/VGR_History_n00000_ch1_utcNA");
    QVERIFY(file.complete);
    QVERIFY(file.points.isEmpty());
    QVERIFY(!file.header.firstTime().isValid());
    QVERIFY(!file.header.lastTime().isValid());
    QCOMPARE(readFile(numberFile), runningNumber(1));
}

void TstLongTermLogger::nothingIsWrittenWhileOff_data()
{
    QTest::addColumn<bool>("loggingPossible");
    QTest::addColumn<bool>("recordingOn");
    QTest::addColumn<bool>("switchedOff");
    QTest::newRow("long-term logging off") << true << false << false;
    QTest::newRow("switched off later") << true << true << true;
    QTest::newRow("no logging device") << false << true << false;
}

void TstLongTermLogger::nothingIsWrittenWhileOff()
{
    QFETCH(bool, loggingPossible);
    QFETCH(bool, recordingOn);
    QFETCH(bool, switchedOff);

    QVERIFY(writeNumber(7));
    create(loggingPossible, recordingOn);
    if (switchedOff)
        logger->setRecordingOn(false);
    // In the "no logging device" row recording stays on, yet the checks below show nothing is
    // written and no number is used.
    QCOMPARE(logger->isRecordingOn(), recordingOn && !switchedOff);
    logger->recordToFile(dataPoints(10));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(storagefixture::entries(channelFolder), QStringList());
    QCOMPARE(readFile(numberFile), runningNumber(7));
    QCOMPARE(numberSpy->count(), 0);
}

void TstLongTermLogger::unwritableFileStillUsesItsNumber()
{
    QVERIFY(writeNumber(7));
    create();
    // A folder at the file's path makes opening fail, yet the checks show number 8 is still stored
    // and emitted.
    QVERIFY(QDir().mkpath(channelFolder + "/" + dayName)); // a folder in the way

    logger->recordToFile(dataPoints(10));
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(DebugCapture::lines().contains("Can't open file for writing!"));
    QCOMPARE(readFile(numberFile), runningNumber(8));
    QCOMPARE(numberSpy->count(), 1);
}

void TstLongTermLogger::newDeviceGetsItsFoldersFirst()
{
    create();
    const QString sdFolder = QStringLiteral("sd/Logs/Log_n00004_utc2024_Mar_06-13_00_00");
    // The channel folder under the new device is made at once with shared permissions, before any
    // day is recorded.
    logger->setDevice(true, false, sdFolder);
    QCOMPARE(logger->channelFolderPath(), sdFolder + "/VGR_Long_Term_History/Ch1");
    QCOMPARE(permissions(sdFolder + "/VGR_Long_Term_History/Ch1"), shared);
    QVERIFY(DebugCapture::lines().contains(
        "LongTermLogger, full dir path: " + sdFolder + "/VGR_Long_Term_History/Ch1"));

    logger->recordToFile(dataPoints(2));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(storagefixture::entries(sdFolder + "/VGR_Long_Term_History/Ch1"),
        QStringList({ "VGR_History_n00000_ch1_utc2024_Mar_05-13_20_00" }));

    // A device that went away takes no day and makes no folder.
    logger->setDevice(false, false, QStringLiteral("gone"));
    logger->recordToFile(dataPoints(2));
    QVERIFY(!QFileInfo::exists("gone"));
    QCOMPARE(readFile(numberFile), runningNumber(1));
}

void TstLongTermLogger::leftoverFilesAreCopied_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("withShort");
    QTest::addColumn<int>("fullOrdinal");
    QTest::addColumn<bool>("destinationsTaken");
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<int>("newest");

    // Starting from number 5: files with ordinal 0 take 5 and 6, a full file with ordinal 20 keeps
    // 20 while the short one takes 6, a short file alone is not copied, and occupied destinations
    // are kept, but the number still ends at 7.
    const QString full = QStringLiteral("VGR_History_n00005_ch1_utc2024_Mar_05-13_20_00_OL");
    const QString brief = QStringLiteral("VGR_History_n00006_ch1_utc2024_Mar_06-13_20_00_OL");
    QTest::newRow("both files") << true << true << 0 << false << QStringList { full, brief } << 7;
    QTest::newRow("no short file") << true << false << 0 << false << QStringList { full } << 7;
    QTest::newRow("no file") << false << true << 0 << false << QStringList() << 5;
    QTest::newRow("higher ordinal kept")
        << true << true << 20 << false
        << QStringList { brief, "VGR_History_n00020_ch1_utc2024_Mar_05-13_20_00_OL" } << 7;
    QTest::newRow("both copies fail")
        << true << true << 0 << true << QStringList { full, brief } << 7;
}

void TstLongTermLogger::leftoverFilesAreCopied()
{
    QFETCH(bool, full);
    QFETCH(bool, withShort);
    QFETCH(int, fullOrdinal);
    QFETCH(bool, destinationsTaken);
    QFETCH(QStringList, copies);
    QFETCH(int, newest);

    QVERIFY(writeNumber(5));
    QVERIFY(QDir().mkpath("History"));
    const QString path = QStringLiteral("History/VGR_History_Ch1");
    HistoryFileHeader fullHeader(1, fullOrdinal);
    fullHeader.setFirstTime(utc());
    const QByteArray fullBytes = fileBytes(fullHeader, dataPoints(4));
    if (full)
        QVERIFY(writeFile(path, fullBytes));
    HistoryFileHeader shortHeader(1, 0);
    shortHeader.setFirstTime(utc(86400));
    const QByteArray shortBytes = fileBytes(shortHeader, dataPoints(2, 86400));
    if (withShort)
        QVERIFY(writeFile(path + "_short", shortBytes));
    create();
    // Written after create, which made the channel folder, so each copy finds its destination
    // already taken.
    if (destinationsTaken) {
        for (const QString &name : copies)
            QVERIFY(writeFile(channelFolder + "/" + name, "taken"));
    }

    logger->copyShortHistoryFiles(path);
    QCOMPARE(logger->newestFileNumber(), newest);
    QCOMPARE(readFile(numberFile), runningNumber(newest));
    QStringList expected = copies;
    expected.sort();
    QCOMPARE(storagefixture::entries(channelFolder), expected);
    for (const QString &name : expected) {
        const QByteArray bytes = readFile(channelFolder + "/" + name);
        if (destinationsTaken)
            QCOMPARE(bytes, QByteArray("taken"));
        else
            QVERIFY(bytes == fullBytes || bytes == shortBytes);
    }
    if (full && !withShort) {
        // The missing short file names no ordinal: its copy would be "_OL" alone.
        QVERIFY(DebugCapture::lines().contains("3 copyShortHistoryFiles: " + channelFolder + "/"
            + copies.first() + " \n" + channelFolder + "/VGR_History_OL"));
    }

    // The next day carries the next number.
    logger->recordToFile(dataPoints(1, 2 * 86400));
    // The next day uses the newest number and emits the one after it, as in
    // dayGoesToTheNumberedFile, where 7 gave 8.
    QCOMPARE(numberSpy->at(0).at(0).toUInt(), uint(newest + 1));
}

VGR_TEST_MAIN(TstLongTermLogger)
#include "tst_longtermlogger.moc"
