/*
 * Passes the codes 1 to 8 twice, and -1, to the counter-logger base.
 */
#include "nmea/nmeaerrorlogger.h"

NmeaErrorLogger::NmeaErrorLogger(QObject *parent)
    : ErrorCounterLogger({ 1, 2, 3, 4, 5, 6, 7, 8 }, -1, { 1, 2, 3, 4, 5, 6, 7, 8 }, parent)
{ }
