/*
 * Drives the logging device controller through its public calls and through slots invoked by name,
 * and watches each verdict it emits as deviceInfoChanged: device usable, raw logging allowed,
 * current log folder. Each test builds the controller in create() over what init() made: a
 * temporary directory, a test storage controller and a meter set to 2000 MB. The meter's gate can
 * hold the checker in the middle of a check, so tests can queue calls behind it. nextVerdict()
 * steps through the spied signals with a counter, so verdicts are compared in the order they were
 * emitted.
 */
#include "logging/storage/esloggingdevicecontroller.h"

#include "storagefixture.h"
#include "teststoragedevicecontroller.h"
#include "vgrtestmain.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>
#include <thread>

using namespace storagefixture;

namespace {

using Verdict = std::tuple<bool, bool, QString>;

// Returns the text "missing" when the file cannot be opened, so a comparison with expected bytes
// fails visibly instead of matching an empty array.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

} // namespace

// The logging device controller with its checker in a real thread, over
// temporary logging devices and a temporary ordinal number folder.
class TstESLoggingDeviceController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ordinalNumberOfTheRun_data();
    void ordinalNumberOfTheRun();
    void nextFolderAfterADay();
    void firstVerdictWaitsForAFullCheck();
    void sameModeRequestsNothing();
    void sameDeviceTwiceChecksTwice();
    void devicePresenceMakesAFullCheck();
    void statusLed_data();
    void statusLed();
    void availableBytesOfWrongLengthEmitNothing();
    void callsReturnAtOnceWhileCheckerIsBusy();
    void destructionWaitsForTheChecker();

private:
    void create(enum_LogToDevice device = LogToUsb, enum_LoggingMode mode = LoggingModeLoop);
    // The next verdict not yet looked at, waiting for it when needed.
    Verdict nextVerdict();
    // The ordinal file and its folder live inside the temporary directory, so each test starts
    // with no stored number unless it writes one.
    QString ordinalFile() const { return ordinalFolder() + "/Current_Ordinal_Number"; }
    QString ordinalFolder() const { return dir->filePath("opt/Logging_Ordinal_Number"); }
    // Looks up the controller's child timer by its 500 ms interval; null when there is none.
    QTimer *ledTimer() const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TestStorageDeviceController> storage;
    std::shared_ptr<FixedStorageMeter> meter;
    std::unique_ptr<ESLoggingDeviceController> controller;
    std::unique_ptr<QSignalSpy> spy;
    int taken = 0; // verdicts of the spy already looked at
};

// Runs before every test, so ordinal files and stray files from one test never reach the next.
void TstESLoggingDeviceController::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    storage = std::make_unique<TestStorageDeviceController>();
    meter = std::make_shared<FixedStorageMeter>();
    meter->setFigures(2000 * MB);
}

// The gate is opened first, so a check held by closeGate() can end; the controller's destructor
// waits for its checker and would otherwise block. The controller is destroyed before storage,
// which it uses through a raw pointer.
void TstESLoggingDeviceController::cleanup()
{
    meter->openGate();
    spy.reset();
    controller.reset();
    storage.reset();
    dir.reset();
}

// The spy is attached straight after construction, so the first verdict is caught; taken restarts
// at zero because the spy is new.
void TstESLoggingDeviceController::create(enum_LogToDevice device, enum_LoggingMode mode)
{
    controller = std::make_unique<ESLoggingDeviceController>(
        storage.get(), device, mode, nullptr, ordinalFolder(), meter);
    spy = std::make_unique<QSignalSpy>(
        controller.get(), &ESLoggingDeviceController::deviceInfoChanged);
    taken = 0;
}

Verdict TstESLoggingDeviceController::nextVerdict()
{
    // Waits up to five seconds only when every recorded signal has been looked at. On timeout it
    // returns the folder text "no verdict", which fails any comparison with a real folder path.
    if (spy->count() == taken && !spy->wait(5000))
        return { true, true, QStringLiteral("no verdict") };
    const QList<QVariant> arguments = spy->at(taken++);
    return { arguments.at(0).toBool(), arguments.at(1).toBool(), arguments.at(2).toString() };
}

QTimer *TstESLoggingDeviceController::ledTimer() const
{
    for (QTimer *timer : controller->findChildren<QTimer *>()) {
        if (timer->interval() == 500)
            return timer;
    }
    return nullptr;
}

