#ifndef ERRORLOGGER_H
#define ERRORLOGGER_H

#include <QObject>

class UdpErrorLogger;
class NmeaErrorLogger;

// The process-wide communication error counters: sentence errors per port
// (codes 1 to 8 on ports 0 to 3), sentences over UDP (70 to 79) and binary
// images over UDP (80 to 84). Counting never changes processing; the
// counters live in memory only.
class ErrorLogger : public QObject
{
    Q_OBJECT

public:
    static ErrorLogger *instance();

    void reportNmeaOverUdpError(int code);
    void reportBinaryOverUdpError(int code);
    void reportNmeaError(int code, int port);
    void resetAll();

    int nmeaOverUdpErrorCount(int code) const;
    int binaryOverUdpErrorCount(int code) const;
    int nmeaErrorCount(int code, int port) const;
    int nmeaOverUdpErrorTotal() const;
    int binaryOverUdpErrorTotal() const;
    int udpErrorTotal() const;
    int nmeaErrorTotal(int port) const;
    int serialErrorCount(int code) const;
    int serialErrorTotal() const;
    int allPortsErrorCount(int code) const;
    int allPortsErrorTotal() const;
    int errorTotal() const;

    UdpErrorLogger *udpErrorLogger() const;
    NmeaErrorLogger *serial1ErrorLogger() const;
    NmeaErrorLogger *serial2ErrorLogger() const;
    NmeaErrorLogger *serial3ErrorLogger() const;

private:
    ErrorLogger();

    NmeaErrorLogger *portLogger(int port) const;
    int countOverPorts(int code, int portCount) const;
    int totalOverPorts(int portCount) const;

    UdpErrorLogger *const udpLogger;
    NmeaErrorLogger *portLoggers[4];
};

#endif // ERRORLOGGER_H
