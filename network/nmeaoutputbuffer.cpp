/*
 * Holds sent groups until they are acknowledged, and on each tick resends their pending datagrams
 * or gives them up. A group enters through addGroup, which first drops any held group with the
 * same group identifier. Acknowledgements shrink a group or remove it through findDatagram and
 * removeGroup. The tick slot walks every held group in arrival order.
 */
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
    // Held with tick count 0; this buffer ages groups by each record's nextTick, not by heldSince.
    holdGroup(group);
    return true;
}

bool NmeaOutputBuffer::findDatagram(
    const QString &groupKey, UdpDatagramRecord *&record, UdpNmeaGroup *&group)
{
    const QList<UdpNmeaGroup *> holding = findGroupsHoldingDatagram(groupKey);
    if (holding.isEmpty())
        return false;
    group = holding.first();
    record = group->findDatagram(groupKey);
    return true;
}

void NmeaOutputBuffer::removeGroup(const UdpNmeaGroup &group)
{
    for (auto held = groups.begin(); held != groups.end(); ++held) {
        // Matched by address, so only the held object itself is removed, such as the pointer
        // findDatagram hands out; a copy matches nothing.
        if (&held->group == &group) {
            releaseGroup(held);
            return;
        }
    }
}

// Emits only after the walk, so that a receiver that acknowledges at once
// does not change the groups under it.
void NmeaOutputBuffer::groupTimedOut()
{
    QList<UdpDatagramRecord> resends;
    QStringList lostSfis;
    for (auto held = groups.begin(); held != groups.end();) {
        bool givenUp = false;
        QStringList groupLost;
        for (UdpDatagramRecord &record : held->group.datagrams()) {
            const int tick = record.nextTick();
            // Once any record's tick passes lastResendTick, the whole group is given up and its
            // remaining records are not checked.
            if (tick > lastResendTick) {
                // Every unit that left any datagram of the group unanswered,
                // each once.
                for (const UdpDatagramRecord &unanswered : qAsConst(held->group.datagrams())) {
                    for (const QString &sfi : unanswered.awaitingSfis()) {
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
        // Duplicates are dropped within one group only, so an SFI missing from two groups is
        // emitted twice.
        lostSfis += groupLost;
        if (givenUp)
            held = releaseGroup(held);
        else
            ++held;
    }
    for (const UdpDatagramRecord &record : resends)
        emit resendDatagram(QByteArrayList { record.datagram() }, record.isInternalInterface());
    for (const QString &sfi : lostSfis)
        emit lostCommunicationWithSfi(sfi);
}
