/*
 * Declares a handler whose constructor only forwards to NmeaHandler and whose handle override
 * drops each received message unread.
 */
#ifndef HANDLERPZVQPARA_H
#define HANDLERPZVQPARA_H

#include "nmea/nmeahandler.h"

// The system type sentence: recognised, and ignored.
class HandlerPzvqPara : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqPara(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQPARA_H
