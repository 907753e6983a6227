/*
 * Times DiskSpaceChecker on a filled temporary device: the size walk of the logs and raw trees, a
 * re-check after the reserves are set, and a Loop clean-up of a hundred raw file pairs. Each
 * benchmark gets a new temporary folder, a FixedStorageMeter reporting whatever free space the
 * benchmark sets, and a checker built over both. All debug output is dropped for the run.
 */
#include "logging/storage/diskspacechecker.h"

#include "storagefixture.h"
#include "vgrtestmain.h"

#include <QTemporaryDir>

#include <memory>

using namespace storagefixture;

namespace {

// Drops every message, so the checker's debug lines do not flood the benchmark output;
// initTestCase installs it and cleanupTestCase restores the earlier handler.
void discard(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

// What a check costs on a full device: the walk of both trees that every
// check makes, and a Loop clean-up that measures again after each pair.
class BenchDiskSpaceChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void walkOfBothTrees();
    void recheck();
    void loopCleanupOfHundredPairs();

private:
    void fillTrees();
    QString logs() const { return dir->filePath("Logs"); }
    QString raw() const { return dir->filePath("Raw_Echo_Data"); }

    std::unique_ptr<QTemporaryDir> dir;
    std::shared_ptr<FixedStorageMeter> meter;
    std::unique_ptr<DiskSpaceChecker> checker;
    QtMessageHandler previous = nullptr;
};

void BenchDiskSpaceChecker::initTestCase()
{
    previous = qInstallMessageHandler(discard);
}

void BenchDiskSpaceChecker::cleanupTestCase()
{
    qInstallMessageHandler(previous);
}

void BenchDiskSpaceChecker::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    meter = std::make_shared<FixedStorageMeter>();
    // Loop mode is on, which the clean-up benchmark needs for files to be deleted.
    checker = std::make_unique<DiskSpaceChecker>(
        logs(), true, 0, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    checker->setRawDataPath(raw());
    checker->setStorageMeter(meter);
    QVERIFY(QDir().mkpath(raw()));
    QVERIFY(QDir().mkpath(logs()));
}

void BenchDiskSpaceChecker::fillTrees()
{
    // 1,000 raw files and 100 log folders, each with echogram and mark
    // copies of both channels and a long-term history file.
    for (int index = 1; index <= 500; ++index) {
        QVERIFY(makeFile(raw() + "/" + rawFile(1, index), 1000));
        QVERIFY(makeFile(raw() + "/" + rawFile(2, index), 1000));
    }
    for (int number = 1; number <= 100; ++number) {
        const QString folder = logs()
            + QStringLiteral("/Log_n%1_utc2024_Mar_07-09_05_31")
                  .arg(number, 5, 10, QLatin1Char('0'));
        for (const char *sub : { "/VGR_Echogram_Files/Ch1/a.pdf", "/VGR_Echogram_Files/Ch2/a.pdf",
                 "/VGR_Marks_Files/Ch1/m.pdf", "/VGR_Marks_Files/Ch2/m.pdf",
                 "/VGR_Long_Term_History/h.bin" })
            QVERIFY(makeFile(folder + sub, 1000));
    }
}

void BenchDiskSpaceChecker::walkOfBothTrees()
{
    fillTrees();
    qlonglong total = 0;
    QBENCHMARK
    {
        total = checker->getFolderSize(logs()) + checker->getFolderSize(raw());
    }
    // 1,000 raw files and 500 log files of 1000 bytes each make 1,500,000.
    QCOMPARE(total, 1500000);
}

void BenchDiskSpaceChecker::recheck()
{
    fillTrees();
    meter->setFigures(2000 * MB);
    // One full check sets the reserves; only the re-check is timed.
    checker->reserveSpace(true);
    QBENCHMARK
    {
        checker->refreshSpaceInfo();
    }
}

void BenchDiskSpaceChecker::loopCleanupOfHundredPairs()
{
    meter->setFigures(60 * MB);
    checker->reserveSpace(true); // a raw reserve of 10,000,000
    // 105 pairs of 1,000,000 bytes hold 210,000,000 against that reserve.
    for (int index = 1; index <= 105; ++index) {
        QVERIFY(makeFile(raw() + "/" + rawFile(1, index), MB));
        QVERIFY(makeFile(raw() + "/" + rawFile(2, index), MB));
    }
    QSignalSpy spy(checker.get(), &DiskSpaceChecker::sigDiskInfoChanged);
    // Timed once, since the clean-up deletes its own input.
    QBENCHMARK_ONCE
    {
        checker->refreshSpaceInfo();
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toBool(), true);
    // Ten files remain: 100 pairs are deleted, leaving 10,000,000 bytes, the size of the raw
    // reserve.
    QCOMPARE(entries(raw()).size(), 10);
}

VGR_TEST_MAIN(BenchDiskSpaceChecker)
#include "bench_diskspacechecker.moc"
