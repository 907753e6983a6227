#ifndef INPUTERRORLOGGER_H
#define INPUTERRORLOGGER_H

#include "datamodel/port.h"
#include "logging/comms/messagelogger.h"
#include "nmea/binaryoverudperrorlogger.h"
#include "nmea/nmeaerrorlogger.h"

#include <QObject>
#include <QString>

// Stand-in: the log of rejected input. Only the entry points of the sentence
// intake and of the binary image input are here; an entry of the sentence
// intake is the code in decimal, ": " and the sentence, the datagram error
// files do not exist yet.
class InputErrorLogger : public MessageLogger
{
    Q_OBJECT

public:
    InputErrorLogger(const QString &dirPath, int entryLimit, QObject *parent);

public slots:
    void logNmeaMessageErrorToFile(NmeaErrorType type, Port port, QString msg);
    void logUdpDatagramErrorToFile(BinaryOverUdpErrorType type, QString datagram);
};

#endif // INPUTERRORLOGGER_H
