#ifndef HANDLERPZVQMACA_H
#define HANDLERPZVQMACA_H

#include "nmea/nmeahandler.h"

// Sets the unit's MAC address setting and saves it.
class HandlerPzvqMaca : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqMaca(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQMACA_H
