/*
 * Serves one sentence id in both directions. A received message goes through handle. By default
 * its fields are written into the data object by property name, with the name matches cached per
 * class pair by fieldTargets. When forwarding is on, the message leaves as a forwarding signal or
 * as a request for the ports to send this sentence. sentenceList builds outgoing sentences through
 * fillMessage, from replayed raw parameters or from the output object. Every send request is
 * emitted on one static relay, once per port that the own port list or the shared ports adapter
 * selects.
 */
#include "nmea/nmeahandler.h"

#include "core/systeminformation.h"
#include "datamodel/signalemitter.h"
#include "datamodel/tmpportssetupadapter.h"
#include "datamodel/validatedobject.h"
#include "nmea/nmeahandlercontainer.h"
#include "nmea/nmeamessage.h"
#include "nmea/validatedproperty.h"

#include <QDebug>
#include <QMetaProperty>

namespace {
// Created before the program entry runs, so the periodic sender and the
// system construction can connect to it at any time; never deleted.
SignalEmitter *const handlerSignalEmitter = new SignalEmitter;

// Set through setPortsSetupAdapter; while it is null only own ports are selected and alert
// contents reach no port.
TmpPortsSetupAdapter *portsSetupAdapter = nullptr;

// The field value a navigation store holds in one of its properties.
ValidatedProperty *storeField(const QObject *store, int propertyIndex)
{
    if (propertyIndex < 0)
        return nullptr;
    // Null when the property holds no ValidatedProperty, e.g. a plain number property, so the
    // caller skips that field.
    const QVariant held = store->metaObject()->property(propertyIndex).read(store);
    return qobject_cast<ValidatedProperty *>(qvariant_cast<QObject *>(held));
}

// A property value of a settings or runtime object, declared or dynamic.
QVariant objectValue(const QObject *object, int propertyIndex, const QString &name)
{
    // A declared property is read by index; otherwise it is read by name, which also finds dynamic
    // properties, and an absent one reads as an invalid QVariant.
    if (propertyIndex >= 0)
        return object->metaObject()->property(propertyIndex).read(object);
    return object->property(name.toLatin1().constData());
}
} // namespace

