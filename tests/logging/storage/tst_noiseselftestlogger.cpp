/*
 * Tests the noise self-test logger, which writes one line per result to a file in a folder on the
 * USB stick of a test storage controller. init() builds a fresh storage controller, and create()
 * builds the logger for the stick and checks its file path. Writes happen after logTestResults
 * returns, so file contents are compared with QTRY_COMPARE or after a short wait, through
 * fileLines().
 */
#include "logging/storage/noiseselftestlogger.h"

#include "logcapture.h"
#include "teststoragedevicecontroller.h"
#include "vgrtestmain.h"

#include <QDir>
#include <QFile>

#include <memory>

using vgrtest::LogCapture;

namespace {
// An unreadable file gives the single line "missing".
QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { "missing" };
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // Drops the empty piece after a final newline, so a file of N terminated lines gives N
    // entries.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// numbered("old ", 1, 3) gives "old 1", "old 2", "old 3"; the list is empty when from is greater
// than to.
QStringList numbered(const QString &prefix, int from, int to)
{
    QStringList lines;
    for (int index = from; index <= to; ++index)
        lines.append(prefix + QString::number(index));
    return lines;
}
} // namespace

// The noise self-test result file on a temporary USB stick that comes and
// goes: lines kept, the 100-line limit, the folder made on presence.
class TstNoiseSelfTestLogger : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstResultKeepsTheNewestOldLines();
    void eachResultIsOneLine();
    void resultWithoutTheStickGoesOutWithTheNext();
    void presenceMakesTheFolder_data();
    void presenceMakesTheFolder();

private:
    void create();
    QString folder() const { return storage->getDevicePath(LogToUsb) + "/Diagnostic_Files/"; }
    QString path() const { return folder() + "Noise_Self_Tests"; }

    std::unique_ptr<TestStorageDeviceController> storage;
    std::unique_ptr<NoiseSelfTestLogger> logger;
};

void TstNoiseSelfTestLogger::init()
{
    storage = std::make_unique<TestStorageDeviceController>();
}

void TstNoiseSelfTestLogger::cleanup()
{
    logger.reset();
    storage.reset();
}

void TstNoiseSelfTestLogger::create()
{
    logger = std::make_unique<NoiseSelfTestLogger>(
        storage.get(), LogToUsb, "/Diagnostic_Files/", "Noise_Self_Tests");
    QCOMPARE(logger->filePath(), path());
}

void TstNoiseSelfTestLogger::firstResultKeepsTheNewestOldLines()
{
    QDir().mkpath(folder());
    QFile old(path());
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The first result cuts the 150 old lines to the newest 99 (old 52 to old 150), plus the new
    // line, for 100 lines in all. The 99 results after it push out every old line.
    old.write(numbered("old ", 1, 150).join('\n').toUtf8() + '\n');
    old.close();
    create();
    logger->logTestResults("new 1");
    QTRY_COMPARE(fileLines(path()), numbered("old ", 52, 150) + QStringList { "new 1" });
    for (int index = 2; index <= 100; ++index)
        logger->logTestResults("new " + QString::number(index));
    QTRY_COMPARE(fileLines(path()), numbered("new ", 1, 100));
}

void TstNoiseSelfTestLogger::eachResultIsOneLine()
{
    create();
    // Line breaks inside a result are written as the visible markers <LF> and <CR>, and an empty
    // result still takes a line of its own.
    logger->logTestResults("a\nb");
    logger->logTestResults("c\rd");
    logger->logTestResults("");
    QTRY_COMPARE(fileLines(path()), QStringList({ "a<LF>b", "c<CR>d", "" }));
}

void TstNoiseSelfTestLogger::resultWithoutTheStickGoesOutWithTheNext()
{
    QDir().mkpath(folder());
    QFile old(path());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old 1\nold 2\n");
    old.close();
    create();
    storage->setDeviceAvailable(LogToUsb, false);
    logger->logTestResults("away");
    // The wait gives a write the time to happen; none is expected while the stick is missing.
    QTest::qWait(50);
    QCOMPARE(fileLines(path()), QStringList({ "old 1", "old 2" }));
    storage->setDeviceAvailable(LogToUsb, true);
    logger->logTestResults("back");
    // The buffer was not empty, so the old lines were not read first.
    QTRY_COMPARE(fileLines(path()), QStringList({ "away", "back" }));
}

void TstNoiseSelfTestLogger::presenceMakesTheFolder_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("made");

    QTest::newRow("stick back") << int(LogToUsb) << true << true;
    QTest::newRow("stick gone") << int(LogToUsb) << false << false;
    QTest::newRow("other device") << int(LogToSd) << true << false;
}

void TstNoiseSelfTestLogger::presenceMakesTheFolder()
{
    QFETCH(int, device);
    QFETCH(bool, present);
    QFETCH(bool, made);

    // Both devices start absent, so the folder does not exist yet. Only the stick's return must
    // make the folder and log its absolute path after "DIR : ".
    storage->setDeviceAvailable(LogToUsb, false);
    storage->setDeviceAvailable(LogToSd, false);
    create();
    QVERIFY(!QFileInfo::exists(folder()));
    LogCapture log;
    if (present)
        storage->setDeviceAvailable(enum_LogToDevice(device), true);
    else
        emit storage->esDevicePresenceChanged(LogToUsb, false);
    QCOMPARE(QFileInfo(folder()).isDir(), made);
    QCOMPARE(log.lines().contains("DIR : " + QDir(folder()).absolutePath()), made);
}

VGR_TEST_MAIN(TstNoiseSelfTestLogger)
#include "tst_noiseselftestlogger.moc"
