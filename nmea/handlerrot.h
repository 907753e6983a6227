#ifndef HANDLERROT_H
#define HANDLERROT_H

#include "nmea/nmeahandler.h"

// Receives the rate of turn; only a status of "V" makes it unusable (an
// empty status counts as good).
class HandlerRot : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerRot(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERROT_H