void TstESLoggingDeviceController::ordinalNumberOfTheRun_data()
{
    // Each row gives the bytes already in the ordinal file (empty means no file), the bytes
    // expected there after construction, and the start of the log folder name.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("first start") << QByteArray() << QByteArray::fromHex("00000001")
                                 << "/Log_n00001_utc";
    QTest::newRow("five digits") << QByteArray::fromHex("00000029")
                                 << QByteArray::fromHex("0000002a") << "/Log_n00042_utc";
    QTest::newRow("six digits kept")
        << QByteArray::fromHex("0001869f") << QByteArray::fromHex("000186a0") << "/Log_n100000_utc";
    // A short file, a negative number and a number with no room for the next one all fall back to
    // the first ordinal. Past five digits, the number is written in full.
    QTest::newRow("short file") << QByteArray::fromHex("0001") << QByteArray::fromHex("00000001")
                                << "/Log_n00001_utc";
    QTest::newRow("negative") << QByteArray::fromHex("ffffffff") << QByteArray::fromHex("00000001")
                              << "/Log_n00001_utc";
    QTest::newRow("no room for the next")
        << QByteArray::fromHex("7fffffff") << QByteArray::fromHex("00000001") << "/Log_n00001_utc";
}

void TstESLoggingDeviceController::ordinalNumberOfTheRun()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, saved);
    QFETCH(QString, prefix);

    if (!stored.isEmpty()) {
        QVERIFY(QDir().mkpath(ordinalFolder()));
        QFile file(ordinalFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
    }
    // Month names are English whatever the language of the system.
    const QLocale before;
    // Only construction runs under the German locale; restoring it at once keeps the other tests
    // unaffected.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    create(LogToSd);
    QLocale::setDefault(before);

    QCOMPARE(readFile(ordinalFile()), saved);
    const QFile::Permissions group = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup;
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions other = QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Masking keeps just the nine read, write and execute bits, so any other flags QFileInfo
    // reports do not matter.
    QCOMPARE(QFileInfo(ordinalFolder()).permissions() & (owner | group | other),
        owner | group | QFile::ReadOther | QFile::ExeOther); // rwxrwxr-x
    const QString logs = storage->getDevicePath(LogToSd) + "/Logs";
    QCOMPARE(controller->logsPath(), logs);
    QCOMPARE(controller->rawDataPath(), storage->getDevicePath(LogToSd) + "/Raw_Echo_Data");
    const QString folder = controller->currentLogFolderPath();
    QVERIFY2(folder.startsWith(logs + prefix), qPrintable(folder));
    // The name must end in _utc, a four-digit year, an English three-letter month, then four
    // two-digit fields split by a dash and underscores.
    const QRegularExpression time("_utc\\d{4}_(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)_"
                                  "\\d\\d-\\d\\d_\\d\\d_\\d\\d$");
    QVERIFY2(time.match(folder).hasMatch(), qPrintable(folder));
    QVERIFY(!QFileInfo::exists(folder)); // named, not made
}

void TstESLoggingDeviceController::nextFolderAfterADay()
{
    create();
    QCOMPARE(nextVerdict(), Verdict(false, false, controller->currentLogFolderPath()));
    // Invoked by name as a slot. It writes the next number to the file and renames the current
    // folder, and a verdict carrying the new folder must follow.
    QVERIFY(QMetaObject::invokeMethod(controller.get(), "incrementOrdinalNumber"));
    QCOMPARE(readFile(ordinalFile()), QByteArray::fromHex("00000002"));
    QVERIFY(controller->currentLogFolderPath().contains("/Logs/Log_n00002_utc"));
    QCOMPARE(std::get<2>(nextVerdict()), controller->currentLogFolderPath());

    // A file that cannot be replaced keeps the run going in memory.
    controller.reset();
    QVERIFY(QFile::remove(ordinalFile()));
    // A directory in the file's place makes the stored number unreadable, so the new run starts
    // again from the first ordinal.
    QVERIFY(QDir().mkpath(ordinalFile()));
    create();
    QVERIFY(controller->currentLogFolderPath().contains("/Logs/Log_n00001_utc"));
}

void TstESLoggingDeviceController::firstVerdictWaitsForAFullCheck()
{
    // Both the constructor's verdict and a plain re-check report the device as unusable until
    // setLoggingDevice asks for a full check; after that, a re-check agrees with the full check.
    create();
    const QString folder = controller->currentLogFolderPath();
    QCOMPARE(nextVerdict(), Verdict(false, false, folder)); // before any full check
    QVERIFY(QMetaObject::invokeMethod(controller.get(), "recheckAvailableDiskSpace"));
    QCOMPARE(nextVerdict(), Verdict(false, false, folder));
    controller->setLoggingDevice(LogToUsb);
    QCOMPARE(nextVerdict(), Verdict(true, true, folder));
    QVERIFY(QMetaObject::invokeMethod(controller.get(), "recheckAvailableDiskSpace"));
    QCOMPARE(nextVerdict(), Verdict(true, true, folder));

    // The current folder moves with the device; its name stays.
    controller->setLoggingDevice(LogToSd);
    const QString onCard = std::get<2>(nextVerdict());
    QCOMPARE(
        onCard, storage->getDevicePath(LogToSd) + "/Logs" + folder.mid(folder.indexOf("/Log_n")));
    // The meter was last asked about a path on the SD card, so free space is measured on the new
    // device.
    QVERIFY(meter->askedPaths().constLast().startsWith(storage->getDevicePath(LogToSd)));
}

