#ifndef HANDLERPZVQGCF_H
#define HANDLERPZVQGCF_H

#include "nmea/nmeahandler.h"

// A request for the unit's configuration, answered with the two CFGR parts
// by every unit that receives it.
class HandlerPzvqGcf : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqGcf(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQGCF_H
