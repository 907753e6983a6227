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
    // The first held datagram with that key and the group holding it; false
    // when no held datagram has the key.
    bool findDatagram(const QString &groupKey, UdpDatagramRecord *&record, UdpNmeaGroup *&group);
    // Removes that held group.
    void removeGroup(const UdpNmeaGroup &group);

signals:
    void resendDatagram(QByteArrayList datagram, bool to_internal_interface);
    void lostCommunicationWithSfi(QString sfi);
    // Declared for a unit with an internal link of its own; nothing emits it.
    void resendDatagramInternally(QByteArrayList datagram, bool to_internal_interface);

private slots:
    void groupTimedOut();
};

#endif // NMEAOUTPUTBUFFER_H
