#ifndef UDPNMEAGROUP_H
#define UDPNMEAGROUP_H

#include "network/udpdatagramrecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// One sentence group: the datagrams that carry its sentences, received and
// being reassembled, or sent and awaiting acknowledgement.
class UdpNmeaGroup
{
public:
    // Adds the datagram unless one with its group key is held; returns the
    // number of sentences it carries (0 for a duplicate too).
    int addDatagram(const UdpDatagramRecord &record);
    bool containsDatagram(const QString &groupKey) const;
    bool containsDatagram(const GroupKey &groupKey) const;
    // True when the datagram carries a sentence number that one of the held
    // datagrams carries already.
    bool sharesSentenceNumber(const UdpDatagramRecord &record) const;
    UdpDatagramRecord *findDatagram(const QString &groupKey);
    UdpDatagramRecord *findDatagram(const GroupKey &groupKey);
    void removeDatagram(const QString &groupKey);
    bool allAcknowledged() const;
    // The unit sfi acknowledged the datagram named by groupKey; true when
    // every datagram of the group is now acknowledged.
    bool acknowledgeDatagram(const QString &groupKey, const QString &sfi);
    // The sentences ordered by their sentence number, so that a group whose
    // datagrams arrived out of order still yields its record intact.
    QStringList sentences() const;
    void setFromGroupKey(const QString &groupKey);
    bool matchesGroupKey(const QString &groupKey) const;
    bool matchesGroupKey(const GroupKey &groupKey) const;

    QList<UdpDatagramRecord> &datagrams() { return records; }
    const QList<UdpDatagramRecord> &datagrams() const { return records; }
    const QString &sourceSfi() const { return source; }
    QStringList destinationSfis() const { return destinations; }
    QString groupId() const { return id < 0 ? QString() : QString::number(id); }
    int receivedSentences() const { return received; }
    int expectedSentences() const { return expected; }
    bool isComplete() const { return complete; }
    void setComplete(bool isComplete) { complete = isComplete; }
    bool isDelivered() const { return delivered; }
    void setDelivered(bool isDelivered) { delivered = isDelivered; }

private:
    void setFromGroupKey(const GroupKey &groupKey);

    QList<UdpDatagramRecord> records;
    QString source;
    QStringList destinations;
    int id = -1;
    int received = 0;
    int expected = -1;
    bool complete = false;
    bool delivered = false;
};

#endif // UDPNMEAGROUP_H
