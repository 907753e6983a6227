#ifndef HANDLERPZVQRSTO_H
#define HANDLERPZVQRSTO_H

#include "nmea/nmeahandler.h"

// Resets the total counter of a speed log.
class HandlerPzvqRsto : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqRsto(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQRSTO_H
