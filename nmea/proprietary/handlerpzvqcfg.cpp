/*
 * Keeps the options settings pointer it is given. fillMessage leaves an outgoing message as it is,
 * and received sentences go to the base handler.
 */
#include "nmea/proprietary/handlerpzvqcfg.h"

HandlerPzvqCfg::HandlerPzvqCfg(ESOptionsSetup *optionsSetup, QObject *dataObject,
    const QString &sentenceId, bool periodic, QObject *parent, bool proprietary, bool relayToUdp,
    bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
    , optionsSetup(optionsSetup)
{ }

void HandlerPzvqCfg::fillMessage(NmeaMessage *) { }
