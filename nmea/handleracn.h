#ifndef HANDLERACN_H
#define HANDLERACN_H

#include "nmea/nmeahandler.h"

// The ACN sentence of the bridge alert management: not interpreted here,
// only passed on as received.
class HandlerAcn : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerAcn(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);
};

#endif // HANDLERACN_H
