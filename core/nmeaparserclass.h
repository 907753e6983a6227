#ifndef NMEAPARSERCLASS_H
#define NMEAPARSERCLASS_H

#include "datamodel/nmeagroupinfo.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The carriage of serialized records in proprietary data sentences: a record
// is cut into a group of "$PZVQAVG" sentences of at most 82 characters, and a
// received group is joined back into the record. The sentences carry no
// numbering; the network transport keeps a group whole and in order.
class NmeaParserClass : public QObject
{
    Q_OBJECT

public:
    explicit NmeaParserClass(QObject *parent = nullptr);

    QString getReceivedData() const { return receivedData; }
    QString getFormatter() const { return formatter; }
    QString getLastAddress() const { return lastAddress; }
    QStringList getSentSentences() const { return sentSentences; }
    void setSentData(const QString &data) { sentData = data; }
    void setFormatter(const QString &text) { formatter = text; }
    void setLastAddress(const QString &address) { lastAddress = address; }
    void setReceivedSentences(const QStringList &sentences) { receivedSentences = sentences; }

signals:
    // The record joined from a received group; never empty.
    void dataReceived(QString data);
    void nmeaListReadyToBeSent(NmeaGroupInfo group);

public slots:
    QString nmeaListToData(NmeaGroupInfo nmea_list);
    NmeaGroupInfo dataToNmeaList(QString data, QString local_formatter);
    NmeaGroupInfo dataToNmeaList(QString data);

private:
    QStringList receivedSentences;
    QString receivedData;
    QStringList sentSentences;
    QString sentData;
    QString formatter;
    QString lastAddress;
};

#endif // NMEAPARSERCLASS_H
