#ifndef HANDLERGST_H
#define HANDLERGST_H

#include "nmea/nmeamultisentencehandler.h"

class MsgGst;

// Keeps the last GST of every talker and sends them all, each with the talker
// it came with.
class HandlerGst : public NmeaMultiSentenceHandler
{
    Q_OBJECT

public:
    HandlerGst(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false);

    void handle(NmeaMessage *message) override;
    QString entryKey(NmeaMessage *message) override;

    MsgGst *findGstMessage(const QString &key);
};

#endif // HANDLERGST_H
