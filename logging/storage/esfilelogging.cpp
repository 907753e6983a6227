/*
 * Builds the file logging parts with the logging device controller first, because the PDF logger
 * and the raw data logger depend on it. The raw data logger runs in its own thread under the
 * watchdog. It learns each device verdict of the controller through a queued setDeviceInfo call.
 * Available bytes reported by the controller are stored and turned into hours of logging at the
 * rate the history settings ask for.
 */
#include "logging/storage/esfilelogging.h"

#include "core/watchdogsingletonwrapper.h"
#include "datamodel/eshistorysetup.h"
#include "datamodel/setupfilecontroller.h"
#include "logging/storage/echosounderdatalogger.h"
#include "logging/storage/esloggingdevicecontroller.h"
#include "logging/storage/noiseselftestlogger.h"
#include "logging/storage/pdffilelogger.h"

#include <QDebug>
#include <QThread>

namespace {
const QString rawThreadName = QStringLiteral("Raw data logging thread");
const uint rawThreadKickMsecs = 5000;
const uint rawThreadTimeoutMsecs = 60000;

// Bytes per hour of one logging setting: one channel, both channels.
qint64 settingRate(int setting, qint64 oneChannel)
{
    // Settings 1 and 2 log one channel and 3 logs both; any other value logs nothing.
    switch (setting) {
    case 1:
    case 2:
        return oneChannel;
    case 3:
        return 2 * oneChannel;
    default:
        return 0;
    }
}
} // namespace

ESFileLogging::ESFileLogging(ESStorageDeviceController *storageController,
    ESHistorySetup *historySetup, QObject *parent, const QString &ordinalNumberFolder,
    std::shared_ptr<const StorageMeter> meter)
    : QObject(parent), storageController(storageController), historySetup(historySetup)
{
    createLoggingDeviceController(ordinalNumberFolder, std::move(meter));
    createPdfFileLogger();
    createRawDataLogging();
    // The saved setups on the USB stick are handled from here on.
    createSetupFileController();
    qDebug().noquote() << "***Memory/Logging CU:  ESFileLogging CU";
}

ESFileLogging::~ESFileLogging()
{
    // The thread's end deletes the raw logger in that thread and takes the
    // thread off the watchdog; only then does the wait return and the thread
    // object go with this one.
    rawThread->quit();
    rawThread->wait();
}

void ESFileLogging::createLoggingDeviceController(
    const QString &ordinalNumberFolder, std::shared_ptr<const StorageMeter> meter)
{
    // The controller starts with the device and mode saved in the history setup, and the two
    // connections below pass on later changes.
    deviceController = new ESLoggingDeviceController(storageController,
        enum_LogToDevice(historySetup->LogToDevice()), enum_LoggingMode(historySetup->Mode()), this,
        ordinalNumberFolder, std::move(meter));
    connect(deviceController, &ESLoggingDeviceController::availableBytesCalculatedSig, this,
        &ESFileLogging::availableBytesCalculatedSlot);
    connect(historySetup, &ESHistorySetup::LogToDeviceChanged, deviceController,
        [this](int device) { deviceController->setLoggingDevice(enum_LogToDevice(device)); });
    connect(historySetup, &ESHistorySetup::ModeChanged, deviceController,
        [this](int mode) { deviceController->setLoggingMode(enum_LoggingMode(mode)); });
}

void ESFileLogging::createPdfFileLogger()
{
    pdfLogger = new PdfFileLogger(deviceController, historySetup, this);
}

void ESFileLogging::createRawDataLogging()
{
    // The logger gets no parent so it can be moved to the thread; the thread's end deletes it.
    rawThread = new QThread(this);
    // Built before the move, so its constructor runs in the main thread.
    rawLogger = new EchosounderDataLogger(
        deviceController->rawDataPath(), 0, ESLoggingDeviceController::rawDataLinesPerFile);
    rawLogger->moveToThread(rawThread);
    rawThread->start(QThread::InheritPriority);
    rawThread->setObjectName(rawThreadName);
    WatchdogSingletonWrapper::instance()->registerThread(
        rawThread, rawThreadKickMsecs, rawThreadTimeoutMsecs, rawThreadName);

    connect(deviceController, &ESLoggingDeviceController::deviceInfoChanged, this,
        [this](bool, bool reserved_space_available, const QString &) {
            // The raw data path is read in the main thread when the verdict arrives and passed by
            // value, so the logger never calls into the controller across threads. Only the raw
            // space flag is passed on.
            QMetaObject::invokeMethod(rawLogger, "setDeviceInfo", Qt::QueuedConnection,
                Q_ARG(bool, reserved_space_available),
                Q_ARG(QString, deviceController->rawDataPath()));
        });
    connect(rawThread, &QThread::finished, rawLogger, &QObject::deleteLater);
    // Run in the ending thread itself: at shut-down this object is gone
    // before a queued call could reach it. It returns once the watchdog has
    // let the thread go, so the destructor's wait covers it.
    QThread *thread = rawThread;
    connect(
        rawThread, &QThread::finished, rawThread,
        [thread] { WatchdogSingletonWrapper::instance()->unregisterThread(thread); },
        Qt::DirectConnection);
}

void ESFileLogging::createSetupFileController()
{
    setupFiles = new SetupFileController(
        storageController, LogToUsb, QStringLiteral("/Saved_Setup_Files/"), this);
}

// Left to the owner, like connectHistorySetupSignals; noiseSelfTestLogger() returns null until
// this is called.
void ESFileLogging::createNoiseSelfTestLogger()
{
    noiseLogger = new NoiseSelfTestLogger(storageController, LogToUsb,
        QStringLiteral("/Diagnostic_Files/"), QStringLiteral("Noise_Self_Tests"), this);
}

void ESFileLogging::connectHistorySetupSignals()
{
    // Rate settings change the hours but not the bytes, so the stored bytes are reused.
    const auto refresh = [this] { availableBytesCalculatedSlot(availableBytes); };
    connect(historySetup, &ESHistorySetup::LongTermLoggingChanged, this, refresh);
    connect(historySetup, &ESHistorySetup::EchogramPdfLoggingChanged, this, refresh);
    connect(historySetup, &ESHistorySetup::MarksPdfLoggingChanged, this, refresh);
}

qint64 ESFileLogging::loggingRate() const
{
    // Long-term logging 3 and echogram PDF 1 give 110000 + 1000000 = 1110000 bytes per hour.
    return settingRate(historySetup->LongTermLogging(), 55000)
        + settingRate(historySetup->EchogramPdfLogging(), 1000000)
        + settingRate(historySetup->MarksPdfLogging(), 100000);
}

void ESFileLogging::availableBytesCalculatedSlot(QMap<enum_LogToDevice, qint64> bytes_map)
{
    availableBytes = bytes_map;
    const qint64 rate = loggingRate();
    QMap<enum_LogToDevice, qint64> hours;
    // 2220000000 bytes at 1110000 bytes per hour give 2000 hours; the division truncates.
    for (auto it = bytes_map.cbegin(); it != bytes_map.cend(); ++it) {
        // A negative byte count, or a rate of 0 when nothing is logged, gives -1 hours.
        if (it.value() < 0 || rate <= 0)
            hours.insert(it.key(), -1);
        else
            hours.insert(it.key(), it.value() / rate);
    }
    emit bytesAvailableForLogging(bytes_map);
    emit hoursAvailableForLogging(hours);
}
