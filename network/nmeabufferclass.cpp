#include "network/nmeabufferclass.h"

#include <QTimer>

NmeaBufferClass::NmeaBufferClass(int tickIntervalMs) : tickTimer(new QTimer(this))
{
    tickTimer->start(tickIntervalMs);
}

int NmeaBufferClass::tickInterval() const
{
    return tickTimer->interval();
}

template <typename Predicate> QVector<int> NmeaBufferClass::indexesWhere(Predicate predicate) const
{
    QVector<int> indexes;
    for (int i = 0; i < groups.size(); ++i) {
        if (predicate(groups.at(i)))
            indexes.append(i);
    }
    return indexes;
}

QVector<int> NmeaBufferClass::findGroupIndexesHoldingDatagram(const QString &groupKey) const
{
    return indexesWhere(
        [&](const UdpNmeaGroup &group) { return group.containsDatagram(groupKey); });
}

QVector<int> NmeaBufferClass::findGroupIndexesMatchingGroupKey(const QString &groupKey) const
{
    return indexesWhere([&](const UdpNmeaGroup &group) { return group.matchesGroupKey(groupKey); });
}

void NmeaBufferClass::removeGroupsWithGroupId(const QString &groupId)
{
    for (int i = groups.size() - 1; i >= 0; --i) {
        if (groups.at(i).groupId() == groupId)
            groups.removeAt(i);
    }
}
