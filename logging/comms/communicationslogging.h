#ifndef COMMUNICATIONSLOGGING_H
#define COMMUNICATIONSLOGGING_H

#include <QObject>

class CommsLoggingSetup;
class ESStorageDeviceController;
class InputErrorLogger;
class MessageLogger;

// Stand-in: the communication logs. Until create() has run, instance() is
// null and callers skip their log entries; the loggers keep their entries in
// memory, no file is written.
class CommunicationsLogging : public QObject
{
    Q_OBJECT

public:
    static void create(
        CommsLoggingSetup *settings, ESStorageDeviceController *storage, bool internalStorageOnly);
    static CommunicationsLogging *instance();

    MessageLogger *inputMessagesLogger() const { return inputLogger; }
    MessageLogger *outputMessagesLogger() const { return outputLogger; }
    InputErrorLogger *inputErrorLogger() const { return errorLogger; }

private:
    CommunicationsLogging();

    MessageLogger *inputLogger = nullptr;
    MessageLogger *outputLogger = nullptr;
    InputErrorLogger *errorLogger = nullptr;
};

#endif // COMMUNICATIONSLOGGING_H
