#ifndef HANDLERCUR_H
#define HANDLERCUR_H

#include "nmea/nmeahandler.h"

// Water current layers: no field has a place in the navigation data, so a
// received CUR is taken in and kept nowhere; the sent one carries the values
// to send.
class HandlerCur : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerCur(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);
};

#endif // HANDLERCUR_H
