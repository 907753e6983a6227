#include "logging/comms/inputerrorlogger.h"

InputErrorLogger::InputErrorLogger(const QString &dirPath, int entryLimit, QObject *parent)
    : MessageLogger(dirPath, entryLimit, parent)
{ }

void InputErrorLogger::logNmeaMessageErrorToFile(NmeaErrorType type, Port port, QString msg)
{
    addEntry(port, QString::number(type) + QLatin1String(": ") + msg);
}

void InputErrorLogger::logUdpDatagramErrorToFile(BinaryOverUdpErrorType type, QString datagram)
{
    Q_UNUSED(type)
    Q_UNUSED(datagram)
}
