#ifndef HANDLERPZVQDPT_H
#define HANDLERPZVQDPT_H

#include "nmea/nmeamultiobjecthandler.h"

// The proprietary depth sentence sent once per transducer store; a received
// one changes nothing.
class HandlerPzvqDpt : public NmeaMultiObjectHandler
{
    Q_OBJECT

public:
    HandlerPzvqDpt(const QList<QObject *> &dataObjects, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQDPT_H
