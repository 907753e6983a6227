/*
 * Passes its list of data stores to the multi-object base; the empty handle drops every received
 * sentence.
 */
#include "nmea/proprietary/handlerpzvqdpt.h"

HandlerPzvqDpt::HandlerPzvqDpt(const QList<QObject *> &dataObjects, const QString &sentenceId,
    bool periodic, QObject *parent, bool proprietary, bool relayToUdp)
    : NmeaMultiObjectHandler(dataObjects, sentenceId, periodic, parent, proprietary, relayToUdp)
{ }

void HandlerPzvqDpt::handle(NmeaMessage *) { }
