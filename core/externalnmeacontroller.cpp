/*
 * Takes each group of sentences received on a port, forwards it when the port is a forwarding
 * source, then checks and parses every sentence before any is handled, so a group holding one bad
 * sentence is dropped as a whole. Along the way it records sentences for the communication
 * monitor, logs them, reports errors and heartbeats, and on a display unit queues input from its
 * own serial ports for the junction box; both buffers are flushed once the group is done. It also
 * builds outgoing groups from a prepared sentence or from a message its handler fills. Handlers
 * come from a set container or else the global instance.
 */
#include "core/externalnmeacontroller.h"

#include "alerts/heartbeatreceiver.h"
#include "core/communicationforwardingcontroller.h"
#include "core/serialsensorcommunication.h"
#include "core/systeminformation.h"
#include "datamodel/tmpportssetupadapter.h"
#include "logging/comms/communicationslogging.h"
#include "logging/comms/inputerrorlogger.h"
#include "logging/comms/messagelogger.h"
#include "network/listofsfisonnetwork.h"
#include "nmea/errorlogger.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeahandlercontainer.h"
#include "nmea/nmeamessage.h"

#include <QDebug>
#include <utility>
#include <vector>

namespace {
// Monitor statuses of received sentences.
constexpr int statusValid = 0;
constexpr int statusNotHandled = 1;
constexpr int statusFailed = 2;
constexpr int statusInvalid = 3;

const QLatin1String lineEnd("\r\n");
const QLatin1String proprietaryPrefix("$PZVQ");

// The sentence as the intake logs and records it: from its first "$" on,
// without anything between its checksum and its line end.
QString rawSentenceText(const QString &sentence)
{
    QString text = sentence;
    const int dollar = text.indexOf(QLatin1Char('$'));
    // Example: "xx$HDT,1*2C junk\r\n" loses "xx" and " junk", giving "$HDT,1*2C\r\n"; the line end
    // stays, and a sentence without "$" keeps its start.
    if (dollar > 0)
        text.remove(0, dollar);
    const int star = text.indexOf(QLatin1Char('*'));
    if (star >= 0) {
        const int checksumEnd = star + 3;
        const int end = text.indexOf(lineEnd);
        if (end > checksumEnd)
            text.remove(checksumEnd, end - checksumEnd);
    }
    return text;
}

// Talker and sentence id of an address field; false for an address of
// another shape, which the intake passes over.
bool splitAddress(const QStringRef &address, QString &talker, QString &sentenceId)
{
    const QString proprietary = NmeaMessage::proprietaryTalker();
    // Any address starting with the proprietary talker keeps the rest as its id; otherwise only
    // five characters split as two and three, so "GPGLL" gives "GP" and "GLL".
    if (address.startsWith(proprietary)) {
        talker = proprietary;
        sentenceId = address.mid(proprietary.length()).toString();
        return true;
    }
    if (address.length() != 5)
        return false;
    talker = address.left(2).toString();
    sentenceId = address.mid(2).toString();
    return true;
}
} // namespace

ExternalNmeaController::ExternalNmeaController(QObject *parent) : QObject(parent) { }

void ExternalNmeaController::setCommunicationForwardingController(
    CommunicationForwardingController *controller)
{
    forwardingController = controller;
}

void ExternalNmeaController::setSerialSensorCommunication(SerialSensorCommunication *sensor)
{
    serialSensor = sensor;
}

void ExternalNmeaController::setHandlerContainer(const NmeaHandlerContainer *container)
{
    handlerContainer = container;
}

const NmeaHandlerContainer *ExternalNmeaController::handlers() const
{
    return handlerContainer ? handlerContainer : NmeaHandlerContainer::instance();
}

void ExternalNmeaController::recordIfMonitored(const QString &rawText, int status, Port port)
{
    if (forwardingController && forwardingController->isPortMonitored(port))
        forwardingController->addCommunicationInformation(rawText, status, false);
}

