#include "core/watchdog.h"
#include "core/watchdogsingletonwrapper.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eshistorysetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/setupfilecontroller.h"
#include "logging/storage/echosounderdatalogger.h"
#include "logging/storage/esfilelogging.h"
#include "logging/storage/esloggingdevicecontroller.h"
#include "logging/storage/noiseselftestlogger.h"
#include "logging/storage/pdffilelogger.h"

#include "logcapture.h"
#include "storagefixture.h"
#include "teststoragedevicecontroller.h"
#include "vgrtestmain.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

using namespace storagefixture;
using vgrtest::LogCapture;

using BytesMap = QMap<enum_LogToDevice, qint64>;

#if defined(__SANITIZE_ADDRESS__)
// Freed memory is filled, so that a freed Qt object read inside Qt's own,
// uninstrumented code fails at once instead of still looking valid.
extern "C" const char *__asan_default_options()
{
    return "max_free_fill_size=4096";
}
#endif

namespace {
QGenericArgument bytesArgument(const BytesMap &bytes)
{
    return QArgument<BytesMap>("QMap<enum_LogToDevice,qint64>", bytes);
}
} // namespace

// The watchdog of the process, noting which threads it is asked to watch.
class RecordingWatchdog : public Watchdog
{
    Q_OBJECT

public:
    QStringList calls() const
    {
        QMutexLocker locker(&mutex);
        return recorded;
    }

public slots:
    void registerThread(
        QThread *thread, uint kick_interval_msecs, uint timeout_interval_msecs, QString thread_name)
    {
        // Recorded only once the watchdog is done with the thread object: a
        // test that waits for the record may then let the thread go.
        Watchdog::registerThread(thread, kick_interval_msecs, timeout_interval_msecs, thread_name);
        QMutexLocker locker(&mutex);
        names.insert(thread, thread_name);
        recorded.append(QStringLiteral("register %1 %2 %3")
                            .arg(thread_name)
                            .arg(kick_interval_msecs)
                            .arg(timeout_interval_msecs));
    }
    void unregisterThread(QThread *thread)
    {
        {
            QMutexLocker locker(&mutex);
            // The thread object may be gone by now: only its name is used.
            recorded.append("unregister " + names.value(thread));
        }
        Watchdog::unregisterThread(thread);
    }

private:
    mutable QMutex mutex;
    QStringList recorded;
    QMap<QThread *, QString> names;
};

// File logging put together over temporary logging devices, with a real
// watchdog and the raw data thread running.
class TstESFileLogging : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void partsAndRawThread();
    void hoursOfLogging_data();
    void hoursOfLogging();
    void settingsChangesRefreshTheHours();
    void loggingDeviceFollowsTheSettings();
    void setupsAreSavedOnTheStick();
    void noiseSelfTestFileOnTheStick();
    void destructionEndsTheRawThread();
    void destructionWhileChecksRun();

private:
    void create();

    QThread watchdogThread;
    RecordingWatchdog *watchdog = nullptr;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TestStorageDeviceController> storage;
    std::shared_ptr<FixedStorageMeter> meter;
    std::unique_ptr<ESHistorySetup> history;
    std::unique_ptr<ESFileLogging> logging;
};

void TstESFileLogging::initTestCase()
{
    qRegisterMetaType<QThread *>("QThread*");
    watchdog = new RecordingWatchdog;
    watchdog->moveToThread(&watchdogThread);
    watchdogThread.start();
    WatchdogSingletonWrapper::instance()->setWatchdog(watchdog);
}

void TstESFileLogging::cleanupTestCase()
{
    watchdogThread.quit();
    watchdogThread.wait();
}

void TstESFileLogging::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    storage = std::make_unique<TestStorageDeviceController>();
    meter = std::make_shared<FixedStorageMeter>();
    meter->setFigures(2000 * MB);
    history = std::make_unique<ESHistorySetup>();
    history->setLogToDevice(LogToUsb);
    history->setMode(LoggingModeLoop);
}

void TstESFileLogging::cleanup()
{
    logging.reset();
    history.reset();
    storage.reset();
    dir.reset();
}

