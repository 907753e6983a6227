#ifndef HANDLERTHS_H
#define HANDLERTHS_H

#include "nmea/nmeahandler.h"

// Receives the true heading with its mode; only an autonomous heading (mode
// "A") is taken. Into the navigation data the receipt is announced; on the
// display unit the heading goes into the runtime values, which the sent THS
// then repeats while they stay valid.
class HandlerThs : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerThs(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERTHS_H
