#ifndef HANDLERARC_H
#define HANDLERARC_H

#include "nmea/nmeahandler.h"

// The ARC sentence of the bridge alert management: not interpreted here,
// only passed on as received.
class HandlerArc : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerArc(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);
};

#endif // HANDLERARC_H
