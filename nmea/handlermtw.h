#ifndef HANDLERMTW_H
#define HANDLERMTW_H

#include "nmea/nmeahandler.h"

// The water temperature of other equipment is only written to the debug
// output; this unit keeps its own. The sent MTW carries the temperature to
// send.
class HandlerMtw : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerMtw(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERMTW_H
