#ifndef HANDLEREPV_H
#define HANDLEREPV_H

#include "nmea/nmeahandler.h"

class MsgEpv;

// Commands addressed to this unit by its SFI. A command the unit carries out
// is forwarded to the system object and answered with "R"; range and gain
// are refused with a NAK while the automatic functions are on. Answers go
// only to the port the command came from.
class HandlerEpv : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerEpv(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;

    // The output port a reply to a sentence from the given source port
    // takes: a display's own serial port n answers on serial port n.
    static Port replyPort(const QString &sourcePort);

private:
    void sendReply(const MsgEpv *received);
    void sendNak(int reasonCode, const QString &text, const MsgEpv *received);
};

#endif // HANDLEREPV_H
