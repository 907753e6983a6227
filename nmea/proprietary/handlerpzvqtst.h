#ifndef HANDLERPZVQTST_H
#define HANDLERPZVQTST_H

#include "nmea/nmeahandler.h"

class ESOptionsSetup;

// The test sentence of a speed log; it is neither taken in nor sent from here.
class HandlerPzvqTst : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqTst(ESOptionsSetup *optionsSetup, QObject *dataObject, const QString &sentenceId,
        bool periodic, QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void fillMessage(NmeaMessage *message) override;

private:
    ESOptionsSetup *optionsSetup;
};

#endif // HANDLERPZVQTST_H
