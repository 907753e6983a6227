/*
 * Only points outputData at the NmeaOutputData singleton; receiving and sending are left to
 * NmeaHandler.
 */
#include "nmea/handlervlw.h"

#include "nmea/nmeaoutputdata.h"

HandlerVlw::HandlerVlw(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    outputData = NmeaOutputData::instance();
}
