#include "network/udpnmeagroup.h"

#include "network/udpparserclass.h"

#include <QSet>

#include <algorithm>

namespace {
constexpr int countPart = 1;
constexpr int groupIdPart = 2;
constexpr int keyParts = 4;
} // namespace

int UdpNmeaGroup::addDatagram(const UdpDatagramRecord &record)
{
    if (containsDatagram(record.groupKey()))
        return 0;
    if (records.isEmpty())
        setFromGroupKey(record.groupKey());
    const QStringList keyPieces = record.groupKey().split(QLatin1Char('-'));
    id = keyPieces.value(groupIdPart);
    const QString datagramSource = UdpParserClass::getSourceSfi(record.datagram());
    if (!datagramSource.isEmpty())
        source = datagramSource;
    destinations = UdpParserClass::getDestinationSfis(record.datagram());
    records.append(record);
    const int count = record.sentenceCount();
    received += count;
    // A datagram without "g:" holds its whole group; one without sentences
    // completes nothing.
    if (!record.hasGroupTag())
        expected = received > 0 ? received : -1;
    if (received == expected && !source.isEmpty())
        complete = true;
    return count;
}

bool UdpNmeaGroup::containsDatagram(const QString &groupKey) const
{
    return std::any_of(records.cbegin(), records.cend(),
        [&](const UdpDatagramRecord &record) { return record.groupKey() == groupKey; });
}

bool UdpNmeaGroup::sharesSentenceNumber(const UdpDatagramRecord &record) const
{
    QSet<int> held;
    for (const UdpDatagramRecord &heldRecord : records) {
        for (const auto &sentence :
            UdpDatagramRecord::numberedSentencesOfDatagram(heldRecord.datagram()))
            held.insert(sentence.first);
    }
    const auto numbered = UdpDatagramRecord::numberedSentencesOfDatagram(record.datagram());
    return std::any_of(numbered.cbegin(), numbered.cend(),
        [&](const UdpDatagramRecord::NumberedSentence &sentence) {
            return held.contains(sentence.first);
        });
}

UdpDatagramRecord *UdpNmeaGroup::findDatagram(const QString &groupKey)
{
    for (UdpDatagramRecord &record : records) {
        if (record.groupKey() == groupKey)
            return &record;
    }
    return nullptr;
}

void UdpNmeaGroup::removeDatagram(const QString &groupKey)
{
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i).groupKey() == groupKey) {
            records.removeAt(i);
            return;
        }
    }
}

bool UdpNmeaGroup::allAcknowledged() const
{
    return std::all_of(records.cbegin(), records.cend(),
        [](const UdpDatagramRecord &record) { return record.isAcknowledged(); });
}

QStringList UdpNmeaGroup::sentences() const
{
    QVector<UdpDatagramRecord::NumberedSentence> numbered;
    for (const UdpDatagramRecord &record : records)
        numbered += UdpDatagramRecord::numberedSentencesOfDatagram(record.datagram());
    // Stable, so the lines of one datagram keep their order among equals.
    std::stable_sort(numbered.begin(), numbered.end(),
        [](const UdpDatagramRecord::NumberedSentence &a,
            const UdpDatagramRecord::NumberedSentence &b) { return a.first < b.first; });
    QStringList result;
    for (const UdpDatagramRecord::NumberedSentence &sentence : numbered)
        result.append(sentence.second);
    return result;
}

void UdpNmeaGroup::setFromGroupKey(const QString &groupKey)
{
    const QStringList pieces = groupKey.split(QLatin1Char('-'));
    if (pieces.size() < keyParts)
        return;
    id = pieces.at(groupIdPart);
    expected = pieces.at(countPart).toInt();
}

bool UdpNmeaGroup::matchesGroupKey(const QString &groupKey) const
{
    const QStringList pieces = groupKey.split(QLatin1Char('-'));
    if (pieces.size() < keyParts)
        return false;
    return pieces.at(groupIdPart) == id && pieces.at(countPart).toInt() == expected;
}
