#include "network/nmeaoutputbuffer.h"

#include <QTimer>

namespace {
constexpr int lastResendTick = 10;
} // namespace

NmeaOutputBuffer::NmeaOutputBuffer(int tickIntervalMs) : NmeaBufferClass(tickIntervalMs)
{
    connect(tickTimer, &QTimer::timeout, this, &NmeaOutputBuffer::groupTimedOut);
}

bool NmeaOutputBuffer::addGroup(const UdpNmeaGroup &group)
{
    removeGroupsWithGroupId(group.groupId());
    groups.append(group);
    return true;
}

void NmeaOutputBuffer::acknowledge(const QString &groupKey, const QString &sfi)
{
    for (int i = 0; i < groups.size(); ++i) {
        UdpNmeaGroup &group = groups[i];
        UdpDatagramRecord *record = group.findDatagram(groupKey);
        if (!record)
            continue;
        record->acknowledge(sfi);
        if (group.allAcknowledged())
            groups.removeAt(i);
        else if (record->isAcknowledged())
            group.removeDatagram(groupKey);
        return;
    }
}

// Emits only after the walk, so that a receiver that acknowledges at once
// does not change the groups under it.
void NmeaOutputBuffer::groupTimedOut()
{
    QList<UdpDatagramRecord> resends;
    QStringList lostSfis;
    for (int i = 0; i < groups.size();) {
        bool givenUp = false;
        QStringList groupLost;
        for (UdpDatagramRecord &record : groups[i].datagrams()) {
            const int tick = record.nextTick();
            if (tick > lastResendTick) {
                // Every unit that left any datagram of the group unanswered,
                // each once.
                for (const UdpDatagramRecord &held : qAsConst(groups.at(i).datagrams())) {
                    for (const QString &sfi : held.awaitingSfis()) {
                        if (!groupLost.contains(sfi))
                            groupLost.append(sfi);
                    }
                }
                givenUp = true;
                break;
            }
            if (tick >= 1)
                resends.append(record);
        }
        lostSfis += groupLost;
        if (givenUp)
            groups.removeAt(i);
        else
            ++i;
    }
    for (const UdpDatagramRecord &record : resends)
        emit resendDatagram(QByteArrayList { record.datagram() }, record.isInternalInterface());
    for (const QString &sfi : lostSfis)
        emit lostCommunicationWithSfi(sfi);
}
