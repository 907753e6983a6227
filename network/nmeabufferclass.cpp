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

QVector<int> NmeaBufferClass::findGroupIndexesHoldingDatagram(const QString &groupKey) const
{
    QVector<int> indexes;
    for (int i = 0; i < groups.size(); ++i) {
        if (groups.at(i).containsDatagram(groupKey))
            indexes.append(i);
    }
    return indexes;
}

QVector<int> NmeaBufferClass::findGroupIndexesMatchingGroupKey(const QString &groupKey) const
{
    QVector<int> indexes;
    for (int i = 0; i < groups.size(); ++i) {
        if (groups.at(i).matchesGroupKey(groupKey))
            indexes.append(i);
    }
    return indexes;
}

void NmeaBufferClass::removeGroupsWithGroupId(const QString &groupId)
{
    for (int i = groups.size() - 1; i >= 0; --i) {
        if (groups.at(i).groupId() == groupId)
            groups.removeAt(i);
    }
}
