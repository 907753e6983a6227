/*
 * Answers each received message, whatever its fields, by emitting a zero total through the shared
 * NmeaData instance.
 */
#include "nmea/proprietary/handlerpzvqrsto.h"

#include "nmea/nmeadata.h"

HandlerPzvqRsto::HandlerPzvqRsto(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqRsto::handle(NmeaMessage *)
{
    emit NmeaData::instance()->totalSetSignal(0.0f);
}
