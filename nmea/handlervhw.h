#ifndef HANDLERVHW_H
#define HANDLERVHW_H

#include "nmea/nmeahandler.h"

// Receives heading and water speed; the sent VHW carries the water speed in
// knots and in km/h with their unit letters.
class HandlerVhw : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerVhw(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void fillMessage(NmeaMessage *message) override;
};

#endif // HANDLERVHW_H