void TstESFileLogging::create()
{
    const QString registered = QStringLiteral("register Raw data logging thread 5000 60000");
    const int before = watchdog->calls().count(registered);
    logging = std::make_unique<ESFileLogging>(
        storage.get(), history.get(), nullptr, dir->filePath("opt/Logging_Ordinal_Number"), meter);
    // The watchdog takes the thread by a queued call; the thread must not be
    // gone before that call is handled.
    QTRY_VERIFY(watchdog->calls().count(registered) > before);
}

void TstESFileLogging::partsAndRawThread()
{
    create();
    QVERIFY(logging->loggingDeviceController());
    QCOMPARE(logging->loggingDeviceController()->parent(), logging.get());
    QCOMPARE(logging->pdfFileLogger()->parent(), logging.get());
    QThread *thread = logging->rawDataThread();
    QVERIFY(thread->isRunning());
    QCOMPARE(thread->objectName(), QString("Raw data logging thread"));
    EchosounderDataLogger *raw = logging->echosounderDataLogger();
    QCOMPARE(raw->thread(), thread);
    QVERIFY(!raw->parent());
    QCOMPARE(raw->loggingFileMaxSize(), qint64(1800 * 5069));
    // The other builders are not run.
    QVERIFY(!logging->noiseSelfTestLogger());
}

void TstESFileLogging::hoursOfLogging_data()
{
    QTest::addColumn<QList<int>>("settings"); // long-term, echogram PDF, marks PDF
    QTest::addColumn<BytesMap>("bytes");
    QTest::addColumn<BytesMap>("hours");

    QTest::newRow("long-term both channels")
        << QList<int> { 3, 0, 0 } << BytesMap { { LogToUsb, 2200000 } }
        << BytesMap { { LogToUsb, 20 } };
    QTest::newRow("just over one hour")
        << QList<int> { 3, 0, 0 } << BytesMap { { LogToUsb, 219999 } }
        << BytesMap { { LogToUsb, 1 } };
    QTest::newRow("nothing logged")
        << QList<int> { 0, 0, 0 } << BytesMap { { LogToInternal, 5000000 }, { LogToUsb, 0 } }
        << BytesMap { { LogToInternal, -1 }, { LogToUsb, -1 } };
    QTest::newRow("storage not ready")
        << QList<int> { 1, 2, 1 } << BytesMap { { LogToSd, -1 }, { LogToUsb, 1155000 } }
        << BytesMap { { LogToSd, -1 }, { LogToUsb, 1 } };
    QTest::newRow("everything on both channels")
        << QList<int> { 3, 3, 3 } << BytesMap { { LogToUsb, 23100000 } }
        << BytesMap { { LogToUsb, 10 } };
    QTest::newRow("values outside the list count nothing") << QList<int> { 4, -1,
        0 } << BytesMap { { LogToUsb, 1000 } } << BytesMap { { LogToUsb, -1 } };
}

void TstESFileLogging::hoursOfLogging()
{
    QFETCH(QList<int>, settings);
    QFETCH(BytesMap, bytes);
    QFETCH(BytesMap, hours);

    create();
    history->setLongTermLogging(settings.at(0));
    history->setEchogramPdfLogging(settings.at(1));
    history->setMarksPdfLogging(settings.at(2));
    QSignalSpy bytesSpy(logging.get(), &ESFileLogging::bytesAvailableForLogging);
    QSignalSpy hoursSpy(logging.get(), &ESFileLogging::hoursAvailableForLogging);
    QVERIFY(QMetaObject::invokeMethod(
        logging.get(), "availableBytesCalculatedSlot", bytesArgument(bytes)));
    QCOMPARE(bytesSpy.size(), 1);
    QCOMPARE(bytesSpy.at(0).at(0).value<BytesMap>(), bytes);
    QCOMPARE(hoursSpy.size(), 1);
    QCOMPARE(hoursSpy.at(0).at(0).value<BytesMap>(), hours);
}

void TstESFileLogging::settingsChangesRefreshTheHours()
{
    create();
    history->setLongTermLogging(3);
    history->setEchogramPdfLogging(0);
    history->setMarksPdfLogging(0);
    QMetaObject::invokeMethod(logging.get(), "availableBytesCalculatedSlot",
        bytesArgument(BytesMap { { LogToUsb, 2200000 } }));
    QSignalSpy hoursSpy(logging.get(), &ESFileLogging::hoursAvailableForLogging);
    history->setLongTermLogging(1);
    QVERIFY(hoursSpy.isEmpty());
    logging->connectHistorySetupSignals();
    history->setLongTermLogging(3);
    history->setMarksPdfLogging(1);
    QCOMPARE(hoursSpy.size(), 2);
    QCOMPARE(hoursSpy.at(1).at(0).value<BytesMap>(), (BytesMap { { LogToUsb, 10 } }));
}

