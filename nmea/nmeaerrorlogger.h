#ifndef NMEAERRORLOGGER_H
#define NMEAERRORLOGGER_H

#include "nmea/errorcounterlogger.h"

// Codes of rejected sentences, as counted per port and written in decimal
// into the input-error logs: the sentence check's results and the field
// parser's.
enum NmeaErrorType : int {
    NmeaChecksumError = 1,
    NmeaFramingError = 2,
    NmeaAddressFieldError = 3,
    NmeaWrongFieldLength = 4,
    NmeaInvalidFieldValue = 6,
    NmeaSentenceTooLong = 7,
};

// Sentence errors of one port, codes 1 to 8.
class NmeaErrorLogger : public ErrorCounterLogger
{
    Q_OBJECT

public:
    explicit NmeaErrorLogger(QObject *parent = nullptr);
};

#endif // NMEAERRORLOGGER_H
