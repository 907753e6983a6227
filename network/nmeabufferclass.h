#ifndef NMEABUFFERCLASS_H
#define NMEABUFFERCLASS_H

#include "network/udpnmeagroup.h"

#include <QList>
#include <QMultiHash>
#include <QObject>

#include <list>

class QTimer;

// The common part of the received and sent sentence group buffers: the held
// groups in the order in which they were stored, a hash of them by source
// SFI, sentence count and group identifier, and the tick that ages them.
class NmeaBufferClass : public QObject
{
    Q_OBJECT

public:
    explicit NmeaBufferClass(int tickIntervalMs);

    int getGroupCount() const { return int(groups.size()); }
    const UdpNmeaGroup &groupAt(int index) const;
    int tickInterval() const;
    // The held groups, of any source, that hold a datagram with that key: their
    // places in the order of arrival, or the groups themselves.
    QList<int> findGroupIndexesHoldingDatagram(const QString &groupKey);
    QList<UdpNmeaGroup *> findGroupsHoldingDatagram(const QString &groupKey);
    // The held groups, of any source, of the key's sentence count and group
    // identifier.
    QList<UdpNmeaGroup *> findGroupsMatchingGroupKey(const QString &groupKey);
    void removeGroupsWithGroupId(const QString &groupId);

protected:
    struct HeldGroup
    {
        UdpNmeaGroup group;
        // The buffer's tick count when the group was stored.
        qint64 heldSince;
        quint64 source;
        quint32 groupPart;
    };
    using GroupList = std::list<HeldGroup>;

    // Stores the group after the others; its source and its first key name it
    // in the hash from now on.
    GroupList::iterator holdGroup(const UdpNmeaGroup &group, qint64 heldSince = 0);
    // Removes the group; returns the one after it.
    GroupList::iterator releaseGroup(GroupList::iterator held);
    // The first held group of that source and the key's sentence count and
    // group identifier for which accept holds; end() when there is none.
    template <typename Accept>
    GroupList::iterator findHeldGroup(quint64 source, const GroupKey &key, Accept accept);

    GroupList groups;
    QTimer *const tickTimer;

private:
    // Calls found with the place and the group of every held group for which
    // accept holds, in the order of arrival.
    template <typename Accept, typename Found> void forGroupsWhere(Accept accept, Found found);
    // The held groups that hold a datagram with that key, handed to found.
    template <typename Found> void forGroupsHoldingDatagram(const QString &groupKey, Found found);
    static quint64 identity(quint64 source, quint32 groupPart);

    QMultiHash<quint64, GroupList::iterator> index;
};

// Source SFIs are six characters, 48 bits: the identity mixes in the group
// part so that one hash value names one source's group of one count and
// identifier (a collision only costs a comparison).
inline quint64 NmeaBufferClass::identity(quint64 source, quint32 groupPart)
{
    return source * 0x9e3779b97f4a7c15ULL ^ groupPart;
}

template <typename Accept>
NmeaBufferClass::GroupList::iterator NmeaBufferClass::findHeldGroup(
    quint64 source, const GroupKey &key, Accept accept)
{
    const quint32 groupPart = key.groupPart();
    auto range = index.equal_range(identity(source, groupPart));
    for (auto it = range.first; it != range.second; ++it) {
        HeldGroup &held = *it.value();
        if (held.source == source && held.groupPart == groupPart && accept(held.group))
            return it.value();
    }
    return groups.end();
}

#endif // NMEABUFFERCLASS_H
