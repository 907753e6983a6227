/*
 * Answers each received message, whatever its fields, by emitting a zero trip value through the
 * shared NmeaData instance.
 */
#include "nmea/proprietary/handlerpzvqrstt.h"

#include "nmea/nmeadata.h"

HandlerPzvqRstt::HandlerPzvqRstt(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqRstt::handle(NmeaMessage *)
{
    emit NmeaData::instance()->tripSetSignal(0.0f);
}
