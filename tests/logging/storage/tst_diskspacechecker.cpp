/*
 * Tests DiskSpaceChecker in the test's thread over the Logs and Raw_Echo_Data folders of a
 * temporary folder, with a FixedStorageMeter supplying the free space. A full check (reserveSpace)
 * measures the device and both trees and sets a main and a raw reserve. In Loop mode it deletes
 * log folders or raw files that exceed their share. It then reports its verdict once through
 * sigDiskInfoChanged. A re-check (refreshSpaceInfo) reports against the reserves the last full
 * check set. The tests read the debug lines through DebugCapture and compare what is left on disk
 * with what should survive.
 */
#include "logging/storage/diskspacechecker.h"

#include "storagefixture.h"
#include "vgrtestmain.h"

#include <QStorageInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

using namespace storagefixture;

namespace {

// Zero-pads the number to five digits: 3 gives Log_n00003_utc2024_Mar_07-09_05_31.
QString logFolder(int number)
{
    return QStringLiteral("Log_n%1_utc2024_Mar_07-09_05_31").arg(number, 5, 10, QLatin1Char('0'));
}

} // namespace

// The disk-space checker alone, driven in the test's thread over folders of a
// temporary device whose free space the test chooses.
class TstDiskSpaceChecker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reserves_data();
    void reserves();
    void refreshKeepsReserves();
    void missingOrUnreadyDeviceStopsAllLogging_data();
    void missingOrUnreadyDeviceStopsAllLogging();
    void wrongNamedRawFilesAreDeleted();
    void oldestLogFolderGoesFirst_data();
    void oldestLogFolderGoesFirst();
    void linkedLogFolderIsRemovedAsLink();
    void rawFilesAreDeletedPerChannel_data();
    void rawFilesAreDeletedPerChannel();
    void noMainReserveKeepsFolders_data();
    void noMainReserveKeepsFolders();
    void noRawReserveKeepsFiles_data();
    void noRawReserveKeepsFiles();
    void folderSizeSkipsLinks();
    void logsAreMeasuredWhereTheyLie();
    void realTemporaryFolderIsMeasured();
    void availableBytesPerPath();

private:
    void makeChecker(bool loop);
    // The verdict of a full check, or of a re-check.
    QPair<bool, bool> verdict(bool fullCheck = true, bool present = true);
    QString logs() const { return dir->filePath("Logs"); }
    QString raw() const { return dir->filePath("Raw_Echo_Data"); }

    std::unique_ptr<QTemporaryDir> dir;
    std::shared_ptr<FixedStorageMeter> meter;
    std::unique_ptr<DiskSpaceChecker> checker;
};

// Each test gets a new folder, a new meter and a Loop checker; tests that need Stop rebuild the
// checker with makeChecker.
void TstDiskSpaceChecker::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir().mkpath(logs()));
    QVERIFY(QDir().mkpath(raw()));
    meter = std::make_shared<FixedStorageMeter>();
    makeChecker(true);
}

void TstDiskSpaceChecker::cleanup()
{
    // The checker is destroyed before the folder it watches.
    checker.reset();
    dir.reset();
}

