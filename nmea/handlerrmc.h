#ifndef HANDLERRMC_H
#define HANDLERRMC_H

#include "nmea/nmeahandler.h"

// Receives RMC into the store of its source and into the navigation data,
// marking the values safe only for a navigational status "S"; sends the
// last good RMC back out as it came.
class HandlerRmc : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerRmc(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERRMC_H
