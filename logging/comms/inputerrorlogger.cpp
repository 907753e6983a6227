#include "logging/comms/inputerrorlogger.h"

InputErrorLogger::InputErrorLogger(const QString &dirPath, int entryLimit, QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(dirPath)
    Q_UNUSED(entryLimit)
}

void InputErrorLogger::logUdpDatagramErrorToFile(BinaryOverUdpErrorType type, QString datagram)
{
    Q_UNUSED(type)
    Q_UNUSED(datagram)
}
