#ifndef HANDLERPZVQSYC_H
#define HANDLERPZVQSYC_H

#include "nmea/nmeahandler.h"

// Mutes (command 1) or unmutes (command 0) the transceiver's sensor; other
// commands are ignored.
class HandlerPzvqSyc : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqSyc(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQSYC_H
