#ifndef HANDLERPZVQICM_H
#define HANDLERPZVQICM_H

#include "nmea/nmeahandler.h"

// The installation command of version 0: command 98 returns to normal
// operation; every other command is ignored.
class HandlerPzvqIcm : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqIcm(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQICM_H
