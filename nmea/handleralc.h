#ifndef HANDLERALC_H
#define HANDLERALC_H

#include "nmea/nmeahandler.h"

// The ALC sentence of the bridge alert management: not interpreted here,
// only passed on as received.
class HandlerAlc : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerAlc(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);
};

#endif // HANDLERALC_H
