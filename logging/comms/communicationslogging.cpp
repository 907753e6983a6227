/*
 * create keeps the one object in a file-scope pointer. The constructor builds three loggers,
 * places them with setLoggingDevice and wires the settings before starting the write timer.
 * setLoggingDevice records the device even when it is absent. Every write and flush first checks
 * that the device is available, so the text stays in memory until the device is there.
 */
#include "logging/comms/communicationslogging.h"

#include "datamodel/commsloggingsetup.h"
#include "logging/comms/inputerrorlogger.h"
#include "logging/comms/messagelogger.h"

#include <QDir>
#include <QTimer>

#include <type_traits>

namespace {

CommunicationsLogging *logging = nullptr;

constexpr int entryLimit = 500;
constexpr int writeIntervalMs = 60000;
// Plain writes between two atomic saves of every file.
constexpr int writesPerSave = 10;

} // namespace

bool CommunicationsLogging::create(
    CommsLoggingSetup *settings, ESStorageDeviceController *storage, bool internalStorageOnly)
{
    // A later call leaves the existing object, with its settings and device, untouched.
    if (logging)
        return false;
    logging = new CommunicationsLogging(settings, storage, internalStorageOnly);
    return true;
}

void CommunicationsLogging::end()
{
    // Cleared first, so that nothing the deletion sets off logs into the
    // object being deleted.
    CommunicationsLogging *ending = logging;
    logging = nullptr;
    delete ending;
}

CommunicationsLogging *CommunicationsLogging::instance()
{
    return logging;
}

CommunicationsLogging::CommunicationsLogging(
    CommsLoggingSetup *settings, ESStorageDeviceController *storage, bool internalStorageOnly)
    : QObject(nullptr)
    , storage(storage)
    , device(internalStorageOnly ? LogToInternal
                                 : enum_LogToDevice(settings->CommonLoggingSetup()->LogToDevice()))
    , internalStorageOnly(internalStorageOnly)
{
    // Until the device is there the folders are empty: nothing is written
    // while it is missing, and setLoggingDevice places the files when it
    // comes.
    QString inputDir, outputDir, errorDir;
    if (storage->isDeviceAvailable(device)) {
        const QString root = storage->getDevicePath(device) + logsFolder;
        inputDir = root + inputFolder;
        outputDir = root + outputFolder;
        errorDir = root + errorFolder;
    }
    inputLogger = new MessageLogger(inputDir, entryLimit, this);
    outputLogger = new MessageLogger(outputDir, entryLimit, this);
    errorLogger = new InputErrorLogger(errorDir, entryLimit, this);

    // When the device is available, this creates the three folders and gives the loggers the same
    // paths again. Otherwise it only records the device.
    setLoggingDevice(device);
    connectSettings(settings);

    writeCount = 0;
    writeTimer = new QTimer(this);
    writeTimer->setInterval(writeIntervalMs);
    writeTimer->start();
    connect(writeTimer, &QTimer::timeout, this, &CommunicationsLogging::writeLogsToFiles);
}

CommunicationsLogging::~CommunicationsLogging()
{
    flushLogsToFiles();
}

void CommunicationsLogging::connectSettings(CommsLoggingSetup *settings)
{
    if (!internalStorageOnly) {
        connect(settings->CommonLoggingSetup(), &CommsLoggingCommonSetup::LogToDeviceChanged, this,
            [this](int value) { setLoggingDevice(enum_LogToDevice(value)); });
        connect(storage, &ESStorageDeviceController::esDevicePresenceChanged, this,
            [this](enum_LogToDevice dev, bool) {
                // Only changes for the current device matter, and the bool is ignored. A removal
                // therefore also calls setLoggingDevice, which stops at its availability check.
                if (dev == device)
                    setLoggingDevice(dev);
            });
    }

    // The same four port switches drive each logger; the setting 0 ("ON") logs.
    const auto connectPorts = [](auto *ports, MessageLogger *logger) {
        using Ports = std::remove_pointer_t<decltype(ports)>;
        connect(ports, &Ports::Nmea1Changed, logger,
            [logger](int value) { logger->setPortLogging(Serial_1, value == 0); });
        connect(ports, &Ports::Nmea2Changed, logger,
            [logger](int value) { logger->setPortLogging(Serial_2, value == 0); });
        connect(ports, &Ports::Nmea3Changed, logger,
            [logger](int value) { logger->setPortLogging(Serial_3, value == 0); });
        connect(ports, &Ports::NmeaUdpChanged, logger,
            [logger](int value) { logger->setPortLogging(UDP, value == 0); });
    };
    // The error logger derives from MessageLogger, so the same four port switches govern its port
    // files.
    connectPorts(settings->InputLoggingSetup(), inputLogger);
    connectPorts(settings->OutputLoggingSetup(), outputLogger);
    CommsErrorLoggingSetup *errors = settings->ErrorLoggingSetup();
    connectPorts(errors, errorLogger);
    // A local copy lets the lambdas capture the logger pointer rather than this.
    InputErrorLogger *logger = errorLogger;
    connect(errors, &CommsErrorLoggingSetup::UdpNmeaDatagramChanged, logger,
        [logger](int value) { logger->setUdpNmeaDatagramLogging(value == 0); });
    connect(errors, &CommsErrorLoggingSetup::UdpBinaryDatagramChanged, logger,
        [logger](int value) { logger->setUdpBinaryDatagramLogging(value == 0); });
}

void CommunicationsLogging::setLoggingDevice(enum_LogToDevice dev)
{
    device = dev;
    if (!storage->isDeviceAvailable(dev))
        return;
    const QString root = storage->getDevicePath(dev) + logsFolder;
    const QString inputDir = root + inputFolder;
    const QString outputDir = root + outputFolder;
    const QString errorDir = root + errorFolder;
    // mkpath also creates the missing "/Communication_Logs/" parent.
    for (const QString &dir : { inputDir, outputDir, errorDir })
        QDir().mkpath(dir);
    inputLogger->setDirPath(inputDir);
    outputLogger->setDirPath(outputDir);
    errorLogger->setDirPath(errorDir);
}

void CommunicationsLogging::writeLogsToFiles()
{
    // Resetting here means the next atomic save comes eleven writes after the device returns.
    if (!storage->isDeviceAvailable(device)) {
        writeCount = 0;
        return;
    }
    ++writeCount;
    // Writes 1 to 10 are plain. On the 11th, writeCount is 11 > 10, so that tick flushes and
    // restarts the count. On USB the count just keeps rising and every tick is a plain write.
    if (writeCount > writesPerSave && device != LogToUsb) {
        writeCount = 0;
        flushLogsToFiles();
    } else {
        inputLogger->writeToFiles();
        outputLogger->writeToFiles();
        errorLogger->writeToFiles();
    }
}

void CommunicationsLogging::flushLogsToFiles()
{
    // If the device is missing when the destructor runs, the text held in memory is not saved.
    if (!storage->isDeviceAvailable(device))
        return;
    inputLogger->flushToFiles();
    outputLogger->flushToFiles();
    errorLogger->flushToFiles();
}
