#ifndef INPUTERRORLOGGER_H
#define INPUTERRORLOGGER_H

#include "nmea/binaryoverudperrorlogger.h"

#include <QObject>
#include <QString>

// Stand-in: the log of rejected input (per-port sentence errors and the two
// datagram error files). Only the entry point of the binary image input is
// here; it records nothing until the communication logs are built.
class InputErrorLogger : public QObject
{
    Q_OBJECT

public:
    InputErrorLogger(const QString &dirPath, int entryLimit, QObject *parent);

public slots:
    void logUdpDatagramErrorToFile(BinaryOverUdpErrorType type, QString datagram);
};

#endif // INPUTERRORLOGGER_H