void TstESLoggingDeviceController::sameModeRequestsNothing()
{
    // A raw reserve of 10,000,000, then raw data over it: Stop switches raw
    // logging off, Loop deletes the file.
    meter->setFigures(60 * MB);
    create(LogToUsb, LoggingModeStop);
    nextVerdict();
    controller->setLoggingDevice(LogToUsb);
    const QString folder = controller->currentLogFolderPath();
    QCOMPARE(nextVerdict(), Verdict(true, true, folder));
    const QString raw = controller->rawDataPath();
    // The raw file makes the next re-check find too little room, which in Stop mode turns raw
    // logging off.
    QVERIFY(makeFile(raw + "/" + rawFile(1, 1), 30 * MB));

    QVERIFY(QMetaObject::invokeMethod(controller.get(), "recheckAvailableDiskSpace"));
    QCOMPARE(nextVerdict(), Verdict(true, false, folder));

    // Each repeated mode is followed by a request whose verdict differs from
    // what a re-check would answer: that verdict must come next.
    controller->setLoggingMode(LoggingModeStop);
    controller->setLoggingMode(LoggingModeLoop);
    QCOMPARE(nextVerdict(), Verdict(true, true, folder));
    QCOMPARE(entries(raw), QStringList());
    // Loop again asks for nothing, so the next verdict comes from the stick being removed.
    controller->setLoggingMode(LoggingModeLoop);
    storage->setDeviceAvailable(LogToUsb, false);
    QCOMPARE(nextVerdict(), Verdict(false, false, folder));
}

void TstESLoggingDeviceController::sameDeviceTwiceChecksTwice()
{
    // Setting the same device twice must run two full checks, and each one removes a stray non-raw
    // file from the raw folder. The spy ends with the first verdict plus one verdict for each
    // call.
    create(LogToUsb);
    nextVerdict();
    const QString stray = controller->rawDataPath() + "/notes.txt";
    for (int check = 1; check <= 2; ++check) {
        QVERIFY(makeFile(stray, 10));
        controller->setLoggingDevice(LogToUsb);
        QCOMPARE(std::get<0>(nextVerdict()), true);
        QVERIFY2(!QFileInfo::exists(stray), "a full check removes the stray file");
    }
    QCOMPARE(spy->count(), 3);
}

void TstESLoggingDeviceController::devicePresenceMakesAFullCheck()
{
    create(LogToSd);
    nextVerdict();
    const QString folder = controller->currentLogFolderPath();
    // Removing the selected card gives a verdict with both flags false; its return triggers a full
    // check that passes.
    storage->setDeviceAvailable(LogToSd, false);
    QCOMPARE(nextVerdict(), Verdict(false, false, folder));
    storage->setDeviceAvailable(LogToSd, true);
    QCOMPARE(nextVerdict(), Verdict(true, true, folder));
    // Another device's presence asks too; the selected one decides.
    storage->setDeviceAvailable(LogToUsb, false);
    QCOMPARE(nextVerdict(), Verdict(true, true, folder));
}

void TstESLoggingDeviceController::statusLed_data()
{
    // Columns: the selected device, whether it stays present, the pin operations expected after
    // the full check, and whether the 500 ms timer is blinking.
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<bool>("blinking");
    // Internal storage drives the pin low either way and a present stick drives it high; a missing
    // removable device leaves the pin alone and blinks instead.
    QTest::newRow("internal, logging") << int(LogToInternal) << true << QStringList("low") << false;
    QTest::newRow("internal, no logging")
        << int(LogToInternal) << false << QStringList("low") << false;
    QTest::newRow("USB, logging") << int(LogToUsb) << true << QStringList("high") << false;
    QTest::newRow("USB, no logging") << int(LogToUsb) << false << QStringList() << true;
    QTest::newRow("SD, no logging") << int(LogToSd) << false << QStringList() << true;
}

