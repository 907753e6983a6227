#ifndef HANDLERPZVQSFIACK_H
#define HANDLERPZVQSFIACK_H

#include "nmea/nmeahandler.h"

// Acknowledgements of proprietary commands addressed to this unit; the one
// for a PAIR ends the repetition of the pair or unpair request it names.
class HandlerPzvqSfiAck : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqSfiAck(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQSFIACK_H
