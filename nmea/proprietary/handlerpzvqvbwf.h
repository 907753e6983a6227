#ifndef HANDLERPZVQVBWF_H
#define HANDLERPZVQVBWF_H

#include "nmea/nmeahandler.h"

// The speed sentence of a speed log: a speed whose status reads "V" is not
// taken; only the water-speed status decides whether the sentence counts as
// valid, and an invalid one also makes the stored water speeds invalid.
class HandlerPzvqVbwf : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqVbwf(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQVBWF_H
