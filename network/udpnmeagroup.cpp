/*
 * Holds the datagrams of one sentence group and tracks how many sentences have arrived against how
 * many its group key announces. The first datagram fixes the expected count. Each new datagram
 * adds its sentence count, and the group becomes complete once the counts meet and a source SFI is
 * known. Lookups go by the packed GroupKey, and the QString overloads parse the text first. For
 * sent groups, acknowledgements are passed down to the records until every record is acknowledged.
 */
#include "network/udpnmeagroup.h"

#include <QSet>

#include <algorithm>

int UdpNmeaGroup::addDatagram(const UdpDatagramRecord &record)
{
    const GroupKey &key = record.groupKeyValue();
    // Keys are unique within a group, so a resent datagram adds nothing and is not counted twice.
    if (containsDatagram(key))
        return 0;
    if (records.isEmpty())
        setFromGroupKey(key);
    // The group identifier follows the latest datagram. The source is replaced only by a non-empty
    // one, and the destinations always come from the latest datagram.
    id = key.groupId();
    if (!record.sourceSfi().isEmpty())
        source = record.sourceSfi();
    destinations = record.destinationSfis();
    records.append(record);
    const int count = record.sentenceCount();
    received += count;
    // A datagram without "g:" holds its whole group; one without sentences
    // completes nothing.
    if (!record.hasGroupTag())
        expected = received > 0 ? received : -1;
    // Example: key "2-3-17-5" sets expected to 3, and three one-sentence datagrams bring received
    // to 3, which completes the group once a source is known.
    if (received == expected && !source.isEmpty())
        complete = true;
    return count;
}

bool UdpNmeaGroup::containsDatagram(const QString &groupKey) const
{
    return containsDatagram(GroupKey::fromText(groupKey));
}

bool UdpNmeaGroup::containsDatagram(const GroupKey &groupKey) const
{
    return std::any_of(records.cbegin(), records.cend(),
        [&](const UdpDatagramRecord &record) { return record.groupKeyValue() == groupKey; });
}

bool UdpNmeaGroup::sharesSentenceNumber(const UdpDatagramRecord &record) const
{
    // Every held sentence number is collected on each call, including the number 0 of lines
    // without "g:". A record with no sentences never shares one.
    QSet<int> held;
    for (const UdpDatagramRecord &heldRecord : records) {
        for (const auto &sentence : heldRecord.numberedSentences())
            held.insert(sentence.first);
    }
    const auto &numbered = record.numberedSentences();
    return std::any_of(numbered.cbegin(), numbered.cend(),
        [&](const UdpDatagramRecord::NumberedSentence &sentence) {
            return held.contains(sentence.first);
        });
}

UdpDatagramRecord *UdpNmeaGroup::findDatagram(const QString &groupKey)
{
    return findDatagram(GroupKey::fromText(groupKey));
}

UdpDatagramRecord *UdpNmeaGroup::findDatagram(const GroupKey &groupKey)
{
    if (!groupKey.isValid())
        return nullptr;
    // The returned pointer points into the held list and must not be used after that record is
    // removed.
    for (UdpDatagramRecord &record : records) {
        if (record.groupKeyValue() == groupKey)
            return &record;
    }
    return nullptr;
}

void UdpNmeaGroup::removeDatagram(const QString &groupKey)
{
    const GroupKey key = GroupKey::fromText(groupKey);
    // Because addDatagram keeps keys unique, removing the first match removes the only one.
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i).groupKeyValue() == key) {
            records.removeAt(i);
            return;
        }
    }
}

bool UdpNmeaGroup::allAcknowledged() const
{
    // An empty group counts as fully acknowledged.
    return std::all_of(records.cbegin(), records.cend(),
        [](const UdpDatagramRecord &record) { return record.isAcknowledged(); });
}

bool UdpNmeaGroup::acknowledgeDatagram(const QString &groupKey, const QString &sfi)
{
    if (UdpDatagramRecord *record = findDatagram(groupKey))
        record->acknowledge(sfi);
    // An unknown key acknowledges nothing but still reports the group's current state.
    return allAcknowledged();
}

QStringList UdpNmeaGroup::sentences() const
{
    QVector<UdpDatagramRecord::NumberedSentence> numbered;
    for (const UdpDatagramRecord &record : records)
        numbered += record.numberedSentences();
    const auto bySentenceNumber
        = [](const UdpDatagramRecord::NumberedSentence &a,
              const UdpDatagramRecord::NumberedSentence &b) { return a.first < b.first; };
    // Stable, so the lines of one datagram keep their order among equals.
    if (!std::is_sorted(numbered.cbegin(), numbered.cend(), bySentenceNumber))
        std::stable_sort(numbered.begin(), numbered.end(), bySentenceNumber);
    QStringList result;
    result.reserve(numbered.size());
    for (const UdpDatagramRecord::NumberedSentence &sentence : qAsConst(numbered))
        result.append(sentence.second);
    return result;
}

void UdpNmeaGroup::setFromGroupKey(const QString &groupKey)
{
    setFromGroupKey(GroupKey::fromText(groupKey));
}

void UdpNmeaGroup::setFromGroupKey(const GroupKey &groupKey)
{
    // An invalid key leaves the identifier and the expected count unchanged.
    if (!groupKey.isValid())
        return;
    id = groupKey.groupId();
    expected = groupKey.sentenceCount();
}

bool UdpNmeaGroup::matchesGroupKey(const QString &groupKey) const
{
    return matchesGroupKey(GroupKey::fromText(groupKey));
}

bool UdpNmeaGroup::matchesGroupKey(const GroupKey &groupKey) const
{
    // The expected count is compared as well, so a key with the same group identifier but another
    // sentence count names another group.
    return groupKey.isValid() && groupKey.groupId() == id && groupKey.sentenceCount() == expected;
}
