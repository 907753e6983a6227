/*
 * Counts the binary image errors of UDP, codes 80 to 83, with 84 as their sum, and writes each
 * reported code to the debug output before counting it.
 */
#include "nmea/binaryoverudperrorlogger.h"

#include <QDebug>

// The code list has fifteen entries: ten -1 slots, which have no counter and so read as -1, then
// 80 to 84.
BinaryOverUdpErrorLogger::BinaryOverUdpErrorLogger(QObject *parent)
    : ErrorCounterLogger({ 80, 81, 82, 83 }, 84,
        { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 80, 81, 82, 83, 84 }, parent)
{ }

void BinaryOverUdpErrorLogger::report(int code)
{
    qDebug().noquote() << "Binary over udp error type: " + QString::number(code);
    ErrorCounterLogger::report(code);
}
