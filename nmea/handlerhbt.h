#ifndef HANDLERHBT_H
#define HANDLERHBT_H

#include "nmea/nmeahandler.h"

// This unit's heartbeat on the network: every 30 ticks of the periodic
// sender, numbered 9, 0, 1, ..., 9, 0 and so on. A received heartbeat of
// another unit changes nothing here.
class HandlerHbt : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerHbt(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void fillMessage(NmeaMessage *message) override;
    int getSequenceNumber() const { return sequenceNumber; }

private:
    int sequenceNumber = 9;
};

#endif // HANDLERHBT_H
