#ifndef HANDLERALF_H
#define HANDLERALF_H

#include "nmea/nmeahandler.h"

// The ALF sentence of the bridge alert management: not interpreted here,
// only passed on as received.
class HandlerAlf : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerAlf(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);
};

#endif // HANDLERALF_H
