#ifndef HANDLERGSV_H
#define HANDLERGSV_H

#include "nmea/nmeamultisentencehandler.h"

#include <QList>

class MsgGsv;

// Assembles the numbered GSV sentences of a group and sends the last complete
// group, each sentence with the talker it came with.
class HandlerGsv : public NmeaMultiSentenceHandler
{
    Q_OBJECT

public:
    HandlerGsv(QObject *dataObject, const QString &sentenceId, bool periodic,
        QObject *parent = nullptr, bool proprietary = false, bool relayToUdp = false);

    void handle(NmeaMessage *message) override;
    bool isGroupComplete() override;
    QString entryKey(NmeaMessage *message) override;
    QString groupId(NmeaMessage *message) override;

    // Five ints per satellite of the last complete group: id, elevation,
    // azimuth, SNR and signal id.
    QList<int> satelliteRecords();
    MsgGsv *findGsvMessage(const QString &key);
};

#endif // HANDLERGSV_H
