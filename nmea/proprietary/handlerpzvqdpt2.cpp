/*
 * Sends from its single store through the base handler; the empty handle drops every received
 * sentence.
 */
#include "nmea/proprietary/handlerpzvqdpt2.h"

HandlerPzvqDpt2::HandlerPzvqDpt2(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqDpt2::handle(NmeaMessage *) { }
