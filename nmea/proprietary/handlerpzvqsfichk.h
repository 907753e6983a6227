/*
 * Declares a handler whose constructor forwards to NmeaHandler and whose handle override takes
 * nothing from received SFI check sentences.
 */
#ifndef HANDLERPZVQSFICHK_H
#define HANDLERPZVQSFICHK_H

#include "nmea/nmeahandler.h"

// The SFI check sentence: recognised, and ignored.
class HandlerPzvqSfiChk : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqSfiChk(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERPZVQSFICHK_H
