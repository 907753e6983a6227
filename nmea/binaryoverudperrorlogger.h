#ifndef BINARYOVERUDPERRORLOGGER_H
#define BINARYOVERUDPERRORLOGGER_H

#include "nmea/errorcounterlogger.h"

// Errors of binary echo images carried over UDP, codes 80 to 84; 84 reads as
// the sum.
class BinaryOverUdpErrorLogger : public ErrorCounterLogger
{
    Q_OBJECT

public:
    explicit BinaryOverUdpErrorLogger(QObject *parent = nullptr);

    void report(int code);
};

#endif // BINARYOVERUDPERRORLOGGER_H
