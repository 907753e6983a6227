#ifndef HANDLERALR_H
#define HANDLERALR_H

#include "nmea/nmeahandler.h"

// The ALR sentence of the bridge alert management: not interpreted here,
// only passed on as received.
class HandlerAlr : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerAlr(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);
};

#endif // HANDLERALR_H
