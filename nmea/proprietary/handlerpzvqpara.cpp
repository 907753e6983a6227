/*
 * Accepts PARA sentences through the base handler and takes nothing from them, because handle does
 * nothing.
 */
#include "nmea/proprietary/handlerpzvqpara.h"

HandlerPzvqPara::HandlerPzvqPara(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

void HandlerPzvqPara::handle(NmeaMessage *) { }
