#ifndef HANDLERDPT_H
#define HANDLERDPT_H

#include "nmea/nmeahandler.h"

// Takes only the depth of the speed log (talker "II") from a received DPT,
// kept apart from the depths of echo sounders; sends the depth below the
// transducer with the range without decimals.
class HandlerDpt : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerDpt(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERDPT_H
