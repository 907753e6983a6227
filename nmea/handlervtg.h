#ifndef HANDLERVTG_H
#define HANDLERVTG_H

#include "nmea/nmeahandler.h"

// Receives course and speed over ground when the mode says they are real
// (autonomous, differential or precise) and sends the last such VTG back out
// as it came.
class HandlerVtg : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerVtg(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERVTG_H
