#ifndef NMEAERRORLOGGER_H
#define NMEAERRORLOGGER_H

#include "nmea/errorcounterlogger.h"

// Sentence errors of one port, codes 1 to 8.
class NmeaErrorLogger : public ErrorCounterLogger
{
    Q_OBJECT

public:
    explicit NmeaErrorLogger(QObject *parent = nullptr);
};

#endif // NMEAERRORLOGGER_H
