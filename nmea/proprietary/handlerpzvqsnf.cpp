/*
 * Keeps the options setup pointer given at construction; handle drops each received message
 * without reading it.
 */
#include "nmea/proprietary/handlerpzvqsnf.h"

HandlerPzvqSnf::HandlerPzvqSnf(ESOptionsSetup *optionsSetup, QObject *dataObject,
    const QString &sentenceId, bool periodic, QObject *parent, bool proprietary, bool relayToUdp,
    bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
    , optionsSetup(optionsSetup)
{ }

void HandlerPzvqSnf::handle(NmeaMessage *) { }