void TstESLoggingDeviceController::statusLed()
{
    QFETCH(int, device);
    QFETCH(bool, available);
    QFETCH(QStringList, operations);
    QFETCH(bool, blinking);

    const auto logDevice = enum_LogToDevice(device);
    create(logDevice);
    nextVerdict();
    QVERIFY(ledTimer());
    QVERIFY(QMetaObject::invokeMethod(controller.get(), "changeStatusLed")); // no pin: nothing
    if (!available) {
        storage->setDeviceAvailable(logDevice, false);
        nextVerdict(); // the presence change asks for a full check
    }

    RecordingGpioPin led;
    // The pin is set before the device change, so the full check that follows is what drives the
    // LED.
    controller->setStatusLed(&led);
    controller->setLoggingDevice(logDevice);
    nextVerdict();
    QCOMPARE(led.operations, operations);
    QCOMPARE(ledTimer()->isActive(), blinking);
    if (blinking) {
        // Each timer tick toggles the pin, so two ticks invoked by hand add two toggles to the
        // empty list.
        QVERIFY(QMetaObject::invokeMethod(controller.get(), "changeStatusLed"));
        QVERIFY(QMetaObject::invokeMethod(controller.get(), "changeStatusLed"));
        QCOMPARE(led.operations, QStringList({ "toggle", "toggle" }));
    }
}

void TstESLoggingDeviceController::availableBytesOfWrongLengthEmitNothing()
{
    create();
    QSignalSpy bytes(controller.get(), &ESLoggingDeviceController::availableBytesCalculatedSig);
    // A one-element list does not have the length the slot expects and is dropped. An empty list
    // is still passed on, as an empty map.
    QVERIFY(QMetaObject::invokeMethod(controller.get(), "availableBytesCalculatedSlot",
        Q_ARG(QList<qint64>, QList<qint64>({ 1000 }))));
    QCOMPARE(bytes.count(), 0);
    QVERIFY(QMetaObject::invokeMethod(
        controller.get(), "availableBytesCalculatedSlot", Q_ARG(QList<qint64>, {})));
    QCOMPARE(bytes.count(), 1);
    using Available = QMap<enum_LogToDevice, qint64>;
    QVERIFY(bytes.at(0).at(0).value<Available>().isEmpty());
}

void TstESLoggingDeviceController::callsReturnAtOnceWhileCheckerIsBusy()
{
    create(LogToUsb);
    nextVerdict();
    // The closed gate holds the checker inside a full check. The five calls that follow must only
    // queue work: together they must take under 50 ms, and no new verdict may come out while the
    // checker is held.
    meter->closeGate();
    controller->setLoggingDevice(LogToUsb);
    QVERIFY(meter->waitUntilHeld());

    QElapsedTimer clock;
    clock.start();
    controller->setLoggingDevice(LogToSd);
    controller->setLoggingMode(LoggingModeStop);
    QVERIFY(QMetaObject::invokeMethod(controller.get(), "incrementOrdinalNumber"));
    QVERIFY(QMetaObject::invokeMethod(controller.get(), "recheckAvailableDiskSpace"));
    storage->setDeviceAvailable(LogToUsb, false);
    const qint64 elapsed = clock.nsecsElapsed();
    qDebug("five calls while the checker is busy: %lld us", elapsed / 1000);
    QVERIFY(elapsed < 50 * 1000 * 1000);
    QCOMPARE(spy->count(), 1);

    meter->openGate();
    // The held full check, then the calls above in their order: full check,
    // mode re-check, new folder re-check, re-check, presence full check.
    for (int verdict = 1; verdict <= 6; ++verdict)
        QVERIFY(std::get<2>(nextVerdict()) != QLatin1String("no verdict"));
    // The last verdict names a folder on the SD card, because the queued device change reached the
    // checker.
    QVERIFY(spy->constLast().at(2).toString().startsWith(storage->getDevicePath(LogToSd)));
}

void TstESLoggingDeviceController::destructionWaitsForTheChecker()
{
    create(LogToUsb);
    nextVerdict();
    auto *thread = controller->findChild<QThread *>();
    QVERIFY(thread);
    bool finished = false;
    // A direct connection, because the test thread is blocked in the destructor and could not
    // handle a queued call.
    connect(
        thread, &QThread::finished, this, [&] { finished = true; }, Qt::DirectConnection);
    meter->closeGate();
    controller->setLoggingDevice(LogToUsb);
    QVERIFY(meter->waitUntilHeld());
    QElapsedTimer clock;
    clock.start();
    // The gate opens from another thread while the destructor waits.
    std::thread opener([this] {
        QThread::msleep(100);
        meter->openGate();
    });
    spy.reset();
    controller.reset();
    opener.join();
    QVERIFY(finished);
    QVERIFY(clock.elapsed() >= 90);
}

VGR_TEST_MAIN(TstESLoggingDeviceController)
#include "tst_esloggingdevicecontroller.moc"
