/*
 * Adds the network port to its own ports at construction; sending and handling come from the base
 * handler.
 */
#include "nmea/proprietary/handlerpzvqerrortable.h"

#include "datamodel/port.h"

HandlerPzvqErrortable::HandlerPzvqErrortable(QObject *dataObject, const QString &sentenceId,
    bool periodic, QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    addOwnPort(UDP);
}
