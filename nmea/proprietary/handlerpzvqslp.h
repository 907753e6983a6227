#ifndef HANDLERPZVQSLP_H
#define HANDLERPZVQSLP_H

#include "nmea/nmeahandler.h"

// Standby (sleep) or normal operation for the junction box the sentence
// addresses: on a junction box its own SFI, on a display the SFI it is paired
// with. The mode is stored only when it changes, and always sent again.
class HandlerPzvqSlp : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqSlp(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQSLP_H
