#ifndef HANDLERZDA_H
#define HANDLERZDA_H

#include "nmea/nmeahandler.h"

// Receives ZDA date and time into the time store of its source and into the
// main time store; sends this unit's own clock.
class HandlerZda : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerZda(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
    void fillMessage(NmeaMessage *message) override;
};

#endif // HANDLERZDA_H
