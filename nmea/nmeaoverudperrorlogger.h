#ifndef NMEAOVERUDPERRORLOGGER_H
#define NMEAOVERUDPERRORLOGGER_H

#include "nmea/errorcounterlogger.h"

// Errors of sentences carried over UDP, codes 70 to 79; 78 reads as the sum.
class NmeaOverUdpErrorLogger : public ErrorCounterLogger
{
    Q_OBJECT

public:
    explicit NmeaOverUdpErrorLogger(QObject *parent = nullptr);
};

#endif // NMEAOVERUDPERRORLOGGER_H
