#ifndef HANDLERVLW_H
#define HANDLERVLW_H

#include "nmea/nmeahandler.h"

// Receives the distances through the water and over ground; sends the
// distances to send.
class HandlerVlw : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerVlw(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);
};

#endif // HANDLERVLW_H