void ExternalNmeaController::reportError(int code, Port port, const QString &rawText)
{
    // An error reaches three places: the error counter, the input-error file when logging exists,
    // and the monitor with status 2.
    ErrorLogger::instance()->reportNmeaError(code, port);
    if (CommunicationsLogging *logging = CommunicationsLogging::instance())
        logging->inputErrorLogger()->logNmeaMessageErrorToFile(NmeaErrorType(code), port, rawText);
    recordIfMonitored(rawText, statusFailed, port);
}

void ExternalNmeaController::reportHeartbeat(const NmeaMessage *message)
{
    const QString port = message->getSourcePort();
    // Heartbeats from the two serial ports are keyed by the port name, others by the sending SFI.
    const bool fromSerial = port == QLatin1String("Serial_1") || port == QLatin1String("Serial_2");
    HeartbeatReceiver::instance()->heartbeatReceived(
        message->getTalker(), fromSerial ? port : message->getSourceSfi());
}

void ExternalNmeaController::forwardGroup(const NmeaGroupInfo &group)
{
    // Only called once forwardingController is known to be set; each sentence goes out as a
    // one-sentence group to the target port.
    const Port target = Port(forwardingController->forwardingTargetPort(group.port()));
    const QStringList sentences = group.sentences();
    for (const QString &sentence : sentences)
        emit nmeaGroupReadyToBeSentOverSerialPort(
            sendPreparedNmeaMessageOverPort(sentence, target));
}

void ExternalNmeaController::handleReceivedNmeaList(NmeaGroupInfo nmea_group_info)
{
    const Port port = nmea_group_info.port();
    // Forwarding comes before any check, so the sentences go on to the target even when the group
    // later fails.
    if (forwardingController && forwardingController->isForwardedPort(port))
        forwardGroup(nmea_group_info);

    // First pass: every sentence is checked and parsed before any is handled.
    const QStringList sentences = nmea_group_info.sentences();
    std::vector<ParsedSentence> parsed;
    parsed.reserve(size_t(sentences.size()));
    bool failed = false;
    for (const QString &sentence : sentences) {
        const QString rawText = rawSentenceText(sentence);
        const int code = validateSentence(rawText);
        if (code != SentenceValid) {
            reportError(code, port, rawText);
            failed = true;
            continue;
        }
        // Text up to the "*"; without one, left with -1 keeps the whole text.
        QString text = rawText.left(rawText.indexOf(QLatin1Char('*')));
        if (serialSensor && serialSensor->port() == port) {
            serialSensor->processSentence(text);
            text = serialSensor->replacementText();
            // An empty replacement means the sensor consumed the sentence: it is recorded with the
            // sensor's status and logged, but not handled.
            if (text.isEmpty()) {
                recordIfMonitored(rawText, serialSensor->status(), port);
                if (CommunicationsLogging *logging = CommunicationsLogging::instance())
                    logging->inputMessagesLogger()->logMessageToFile(port, rawText);
                continue;
            }
        }
        // After the "$" or "!": the address field up to the first ",", the
        // parameters after it.
        const QStringRef body = text.midRef(1);
        const int comma = body.indexOf(QLatin1Char(','));
        QString talker;
        QString sentenceId;
        // A sentence whose address has another shape is passed over with no monitor record and no
        // error.
        if (!splitAddress(comma < 0 ? body : body.left(comma), talker, sentenceId))
            continue;
        // One message per address is used again for every sentence; it is
        // handed back when the group has been handled.
        NmeaMessagePool::Lease message = messagePool.take(talker, sentenceId);
        if (!message) {
            // No message class for the address gives monitor status 1.
            recordIfMonitored(rawText, statusNotHandled, port);
            continue;
        }
        // The parameters are everything after the first comma, or an empty text when the address
        // stands alone.
        const int result = message->deserializeParamaters(
            comma < 0 ? QString() : body.mid(comma + 1).toString());
        message->setSourcePort(nmea_group_info.portString());
        message->setSourceSfi(nmea_group_info.sourceSfi());
        message->setXTag(nmea_group_info.xTag());
        message->setZTag(nmea_group_info.zTag());
        if (result != NmeaMessage::ParseOk) {
            reportError(result, port, rawText);
            failed = true;
            continue;
        }
        // Heartbeats count even when another sentence spoils the group.
        if (sentenceId == QLatin1String("HBT"))
            reportHeartbeat(message.get());
        parsed.push_back({ std::move(message), rawText });
    }

    // Second pass, only for a group without a bad sentence.
    if (!failed) {
        for (const ParsedSentence &sentence : parsed) {
            bool skip = false;
            const int status = handleMessage(sentence, port, skip);
            // A skipped sentence was already recorded by handleMessage and is neither recorded
            // again nor logged.
            if (skip)
                continue;
            recordIfMonitored(sentence.rawText, status, port);
            if (isOwnPortInputForJunctionBox(port, sentence.message.get()))
                forwardingController->addCuPortMessage(sentence.rawText, port, false);
            if (CommunicationsLogging *logging = CommunicationsLogging::instance())
                logging->inputMessagesLogger()->logMessageToFile(port, sentence.rawText);
        }
    }

    // Flushed also for a failed group, so its status 2 records reach the monitor.
    if (forwardingController) {
        forwardingController->flushInformationBuffer();
        forwardingController->flushCuPortBuffer(port);
    }
}

