#include "network/nmeabufferclass.h"

#include <QTimer>

#include <iterator>

NmeaBufferClass::NmeaBufferClass(int tickIntervalMs) : tickTimer(new QTimer(this))
{
    tickTimer->start(tickIntervalMs);
}

int NmeaBufferClass::tickInterval() const
{
    return tickTimer->interval();
}

const UdpNmeaGroup &NmeaBufferClass::groupAt(int index) const
{
    Q_ASSERT(index >= 0 && index < getGroupCount());
    return std::next(groups.cbegin(), index)->group;
}

NmeaBufferClass::GroupList::iterator NmeaBufferClass::holdGroup(
    const UdpNmeaGroup &group, qint64 heldSince)
{
    const quint64 source = sfiCode(group.sourceSfi());
    const quint32 groupPart
        = group.datagrams().isEmpty() ? 0 : group.datagrams().first().groupKeyValue().groupPart();
    const GroupList::iterator held
        = groups.insert(groups.end(), HeldGroup { group, heldSince, source, groupPart });
    index.insert(identity(source, groupPart), held);
    return held;
}

NmeaBufferClass::GroupList::iterator NmeaBufferClass::releaseGroup(GroupList::iterator held)
{
    auto range = index.equal_range(identity(held->source, held->groupPart));
    for (auto it = range.first; it != range.second; ++it) {
        if (it.value() == held) {
            index.erase(it);
            break;
        }
    }
    return groups.erase(held);
}

template <typename Accept> QList<UdpNmeaGroup *> NmeaBufferClass::groupsWhere(Accept accept)
{
    QList<UdpNmeaGroup *> found;
    for (HeldGroup &held : groups) {
        if (accept(held.group))
            found.append(&held.group);
    }
    return found;
}

QList<UdpNmeaGroup *> NmeaBufferClass::findGroupsHoldingDatagram(const QString &groupKey)
{
    const GroupKey key = GroupKey::fromText(groupKey);
    return groupsWhere([&](const UdpNmeaGroup &group) { return group.containsDatagram(key); });
}

QList<UdpNmeaGroup *> NmeaBufferClass::findGroupsMatchingGroupKey(const QString &groupKey)
{
    const GroupKey key = GroupKey::fromText(groupKey);
    return groupsWhere([&](const UdpNmeaGroup &group) { return group.matchesGroupKey(key); });
}

void NmeaBufferClass::removeGroupsWithGroupId(const QString &groupId)
{
    for (auto held = groups.begin(); held != groups.end();) {
        if (held->group.groupId() == groupId)
            held = releaseGroup(held);
        else
            ++held;
    }
}