void TstDiskSpaceChecker::makeChecker(bool loop)
{
    // As the logging device controller builds it.
    checker = std::make_unique<DiskSpaceChecker>(
        logs(), loop, 0, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    checker->setRawDataPath(raw());
    // Every test uses the same raw maximum of 40,000,000.
    checker->setRawDataReservedBytesMax(40 * MB);
    checker->setStorageMeter(meter);
}

QPair<bool, bool> TstDiskSpaceChecker::verdict(bool fullCheck, bool present)
{
    // The spy is made before the call, so only the signal of this one check counts.
    QSignalSpy spy(checker.get(), &DiskSpaceChecker::sigDiskInfoChanged);
    if (fullCheck)
        checker->reserveSpace(present);
    else
        checker->refreshSpaceInfo();
    if (spy.count() != 1)
        return { true, true }; // no verdict never passes: callers expect a false
    // first is compared with the main column and second with rawOk in the reserves table.
    return { spy.at(0).at(0).toBool(), spy.at(0).at(1).toBool() };
}

void TstDiskSpaceChecker::reserves_data()
{
    QTest::addColumn<bool>("loop");
    QTest::addColumn<qint64>("free");
    QTest::addColumn<qint64>("usedByLogs");
    QTest::addColumn<qint64>("usedByRaw");
    QTest::addColumn<qint64>("mainReserve");
    QTest::addColumn<QString>("rawLine");
    QTest::addColumn<bool>("main");
    QTest::addColumn<bool>("rawOk");

    // Both raw lines are matched exactly, spelling included.
    const QString tooLow = "!!! Raw data reserved space is to low: 0";
    const QString reserved = "Reserved for RawData logging: %1";
    // At 30,000,000 free with no logs, no main reserve is made. One byte more still leaves main
    // logging off, though a raw reserve of 10,000,000 is logged.
    QTest::newRow("usable 0 at the margin")
        << true << 30 * MB << 0LL << 9999999LL << 0LL << tooLow << false << false;
    QTest::newRow("usable 1 above the margin") << true << 30 * MB + 1 << 0LL << 9999999LL << 0LL
                                               << reserved.arg(10 * MB) << false << false;
    QTest::newRow("usable 0 below the margin")
        << false << 0LL << 0LL << 40 * MB << 20 * MB << reserved.arg(20 * MB) << true << false;
    // 60,000,000 free gives 20,000,000 to main logs and 10,000,000 to raw, the least raw reserve;
    // one byte less leaves raw room below that least reserve, logged as 0.
    QTest::newRow("raw room of the least reserve")
        << true << 60 * MB << 0LL << 0LL << 20 * MB << reserved.arg(10 * MB) << true << true;
    QTest::newRow("raw room one byte short")
        << true << 60 * MB - 1 << 0LL << 0LL << 20 * MB << tooLow << true << false;
    // The main share is 40,000,000 here, and the raw reserve stops at 4,000,000,000.
    QTest::newRow("raw room capped") << true << 30 * MB + 5000000000LL << 0LL << 0LL << 40 * MB
                                     << reserved.arg(4000000000LL) << true << true;
    // Log data already on disk counts toward the room: 5,000,000 of logs raise the raw reserve
    // from 10,000,000 to 15,000,000.
    QTest::newRow("main logs use part of their reserve")
        << true << 60 * MB << 5 * MB << 0LL << 20 * MB << reserved.arg(15 * MB) << true << true;
    // In Stop at 50,000,000 free there is no main reserve; one byte more gives 20,000,000 to main
    // and too little to raw.
    QTest::newRow("total at the small limit in Stop")
        << false << 50 * MB << 0LL << 0LL << 0LL << reserved.arg(20 * MB) << false << false;
    QTest::newRow("total above the small limit")
        << false << 50 * MB + 1 << 0LL << 0LL << 20 * MB << tooLow << true << false;
    // At 1,030,000,000 free the main share is 20,000,000 and raw gets 980,000,000; one byte more
    // doubles main to 40,000,000 and leaves raw 960,000,001.
    QTest::newRow("total at the large limit")
        << true << 1030 * MB << 0LL << 0LL << 20 * MB << reserved.arg(980 * MB) << true << true;
    QTest::newRow("total above the large limit") << true << 1030 * MB + 1 << 0LL << 0LL << 40 * MB
                                                 << reserved.arg(960 * MB + 1) << true << true;
    // The clean-up empties the logs first; the main share then needs more
    // than the room left, and raw logging gets no reserve.
    QTest::newRow("main share first")
        << true << 30 * MB << 25 * MB << 5 * MB << 20 * MB
        << "!!! Not enough space for raw data logging. Usable free space: 0, needs for main "
           "logging: 20000000"
        << true << false;
}

void TstDiskSpaceChecker::reserves()
{
    QFETCH(bool, loop);
    QFETCH(qint64, free);
    QFETCH(qint64, usedByLogs);
    QFETCH(qint64, usedByRaw);
    QFETCH(qint64, mainReserve);
    QFETCH(QString, rawLine);
    QFETCH(bool, main);
    QFETCH(bool, rawOk);

    makeChecker(loop);
    meter->setFigures(free);
    if (usedByLogs)
        QVERIFY(makeFile(logs() + "/" + logFolder(1) + "/data.bin", usedByLogs));
    if (usedByRaw)
        QVERIFY(makeFile(raw() + "/" + rawFile(1, 1), usedByRaw));

    // Capture starts just before the check, so only the lines of this check are searched.
    DebugCapture capture;
    const QPair<bool, bool> result = verdict();
    const QStringList lines = DebugCapture::lines();
    QVERIFY2(lines.contains(QStringLiteral("Reserved for main logging: %1").arg(mainReserve)),
        qPrintable(lines.join('\n')));
    QVERIFY2(lines.contains(rawLine), qPrintable(lines.join('\n')));
    QCOMPARE(result.first, main);
    QCOMPARE(result.second, rawOk);
}

void TstDiskSpaceChecker::refreshKeepsReserves()
{
    makeChecker(false);
    meter->setFigures(60 * MB); // raw reserve 10,000,000
    QCOMPARE(verdict(), qMakePair(true, true));

    // Free space grows, but no new reserve is set until the next full check.
    meter->setFigures(2000 * MB);
    QVERIFY(makeFile(raw() + "/" + rawFile(1, 1), 6 * MB));
    QVERIFY(makeFile(raw() + "/" + rawFile(2, 1), 6 * MB));
    {
        DebugCapture capture;
        QCOMPARE(verdict(false), qMakePair(true, false)); // 12,000,000 over the old reserve
        for (const QString &line : DebugCapture::lines())
            QVERIFY2(!line.startsWith("Reserved for"), qPrintable(line));
    }
    // A full check sets a new reserve from 2,000,000,000 free; in Stop both files stay.
    QCOMPARE(verdict(), qMakePair(true, true)); // a new reserve
    QCOMPARE(entries(raw()).size(), 2);
}

void TstDiskSpaceChecker::missingOrUnreadyDeviceStopsAllLogging_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("line");
    const QString absent = "Logging device is not present, disable logging";
    const QString notReady = "***!!!!!!!!!! DiskSpaceChecker::updateDeviceInfo*****, media: "
                             "test storage is not ready";
    QTest::newRow("absent") << false << true << true << absent;
    QTest::newRow("not valid") << true << false << true << notReady;
    QTest::newRow("not ready") << true << true << false << notReady;
}

