#ifndef HANDLERPZVQCFG_H
#define HANDLERPZVQCFG_H

#include "nmea/nmeahandler.h"

class ESOptionsSetup;

// The configuration of a speed log; it is neither taken in nor sent from here.
class HandlerPzvqCfg : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqCfg(ESOptionsSetup *optionsSetup, QObject *dataObject, const QString &sentenceId,
        bool periodic, QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void fillMessage(NmeaMessage *message) override;

private:
    ESOptionsSetup *optionsSetup;
};

#endif // HANDLERPZVQCFG_H
