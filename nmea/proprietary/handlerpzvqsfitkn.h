#ifndef HANDLERPZVQSFITKN_H
#define HANDLERPZVQSFITKN_H

#include "nmea/nmeahandler.h"

// The SFI-taken sentence: recognised; with no data object nothing is kept.
class HandlerPzvqSfiTkn : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqSfiTkn(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);
};

#endif // HANDLERPZVQSFITKN_H
