#ifndef NMEACONTROLLER_H
#define NMEACONTROLLER_H

#include "datamodel/nmeagroupinfo.h"
#include "datamodel/port.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class CommunicationForwardingController;
class ExternalNmeaController;
class NmeaParserClass;

// The hub of the unit's sentence traffic. Received groups enter through one
// of the two receive slots: serialized records are joined and handed to the
// settings, other sentences go to the intake. Sentences and records to send
// leave as groups on the network signal or on the serial signal. Every slot
// has a standby twin ending in "InStandby"; which set is connected decides
// normal or standby operation.
class NmeaController : public QObject
{
    Q_OBJECT

public:
    explicit NmeaController(QObject *parent = nullptr);

    void setCommunicationForwardingController(CommunicationForwardingController *controller);
    ExternalNmeaController *getExternalNmeaController() const { return externalController; }
    NmeaParserClass *getNmeaParser() const { return parser; }

    // The sentence types sent, and the sentence ids handled, in standby.
    static const QStringList standbySendWhitelist;
    static const QStringList standbyReceiveWhitelist;

signals:
    void nmeaGroupReadyToBeSentOverUdp(
        NmeaGroupInfo group, bool to_internal_interface, QStringList destination_sfis);
    void nmeaGroupReadyToBeSentOverSerialPort(NmeaGroupInfo group);

private slots:
    void handleMessagesFromCuPorts(QStringList msg_list);
    void sendMessagesToCuPort(QStringList msg_list, int port);
    void simDataReceived(QString data);
    void logOutputMessageGroup(NmeaGroupInfo group_info);

public slots:
    void handleReceivedNmeaList(NmeaGroupInfo group_info);
    void sendPreparedStandardNmeaMessageOverPort(QString type, QString complete_message, Port port,
        bool to_connected_devices, QString id = QString());
    void sendStandardNmeaMessageOfTypeOverPort(QString type, Port port, QString id = QString());
    void sendProprietaryNmeaList(QString data, QString formatter = QStringLiteral("PZVQAVG"),
        QStringList destination_sfis = QStringList());
    void sendPreparedStandardNmeaListWithCustomDestinationSFI(QString type,
        QList<QString> complete_messages, Port port, QString id, QString destination_sfi);

    void handleReceivedNmeaListInStandby(NmeaGroupInfo nmea_group_info);
    void sendPreparedStandardNmeaMessageOverPortInStandby(QString type, QString complete_message,
        Port port, bool to_connected_devices, QString id = QString());
    void sendStandardNmeaMessageOfTypeOverPortInStandby(
        QString type, Port port, QString id = QString());
    void sendProprietaryNmeaListInStandby(QString data,
        QString formatter = QStringLiteral("PZVQAVG"),
        QStringList destination_sfis = QStringList());
    void sendPreparedStandardNmeaListWithCustomDestinationSFIInStandby(QString type,
        QList<QString> complete_messages, Port port, QString id, QString destination_sfi);

    void sendPreparedAlertMessageOverPort(QString type, QList<QString> complete_messages, Port port,
        QString id, QString destination_sfi);
    void sendPreparedAlertMessageOverPortInStandby(QString type, QList<QString> complete_messages,
        Port port, QString id, QString destination_sfi);

private:
    void monitorSent(const QStringList &sentences, Port port);
    // Emits a group on the network signal for the port "UDP", on the serial
    // signal otherwise; the type "SRP" makes it network administration.
    void emitGroup(NmeaGroupInfo group, const QString &type, bool toInternalInterface,
        const QStringList &destinationSfis);

    ExternalNmeaController *externalController;
    NmeaParserClass *parser;
    CommunicationForwardingController *forwardingController = nullptr;
};

#endif // NMEACONTROLLER_H
