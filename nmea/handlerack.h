#ifndef HANDLERACK_H
#define HANDLERACK_H

#include "nmea/nmeahandler.h"

// The ACK sentence of the bridge alert management: not interpreted here,
// only passed on as received.
class HandlerAck : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerAck(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);
};

#endif // HANDLERACK_H
