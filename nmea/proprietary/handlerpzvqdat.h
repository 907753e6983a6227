#ifndef HANDLERPZVQDAT_H
#define HANDLERPZVQDAT_H

#include "nmea/nmeahandler.h"

// The raw data of a speed log: kept only by the products that have its
// store, and only from system 1.
class HandlerPzvqDat : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqDat(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQDAT_H
