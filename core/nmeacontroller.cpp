/*
 * Routes the unit's sentence traffic. Received groups go to the record parser when they are
 * serialized and to the intake otherwise. Outgoing sentences are wrapped by the intake into
 * groups, reported to the forwarding controller when their port is monitored for sending, and
 * emitted on the network or serial signal. Every outgoing group that is not a serialized record is
 * logged, through this object's own signals connected to logOutputMessageGroup. The standby twins
 * filter first and then call the normal method: by type on send, by sentence id on receipt, and by
 * record text for serialized records.
 */
#include "core/nmeacontroller.h"

#include "core/communicationforwardingcontroller.h"
#include "core/externalnmeacontroller.h"
#include "core/nmeaparserclass.h"
#include "logging/comms/communicationslogging.h"
#include "logging/comms/messagelogger.h"

// A type passes only when it equals an entry exactly.
const QStringList NmeaController::standbySendWhitelist
    = { QStringLiteral("SLP"), QStringLiteral("PAIR"), QStringLiteral("SFIACK"),
          QStringLiteral("ALC"), QStringLiteral("HBT"), QStringLiteral("EPV") };
// Compared with the id that standbyFilterId extracts from each received sentence.
const QStringList NmeaController::standbyReceiveWhitelist
    = { QStringLiteral("SLP"), QStringLiteral("ICM"), QStringLiteral("PAIR"),
          QStringLiteral("SFIACK"), QStringLiteral("EPV") };

namespace {
const QLatin1String networkAdministrationType("SRP");

// The sentence id a standby group is filtered by; false for a sentence that
// stays without test.
bool standbyFilterId(const QString &sentence, QString &id)
{
    // The first character, the start mark, is dropped. The address runs to the first comma, or
    // over the whole body when there is none.
    const QStringRef body = sentence.midRef(1);
    const int comma = body.indexOf(QLatin1Char(','));
    const QStringRef address = comma < 0 ? body : body.left(comma);
    // Addresses starting "PZVQ" or "ALC" give what follows the fourth character: "PZVQICM" gives
    // "ICM". A bare "ALC", shorter than four characters, gives "ALC" itself.
    if (address.startsWith(QLatin1String("PZVQ")) || address.startsWith(QLatin1String("ALC"))) {
        id = address.length() < 4 ? address.toString() : address.mid(4).toString();
        return true;
    }
    // Any other address is filtered only when it has five characters, by its last three: "IIHBT"
    // gives "HBT". Any other length leaves the sentence unfiltered.
    if (address.length() != 5)
        return false;
    id = address.mid(2).toString();
    return true;
}

// Records that keep the junction box informed of the operation mode and
// of the polling test.
bool isStandbyRecord(const QString &data)
{
    // Plain substring tests on the whole record text.
    return data.contains(QLatin1String("SystemInNormalOrStandbyMode"))
        || data.contains(QLatin1String("PollingTest"));
}
} // namespace

NmeaController::NmeaController(QObject *parent)
    : QObject(parent)
    , externalController(new ExternalNmeaController(this))
    , parser(new NmeaParserClass(this))
{
    // Serial groups that the intake builds itself are relayed unchanged on this object's serial
    // signal.
    connect(externalController, &ExternalNmeaController::nmeaGroupReadyToBeSentOverSerialPort, this,
        &NmeaController::nmeaGroupReadyToBeSentOverSerialPort);
    // Every group that leaves, relayed ones included, is logged once.
    connect(this, SIGNAL(nmeaGroupReadyToBeSentOverSerialPort(NmeaGroupInfo)), this,
        SLOT(logOutputMessageGroup(NmeaGroupInfo)));
    connect(this, SIGNAL(nmeaGroupReadyToBeSentOverUdp(NmeaGroupInfo, bool, QStringList)), this,
        SLOT(logOutputMessageGroup(NmeaGroupInfo)));
}

