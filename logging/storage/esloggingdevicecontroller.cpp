/*
 * Decides where logging goes and whether it may go on, from the storage controller's device paths
 * and the disk-space checker's reports. The checker lives in its own thread and is reached only
 * through meta-object calls, and its results come back as signals. sigDiskInfoChanged becomes
 * deviceInfoChanged plus an LED state, and availableBytesCalculated becomes a map per device. At
 * construction the run's ordinal number is read, raised by one and saved, and it names this run's
 * log subfolder. A timer asks the checker to refresh each minute, and each device presence change
 * asks it to reserve space again.
 */
#include "logging/storage/esloggingdevicecontroller.h"

#include "core/clockservices.h"
#include "hardware/gpiopin.h"
#include "logging/storage/diskspacechecker.h"
#include "logging/storage/logfilesystem.h"
#include "logging/storage/storagemeter.h"

#include <QDebug>
#include <QDir>
#include <QThread>
#include <QTimer>

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

ESLoggingDeviceController::ESLoggingDeviceController(ESStorageDeviceController *storageController,
    enum_LogToDevice device, enum_LoggingMode mode, QObject *parent,
    const QString &ordinalNumberFolder, std::shared_ptr<const StorageMeter> meter)
    : QObject(parent)
    , storageController(storageController)
    , loggingDevice(device)
    , ordinalNumberFolder(ordinalNumberFolder)
    , loggingMode(mode)
{
    Q_ASSERT(storageController);
    // Registered so that these types can travel in queued signals and invokeMethod calls between
    // the checker's thread and this one.
    qRegisterMetaType<QList<qint64>>("QList<qint64>");
    qRegisterMetaType<enum_LogToDevice>("enum_LogToDevice");
    qRegisterMetaType<enum_LoggingMode>("enum_LoggingMode");
    qRegisterMetaType<QMap<enum_LogToDevice, qint64>>("QMap<enum_LogToDevice,qint64>");

    // Toggling every 500 ms makes the LED blink while logging is not possible.
    statusLedTimer = new QTimer(this);
    statusLedTimer->setInterval(500);
    connect(statusLedTimer, &QTimer::timeout, this, &ESLoggingDeviceController::changeStatusLed);

    diskSpaceThread = new QThread(this);
    // No parent, so the checker can be moved to its thread. Loop mode lets it delete old data when
    // the device is full.
    diskSpaceChecker = new DiskSpaceChecker(logsPath(), loggingMode == LoggingModeLoop, 0,
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    diskSpaceChecker->setStorageMeter(std::move(meter));
    diskSpaceChecker->setRawDataPath(rawDataPath());
    diskSpaceChecker->setRawDataReservedBytesMax(40000000);
    diskSpaceChecker->moveToThread(diskSpaceThread);
    diskSpaceThread->start(QThread::InheritPriority);

    connect(diskSpaceChecker, &DiskSpaceChecker::sigDiskInfoChanged, this,
        &ESLoggingDeviceController::diskInfoChanged);
    // The checker is deleted in its own thread once that thread ends, and the destructor waits for
    // this.
    connect(diskSpaceThread, &QThread::finished, diskSpaceChecker, &QObject::deleteLater);
    connect(diskSpaceChecker, &DiskSpaceChecker::availableBytesCalculated, this,
        &ESLoggingDeviceController::availableBytesCalculatedSlot);

    // The read must come before the increment so that this run's ordinal follows the saved one.
    // The increment also saves the number and names the subfolder.
    ordinalNumber = 0;
    readOrdinalNumber();
    createOrdinalNumberFolder();
    incrementOrdinalNumber();

    // A device plugged in or removed makes the checker reserve space again with the current
    // availability.
    connect(storageController, &ESStorageDeviceController::esDevicePresenceChanged, this,
        [this](enum_LogToDevice, bool) { checkDiskSpaceAvailability(); });

    auto *recheckTimer = new QTimer(this);
    connect(recheckTimer, &QTimer::timeout, this,
        &ESLoggingDeviceController::recheckAvailableDiskSpace);
    // Every 60000 ms, that is once a minute, the checker refreshes its figures.
    recheckTimer->start(60000);
}

ESLoggingDeviceController::~ESLoggingDeviceController()
{
    // The checker may be in the middle of a walk or a clean-up: let it end,
    // then the thread's end deletes it.
    diskSpaceThread->quit();
    diskSpaceThread->wait();
}

QString ESLoggingDeviceController::logsPath() const
{
    // The device path is read on each call, so this path follows setLoggingDevice.
    return loggingDevicePath() + logsFolderName;
}

QString ESLoggingDeviceController::rawDataPath() const
{
    return loggingDevicePath() + rawDataFolderName;
}

QString ESLoggingDeviceController::currentLogFolderPath() const
{
    return logsPath() + currentSubfolder;
}

QString ESLoggingDeviceController::loggingDevicePath() const
{
    return storageController->getDevicePath(loggingDevice);
}

QString ESLoggingDeviceController::internalStoragePath() const
{
    return storageController->getInternalStoragePath();
}

bool ESLoggingDeviceController::isLoggingDeviceAvailable() const
{
    return storageController->isDeviceAvailable(loggingDevice);
}

void ESLoggingDeviceController::checkDiskSpaceAvailability()
{
    qDebug().noquote() << "ESLoggingDeviceController::checkDiskSpaceAvailability()";
    // Availability is read here in this thread and passed by value; the checker answers through
    // sigDiskInfoChanged.
    QMetaObject::invokeMethod(diskSpaceChecker, "reserveSpace", Qt::QueuedConnection,
        Q_ARG(bool, isLoggingDeviceAvailable()));
}

void ESLoggingDeviceController::setStatusLed(GpioPin *pin)
{
    statusLed = pin;
}

void ESLoggingDeviceController::incrementOrdinalNumber()
{
    ++ordinalNumber;
    saveCurrentOrdinalNumber();
    updateSubfolderName();
    // With no connection type given, the call is queued, because the checker lives in another
    // thread.
    QMetaObject::invokeMethod(diskSpaceChecker, "refreshSpaceInfo");
    qDebug().noquote() << "***Memory/Logging CU: incrementOrdinalNumber: "
            + QString::number(ordinalNumber);
}

void ESLoggingDeviceController::setLoggingDevice(enum_LogToDevice dev)
{
    loggingDevice = dev;
    // Both paths are queued ahead of the reserve request below, so the checker works on the new
    // device.
    QMetaObject::invokeMethod(diskSpaceChecker, "setPath", Q_ARG(QString, logsPath()));
    QMetaObject::invokeMethod(diskSpaceChecker, "setRawDataPath", Q_ARG(QString, rawDataPath()));
    checkDiskSpaceAvailability();
}

void ESLoggingDeviceController::setLoggingMode(enum_LoggingMode mode)
{
    // An unchanged mode sends nothing to the checker.
    if (mode == loggingMode)
        return;
    loggingMode = mode;
    QMetaObject::invokeMethod(
        diskSpaceChecker, "setDeleteDataIfFull", Q_ARG(bool, loggingMode == LoggingModeLoop));
    QMetaObject::invokeMethod(diskSpaceChecker, "refreshSpaceInfo");
}

void ESLoggingDeviceController::diskInfoChanged(
    bool mainLogSpaceAvaiable, bool rawDataSpaceAvaiable)
{
    const bool available = isLoggingDeviceAvailable();
    // Both verdicts need the device itself to be available, whatever the checker reports.
    m_logMainLog_possible = available && mainLogSpaceAvaiable;
    m_logRawData_possible = available && rawDataSpaceAvaiable;
    const QString path = currentLogFolderPath();
    qDebug().noquote() << "ESLoggingDeviceController, m_logMainLog_possible: "
            + yesNo(m_logMainLog_possible)
            + ", m_logRawData_possible: " + yesNo(m_logRawData_possible);

    // With internal storage the LED stays off. When main logging is possible it lights steadily;
    // otherwise it blinks.
    if (loggingDevice == LogToInternal) {
        statusLedTimer->stop();
        if (statusLed)
            statusLed->setLow();
    } else if (m_logMainLog_possible) {
        statusLedTimer->stop();
        if (statusLed)
            statusLed->setHigh();
    } else {
        statusLedTimer->start();
    }
    // The path is the log folder as of now: the logs path plus "/Log_n00007_utc" and the time for
    // ordinal 7.
    emit deviceInfoChanged(m_logMainLog_possible, m_logRawData_possible, path);
}

void ESLoggingDeviceController::availableBytesCalculatedSlot(QList<qint64> bytes_list)
{
    // Values are matched to devices by position, so a list of any other length is dropped.
    if (bytes_list.size() != calculationDevices.size())
        return;
    QMap<enum_LogToDevice, qint64> available;
    for (int index = 0; index < bytes_list.size(); ++index) {
        available.insert(calculationDevices.at(index), bytes_list.at(index));
        qDebug().noquote()
            << QStringLiteral("AVAILABLE BYTES: %1  %2").arg(index).arg(bytes_list.at(index));
    }
    emit availableBytesCalculatedSig(available);
}

void ESLoggingDeviceController::changeStatusLed()
{
    if (statusLed)
        statusLed->toggle();
}

void ESLoggingDeviceController::recheckAvailableDiskSpace()
{
    QMetaObject::invokeMethod(diskSpaceChecker, "refreshSpaceInfo");
}

void ESLoggingDeviceController::readOrdinalNumber()
{
    // A short or damaged file counts as missing.
    LogFileSystem::readRunningNumber(ordinalNumberFilePath(), ordinalNumber);
}

void ESLoggingDeviceController::createOrdinalNumberFolder()
{
    LogFileSystem::makeSharedFolder(ordinalNumberFolder);
    qDebug().noquote() << "***Memory/Logging CU: Created path: " + ordinalNumberFolder;
}

void ESLoggingDeviceController::saveCurrentOrdinalNumber()
{
    qDebug().noquote()
        << "***Memory/Logging CU:- **************************saveCurrentOrdinalNumber";
    LogFileSystem::writeRunningNumber(ordinalNumberFilePath(), ordinalNumber);
}

void ESLoggingDeviceController::updateSubfolderName()
{
    qDebug().noquote() << "CU: ***************updateSubfolderName";
    // Ordinal 7 gives "/Log_n00007_utc" followed by the UTC time; ordinals above 99999 take more
    // digits.
    currentSubfolder = QStringLiteral("/Log_n%1_utc").arg(ordinalNumber, 5, 10, QLatin1Char('0'))
        + currentUtcDateTimeString(QStringLiteral("yyyy_MMM_dd-hh_mm_ss"));
    qDebug().noquote() << "New current loging subfolder: " + currentSubfolder;
}

QString ESLoggingDeviceController::ordinalNumberFilePath() const
{
    // With the default folder this is "/opt/Logging_Ordinal_Number/Current_Ordinal_Number".
    return ordinalNumberFolder + "/" + ordinalNumberFileName;
}
