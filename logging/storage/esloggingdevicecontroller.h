#ifndef ESLOGGINGDEVICECONTROLLER_H
#define ESLOGGINGDEVICECONTROLLER_H

#include "hardware/esstoragedevicecontroller.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

class DiskSpaceChecker;
class GpioPin;
class QThread;
class QTimer;
class StorageMeter;

// What happens when the logging device fills, as stored in the settings
// ("Loop", "Stop").
enum enum_LoggingMode : int {
    LoggingModeLoop = 0, // the oldest data is deleted
    LoggingModeStop = 1, // logging stops
};

Q_DECLARE_METATYPE(enum_LoggingMode)

// The one judge of where and whether logging goes on: it names the log
// folder of this run ("/Log_n" + ordinal + "_utc" + time, the ordinal kept
// over restarts), runs the disk-space checker in a thread of its own, drives
// the logging status LED and tells every writer by deviceInfoChanged whether
// main and raw logging may go on. Lives in the main thread.
class ESLoggingDeviceController : public QObject
{
    Q_OBJECT

public:
    // The meter is for tests that give chosen figures; by default the file
    // systems are measured.
    ESLoggingDeviceController(ESStorageDeviceController *storageController, enum_LogToDevice device,
        enum_LoggingMode mode, QObject *parent = nullptr,
        const QString &ordinalNumberFolder = QStringLiteral("/opt/Logging_Ordinal_Number"),
        std::shared_ptr<const StorageMeter> meter = nullptr);
    ~ESLoggingDeviceController() override;

    static constexpr int rawDataLinesPerFile = 1800;

    QString logsPath() const;
    QString rawDataPath() const;
    QString currentLogFolderPath() const;
    QString loggingDevicePath() const;
    QString internalStoragePath() const;
    bool isLoggingDeviceAvailable() const;

    void checkDiskSpaceAvailability();
    // The LED is driven only while a pin is set; not owned.
    void setStatusLed(GpioPin *pin);

signals:
    void deviceInfoChanged(
        bool logging_space_available, bool reserved_space_available, QString dev_path);
    void availableBytesCalculatedSig(QMap<enum_LogToDevice, qint64> available_bytes_map);
    void sigDeleteOldestFile(QString);
    void sigDeleteOldestFolder(QString);
    void sigDeleteFolder(QString);

public slots:
    void incrementOrdinalNumber();
    void setLoggingDevice(enum_LogToDevice dev);
    void setLoggingMode(enum_LoggingMode mode);

private slots:
    void diskInfoChanged(bool mainLogSpaceAvaiable, bool rawDataSpaceAvaiable);
    void availableBytesCalculatedSlot(QList<qint64> bytes_list);
    void changeStatusLed();
    void recheckAvailableDiskSpace();

private:
    void readOrdinalNumber();
    void createOrdinalNumberFolder();
    void saveCurrentOrdinalNumber();
    void updateSubfolderName();
    QString ordinalNumberFilePath() const;

    ESStorageDeviceController *storageController;
    const QString logsFolderName = QStringLiteral("/Logs");
    QString currentSubfolder;
    int ordinalNumber = 0;
    enum_LogToDevice loggingDevice;
    const QString ordinalNumberFolder;
    const QString ordinalNumberFileName = QStringLiteral("Current_Ordinal_Number");
    enum_LoggingMode loggingMode;
    const QString rawDataFolderName = QStringLiteral("/Raw_Echo_Data");
    QList<enum_LogToDevice> calculationDevices;
    GpioPin *statusLed = nullptr;
    QTimer *statusLedTimer = nullptr;
    DiskSpaceChecker *diskSpaceChecker = nullptr;
    bool m_logMainLog_possible = false;
    bool m_logRawData_possible = false;
    QThread *diskSpaceThread = nullptr;
};

#endif // ESLOGGINGDEVICECONTROLLER_H
