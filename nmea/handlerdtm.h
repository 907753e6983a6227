#ifndef HANDLERDTM_H
#define HANDLERDTM_H

#include "nmea/nmeahandler.h"

// Receives DTM into the datum store of its source and sends the last DTM
// back out as it came.
class HandlerDtm : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerDtm(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERDTM_H
