#ifndef ESFILELOGGING_H
#define ESFILELOGGING_H

#include "hardware/esstoragedevicecontroller.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class EchosounderDataLogger;
class ESHistorySetup;
class ESLoggingDeviceController;
class NoiseSelfTestLogger;
class PdfFileLogger;
class QThread;
class SetupFileController;
class StorageMeter;

// Puts file logging together: the logging device controller that follows
// the history settings, the PDF copies, and the raw echo data logger in a
// thread of its own under the watchdog, which learns every verdict of the
// controller. It also turns the available bytes of each device into hours
// of logging at the rate the settings give, and holds the controller of
// saved setups on the USB stick.
class ESFileLogging : public QObject
{
    Q_OBJECT

public:
    // The ordinal number folder and the meter are for tests, as for the
    // logging device controller.
    ESFileLogging(ESStorageDeviceController *storageController, ESHistorySetup *historySetup,
        QObject *parent = nullptr,
        const QString &ordinalNumberFolder = QStringLiteral("/opt/Logging_Ordinal_Number"),
        std::shared_ptr<const StorageMeter> meter = nullptr);
    ~ESFileLogging() override;

    ESLoggingDeviceController *loggingDeviceController() const { return deviceController; }
    PdfFileLogger *pdfFileLogger() const { return pdfLogger; }
    EchosounderDataLogger *echosounderDataLogger() const { return rawLogger; }
    NoiseSelfTestLogger *noiseSelfTestLogger() const { return noiseLogger; }
    SetupFileController *setupFileController() const { return setupFiles; }
    QThread *rawDataThread() const { return rawThread; }

    void createSetupFileController();
    void createNoiseSelfTestLogger();
    void connectHistorySetupSignals();

    // Bytes per hour that the logging settings ask for.
    qint64 loggingRate() const;

signals:
    void bytesAvailableForLogging(QMap<enum_LogToDevice, qint64> bytes_map);
    void hoursAvailableForLogging(QMap<enum_LogToDevice, qint64> hours_map);

private slots:
    void availableBytesCalculatedSlot(QMap<enum_LogToDevice, qint64> bytes_map);

private:
    void createLoggingDeviceController(
        const QString &ordinalNumberFolder, std::shared_ptr<const StorageMeter> meter);
    void createPdfFileLogger();
    void createRawDataLogging();

    ESStorageDeviceController *storageController;
    ESHistorySetup *historySetup;
    ESLoggingDeviceController *deviceController = nullptr;
    PdfFileLogger *pdfLogger = nullptr;
    EchosounderDataLogger *rawLogger = nullptr;
    SetupFileController *setupFiles = nullptr;
    NoiseSelfTestLogger *noiseLogger = nullptr;
    QThread *rawThread = nullptr;
    QMap<enum_LogToDevice, qint64> availableBytes;
};

#endif // ESFILELOGGING_H
