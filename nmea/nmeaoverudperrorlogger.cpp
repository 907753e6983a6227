/*
 * Passes the counted codes with 78 set apart, plus a fifteen-slot list padded with -1.
 */
#include "nmea/nmeaoverudperrorlogger.h"

NmeaOverUdpErrorLogger::NmeaOverUdpErrorLogger(QObject *parent)
    : ErrorCounterLogger({ 70, 71, 72, 73, 74, 75, 76, 77, 79 }, 78,
        { 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, -1, -1, -1, -1, -1 }, parent)
{ }
