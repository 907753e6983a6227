#ifndef HANDLERPZVQDEVSTART_H
#define HANDLERPZVQDEVSTART_H

#include "nmea/nmeahandler.h"

// The start announcement of a unit. A display announces itself with its own
// SFI; when its paired junction box announces a start, it pairs again.
class HandlerPzvqDevStart : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqDevStart(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
    void fillMessage(NmeaMessage *message) override;
};

#endif // HANDLERPZVQDEVSTART_H
