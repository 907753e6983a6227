#ifndef NMEAOUTPUTBUFFER_H
#define NMEAOUTPUTBUFFER_H

#include "network/nmeabufferclass.h"

#include <QByteArrayList>

// Holds the sent settings groups until every addressed unit has acknowledged
// every datagram; resends what is unanswered at each tick from the second to
// the eleventh and gives the group up at the twelfth.
class NmeaOutputBuffer : public NmeaBufferClass
{
    Q_OBJECT

public:
    explicit NmeaOutputBuffer(int tickIntervalMs = 1000);

    // Replaces a held group with the same group identifier.
    bool addGroup(const UdpNmeaGroup &group);
    // The unit sfi acknowledged the datagram named by groupKey: the record
    // is thinned out or removed, and its group once all are acknowledged.
    void acknowledge(const QString &groupKey, const QString &sfi);

signals:
    void resendDatagram(QByteArrayList datagram, bool to_internal_interface);
    void lostCommunicationWithSfi(QString sfi);

private slots:
    void groupTimedOut();
};

#endif // NMEAOUTPUTBUFFER_H
