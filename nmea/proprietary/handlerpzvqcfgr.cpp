/*
 * Adds the network port to the handler's own ports at construction; everything else comes from the
 * base handler.
 */
#include "nmea/proprietary/handlerpzvqcfgr.h"

HandlerPzvqCfgr::HandlerPzvqCfgr(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    addOwnPort(UDP);
}
