#ifndef HANDLERPZVQRSTT_H
#define HANDLERPZVQRSTT_H

#include "nmea/nmeahandler.h"

// Resets the trip counter of a speed log.
class HandlerPzvqRstt : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqRstt(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQRSTT_H
