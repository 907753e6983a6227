#ifndef NMEAOVERUDPERRORLOGGER_H
#define NMEAOVERUDPERRORLOGGER_H

#include "nmea/errorcounterlogger.h"

// Codes of rejected sentence datagrams, as counted here and written in
// decimal into the datagram error log. The fixed underlying type keeps every
// number a defined value, including the codes without a meaning (70, 77).
enum NmeaOverUdpErrorType : int {
    TagBlockChecksumError = 71,
    TagBlockFieldError = 72,
    TagBlockMissing = 73,
    UdpSentenceTooLong = 74,
    UdpDatagramTooLong = 75,
    UdpSentenceError = 76,
    NmeaOverUdpErrorSum = 78,
    WrongDatagramHeader = 79,
};

// Errors of sentences carried over UDP, codes 70 to 79; 78 reads as the sum.
class NmeaOverUdpErrorLogger : public ErrorCounterLogger
{
    Q_OBJECT

public:
    explicit NmeaOverUdpErrorLogger(QObject *parent = nullptr);
};

#endif // NMEAOVERUDPERRORLOGGER_H
