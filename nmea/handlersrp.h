#ifndef HANDLERSRP_H
#define HANDLERSRP_H

#include "nmea/nmeahandler.h"

class CU_R207_Setup;

// The query for the units on the network and this unit's answer. A query
// (instance 0, no MAC and no IP address) is answered on the network; the
// answer carries instance 1 and the display's own MAC and IP address, so it
// never reads as a query itself.
class HandlerSrp : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerSrp(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
    void fillMessage(NmeaMessage *message) override;

    void clearStartupFlag() { startup = false; }
    bool isStartup() const { return startup; }
    // Counts a request; from the fourth on each one sends the answer.
    void countRequest();

    // The sends made by sendTimeout, shared by every SRP handler.
    static int sharedSendCount();

private slots:
    // Sends the answer now and, the first two times, once more later (60 s,
    // then 240 s after that).
    void sendTimeout();

private:
    bool startup = true;
    int requestCount = 0;
    CU_R207_Setup *displaySetup = nullptr;
};

#endif // HANDLERSRP_H
