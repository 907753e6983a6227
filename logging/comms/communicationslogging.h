#ifndef COMMUNICATIONSLOGGING_H
#define COMMUNICATIONSLOGGING_H

#include "hardware/esstoragedevicecontroller.h"

#include <QObject>
#include <QString>

class CommsLoggingSetup;
class InputErrorLogger;
class MessageLogger;
class QTimer;

// The communication logs of the unit: the received sentences, the sent
// sentences and the rejected input of each port, in
// "/Communication_Logs/" + "Input_Messages/", "Output_Messages/" and
// "Input_Errors/" on the logging device. One per process, created during
// start-up before any port, socket or sentence controller, so the callers
// use it directly. The files are written every minute; on the internal
// storage and the SD card every eleventh write is an atomic save of all of
// them, on a USB stick never. The log uses the storage device controller it
// was made with, so whoever made it ends it before that controller goes.
class CommunicationsLogging : public QObject
{
    Q_OBJECT

public:
    // With internalStorageOnly the logs stay on the internal storage and the
    // "LogToDevice" setting and device presence are not followed. Later
    // calls keep the existing object and return false; true when this call
    // made it.
    static bool create(
        CommsLoggingSetup *settings, ESStorageDeviceController *storage, bool internalStorageOnly);
    // Writes every file with what it holds and deletes the object; create
    // makes a new one after it.
    static void end();
    // Null before create and after end.
    static CommunicationsLogging *instance();

    ~CommunicationsLogging() override;

    MessageLogger *inputMessagesLogger() const { return inputLogger; }
    MessageLogger *outputMessagesLogger() const { return outputLogger; }
    InputErrorLogger *inputErrorLogger() const { return errorLogger; }

    enum_LogToDevice loggingDevice() const { return device; }

private slots:
    void setLoggingDevice(enum_LogToDevice dev);
    void writeLogsToFiles();
    void flushLogsToFiles();

private:
    CommunicationsLogging(
        CommsLoggingSetup *settings, ESStorageDeviceController *storage, bool internalStorageOnly);

    void connectSettings(CommsLoggingSetup *settings);

    const QString logsFolder = QStringLiteral("/Communication_Logs/");
    const QString inputFolder = QStringLiteral("Input_Messages/");
    const QString outputFolder = QStringLiteral("Output_Messages/");
    const QString errorFolder = QStringLiteral("Input_Errors/");
    ESStorageDeviceController *storage;
    enum_LogToDevice device;
    bool internalStorageOnly;
    MessageLogger *inputLogger = nullptr;
    MessageLogger *outputLogger = nullptr;
    InputErrorLogger *errorLogger = nullptr;
    QTimer *writeTimer = nullptr;
    int writeCount = 0;
};

#endif // COMMUNICATIONSLOGGING_H
