#ifndef HANDLERGSA_H
#define HANDLERGSA_H

#include "nmea/nmeahandler.h"

// Receives GSA into the store of its source and its dilutions of precision
// into the navigation data; sends the last GSA back out as it came.
class HandlerGsa : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerGsa(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERGSA_H
