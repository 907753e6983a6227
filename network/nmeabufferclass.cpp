/*
 * Keeps held sentence groups in a std::list in arrival order and indexes each in a hash by its
 * source code and the group part of its first datagram's key. holdGroup and releaseGroup keep the
 * list and the hash in step. The hash stores list iterators, which stay valid while other nodes
 * are added or erased. The search helpers walk the whole list and report positions that groupAt
 * also takes.
 */
#include "network/nmeabufferclass.h"

#include <QTimer>

#include <iterator>

NmeaBufferClass::NmeaBufferClass(int tickIntervalMs) : tickTimer(new QTimer(this))
{
    // Derived buffers connect the timer's timeout to their own slot.
    tickTimer->start(tickIntervalMs);
}

int NmeaBufferClass::tickInterval() const
{
    return tickTimer->interval();
}

const UdpNmeaGroup &NmeaBufferClass::groupAt(int index) const
{
    Q_ASSERT(index >= 0 && index < getGroupCount());
    // std::next walks the list, so this costs index steps; the assert is the only bound check and
    // is compiled out in release builds.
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
    // Several held groups can share one identity, so the hash entry whose iterator is this node is
    // searched for; erasing only the list node would leave the hash pointing at a destroyed node.
    auto range = index.equal_range(identity(held->source, held->groupPart));
    for (auto it = range.first; it != range.second; ++it) {
        if (it.value() == held) {
            index.erase(it);
            break;
        }
    }
    return groups.erase(held);
}

template <typename Accept, typename Found>
void NmeaBufferClass::forGroupsWhere(Accept accept, Found found)
{
    int place = 0;
    for (HeldGroup &held : groups) {
        if (accept(held.group))
            found(place, held.group);
        // place counts every group, accepted or not, so it is the position groupAt takes.
        ++place;
    }
}

template <typename Found>
void NmeaBufferClass::forGroupsHoldingDatagram(const QString &groupKey, Found found)
{
    const GroupKey key = GroupKey::fromText(groupKey);
    forGroupsWhere(
        [&](const UdpNmeaGroup &group) { return group.containsDatagram(key); }, found);
}

QList<int> NmeaBufferClass::findGroupIndexesHoldingDatagram(const QString &groupKey)
{
    QList<int> found;
    forGroupsHoldingDatagram(groupKey, [&](int place, UdpNmeaGroup &) { found.append(place); });
    return found;
}

QList<UdpNmeaGroup *> NmeaBufferClass::findGroupsHoldingDatagram(const QString &groupKey)
{
    QList<UdpNmeaGroup *> found;
    forGroupsHoldingDatagram(groupKey, [&](int, UdpNmeaGroup &group) { found.append(&group); });
    return found;
}

QList<UdpNmeaGroup *> NmeaBufferClass::findGroupsMatchingGroupKey(const QString &groupKey)
{
    const GroupKey key = GroupKey::fromText(groupKey);
    QList<UdpNmeaGroup *> found;
    forGroupsWhere([&](const UdpNmeaGroup &group) { return group.matchesGroupKey(key); },
        [&](int, UdpNmeaGroup &group) { found.append(&group); });
    return found;
}

void NmeaBufferClass::removeGroupsWithGroupId(const QString &groupId)
{
    for (auto held = groups.begin(); held != groups.end();) {
        // releaseGroup returns the following node, so the walk never advances an erased iterator.
        if (held->group.groupId() == groupId)
            held = releaseGroup(held);
        else
            ++held;
    }
}
