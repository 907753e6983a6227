#ifndef BINARYOVERUDPERRORLOGGER_H
#define BINARYOVERUDPERRORLOGGER_H

#include "nmea/errorcounterlogger.h"

// Codes of rejected binary image datagrams, as counted here and written in
// decimal into the datagram error log. The fixed underlying type keeps every
// received or counted number a defined value.
enum BinaryOverUdpErrorType : int {
    WrongBinaryImageSize = 80,
    BinaryImageIncomplete = 81,
    WrongBinaryHeader = 82,
    BinaryDatagramTooLong = 83,
    BinaryErrorSum = 84,
};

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
