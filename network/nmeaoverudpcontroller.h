#ifndef NMEAOVERUDPCONTROLLER_H
#define NMEAOVERUDPCONTROLLER_H

#include "datamodel/nmeagroupinfo.h"

#include <QByteArrayList>
#include <QMap>
#include <QObject>
#include <QStringList>

class NmeaInputBuffer;
class NmeaOutputBuffer;

// Turns sentence groups into tag-blocked sentence datagrams of at most 1460
// bytes and received datagrams back into groups. Numbers every packing call
// (group identifier 1 to 99) and every line (1 to 999 per transmission
// group key), keeps sent settings groups until they are acknowledged and
// acknowledges every settings datagram it receives. Main thread only.
class NmeaOverUdpController : public QObject
{
    Q_OBJECT

public:
    NmeaOverUdpController(
        int otherKey, int nmeaGroupKey, int serializedDataKey, QObject *parent = nullptr);

    NmeaInputBuffer *getInputBuffer() const { return inputBuffer; }
    NmeaOutputBuffer *getOutputBuffer() const { return outputBuffer; }
    const QStringList &getConnectedSfis() const;
    // Ordinary sentences and serialized data share the line count of the
    // sentence transmission group.
    void setGroupIds(int group_number);
    int getNmeaGroupKey() const { return nmeaGroupKey; }

    static constexpr int maxDatagramSize = 1460;

public slots:
    void packUdp(QStringList messages, MessageType message_is_for_internal_communication,
        bool to_internal_interface, QString text_tag, QStringList dest_sfi = QStringList(),
        QString source_sfi = QString());
    void packSerializedString(NmeaGroupInfo message, bool to_connected_devices,
        QStringList destination_sfis = QStringList());
    void processReceivedDatagram(QByteArray datagram, bool message_is_from_internal_communication,
        bool from_internal_interface);
    void acknowledgeAlreadySentDatagram(QString msg_tag, QString s_sfi);

signals:
    void sendDatagrams(QByteArrayList sending_packets, bool to_internal_interface);
    void sendNetworkAdministrationDatagrams(QByteArrayList sending_packets);
    void sendAlertDatagrams(QByteArrayList sending_packets);

private slots:
    void sendAck(QString msg_tag, QString s_sfi);

private:
    int nextGroupId();
    int nextLineNumber(MessageType type);
    int lineCountKey(MessageType type) const;

    int groupIdCounter = 0;
    QMap<int, int> lineCounts;
    int currentLineCount = 0;
    int nmeaGroupKey;
    int serializedDataKey;
    const int otherKey;
    NmeaInputBuffer *const inputBuffer;
    NmeaOutputBuffer *const outputBuffer;
};

#endif // NMEAOVERUDPCONTROLLER_H