void TstDiskSpaceChecker::missingOrUnreadyDeviceStopsAllLogging()
{
    QFETCH(bool, present);
    QFETCH(bool, valid);
    QFETCH(bool, ready);
    QFETCH(QString, line);

    meter->setFigures(2000 * MB);
    // A healthy check comes first, so the falses that follow come only from the change.
    QCOMPARE(verdict(), qMakePair(true, true));
    meter->setFigures(2000 * MB, valid, ready);
    DebugCapture capture;
    // In the absent row the meter still reports a valid, ready device, so the false at the
    // re-check comes from the state the full check left, not from a new measurement.
    QCOMPARE(verdict(true, present), qMakePair(false, false));
    QCOMPARE(verdict(false), qMakePair(false, false)); // and at every re-check
    const QStringList lines = DebugCapture::lines();
    QVERIFY(std::any_of(
        lines.cbegin(), lines.cend(), [&](const QString &text) { return text.contains(line); }));
    QVERIFY(lines.contains("!!! DISABLE ALL LOGGING"));
}

void TstDiskSpaceChecker::wrongNamedRawFilesAreDeleted()
{
    meter->setFigures(2000 * MB);
    QTemporaryDir outside;
    QVERIFY(makeFile(outside.filePath("notes.txt"), 10));
    // The doomed names have a six- or eight-digit index, no echo name at all or no bytes, or are a
    // link; the link goes while the file it points to stays.
    const QStringList doomed = { "EchoData_ch1_n123456_utc2020_Jan_01-00_00_00.bin", "notes.txt",
        "EchoData_ch1_n12345678_utc2020_Jan_01-00_00_00.bin", "empty.bin", "link to notes" };
    // Hidden entries and subfolders are left alone, as are these names, each with a seven-digit
    // index.
    const QStringList kept = { ".hidden", "EchoData_ch1_n0001234_utc2020_Jan_01-00_00_00.bin",
        "EchoData_ch2_n7654321_utc2020 Jan 01.bin", "copy of EchoData_ch1_n1234567_utc1.bin",
        "folder" };
    for (const QString &name : doomed + kept) {
        if (name == "link to notes")
            QVERIFY(QFile::link(outside.filePath("notes.txt"), raw() + "/" + name));
        else if (name == "folder")
            QVERIFY(QDir(raw()).mkdir(name));
        else
            QVERIFY(makeFile(raw() + "/" + name, name == "empty.bin" ? 0 : 100));
    }

    DebugCapture capture;
    QCOMPARE(verdict(), qMakePair(true, true));
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(entries(raw()), expected);
    QVERIFY(QFileInfo::exists(outside.filePath("notes.txt")));
    // Each deletion is logged with the file name.
    QVERIFY(DebugCapture::lines().contains("!!!! Wrong RawData file name: notes.txt. Delete"));
}

