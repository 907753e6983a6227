#ifndef HANDLERPZVQERRORCODE_H
#define HANDLERPZVQERRORCODE_H

#include "nmea/nmeahandler.h"

// The reply with the last network sentence error and its count, sent only when the
// error counter command asks for it. Its own port puts every reply on the
// network; a received one changes nothing.
class HandlerPzvqErrorcode : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqErrorcode(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);
};

#endif // HANDLERPZVQERRORCODE_H
