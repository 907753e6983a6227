#ifndef NMEAGROUPINFO_H
#define NMEAGROUPINFO_H

#include "datamodel/port.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

// The kind of a sentence group; the network transport chooses the tag block
// and the acknowledgement handling by it.
enum MessageType {
    SerializedData = 0, // text records in proprietary "$PZVQAVG" sentences
    NetworkAdministration = 1, // the "SRP" sentence
    OrdinaryNmea = 2, // the default of a new group
    AlertSentences = 3
};

// One group of complete sentences with where it came from or where it goes.
// Passed by value; the members are implicitly shared, so copies are cheap.
class NmeaGroupInfo
{
public:
    NmeaGroupInfo() = default;
    NmeaGroupInfo(const QStringList &sentences, Port port);
    NmeaGroupInfo(const QString &sourceSfi, const QStringList &destinationSfis,
        const QStringList &sentences, Port port, int messageType);

    QStringList sentences() const;
    void setSentences(const QStringList &sentences);
    int sentenceCount() const;
    void removeSentenceAt(int index);

    QString sourceSfi() const;
    void setSourceSfi(const QString &sfi);
    QStringList destinationSfis() const;
    void setDestinationSfis(const QStringList &sfis);

    int messageType() const;
    void setMessageType(int type);
    bool isSerializedData() const;
    bool isNetworkAdministration() const;
    bool isOrdinaryNmea() const;

    Port port() const;
    void setPort(Port port);
    QString portString() const;

    QString xTag() const;
    void setXTag(const QString &tag);
    QString zTag() const;
    void setZTag(const QString &tag);

private:
    QStringList groupSentences;
    QString groupSourceSfi;
    QStringList groupDestinationSfis;
    int groupMessageType = OrdinaryNmea;
    Port groupPort = Serial_1;
    QString groupXTag;
    QString groupZTag;
};

Q_DECLARE_METATYPE(NmeaGroupInfo)

#endif // NMEAGROUPINFO_H