void TstDiskSpaceChecker::oldestLogFolderGoesFirst_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("oldest");
    // The oldest folder has the smallest number after Log_n, compared as a number, so 99999 comes
    // before 100000.
    QTest::newRow("six digits after five") << QStringList { "Log_n100000_utc2024_Mar_08-00_00_00",
        "Log_n99999_utc2024_Mar_07-00_00_00", "Log_n100001_utc2024_Mar_09-00_00_00" }
                                           << "Log_n99999_utc2024_Mar_07-00_00_00";
    // A name without a number counts as 0 and goes first.
    QTest::newRow("no number counts 0")
        << QStringList { logFolder(4), "My old notes", logFolder(5) } << "My old notes";
    // Equal numbers fall back to name order.
    QTest::newRow("equal numbers by name")
        << QStringList { "Log_n00007_utcB", "Log_n00007_utcA", logFolder(8) } << "Log_n00007_utcA";
    // A number too long to read does not make its folder the oldest; folder 2 goes instead.
    QTest::newRow("digits beyond the range") << QStringList { "Log_n99999999999999999999999",
        logFolder(2), logFolder(3) } << logFolder(2);
}

void TstDiskSpaceChecker::oldestLogFolderGoesFirst()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, oldest);

    for (const QString &name : folders)
        QVERIFY(makeFile(logs() + "/" + name + "/Ch1/echogram.pdf", 8 * MB));
    meter->setFigures(40 * MB); // main reserve 20,000,000 under 24,000,000 of logs

    QCOMPARE(verdict().first, true);
    QStringList expected = folders;
    expected.removeOne(oldest);
    expected.sort();
    QCOMPARE(entries(logs()), expected);
}

void TstDiskSpaceChecker::linkedLogFolderIsRemovedAsLink()
{
    QTemporaryDir outside;
    QVERIFY(makeFile(outside.filePath("elsewhere.bin"), 8 * MB));
    // The link to an outside folder counts 0 bytes, and the loop link added in folder 3 must not
    // be followed.
    QVERIFY(QFile::link(outside.path(), logs() + "/" + logFolder(1)));
    for (int number = 2; number <= 4; ++number)
        QVERIFY(makeFile(logs() + "/" + logFolder(number) + "/data.bin", 8 * MB));
    QVERIFY(QFile::link("..", logs() + "/" + logFolder(3) + "/loop"));
    meter->setFigures(40 * MB);

    QCOMPARE(verdict().first, true);
    // The link counted nothing and freed nothing: the next folder went too.
    QCOMPARE(entries(logs()), QStringList({ logFolder(3), logFolder(4) }));
    QVERIFY(QFileInfo::exists(outside.filePath("elsewhere.bin")));
}

