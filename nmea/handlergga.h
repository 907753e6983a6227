#ifndef HANDLERGGA_H
#define HANDLERGGA_H

#include "nmea/nmeahandler.h"

// Receives GGA position fixes into the navigation data and sends the last
// good GGA back out as it came.
class HandlerGga : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerGga(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
};

#endif // HANDLERGGA_H
