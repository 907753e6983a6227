#ifndef HANDLERPZVQCFGR_H
#define HANDLERPZVQCFGR_H

#include "nmea/nmeahandler.h"

// The configuration reply: sent as the answer to GCF on the network and on
// every serial port that enables it; a received one changes nothing.
class HandlerPzvqCfgr : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqCfgr(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);
};

#endif // HANDLERPZVQCFGR_H
