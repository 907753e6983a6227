#ifndef HANDLERPZVQSCF_H
#define HANDLERPZVQSCF_H

#include "nmea/nmeahandler.h"

// Sets the unit's network identity: system name, IP address, own SFI, paired
// SFI (display only) and transmission group. Each value is applied only when
// it is one the settings file can hold and read back; a refused value stays
// as it was and the rest of the sentence still applies.
class HandlerPzvqScf : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqScf(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;

    // A name without the characters that end a value in a settings file.
    static bool isAcceptedName(const QString &name);
    // Exactly four decimal digits, the number part of an SFI.
    static bool isAcceptedSfiDigits(const QString &digits);
};

#endif // HANDLERPZVQSCF_H
