#ifndef INPUTERRORLOGGER_H
#define INPUTERRORLOGGER_H

#include "datamodel/port.h"
#include "logging/comms/messagelogger.h"
#include "nmea/nmeaerrorlogger.h"

#include <QObject>
#include <QString>

// Stand-in: the log of rejected input. Only the entry point of the sentence
// intake is here; an entry is the code in decimal, ": " and the sentence.
class InputErrorLogger : public MessageLogger
{
    Q_OBJECT

public:
    InputErrorLogger(const QString &dirPath, int entryLimit, QObject *parent);

public slots:
    void logNmeaMessageErrorToFile(NmeaErrorType type, Port port, QString msg);
};

#endif // INPUTERRORLOGGER_H
