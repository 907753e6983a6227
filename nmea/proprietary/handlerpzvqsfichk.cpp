/*
 * Adds UDP to the handler's own ports; its handle override drops each message without reading it.
 */
#include "nmea/proprietary/handlerpzvqsfichk.h"

HandlerPzvqSfiChk::HandlerPzvqSfiChk(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    addOwnPort(UDP);
}

void HandlerPzvqSfiChk::handle(NmeaMessage *) { }
