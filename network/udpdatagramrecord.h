#ifndef UDPDATAGRAMRECORD_H
#define UDPDATAGRAMRECORD_H

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// One sent or received sentence datagram as the group buffers hold it: the
// bytes, the group key that names it, and for a sent datagram the units that
// still have to acknowledge it.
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
    int sentenceCount() const;
    static QStringList sentencesOfDatagram(const QByteArray &datagram);
    // As sentencesOfDatagram, each with its sentence number.
    static QVector<NumberedSentence> numberedSentencesOfDatagram(const QByteArray &datagram);

    const QByteArray &datagram() const { return bytes; }
    const QString &groupKey() const { return key; }
    int tickCount() const { return ticks; }
    QStringList awaitingSfis() const { return awaiting; }
    bool isAcknowledged() const { return acknowledged; }
    bool isSettingsDatagram() const { return settingsDatagram; }
    bool isValid() const { return valid; }
    // False for a datagram without "g:": it is a group of its own, complete
    // with the sentences it carries.
    bool hasGroupTag() const { return groupTag; }
    bool isInternalInterface() const { return internalInterface; }
    void setInternalInterface(bool internal) { internalInterface = internal; }
    void setInternalCommunication(bool internal) { internalCommunication = internal; }

private:
    QByteArray bytes;
    QString key;
    bool acknowledged = false;
    bool settingsDatagram = false;
    bool internalCommunication = true;
    bool internalInterface = true;
    bool valid = true;
    bool groupTag = false;
    int ticks = -1;
    QStringList awaiting;
};

#endif // UDPDATAGRAMRECORD_H