void TstDiskSpaceChecker::rawFilesAreDeletedPerChannel_data()
{
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("firstChannelFiles");
    QTest::addColumn<int>("secondChannelFiles");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<bool>("rawOk");
    // 8,000,000 bytes a file, 40,000,000 in all, a raw reserve of 20,000,000.
    QTest::newRow("first channel only")
        << true << 5 << 0 << QStringList { rawFile(1, 4), rawFile(1, 5) } << true;
    QTest::newRow("second channel only")
        << true << 0 << 5 << QStringList { rawFile(2, 4), rawFile(2, 5) } << true;
    // With files on both channels, only the newest first-channel file is left.
    QTest::newRow("both channels") << true << 3 << 2 << QStringList { rawFile(1, 3) } << true;
    // Stop deletes nothing, and raw logging is refused.
    QTest::newRow("Stop keeps them")
        << false << 5 << 0
        << QStringList { rawFile(1, 1), rawFile(1, 2), rawFile(1, 3), rawFile(1, 4), rawFile(1, 5) }
        << false;
}

void TstDiskSpaceChecker::rawFilesAreDeletedPerChannel()
{
    QFETCH(bool, loop);
    QFETCH(int, firstChannelFiles);
    QFETCH(int, secondChannelFiles);
    QFETCH(QStringList, left);
    QFETCH(bool, rawOk);

    makeChecker(loop);
    for (int index = 1; index <= firstChannelFiles; ++index)
        QVERIFY(makeFile(raw() + "/" + rawFile(1, index), 8 * MB));
    for (int index = 1; index <= secondChannelFiles; ++index)
        QVERIFY(makeFile(raw() + "/" + rawFile(2, index), 8 * MB));
    meter->setFigures(30 * MB);

    // Main logging stays on in every row; only the raw verdict varies.
    QCOMPARE(verdict(), qMakePair(true, rawOk));
    QCOMPARE(entries(raw()), left);
}

void TstDiskSpaceChecker::noMainReserveKeepsFolders_data()
{
    QTest::addColumn<bool>("loop");
    QTest::newRow("Loop") << true;
    QTest::newRow("Stop") << false;
}

void TstDiskSpaceChecker::noMainReserveKeepsFolders()
{
    QFETCH(bool, loop);
    makeChecker(loop);
    QVERIFY(makeFile(logs() + "/" + logFolder(1) + "/data.bin", 4 * MB));
    QVERIFY(makeFile(logs() + "/" + logFolder(2) + "/data.bin", 4 * MB));
    meter->setFigures(30 * MB); // 8,000,000 in all: no main reserve

    // Without a main reserve both logs are refused, and even Loop deletes no folder.
    QCOMPARE(verdict(), qMakePair(false, false));
    QCOMPARE(verdict(false), qMakePair(false, false));
    QCOMPARE(entries(logs()), QStringList({ logFolder(1), logFolder(2) }));
}

void TstDiskSpaceChecker::noRawReserveKeepsFiles_data()
{
    // Uses the same Loop and Stop rows.
    noMainReserveKeepsFolders_data();
}

void TstDiskSpaceChecker::noRawReserveKeepsFiles()
{
    QFETCH(bool, loop);
    makeChecker(loop);
    const QStringList files = { rawFile(1, 1), rawFile(2, 1) };
    for (const QString &name : files)
        QVERIFY(makeFile(raw() + "/" + name, 2 * MB));
    meter->setFigures(50 * MB); // main reserve 20,000,000, a raw share of 4,000,000

    // The raw share is below the 10,000,000 least raw reserve, so raw logging is refused and Loop
    // deletes nothing.
    QCOMPARE(verdict(), qMakePair(true, false));
    QCOMPARE(verdict(false), qMakePair(true, false));
    QCOMPARE(entries(raw()), files);
}

void TstDiskSpaceChecker::folderSizeSkipsLinks()
{
    QTemporaryDir outside;
    QVERIFY(makeFile(outside.filePath("big.bin"), 1000));
    const QString top = dir->filePath("walk");
    QVERIFY(makeFile(top + "/a.bin", 100));
    QVERIFY(makeFile(top + "/.hidden", 50));
    QVERIFY(makeFile(top + "/empty", 0));
    QVERIFY(makeFile(top + "/with blank/b.bin", 25));
    QVERIFY(makeFile(top + "/with blank/.hidden folder/c.bin", 5));
    QVERIFY(QFile::link(outside.filePath("big.bin"), top + "/big link"));
    QVERIFY(QFile::link(outside.path(), top + "/folder link"));
    QVERIFY(QFile::link("..", top + "/with blank/loop"));

    // 100 + 50 + 0 + 25 + 5 = 180: hidden files and hidden folders count, while the file link, the
    // folder link and the loop link add nothing.
    QCOMPARE(checker->getFolderSize(top), 180);
    // A missing folder and an empty path both give 0.
    QCOMPARE(checker->getFolderSize(dir->filePath("missing")), 0);
    QCOMPARE(checker->getFolderSize(QString()), 0);
}

