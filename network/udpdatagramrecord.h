#ifndef UDPDATAGRAMRECORD_H
#define UDPDATAGRAMRECORD_H

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// A group key as numbers: the three numbers of "g:" (sentence number,
// sentence count, group identifier) and the line number ("1-1-1-" and the
// line number for a datagram without "g:"). The buffers compare and hash
// these instead of the texts.
class GroupKey
{
public:
    GroupKey() = default;
    // Invalid unless the text is four decimal numbers of at most 65535
    // joined by "-".
    static GroupKey fromText(const QString &text);

    bool isValid() const { return valid; }
    int sentenceNumber() const { return int(value >> 48); }
    int sentenceCount() const { return int((value >> 32) & 0xffff); }
    int groupId() const { return int((value >> 16) & 0xffff); }
    int lineNumber() const { return int(value & 0xffff); }
    // Sentence count and group identifier: what the datagrams of one group
    // share.
    quint32 groupPart() const { return quint32(value >> 16); }
    quint64 toNumber() const { return value; }

    bool operator==(const GroupKey &other) const
    {
        return value == other.value && valid == other.valid;
    }
    bool operator!=(const GroupKey &other) const { return !(*this == other); }

private:
    quint64 value = 0;
    bool valid = false;
};

// An SFI as a number (its six Latin-1 codes); 0 for none.
quint64 sfiCode(const QString &sfi);

// One sent or received sentence datagram as the group buffers hold it: the
// bytes, the group key that names it, and for a sent datagram the units that
// still have to acknowledge it. The tag blocks are read once, when the record
// is made; the buffers use the values read.
class UdpDatagramRecord
{
public:
    // A sentence with the sentence number of its line ("g:" tag, 0 when the
    // line has none).
    using NumberedSentence = QPair<int, QString>;

    UdpDatagramRecord() = default;
    UdpDatagramRecord(const QByteArray &datagram, const QStringList &awaitingSfis);

    // The unit has acknowledged: later resends go to the remaining units only.
    void acknowledge(const QString &sfi);
    int nextTick();
    int sentenceCount() const { return countedSentences; }
    static QStringList sentencesOfDatagram(const QByteArray &datagram);
    // As sentencesOfDatagram, each with its sentence number.
    static QVector<NumberedSentence> numberedSentencesOfDatagram(const QByteArray &datagram);
    // The sentences of this datagram as read when the record was made.
    const QVector<NumberedSentence> &numberedSentences() const { return sentences; }

    const QByteArray &datagram() const { return bytes; }
    const QString &groupKey() const { return key; }
    const GroupKey &groupKeyValue() const { return keyValue; }
    const QString &sourceSfi() const { return source; }
    quint64 sourceCode() const { return sourceNumber; }
    const QStringList &destinationSfis() const { return destinations; }
    const QString &destinationCluster() const { return xCluster; }
    const QString &sourceCluster() const { return zCluster; }
    int tickCount() const { return ticks; }
    QStringList awaitingSfis() const { return awaiting; }
    bool isAcknowledged() const { return acknowledged; }
    bool isSettingsDatagram() const { return settingsDatagram; }
    // The datagram carries serialized data ("t:pzvq").
    bool isSerializedData() const { return serializedData; }
    bool isValid() const { return valid; }
    // False for a datagram without "g:": it is a group of its own, complete
    // with the sentences it carries.
    bool hasGroupTag() const { return groupTag; }
    bool isInternalInterface() const { return internalInterface; }
    void setInternalInterface(bool internal) { internalInterface = internal; }
    void setInternalCommunication(bool internal) { internalCommunication = internal; }

private:
    static QVector<NumberedSentence> numberedSentencesOfPieces(const QStringList &pieces);
    // Appends the sentences of the pieces; the index of the first tag block
    // piece with a wrong checksum, 0 when there is none.
    static int readNumberedSentences(
        const QStringList &pieces, QVector<NumberedSentence> &sentences);

    QByteArray bytes;
    QString key;
    GroupKey keyValue;
    QString source;
    quint64 sourceNumber = 0;
    QStringList destinations;
    QString xCluster;
    QString zCluster;
    QVector<NumberedSentence> sentences;
    int countedSentences = 0;
    bool acknowledged = false;
    bool settingsDatagram = false;
    bool serializedData = false;
    bool internalCommunication = true;
    bool internalInterface = true;
    bool valid = true;
    bool groupTag = false;
    int ticks = -1;
    QStringList awaiting;
};

#endif // UDPDATAGRAMRECORD_H
