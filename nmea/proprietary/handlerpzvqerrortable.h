#ifndef HANDLERPZVQERRORTABLE_H
#define HANDLERPZVQERRORTABLE_H

#include "nmea/nmeahandler.h"

// The reply with the network error codes and their counts, sent only when the
// error counter command asks for it. Its own port puts every reply on the
// network; a received one changes nothing.
class HandlerPzvqErrortable : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqErrortable(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);
};

#endif // HANDLERPZVQERRORTABLE_H
