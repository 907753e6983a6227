#ifndef HANDLERPZVQSFICHANGE_H
#define HANDLERPZVQSFICHANGE_H

#include "nmea/nmeahandler.h"

#include <QString>

// The announcement that a unit's SFI changed. A display sends its own change
// five times, one second apart, with no acknowledgement expected; a received
// change is passed to the list of SFIs on the network.
class HandlerPzvqSfiChange : public NmeaHandler
{
    Q_OBJECT

public:
    HandlerPzvqSfiChange(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = true, bool relayToUdp = false,
        bool noTalker = false);

    void handle(NmeaMessage *message) override;
    void sendSfiChange(const QString &newSfi, const QString &oldSfi);

private slots:
    void sendMessage_timeout();

private:
    QString sfiChangeSentence;
    int sfiChangeSendCount = 0;
    int sfiChangeMaxSends = 5;
    int sfiChangeInterval = 1000;
};

#endif // HANDLERPZVQSFICHANGE_H