void NmeaController::setCommunicationForwardingController(
    CommunicationForwardingController *controller)
{
    forwardingController = controller;
    // The intake gets the same controller, so sent and received monitoring go to one instance.
    externalController->setCommunicationForwardingController(controller);
    // Sentences that the forwarding controller routes to a CU port leave through
    // sendMessagesToCuPort, where they are monitored and emitted on the serial signal.
    connect(controller, &CommunicationForwardingController::cuPortOutMessagesToSend, this,
        &NmeaController::sendMessagesToCuPort);
}

void NmeaController::monitorSent(const QStringList &sentences, Port port)
{
    // Sentences are reported only when a controller is set and it monitors this port for sending.
    if (forwardingController && forwardingController->isPortMonitoredForSending(port))
        forwardingController->addCommunicationInformation(sentences, 0, true);
}

void NmeaController::emitGroup(NmeaGroupInfo group, const QString &type, bool toInternalInterface,
    const QStringList &destinationSfis)
{
    // The group is a copy, so the type change reaches only the emitted group.
    if (type == networkAdministrationType)
        group.setMessageType(NetworkAdministration);
    if (group.port() == UDP)
        emit nmeaGroupReadyToBeSentOverUdp(group, toInternalInterface, destinationSfis);
    else
        emit nmeaGroupReadyToBeSentOverSerialPort(group);
}

void NmeaController::handleMessagesFromCuPorts(QStringList msg_list)
{
    // Lines from CU ports are always tagged Add_Serial_1 and go straight to the intake, without
    // the serialized-record check that handleReceivedNmeaList makes.
    externalController->handleReceivedNmeaList(NmeaGroupInfo(msg_list, Add_Serial_1));
}

void NmeaController::sendMessagesToCuPort(QStringList msg_list, int port)
{
    // The whole list is monitored at once, before it is emitted.
    monitorSent(msg_list, Port(port));
    emit nmeaGroupReadyToBeSentOverSerialPort(NmeaGroupInfo(msg_list, Port(port)));
}

void NmeaController::simDataReceived(QString data)
{
    // Received simulation data is accepted and ignored.
    Q_UNUSED(data)
}

void NmeaController::logOutputMessageGroup(NmeaGroupInfo group_info)
{
    // Serialized records stay out of the output log. Other groups give one log entry per sentence,
    // under the group's port.
    if (group_info.isSerializedData())
        return;
    CommunicationsLogging *logging = CommunicationsLogging::instance();
    // Nothing is logged while no logging instance exists.
    if (!logging)
        return;
    const QStringList sentences = group_info.sentences();
    for (const QString &sentence : sentences)
        logging->outputMessagesLogger()->logMessageToFile(group_info.port(), sentence);
}

void NmeaController::handleReceivedNmeaList(NmeaGroupInfo group_info)
{
    // The group's message type alone picks the path.
    if (group_info.isSerializedData())
        parser->nmeaListToData(group_info);
    else
        externalController->handleReceivedNmeaList(group_info);
}

void NmeaController::sendPreparedStandardNmeaMessageOverPort(
    QString type, QString complete_message, Port port, bool to_connected_devices, QString id)
{
    // The prepared text is monitored as sent before the intake wraps it, whatever group comes
    // back.
    monitorSent(QStringList(complete_message), port);
    emitGroup(externalController->sendPreparedNmeaMessageOverPort(complete_message, port, id), type,
        to_connected_devices, QStringList());
}

void NmeaController::sendStandardNmeaMessageOfTypeOverPort(QString type, Port port, QString id)
{
    const NmeaGroupInfo group = externalController->sendNmeaMessageOfTypeOverPort(type, port, id);
    // An empty group from the intake is neither monitored nor emitted.
    if (group.sentenceCount() == 0)
        return;
    monitorSent(group.sentences(), port);
    emitGroup(group, type, false, QStringList());
}

