#ifndef HANDLERPZVQMTWF_H
#define HANDLERPZVQMTWF_H

#include "nmea/nmeahandler.h"

// The water temperature of a speed log, announced on the navigation data
// store when that is where it goes.
class HandlerPzvqMtwf : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqMtwf(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQMTWF_H