bool ExternalNmeaController::isOwnPortInputForJunctionBox(
    Port port, const NmeaMessage *message) const
{
    // Only a display unit's serial ports serve the junction box, and DDC
    // sentences are not passed on.
    return SystemInformation::instance().isSoftwareCU && port >= Serial_1 && port <= Serial_3
        && message->getSentenceId() != QLatin1String("DDC") && forwardingController
        && forwardingController->isInputEnabledOnPort(toAdditionalSerialPort(port));
}

int ExternalNmeaController::handleMessage(const ParsedSentence &parsed, Port port, bool &skip)
{
    NmeaMessage *message = parsed.message.get();
    NmeaHandler *handler = handlers()->findHandler(message->getTalker(), message->getSentenceId());
    // On the junction box a sentence without handler, or refused on this port unless it carries
    // the proprietary prefix, is recorded with status 1 and skipped.
    if (SystemInformation::instance().isSoftwareJB) {
        const TmpPortsSetupAdapter *adapter = NmeaHandler::getPortsSetupAdapter();
        if (!handler
            || (adapter && !adapter->isMessageAcceptedOnPort(message->getSentenceId(), port)
                && !parsed.rawText.startsWith(proprietaryPrefix))) {
            recordIfMonitored(parsed.rawText, statusNotHandled, port);
            skip = true;
            return statusNotHandled;
        }
        // A sentence the handler relays is rebuilt and sent over UDP instead of being handled,
        // unless it came from UDP.
        if (handler->isRelayedToUdp() && port != UDP) {
            handler->sendOverUdp(message->buildSentence());
            return statusValid;
        }
    }
    // A sentence with a message class but without a handler is not handled.
    if (!handler)
        return statusNotHandled;
    handler->handle(message);
    // Status 3 when the handler judged the message invalid.
    return handler->isMessageValid() ? statusValid : statusInvalid;
}

NmeaGroupInfo ExternalNmeaController::sendPreparedNmeaMessageOverPort(
    QString complete_message, Port port, QString id)
{
    // The id plays no part; the group holds just the given sentence for the port.
    Q_UNUSED(id)
    return NmeaGroupInfo(QStringList(complete_message), port);
}

NmeaGroupInfo ExternalNmeaController::sendNmeaMessageOfTypeOverPort(
    QString type, Port port, QString id)
{
    // Without an id the talker is the first two characters of the local SFI.
    const QString talker
        = id.isEmpty() ? ListOfSfisOnNetwork::instance()->getLocalSfi().left(2) : id;
    NmeaMessage *message = createMessage(talker, type);
    NmeaHandler *handler = handlers()->findHandler(talker, type);
    // Both a message class and a handler are needed; otherwise an empty group is returned.
    if (!message || !handler) {
        // Handlers request only their own registered types.
        qDebug().noquote() << QStringLiteral("No message class or handler for sending ") + talker
                + type;
        delete message;
        return NmeaGroupInfo(QStringList(), port);
    }
    // The handler fills the message, the sentence is built from it, and the message is deleted
    // before returning.
    handler->fillMessage(message);
    const NmeaGroupInfo group(QStringList(message->buildSentence()), port);
    delete message;
    return group;
}
