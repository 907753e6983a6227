#include "network/nmeainputbuffer.h"

#include "nmea/errorlogger.h"

#include <QTimer>

namespace {
// A group is dropped at the 22nd tick after its first datagram arrived, 21
// to 22 s after it; a delivered settings group is kept as long, which covers
// every resend of its sender.
constexpr int reassemblyWindowTicks = 22;
// A copy by a second path follows the datagram before its sender's line
// count has moved on by more than this.
constexpr int copyLineWindow = 8;
constexpr int lineNumbers = 999;
constexpr int noSentenceErrorCode = 2;
constexpr int otherUdpSentenceErrorCode = 76;

int linesSince(int lineNumber, int lastLineNumber)
{
    return ((lastLineNumber - lineNumber) % lineNumbers + lineNumbers) % lineNumbers;
}

bool isSettingsGroup(const UdpNmeaGroup &group)
{
    return !group.datagrams().isEmpty() && group.datagrams().first().isSettingsDatagram();
}
} // namespace

NmeaInputBuffer::NmeaInputBuffer(int tickIntervalMs) : NmeaBufferClass(tickIntervalMs)
{
    connect(tickTimer, &QTimer::timeout, this, &NmeaInputBuffer::groupTimedOut);
}

void NmeaInputBuffer::addDatagram(const UdpDatagramRecord &record)
{
    const bool settings = record.isSettingsDatagram();
    // Every copy is acknowledged: the sender repeats it when our answer was lost.
    if (settings)
        emit emitAckSignal(record.groupKey(), record.sourceSfi());
    if (!settings) {
        const uint hash = qHash(record.datagram());
        if (isCopyOfRecentDatagram(record, hash))
            return;
        rememberDatagram(record, hash);
    }
    // A repeat of a delivered settings datagram, or a datagram that a group
    // being reassembled holds already.
    const GroupList::iterator holding
        = findHeldDatagram(record.groupKeyValue(), record.sourceCode());
    if (holding != groups.end() && (settings || !holding->group.isDelivered()))
        return;

    const GroupList::iterator open = findOrCreateGroup(record);
    if (open == groups.end()) {
        // The datagram starts a group: held only while it waits for the rest
        // of its group, or, for settings, as long as its sender may repeat it.
        UdpNmeaGroup group;
        addToGroup(group, record);
        if (group.isComplete())
            deliver(group, record);
        else if (!record.hasGroupTag())
            return; // a group of its own without sentences is never completed
        if (!group.isComplete() || settings)
            holdGroup(group, ticks);
        return;
    }
    UdpNmeaGroup &group = open->group;
    addToGroup(group, record);
    if (group.isComplete() && !group.isDelivered()) {
        deliver(group, record);
        if (!isSettingsGroup(group))
            releaseGroup(open);
    }
}

const UdpDatagramRecord *NmeaInputBuffer::findDatagram(
    const QString &groupKey, const QString &sourceSfi)
{
    const GroupKey key = GroupKey::fromText(groupKey);
    const GroupList::iterator holding = findHeldDatagram(key, sfiCode(sourceSfi));
    return holding == groups.end() ? nullptr : holding->group.findDatagram(key);
}

bool NmeaInputBuffer::hasDatagram(const QString &groupKey, const QString &sourceSfi)
{
    return findDatagram(groupKey, sourceSfi) != nullptr;
}

void NmeaInputBuffer::removeGroupHoldingDatagram(const QString &groupKey, const QString &sourceSfi)
{
    const GroupList::iterator holding
        = findHeldDatagram(GroupKey::fromText(groupKey), sfiCode(sourceSfi));
    if (holding != groups.end())
        releaseGroup(holding);
}

NmeaBufferClass::GroupList::iterator NmeaInputBuffer::findHeldDatagram(
    const GroupKey &key, quint64 source)
{
    return findHeldGroup(
        source, key, [&](const UdpNmeaGroup &group) { return group.containsDatagram(key); });
}

// Groups of the same identifier and count from different units are kept
// apart; a delivered group takes no new datagrams. A sender never repeats a
// sentence number within a group under another group key, so a held group
// that already has one of the datagram's sentence numbers is a group whose
// rest was lost and whose identifier the sender has since used again: it can
// never be completed correctly and would only mix old sentences into the new
// record, so it gives way to the new group. A datagram without "g:" is a
// group of its own. end(): the datagram starts a new group.
NmeaBufferClass::GroupList::iterator NmeaInputBuffer::findOrCreateGroup(
    const UdpDatagramRecord &record)
{
    if (!record.hasGroupTag())
        return groups.end();
    const GroupList::iterator open = findHeldGroup(record.sourceCode(), record.groupKeyValue(),
        [](const UdpNmeaGroup &group) { return !group.isDelivered(); });
    if (open == groups.end() || !open->group.sharesSentenceNumber(record))
        return open;
    releaseGroup(open);
    return groups.end();
}

bool NmeaInputBuffer::isCopyOfRecentDatagram(const UdpDatagramRecord &record, uint hash) const
{
    const auto find = [&](const QHash<quint64, RecentDatagrams> &generation) {
        const auto found = generation.constFind(record.sourceCode());
        return found == generation.constEnd() ? nullptr : &found.value();
    };
    const RecentDatagrams *now = find(recent);
    const RecentDatagrams *before = find(recentBefore);
    if (!now && !before)
        return false;
    const int lastLineNumber = now ? now->lastLineNumber : before->lastLineNumber;
    for (const RecentDatagrams *generation : { now, before }) {
        if (!generation)
            continue;
        for (const RecentDatagrams::Entry &entry : generation->entries) {
            if (entry.hash == hash && linesSince(entry.lineNumber, lastLineNumber) <= copyLineWindow
                && entry.bytes == record.datagram())
                return true;
        }
    }
    return false;
}

void NmeaInputBuffer::rememberDatagram(const UdpDatagramRecord &record, uint hash)
{
    RecentDatagrams &latest = recent[record.sourceCode()];
    const int lineNumber = record.groupKeyValue().lineNumber();
    latest.entries[size_t(latest.next)] = { record.datagram(), hash, lineNumber };
    latest.next = (latest.next + 1) % int(latest.entries.size());
    latest.lastLineNumber = lineNumber;
}

void NmeaInputBuffer::addToGroup(UdpNmeaGroup &group, const UdpDatagramRecord &record)
{
    if (group.addDatagram(record) != 0)
        return;
    ErrorLogger::instance()->reportNmeaError(noSentenceErrorCode, UDP);
    const int nul = record.datagram().indexOf('\0');
    emit udpNmeaDatagramError(
        otherUdpSentenceErrorCode, QString::fromLatin1(record.datagram().left(nul)));
}

void NmeaInputBuffer::deliver(UdpNmeaGroup &group, const UdpDatagramRecord &last)
{
    NmeaGroupInfo info(
        group.sourceSfi(), group.destinationSfis(), group.sentences(), UDP, OrdinaryNmea);
    info.setXTag(last.destinationCluster());
    info.setZTag(last.sourceCluster());
    if (group.datagrams().first().isSerializedData())
        info.setMessageType(SerializedData);
    group.setDelivered(true);
    emit parse(info);
}

void NmeaInputBuffer::groupTimedOut()
{
    ++ticks;
    recentBefore.swap(recent);
    recent.clear();
    while (!groups.empty() && ticks - groups.front().heldSince >= reassemblyWindowTicks)
        releaseGroup(groups.begin());
}
