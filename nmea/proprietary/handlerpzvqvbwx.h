#ifndef HANDLERPZVQVBWX_H
#define HANDLERPZVQVBWX_H

#include "nmea/nmeahandler.h"

// The extended speed sentence: the speeds of VBW and the water speed of a
// second speed log. A speed whose status reads "V" is not taken, and any
// such status makes the whole sentence invalid.
class HandlerPzvqVbwx : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqVbwx(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQVBWX_H
