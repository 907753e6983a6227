#ifndef UDPERRORLOGGER_H
#define UDPERRORLOGGER_H

#include <QList>
#include <QObject>

class NmeaOverUdpErrorLogger;
class BinaryOverUdpErrorLogger;

// The network's error counters: sentences over UDP and binary images.
class UdpErrorLogger : public QObject
{
    Q_OBJECT

public:
    explicit UdpErrorLogger(QObject *parent = nullptr);

    NmeaOverUdpErrorLogger *nmeaOverUdpErrorLogger() const;
    BinaryOverUdpErrorLogger *binaryOverUdpErrorLogger() const;

    void reportNmeaOverUdpError(int code);
    void reportBinaryOverUdpError(int code);
    int nmeaOverUdpErrorCount(int code) const;
    int binaryOverUdpErrorCount(int code) const;
    int nmeaOverUdpErrorTotal() const;
    int binaryOverUdpErrorTotal() const;
    int total() const;
    void reset();

    // The 15 codes 70 to 84 and their counts (78 and 84 the sums).
    QList<int> errorCodeTable() const;
    QList<int> errorCountTable() const;

private:
    NmeaOverUdpErrorLogger *const nmeaOverUdp;
    BinaryOverUdpErrorLogger *const binaryOverUdp;
};

#endif // UDPERRORLOGGER_H
