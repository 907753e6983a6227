#include "network/nmeainputbuffer.h"

#include "network/udpparserclass.h"
#include "nmea/errorlogger.h"

#include <QTimer>

#include <algorithm>

namespace {
// A group is held for 21 to 22 s after its first datagram arrived.
constexpr int reassemblyWindowTicks = 20;
constexpr int noSentenceErrorCode = 2;
constexpr int otherUdpSentenceErrorCode = 76;
} // namespace

NmeaInputBuffer::NmeaInputBuffer(int tickIntervalMs) : NmeaBufferClass(tickIntervalMs)
{
    connect(tickTimer, &QTimer::timeout, this, &NmeaInputBuffer::groupTimedOut);
}

void NmeaInputBuffer::addDatagram(const UdpDatagramRecord &record)
{
    const QString sourceSfi = UdpParserClass::getSourceSfi(record.datagram());
    // Every copy is acknowledged: the sender repeats it when our answer was lost.
    if (record.isSettingsDatagram())
        emit emitAckSignal(record.groupKey(), sourceSfi);
    if (isRepeat(record.groupKey(), sourceSfi))
        return;

    UdpNmeaGroup &group = groups[findOrCreateGroup(record, sourceSfi)];
    if (group.addDatagram(record) == 0) {
        ErrorLogger::instance()->reportNmeaError(noSentenceErrorCode, UDP);
        const int nul = record.datagram().indexOf('\0');
        emit udpNmeaDatagramError(
            otherUdpSentenceErrorCode, QString::fromLatin1(record.datagram().left(nul)));
    }
    if (group.isComplete() && !group.isDelivered())
        deliver(group, record.datagram());
}

bool NmeaInputBuffer::isRepeat(const QString &groupKey, const QString &sourceSfi) const
{
    return std::any_of(groups.cbegin(), groups.cend(), [&](const UdpNmeaGroup &group) {
        return group.sourceSfi() == sourceSfi && group.containsDatagram(groupKey);
    });
}

// Groups of the same identifier and count from different units are kept
// apart; a delivered group takes no new datagrams. A sender never repeats a
// sentence number within a group under another group key, so a held group
// that already has one of the datagram's sentence numbers is a group whose
// rest was lost and whose identifier the sender has since used again: it can
// never be completed correctly and would only mix old sentences into the new
// record, so it gives way to the new group. A datagram without "g:" is a
// group of its own.
int NmeaInputBuffer::findOrCreateGroup(const UdpDatagramRecord &record, const QString &sourceSfi)
{
    const QVector<int> candidates = record.hasGroupTag()
        ? findGroupIndexesMatchingGroupKey(record.groupKey())
        : QVector<int>();
    for (int index : candidates) {
        const UdpNmeaGroup &group = groups.at(index);
        if (group.sourceSfi() != sourceSfi || group.isDelivered())
            continue;
        if (!group.sharesSentenceNumber(record))
            return index;
        groups.removeAt(index);
        break;
    }
    groups.append(UdpNmeaGroup());
    return groups.size() - 1;
}

void NmeaInputBuffer::deliver(UdpNmeaGroup &group, const QByteArray &lastDatagram)
{
    NmeaGroupInfo info(
        group.sourceSfi(), group.destinationSfis(), group.sentences(), UDP, OrdinaryNmea);
    info.setXTag(UdpParserClass::getDestinationCluster(lastDatagram));
    info.setZTag(UdpParserClass::getSourceCluster(lastDatagram));
    if (UdpParserClass::isSerializedData(group.datagrams().first().datagram()))
        info.setMessageType(SerializedData);
    group.setDelivered(true);
    emit parse(info);
}

void NmeaInputBuffer::groupTimedOut()
{
    for (int i = 0; i < groups.size();) {
        bool expired = false;
        for (UdpDatagramRecord &record : groups[i].datagrams()) {
            if (record.nextTick() > reassemblyWindowTicks)
                expired = true;
        }
        if (expired)
            groups.removeAt(i);
        else
            ++i;
    }
}
