#include "nmea/handlerhdt.h"

#include "nmea/nmeadata.h"
#include "nmea/nmeaoutputdata.h"

HandlerHdt::HandlerHdt(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    outputData = NmeaOutputData::instance();
}

void HandlerHdt::handle(NmeaMessage *received)
{
    messageValid = true;
    // A HDT has no mode to doubt, so a heading source sending HDT instead of
    // THS counts as good (an empty heading is simply not stored).
    emit NmeaData::instance()->thsReceived(true);
    storeMessageFields(received);
}
