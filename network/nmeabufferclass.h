#ifndef NMEABUFFERCLASS_H
#define NMEABUFFERCLASS_H

#include "network/udpnmeagroup.h"

#include <QList>
#include <QObject>
#include <QVector>

class QTimer;

// The common part of the received and sent sentence group buffers: the held
// groups in the order of arrival and the tick that ages them.
class NmeaBufferClass : public QObject
{
    Q_OBJECT

public:
    explicit NmeaBufferClass(int tickIntervalMs);

    int getGroupCount() const { return groups.size(); }
    const UdpNmeaGroup &groupAt(int index) const { return groups.at(index); }
    int tickInterval() const;
    QVector<int> findGroupIndexesHoldingDatagram(const QString &groupKey) const;
    QVector<int> findGroupIndexesMatchingGroupKey(const QString &groupKey) const;
    void removeGroupsWithGroupId(const QString &groupId);

protected:
    template <typename Predicate> QVector<int> indexesWhere(Predicate predicate) const;

    QList<UdpNmeaGroup> groups;
    QTimer *const tickTimer;
};

#endif // NMEABUFFERCLASS_H
