/*
 * Joins two child error counters, one for sentences over UDP and one for binary data, behind one
 * object. Reports, counts and totals go to the matching child, while total and reset act on both.
 * Both children get this object as their parent.
 */
#include "nmea/udperrorlogger.h"

#include "nmea/binaryoverudperrorlogger.h"
#include "nmea/nmeaoverudperrorlogger.h"

namespace {
// Only the first ten entries of the sentence counter's lists and the last five of the binary
// counter's go into the combined tables.
constexpr int nmeaCodesInTable = 10;
constexpr int binaryCodesInTable = 5;
} // namespace

UdpErrorLogger::UdpErrorLogger(QObject *parent)
    : QObject(parent)
    , nmeaOverUdp(new NmeaOverUdpErrorLogger(this))
    , binaryOverUdp(new BinaryOverUdpErrorLogger(this))
{ }

NmeaOverUdpErrorLogger *UdpErrorLogger::nmeaOverUdpErrorLogger() const
{
    return nmeaOverUdp;
}

BinaryOverUdpErrorLogger *UdpErrorLogger::binaryOverUdpErrorLogger() const
{
    return binaryOverUdp;
}

void UdpErrorLogger::reportNmeaOverUdpError(int code)
{
    nmeaOverUdp->report(code);
}

void UdpErrorLogger::reportBinaryOverUdpError(int code)
{
    binaryOverUdp->report(code);
}

int UdpErrorLogger::nmeaOverUdpErrorCount(int code) const
{
    return nmeaOverUdp->count(code);
}

int UdpErrorLogger::binaryOverUdpErrorCount(int code) const
{
    return binaryOverUdp->count(code);
}

int UdpErrorLogger::nmeaOverUdpErrorTotal() const
{
    return nmeaOverUdp->total();
}

int UdpErrorLogger::binaryOverUdpErrorTotal() const
{
    return binaryOverUdp->total();
}

int UdpErrorLogger::total() const
{
    return nmeaOverUdp->total() + binaryOverUdp->total();
}

void UdpErrorLogger::reset()
{
    nmeaOverUdp->reset();
    binaryOverUdp->reset();
}

// Sliced exactly like errorCountTable so that codes and counts line up index by index. If the
// sentence list has fewer than ten entries, mid simply returns what there is.
QList<int> UdpErrorLogger::errorCodeTable() const
{
    return nmeaOverUdp->codeList().mid(0, nmeaCodesInTable)
        + binaryOverUdp->codeList().mid(binaryOverUdp->codeList().size() - binaryCodesInTable);
}

QList<int> UdpErrorLogger::errorCountTable() const
{
    return nmeaOverUdp->countList().mid(0, nmeaCodesInTable)
        + binaryOverUdp->countList().mid(binaryOverUdp->countList().size() - binaryCodesInTable);
}
