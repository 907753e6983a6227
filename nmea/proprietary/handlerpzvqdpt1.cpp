/*
 * Sends from its single store through the base handler; the empty handle drops every received
 * sentence.
 */
#include "nmea/proprietary/handlerpzvqdpt1.h"

HandlerPzvqDpt1::HandlerPzvqDpt1(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqDpt1::handle(NmeaMessage *) { }