void NmeaController::sendProprietaryNmeaList(
    QString data, QString formatter, QStringList destination_sfis)
{
    // The record is cut with the given formatter, tagged as serialized and always sent on the
    // network signal toward the internal interface. Nothing is monitored, and the logging slot
    // skips it.
    NmeaGroupInfo group = parser->dataToNmeaList(data, formatter);
    group.setMessageType(SerializedData);
    emit nmeaGroupReadyToBeSentOverUdp(group, true, destination_sfis);
}

void NmeaController::sendPreparedStandardNmeaListWithCustomDestinationSFI(
    QString type, QList<QString> complete_messages, Port port, QString id, QString destination_sfi)
{
    Q_UNUSED(id)
    const NmeaGroupInfo group(complete_messages, port);
    monitorSent(group.sentences(), port);
    // An empty destination gives an empty list rather than a list holding one empty string.
    emitGroup(group, type, false,
        destination_sfi.isEmpty() ? QStringList() : QStringList(destination_sfi));
}

void NmeaController::sendPreparedAlertMessageOverPort(
    QString type, QList<QString> complete_messages, Port port, QString id, QString destination_sfi)
{
    Q_UNUSED(destination_sfi)
    for (const QString &message : qAsConst(complete_messages)) {
        monitorSent(QStringList(message), port);
        // Alert sentences for the network do not leave through here.
        if (port == UDP)
            continue;
        emitGroup(externalController->sendPreparedNmeaMessageOverPort(message, port, id), type,
            false, QStringList());
    }
}

void NmeaController::handleReceivedNmeaListInStandby(NmeaGroupInfo nmea_group_info)
{
    // Serialized records pass unfiltered to the normal receive path.
    if (nmea_group_info.isSerializedData()) {
        handleReceivedNmeaList(nmea_group_info);
        return;
    }
    const QStringList sentences = nmea_group_info.sentences();
    // Backwards, so the indexes of the sentences still to test stay valid.
    for (int index = sentences.size() - 1; index >= 0; --index) {
        QString id;
        // A sentence is dropped only when it yields an id outside the receive whitelist.
        // "$IIHBT,..." gives "HBT" and is removed, while a six-character address yields no id and
        // is kept.
        if (standbyFilterId(sentences.at(index), id) && !standbyReceiveWhitelist.contains(id))
            nmea_group_info.removeSentenceAt(index);
    }
    // A group emptied by the filter is not passed on.
    if (nmea_group_info.sentenceCount() > 0)
        externalController->handleReceivedNmeaList(nmea_group_info);
}

void NmeaController::sendPreparedStandardNmeaMessageOverPortInStandby(
    QString type, QString complete_message, Port port, bool to_connected_devices, QString id)
{
    // The type is tested, not the sentence text; a blocked message is dropped without notice.
    if (standbySendWhitelist.contains(type))
        sendPreparedStandardNmeaMessageOverPort(
            type, complete_message, port, to_connected_devices, id);
}

void NmeaController::sendStandardNmeaMessageOfTypeOverPortInStandby(
    QString type, Port port, QString id)
{
    if (standbySendWhitelist.contains(type))
        sendStandardNmeaMessageOfTypeOverPort(type, port, id);
}

void NmeaController::sendProprietaryNmeaListInStandby(
    QString data, QString formatter, QStringList destination_sfis)
{
    // In standby a serialized record goes out only when its text mentions the operation mode or
    // the polling test.
    if (isStandbyRecord(data))
        sendProprietaryNmeaList(data, formatter, destination_sfis);
}

void NmeaController::sendPreparedStandardNmeaListWithCustomDestinationSFIInStandby(
    QString type, QList<QString> complete_messages, Port port, QString id, QString destination_sfi)
{
    if (standbySendWhitelist.contains(type))
        sendPreparedStandardNmeaListWithCustomDestinationSFI(
            type, complete_messages, port, id, destination_sfi);
}

void NmeaController::sendPreparedAlertMessageOverPortInStandby(
    QString type, QList<QString> complete_messages, Port port, QString id, QString destination_sfi)
{
    if (standbySendWhitelist.contains(type))
        sendPreparedAlertMessageOverPort(type, complete_messages, port, id, destination_sfi);
}
