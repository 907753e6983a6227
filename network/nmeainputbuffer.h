#ifndef NMEAINPUTBUFFER_H
#define NMEAINPUTBUFFER_H

#include "datamodel/nmeagroupinfo.h"
#include "network/nmeabufferclass.h"

#include <QHash>

#include <array>

// Reassembles received sentence groups from their datagrams, asks for the
// acknowledgement of every settings datagram and hands on each complete
// group.
//
// Only settings datagrams are ever sent again by their sender (when our
// acknowledgement was lost), so only a delivered settings group is kept for
// the reassembly window: a repeat of it is acknowledged again but not
// applied twice. Every other datagram is delivered each time it comes, also
// when its sender's line count has come round again; only a byte-identical
// copy that follows it closely (the same datagram over a second network
// path) is dropped. A group that stays incomplete is dropped at the end of
// the window. Every lookup is by hash; the tick visits only the groups whose
// window ends.
class NmeaInputBuffer : public NmeaBufferClass
{
    Q_OBJECT

public:
    explicit NmeaInputBuffer(int tickIntervalMs = 1000);

    void addDatagram(const UdpDatagramRecord &record);
    // The datagram with that key from that source, held in a group; null
    // when there is none.
    const UdpDatagramRecord *findDatagram(const QString &groupKey, const QString &sourceSfi);
    bool hasDatagram(const QString &groupKey, const QString &sourceSfi);
    void removeGroupHoldingDatagram(const QString &groupKey, const QString &sourceSfi);

signals:
    void emitAckSignal(QString msg_tag, QString s_sfi);
    void parse(NmeaGroupInfo messages);
    // A datagram without sentences; the start-up connects it to the input
    // error log of the communication logging (nothing is logged until then).
    void udpNmeaDatagramError(int code, QString datagram);

private slots:
    void groupTimedOut();

private:
    // The last datagrams of one source other than settings datagrams, for
    // recognising a copy that came by a second path.
    struct RecentDatagrams
    {
        struct Entry
        {
            QByteArray bytes;
            uint hash = 0;
            int lineNumber = 0;
        };
        std::array<Entry, 8> entries;
        int next = 0;
        int lastLineNumber = 0;
    };

    GroupList::iterator findHeldDatagram(const GroupKey &key, quint64 source);
    GroupList::iterator findOrCreateGroup(const UdpDatagramRecord &record);
    bool isCopyOfRecentDatagram(const UdpDatagramRecord &record, uint hash) const;
    void rememberDatagram(const UdpDatagramRecord &record, uint hash);
    void addToGroup(UdpNmeaGroup &group, const UdpDatagramRecord &record);
    void deliver(UdpNmeaGroup &group, const UdpDatagramRecord &last);

    qint64 ticks = 0;
    // Datagrams of the current tick and of the one before, by source.
    QHash<quint64, RecentDatagrams> recent;
    QHash<quint64, RecentDatagrams> recentBefore;
};

#endif // NMEAINPUTBUFFER_H
