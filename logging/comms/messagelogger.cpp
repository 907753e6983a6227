#include "logging/comms/messagelogger.h"

MessageLogger::MessageLogger(const QString &dirPath, int entryLimit, QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(dirPath)
    Q_UNUSED(entryLimit)
    for (Port port : { Serial_1, Serial_2, Serial_3, UDP })
        loggingOn.insert(port, true);
}

void MessageLogger::logMessageToFile(Port port, QString msg)
{
    addEntry(port, msg);
}

void MessageLogger::setPortLogging(Port port, bool logging_on)
{
    if (loggingOn.contains(port))
        loggingOn.insert(port, logging_on);
}

void MessageLogger::addEntry(Port port, const QString &text)
{
    // The additional serial ports have no log file.
    if (loggingOn.value(port, false))
        entries[port].append(text);
}
