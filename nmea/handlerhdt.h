#ifndef HANDLERHDT_H
#define HANDLERHDT_H

#include "nmea/nmeahandler.h"

// Receives the true heading into the navigation data; a HDT tells the
// listeners of THS that a heading came, always as good. Sends the heading
// to send.
class HandlerHdt : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerHdt(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERHDT_H
