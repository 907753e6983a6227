#ifndef HANDLERGLL_H
#define HANDLERGLL_H

#include "nmea/nmeahandler.h"

// Receives GLL positions into the navigation data and sends the last good
// GLL back out as it came.
class HandlerGll : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerGll(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERGLL_H
