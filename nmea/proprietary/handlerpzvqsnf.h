#ifndef HANDLERPZVQSNF_H
#define HANDLERPZVQSNF_H

#include "nmea/nmeahandler.h"

class ESOptionsSetup;

// The sensor information of a speed log; nothing here takes it in.
class HandlerPzvqSnf : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqSnf(ESOptionsSetup *optionsSetup, QObject *dataObject, const QString &sentenceId,
        bool periodic, QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;

private:
    ESOptionsSetup *optionsSetup;
};

#endif // HANDLERPZVQSNF_H