void TstESFileLogging::loggingDeviceFollowsTheSettings()
{
    create();
    ESLoggingDeviceController *controller = logging->loggingDeviceController();
    const QString usbRaw = storage->getDevicePath(LogToUsb) + "/Raw_Echo_Data";
    QCOMPARE(controller->rawDataPath(), usbRaw);

    // The raw logger takes up the folder of the next verdict: the newest
    // file there is found only on the new device.
    const QString sdRaw = storage->getDevicePath(LogToSd) + "/Raw_Echo_Data";
    QDir().mkpath(sdRaw);
    QFile existing(sdRaw + "/" + rawFile(1, 41));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    LogCapture log;
    history->setLogToDevice(LogToSd);
    QCOMPARE(controller->rawDataPath(), sdRaw);
    QTRY_VERIFY_WITH_TIMEOUT(log.lines().contains("NEWEST RAW DATA FILE No.: 41"), 5000);

    history->setMode(LoggingModeStop);
    history->setLogToDevice(LogToInternal);
    QCOMPARE(controller->loggingDevicePath(), storage->getDevicePath(LogToInternal));
}

void TstESFileLogging::setupsAreSavedOnTheStick()
{
    create();
    auto *setupFiles = logging->findChild<SetupFileController *>();
    QVERIFY(setupFiles);
    QCOMPARE(setupFiles, logging->setupFileController());
    ESOptionsSetup *options = ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
    options->setSetupSave("Harbour");
    QTRY_VERIFY(QFileInfo(storage->getDevicePath(LogToUsb) + "/Saved_Setup_Files/Harbour").isDir());
}

void TstESFileLogging::noiseSelfTestFileOnTheStick()
{
    create();
    logging->createNoiseSelfTestLogger();
    NoiseSelfTestLogger *noise = logging->noiseSelfTestLogger();
    QVERIFY(noise);
    QCOMPARE(noise->parent(), logging.get());
    QCOMPARE(
        noise->filePath(), storage->getDevicePath(LogToUsb) + "/Diagnostic_Files/Noise_Self_Tests");
}

void TstESFileLogging::destructionEndsTheRawThread()
{
    create();
    QPointer<EchosounderDataLogger> raw = logging->echosounderDataLogger();
    QPointer<QThread> thread = logging->rawDataThread();
    logging.reset();
    QVERIFY(!thread);
    QVERIFY(!raw);
    QTRY_VERIFY(watchdog->calls().contains("unregister Raw data logging thread"));
}

// Shut-down while the watchdog checks its threads every few milliseconds:
// the raw data thread must be out of the watchdog's books before the thread
// object is freed, or a check asks a freed thread whether it runs.
void TstESFileLogging::destructionWhileChecksRun()
{
    const QString unregistered = QStringLiteral("unregister Raw data logging thread");
    create();
    // Whatever the watchdog was still asked by earlier tests is done first.
    QVERIFY(QMetaObject::invokeMethod(
        watchdog, [] {}, Qt::BlockingQueuedConnection));
    const int before = watchdog->calls().count(unregistered);

    // Checks in the watchdog's thread for longer than the destruction takes;
    // calls queued to the watchdog wait meanwhile, as they do behind a check.
    QSemaphore started;
    QSemaphore finished;
    RecordingWatchdog *checked = watchdog;
    QMetaObject::invokeMethod(
        watchdog,
        [checked, &started, &finished] {
            started.release();
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 300) {
                QMetaObject::invokeMethod(
                    checked, "checkThreads", Qt::DirectConnection, Q_ARG(int, 0));
                QThread::msleep(2);
            }
            finished.release();
        },
        Qt::QueuedConnection);
    started.acquire();
    logging.reset();
    const int afterDestruction = watchdog->calls().count(unregistered);
    QVERIFY(finished.tryAcquire(1, 10000));
    QCOMPARE(afterDestruction, before + 1);
}

VGR_TEST_MAIN(TstESFileLogging)
#include "tst_esfilelogging.moc"
