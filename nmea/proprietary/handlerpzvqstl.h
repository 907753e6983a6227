#ifndef HANDLERPZVQSTL_H
#define HANDLERPZVQSTL_H

#include "nmea/nmeahandler.h"

// Sets the trip and total counters of a speed log.
class HandlerPzvqStl : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqStl(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQSTL_H
