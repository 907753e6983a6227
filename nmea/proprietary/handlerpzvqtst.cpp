/*
 * Keeps the options setup pointer given at construction; fillMessage leaves any message passed to
 * it unchanged.
 */
#include "nmea/proprietary/handlerpzvqtst.h"

HandlerPzvqTst::HandlerPzvqTst(ESOptionsSetup *optionsSetup, QObject *dataObject,
    const QString &sentenceId, bool periodic, QObject *parent, bool proprietary, bool relayToUdp,
    bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
    , optionsSetup(optionsSetup)
{ }

void HandlerPzvqTst::fillMessage(NmeaMessage *) { }
