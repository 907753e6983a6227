/*
 * Only forwards to NmeaHandler and adds UDP to its own ports; handle is not overridden.
 */
#include "nmea/proprietary/handlerpzvqsfitkn.h"

HandlerPzvqSfiTkn::HandlerPzvqSfiTkn(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    addOwnPort(UDP);
}