// The output object starts as the data object, so one object serves both directions until
// setOutputData changes it.
NmeaHandler::NmeaHandler(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : QObject(parent)
    , dataObject(dataObject)
    , outputData(dataObject)
    , sentenceId(sentenceId)
    , noTalker(noTalker)
    , periodic(periodic)
    , proprietary(proprietary)
    , relayToUdp(relayToUdp)
{
    // With noTalker the talker stays empty. The message made here for sentenceList is owned and
    // deleted by this handler.
    if (proprietary)
        talker = NmeaMessage::proprietaryTalker();
    else if (!noTalker)
        talker = SystemInformation::instance().talkerId;
    message = createMessage(talker, sentenceId);
}

NmeaHandler::~NmeaHandler()
{
    delete message;
}

void NmeaHandler::handle(NmeaMessage *received)
{
    if (!forwardsReceivedFlag)
        storeMessageFields(received);
    else
        forwardReceived(received);
}

// Replay parameters are remembered in both modes. Any sentence other than ACN or ACK is not passed
// on: the handler only asks the selected ports to send its own sentence type.
void NmeaHandler::forwardReceived(NmeaMessage *received)
{
    rememberReplayParameters(received);
    const QString id = received->getSentenceId();
    const bool isAcn = id == QLatin1String("ACN");
    if (!isAcn && id != QLatin1String("ACK")) {
        sendMessageTypeToPorts();
        return;
    }
    // Acknowledgements meant for another kind of equipment stay here.
    const QString zTag = received->getZTag();
    // An ACK always goes on; an ACN goes on with an empty or Nav z tag and is dropped with any
    // other.
    if (isAcn && !zTag.isEmpty() && zTag != QLatin1String("Nav"))
        return;
    const QString port = received->getSourcePort();
    // A sentence from a serial port is tagged with the port name, any other with its source SFI.
    const bool fromSerial = port == QLatin1String("Serial_1") || port == QLatin1String("Serial_2");
    emit forwardMessage(received->buildSentence(), fromSerial ? port : received->getSourceSfi());
}

// Acts only with replay enabled; an age of 0 makes validityTimerTimeout count from this sentence.
void NmeaHandler::rememberReplayParameters(NmeaMessage *received)
{
    if (!replayReceived)
        return;
    replayParameters = received->getParameters();
    replayAge = 0;
}

void NmeaHandler::fillMessage(NmeaMessage *toSend)
{
    // With replay enabled, the last received parameters are sent as raw text and the output object
    // is not read.
    if (replayReceived)
        toSend->setRawParameters(replayParameters);
    else
        fillMessageFromOutputData(toSend);
}

QStringList NmeaHandler::multiSentenceList()
{
    qDebug().noquote() << "Should not be called on non multi-sentence handler!!!";
    return sentenceList();
}

QStringList NmeaHandler::sentenceList()
{
    if (!message)
        return QStringList();
    fillMessage(message);
    return QStringList(message->buildSentence());
}

// The cache is keyed by the pair of data class and message class, so one data class gets an entry
// per message class. For sentence GGA and field time the names are GGA_time and time, with -1 for
// each one not declared. The returned reference points into the cache, which a later insert can
// rehash.
const NmeaHandler::FieldTargets &NmeaHandler::fieldTargets(
    const QObject *object, const NmeaMessage *received)
{
    const QMetaObject *objectMeta = object->metaObject();
    const QMetaObject *messageMeta = received->metaObject();
    const auto key = qMakePair(objectMeta, messageMeta);
    auto cached = targetCache.constFind(key);
    if (cached != targetCache.constEnd())
        return *cached;

    FieldTargets targets;
    const int fieldCount = received->fields().size();
    targets.reserve(fieldCount);
    const QString prefix = sentenceId + QLatin1Char('_');
    // Sentence fields are the message's properties after the object name.
    const int firstFieldProperty = QObject::staticMetaObject.propertyCount();
    for (int index = 0; index < fieldCount; ++index) {
        FieldTarget target;
        target.plainName
            = QString::fromLatin1(messageMeta->property(firstFieldProperty + index).name());
        target.prefixedName = prefix + target.plainName;
        target.prefixedIndex = objectMeta->indexOfProperty(target.prefixedName.toLatin1());
        target.plainIndex = objectMeta->indexOfProperty(target.plainName.toLatin1());
        targets.append(target);
    }
    return *targetCache.insert(key, targets);
}

void NmeaHandler::storeMessageFields(NmeaMessage *received)
{
    rememberReplayParameters(received);
    // Replay parameters were already kept above, so they are kept even when no data object is set.
    if (!dataObject)
        return;
    const FieldTargets &targets = fieldTargets(dataObject, received);
    // A settings object is written by name with validity flags; any other object is a store
    // holding one ValidatedProperty per field.
    if (auto *settings = qobject_cast<ValidatedObject *>(dataObject)) {
        storeIntoSettings(settings, targets, received);
        return;
    }
    const QVector<ValidatedProperty *> &fields = received->fields();
    for (int index = 0; index < fields.size(); ++index) {
        const FieldTarget &target = targets.at(index);
        ValidatedProperty *stored = storeField(
            dataObject, target.prefixedIndex >= 0 ? target.prefixedIndex : target.plainIndex);
        // An invalid field never overwrites what the store holds.
        if (stored && fields.at(index)->isValid())
            stored->assignFrom(fields.at(index));
    }
}

// Invalid fields are skipped, so the object keeps its older values for them.
void NmeaHandler::storeIntoSettings(
    ValidatedObject *object, const FieldTargets &targets, const NmeaMessage *received)
{
    const QVector<ValidatedProperty *> &fields = received->fields();
    for (int index = 0; index < fields.size(); ++index) {
        const ValidatedProperty *field = fields.at(index);
        if (!field->isValid())
            continue;
        const FieldTarget &target = targets.at(index);
        // The prefixed name only where the object already holds a value
        // under it, so one object can take the fields of several sentences.
        const bool prefixed = object->isPropertyValid(target.prefixedName);
        // E.g. with GGA_time declared but not yet valid, field time is written to time.
        const QString &name = prefixed ? target.prefixedName : target.plainName;
        const int propertyIndex = prefixed ? target.prefixedIndex : target.plainIndex;
        const bool wasValid = object->isPropertyValid(name);
        // Valid before the write, so the change signal already sees it.
        object->setPropertyValid(name, true);
        if (propertyIndex < 0) {
            // An unknown name is kept as an added (dynamic) property.
            object->setProperty(name.toLatin1().constData(), field->toVariant());
        } else if (!object->metaObject()
                        ->property(propertyIndex)
                        .write(object, field->toVariant())) {
            // A text that does not fit the property leaves value and
            // validity as they were, so a stale value never reads as fresh.
            object->setPropertyValid(name, wasValid);
        }
    }
}

// Without an output object the message keeps the field values it already holds.
void NmeaHandler::fillMessageFromOutputData(NmeaMessage *toSend)
{
    if (!outputData)
        return;
    const FieldTargets &targets = fieldTargets(outputData, toSend);
    const QVector<ValidatedProperty *> &fields = toSend->fields();
    if (auto *settings = qobject_cast<ValidatedObject *>(outputData)) {
        for (int index = 0; index < fields.size(); ++index) {
            const FieldTarget &target = targets.at(index);
            ValidatedProperty *field = fields.at(index);
            QVariant value;
            // The prefixed value is taken when valid, else the plain one; when neither is valid
            // the value stays invalid, taken is false and the field goes out null.
            if (settings->isPropertyValid(target.prefixedName))
                value = objectValue(settings, target.prefixedIndex, target.prefixedName);
            else if (settings->isPropertyValid(target.plainName))
                value = objectValue(settings, target.plainIndex, target.plainName);
            // A value that the field refuses is sent as the null field rather
            // than as the field's old text marked valid.
            const bool taken
                = value.isValid() && field->fromVariant(value) == ValidatedProperty::Stored;
            field->setValid(taken);
        }
        return;
    }
    // A store field is copied in when the store holds one; otherwise the message field keeps its
    // current value.
    for (int index = 0; index < fields.size(); ++index) {
        const FieldTarget &target = targets.at(index);
        const ValidatedProperty *stored = storeField(
            outputData, target.prefixedIndex >= 0 ? target.prefixedIndex : target.plainIndex);
        if (stored)
            fields.at(index)->assignFrom(stored);
    }
}

void NmeaHandler::setHandlerContainer(const NmeaHandlerContainer *container)
{
    handlerContainer = container;
}

NmeaHandler *NmeaHandler::partnerHandler(const QString &talker, const QString &sentenceId) const
{
    const NmeaHandlerContainer *registry
        = handlerContainer ? handlerContainer : NmeaHandlerContainer::instance();
    return registry->findHandler(talker, sentenceId);
}

bool NmeaHandler::isPortSelected(int port) const
{
    // Own ports are selected whatever the adapter says; for the rest the adapter is asked per
    // sentence id.
    if (ownPorts.contains(port))
        return true;
    return portsSetupAdapter && portsSetupAdapter->isMessageEnabledOnPort(sentenceId, Port(port));
}

void NmeaHandler::sendMessageTypeToPorts()
{
    for (int port = 0; port < TmpPortsSetupAdapter::numberOfPorts(); ++port) {
        if (isPortSelected(port))
            emit handlerSignalEmitter->signalNmeaMessageTypeAndPortAndId(
                sentenceId, Port(port), talker);
    }
}

void NmeaHandler::sendCompleteMessageToPorts(const QString &sentence)
{
    for (int port = 0; port < TmpPortsSetupAdapter::numberOfPorts(); ++port) {
        if (isPortSelected(port))
            emit handlerSignalEmitter->signalTypeAndCompleteNmeaMessageAndPort(
                sentenceId, sentence, Port(port), false);
    }
}

void NmeaHandler::sendMessageListToPorts(const QStringList &sentences)
{
    for (int port = 0; port < TmpPortsSetupAdapter::numberOfPorts(); ++port) {
        if (isPortSelected(port))
            emit handlerSignalEmitter->signalTypeAndCompleteNmeaMessageListWithCustomDestinationSFI(
                sentenceId, sentences, Port(port), QString(), QString());
    }
}

void NmeaHandler::sendOverUdp(const QString &sentence)
{
    emit handlerSignalEmitter->signalTypeAndCompleteNmeaMessageAndPort(
        sentenceId, sentence, UDP, true);
}

// E.g. contents ",A" become "$" + talker + id + ",A*" + checksum + CRLF, with the checksum taken
// over the text between '$' and '*'. The list goes to every port enabled for Alarm, not to this
// handler's own ports, with alert_sfi passed along.
void NmeaHandler::sendAlertMessageContents(QList<QString> messages_contents, QString alert_sfi)
{
    QList<QString> sentences;
    sentences.reserve(messages_contents.size());
    for (const QString &contents : qAsConst(messages_contents)) {
        const QString body = talker + sentenceId + contents;
        sentences.append(QLatin1Char('$') + body + QLatin1Char('*') + nmeaChecksum(body)
            + QLatin1String("\r\n"));
    }
    for (int port = 0; port < TmpPortsSetupAdapter::numberOfPorts(); ++port) {
        if (portsSetupAdapter
            && portsSetupAdapter->isMessageEnabledOnPort(QStringLiteral("Alarm"), Port(port)))
            emit handlerSignalEmitter
                ->signalTypeAndCompleteAlertMessageListWithCustomDestinationSFI(
                    sentenceId, sentences, Port(port), QString(), alert_sfi);
    }
}

void NmeaHandler::validityTimerTimeout()
{
    // With the default limit of 10, ten timeouts without a new sentence clear the parameters;
    // later timeouts clear them again until a sentence arrives.
    ++replayAge;
    if (replayAge >= replayAgeLimit)
        replayParameters.clear();
}

void NmeaHandler::addOwnPort(int port)
{
    // Keeps ports unique: setOwnPorts with 1, 1, 2 leaves 1, 2.
    if (!ownPorts.contains(port))
        ownPorts.append(port);
}

void NmeaHandler::setOwnPorts(const QList<int> &ports)
{
    ownPorts.clear();
    for (int port : ports)
        addOwnPort(port);
}

void NmeaHandler::setTalker(const QString &newTalker)
{
    // Only handlers made with noTalker ignore it; proprietary handlers take the new talker too.
    if (!noTalker)
        talker = newTalker;
}

void NmeaHandler::setPortsSetupAdapter(TmpPortsSetupAdapter *adapter)
{
    portsSetupAdapter = adapter;
}

TmpPortsSetupAdapter *NmeaHandler::getPortsSetupAdapter()
{
    return portsSetupAdapter;
}

SignalEmitter *NmeaHandler::getSignalEmitter()
{
    return handlerSignalEmitter;
}
