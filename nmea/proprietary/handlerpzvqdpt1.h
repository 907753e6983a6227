#ifndef HANDLERPZVQDPT1_H
#define HANDLERPZVQDPT1_H

#include "nmea/nmeahandler.h"

// The depth of transducer 1 in the proprietary depth sentence, sent from
// its store; the display unit takes no depth of this kind from outside.
class HandlerPzvqDpt1 : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqDpt1(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQDPT1_H
