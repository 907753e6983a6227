#ifndef COMMUNICATIONSLOGGING_H
#define COMMUNICATIONSLOGGING_H

#include <QObject>

class InputErrorLogger;

// Stand-in: the communication logs. Nothing creates them yet, so instance()
// is null and callers skip their log entries.
class CommunicationsLogging : public QObject
{
    Q_OBJECT

public:
    static CommunicationsLogging *instance();

    InputErrorLogger *inputErrorLogger() const { return errorLogger; }

private:
    CommunicationsLogging() = default;

    InputErrorLogger *errorLogger = nullptr;
};

#endif // COMMUNICATIONSLOGGING_H
