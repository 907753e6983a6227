/*
 * Provides one process-wide logger that owns a UdpErrorLogger and four NmeaErrorLogger objects,
 * one for each port 0 to 3, all parented to it. Reports and reads are passed on to the logger of
 * the port or to the UDP logger; a port out of range is ignored on report and reads as -1. A
 * sentence error on port 3, the network port, is counted again over UDP: code 7 as 74, any other
 * code as 76. The serial figures sum ports 0 to 2 and the all-ports figures sum 0 to 3.
 */
#include "nmea/errorlogger.h"

#include "nmea/nmeaerrorlogger.h"
#include "nmea/udperrorlogger.h"

namespace {
constexpr int networkPort = 3;
constexpr int serialPortCount = 3;
constexpr int countedPortCount = 4;
constexpr int sentenceTooLongCode = 7;
constexpr int udpSentenceTooLongCode = 74;
constexpr int udpOtherSentenceErrorCode = 76;
} // namespace

ErrorLogger *ErrorLogger::instance()
{
    // Created on the first call; the language runs this initialization only once, even when first
    // calls race, and the object is never deleted.
    static ErrorLogger *const logger = new ErrorLogger;
    return logger;
}

ErrorLogger::ErrorLogger() : udpLogger(new UdpErrorLogger(this))
{
    for (NmeaErrorLogger *&logger : portLoggers)
        logger = new NmeaErrorLogger(this);
}

NmeaErrorLogger *ErrorLogger::portLogger(int port) const
{
    // Both the report and the read paths rely on this check to turn a bad port into a no-op or a
    // -1.
    if (port < 0 || port >= countedPortCount)
        return nullptr;
    return portLoggers[port];
}

void ErrorLogger::reportNmeaOverUdpError(int code)
{
    udpLogger->reportNmeaOverUdpError(code);
}

void ErrorLogger::reportBinaryOverUdpError(int code)
{
    udpLogger->reportBinaryOverUdpError(code);
}

void ErrorLogger::reportNmeaError(int code, int port)
{
    NmeaErrorLogger *logger = portLogger(port);
    if (!logger)
        return;
    logger->report(code);
    // For example, code 7 on port 3 counts 7 on that port and 74 over UDP, while code 3 on port 3
    // counts 3 and 76.
    if (port == networkPort)
        reportNmeaOverUdpError(
            code == sentenceTooLongCode ? udpSentenceTooLongCode : udpOtherSentenceErrorCode);
}

void ErrorLogger::resetAll()
{
    udpLogger->reset();
    for (NmeaErrorLogger *logger : portLoggers)
        logger->reset();
}

int ErrorLogger::nmeaOverUdpErrorCount(int code) const
{
    return udpLogger->nmeaOverUdpErrorCount(code);
}

int ErrorLogger::binaryOverUdpErrorCount(int code) const
{
    return udpLogger->binaryOverUdpErrorCount(code);
}

int ErrorLogger::nmeaErrorCount(int code, int port) const
{
    const NmeaErrorLogger *logger = portLogger(port);
    return logger ? logger->count(code) : -1;
}

int ErrorLogger::nmeaOverUdpErrorTotal() const
{
    return udpLogger->nmeaOverUdpErrorTotal();
}

int ErrorLogger::binaryOverUdpErrorTotal() const
{
    return udpLogger->binaryOverUdpErrorTotal();
}

int ErrorLogger::udpErrorTotal() const
{
    return udpLogger->total();
}

int ErrorLogger::nmeaErrorTotal(int port) const
{
    const NmeaErrorLogger *logger = portLogger(port);
    return logger ? logger->total() : -1;
}

int ErrorLogger::countOverPorts(int code, int portCount) const
{
    int sum = 0;
    for (int port = 0; port < portCount; ++port) {
        // A code that any port does not count makes the whole sum -1, so -1 values are never added
        // into it.
        const int count = portLoggers[port]->count(code);
        if (count < 0)
            return -1;
        sum += count;
    }
    return sum;
}

int ErrorLogger::totalOverPorts(int portCount) const
{
    int sum = 0;
    for (int port = 0; port < portCount; ++port)
        sum += portLoggers[port]->total();
    return sum;
}

int ErrorLogger::serialErrorCount(int code) const
{
    return countOverPorts(code, serialPortCount);
}

int ErrorLogger::serialErrorTotal() const
{
    return totalOverPorts(serialPortCount);
}

int ErrorLogger::allPortsErrorCount(int code) const
{
    return countOverPorts(code, countedPortCount);
}

int ErrorLogger::allPortsErrorTotal() const
{
    return totalOverPorts(countedPortCount);
}

int ErrorLogger::errorTotal() const
{
    // Port 3 is left out of the port part; its sentence errors appear here only through whatever
    // the UDP total includes.
    return serialErrorTotal() + udpErrorTotal();
}

UdpErrorLogger *ErrorLogger::udpErrorLogger() const
{
    return udpLogger;
}

NmeaErrorLogger *ErrorLogger::serial1ErrorLogger() const
{
    return portLoggers[0];
}

NmeaErrorLogger *ErrorLogger::serial2ErrorLogger() const
{
    return portLoggers[1];
}

NmeaErrorLogger *ErrorLogger::serial3ErrorLogger() const
{
    return portLoggers[2];
}
