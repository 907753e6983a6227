#ifndef NMEAINPUTBUFFER_H
#define NMEAINPUTBUFFER_H

#include "datamodel/nmeagroupinfo.h"
#include "network/nmeabufferclass.h"

// Reassembles received sentence groups from their datagrams, asks for the
// acknowledgement of every settings datagram and hands on each complete
// group once. A delivered group is kept for the reassembly window, so that a
// repeat (sent again because our acknowledgement was lost) is acknowledged
// again but not applied twice; a group that stays incomplete is dropped at
// the end of the window.
class NmeaInputBuffer : public NmeaBufferClass
{
    Q_OBJECT

public:
    explicit NmeaInputBuffer(int tickIntervalMs = 1000);

    void addDatagram(const UdpDatagramRecord &record);

signals:
    void emitAckSignal(QString msg_tag, QString s_sfi);
    void parse(NmeaGroupInfo messages);
    // A datagram without sentences; the start-up connects it to the input
    // error log of the communication logging (nothing is logged until then).
    void udpNmeaDatagramError(int code, QString datagram);

private slots:
    void groupTimedOut();

private:
    int findOrCreateGroup(const UdpDatagramRecord &record, const QString &sourceSfi);
    bool isRepeat(const QString &groupKey, const QString &sourceSfi) const;
    void deliver(UdpNmeaGroup &group, const QByteArray &lastDatagram);
};

#endif // NMEAINPUTBUFFER_H