void TstDiskSpaceChecker::logsAreMeasuredWhereTheyLie()
{
    // Every measurement asks for the logs folder itself, not for a fixed
    // mount point.
    const QString card = dir->filePath("media/sd0/quelmar/Logs");
    // This folder does not exist, yet every measurement must still name it exactly.
    checker->setPath(card);
    meter->setFigures(2000 * MB);
    verdict();
    const QStringList asked = meter->askedPaths();
    QVERIFY(!asked.isEmpty());
    for (const QString &path : asked)
        QCOMPARE(path, card);

    // A folder not yet made on a file system other than the root one is
    // measured on that file system.
    const QStorageInfo shm(QStringLiteral("/dev/shm"));
    // Skipped unless /dev/shm is a mount point of its own.
    if (!shm.isValid() || shm.rootPath() != QLatin1String("/dev/shm"))
        QSKIP("no file system of its own at /dev/shm");
    QTemporaryDir device(QStringLiteral("/dev/shm/vgr-sd0-XXXXXX"));
    QVERIFY(device.isValid());
    // The real meter measures a missing folder through its nearest existing parent, here the
    // temporary folder on /dev/shm.
    const StorageMeasurement measured = StorageMeter().measure(device.filePath("quelmar/Logs"));
    QCOMPARE(measured.rootPath, QStringLiteral("/dev/shm"));
    QVERIFY(measured.valid && measured.ready);
    QCOMPARE(StorageMeter::nearestExistingFolder(device.filePath("quelmar/Logs")), device.path());
}

void TstDiskSpaceChecker::realTemporaryFolderIsMeasured()
{
    const StorageMeasurement measured = StorageMeter().measure(logs());
    const QStorageInfo storage(logs());
    QVERIFY(measured.valid && measured.ready);
    QCOMPARE(measured.rootPath, storage.rootPath());
    // Other programs write meanwhile: the figures agree within 100 MB.
    QVERIFY(measured.bytesAvailable > 0);
    QVERIFY(qAbs(measured.bytesAvailable - storage.bytesAvailable()) < 100 * MB);

    // Switching to the real meter gives a full verdict on the actual device.
    checker->setStorageMeter(std::make_shared<StorageMeter>());
    QVERIFY(makeFile(raw() + "/" + rawFile(1, 1), 1000));
    if (storage.bytesAvailable() < 2000 * MB)
        QSKIP("too little free space here for a verdict of both logs");
    QCOMPARE(verdict(), qMakePair(true, true));
}

void TstDiskSpaceChecker::availableBytesPerPath()
{
    QVERIFY(makeFile(raw() + "/" + rawFile(1, 1), 3 * MB));
    checker->setFreeBytesMin(1000);
    meter->setFigures(100 * MB);
    QSignalSpy spy(checker.get(), &DiskSpaceChecker::availableBytesCalculated);
    // A second path without its raw data path counts no raw data.
    checker->calculateAvailableBytes({ logs(), dir->filePath("other") }, { raw() });
    // A device that is not ready reports -1 for its path.
    meter->setFigures(100 * MB, true, false);
    checker->calculateAvailableBytes({ logs() }, { raw() });
    QCOMPARE(spy.count(), 2);
    QCOMPARE(
        spy.at(0).at(0).value<QList<qint64>>(), QList<qint64>({ 63 * MB - 1000, 60 * MB - 1000 }));
    QCOMPARE(spy.at(1).at(0).value<QList<qint64>>(), QList<qint64>({ -1 }));
}

VGR_TEST_MAIN(TstDiskSpaceChecker)
#include "tst_diskspacechecker.moc"
