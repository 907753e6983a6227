#ifndef HANDLERPZVQDPT2_H
#define HANDLERPZVQDPT2_H

#include "nmea/nmeahandler.h"

// The depth of transducer 2 in the proprietary depth sentence, sent from
// its store; the display unit takes no depth of this kind from outside.
class HandlerPzvqDpt2 : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqDpt2(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQDPT2_H
