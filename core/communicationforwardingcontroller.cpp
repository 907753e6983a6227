/*
 * Decides for each port whether the communication monitor watches it, buffers monitor records and
 * encoded serial-port sentences, and publishes them through the information object given to init.
 * On a display unit init listens for the junction box's monitor records and its port-out texts,
 * decoding them into records to show or sentences to send; on the junction box it listens for the
 * port-in text. Forwarding is kept as two parallel lists of source and target ports. init must run
 * before any record or flush, which use the information object directly.
 */
#include "core/communicationforwardingcontroller.h"

#include "core/systeminformation.h"
#include "datamodel/escommunicationinformation.h"
#include "datamodel/escommunicationssetup.h"
#include "datamodel/port.h"

namespace {
const QChar sentenceSeparator = QLatin1Char('|');
const QChar encodedComma = QLatin1Char('<');
// The shortest encoded sentence that can hold anything besides its two
// checksum digits.
constexpr int shortestEncodedSentence = 3;

// Monitor records show whole sentences in this format, otherwise only "$"
// and the address field.
constexpr int wholeSentenceFormat = 1;
// Sent sentences are not watched in this direction, received ones not in
// the other.
constexpr int receivingDirection = 1;
constexpr int sendingDirection = 0;

bool isDisplayUnit()
{
    return SystemInformation::instance().isSoftwareCU;
}

// body-with-"<" + hh back to "$" + body + "*" + hh.
QString decodeSentence(const QString &encoded)
{
    QString sentence;
    sentence.reserve(encoded.length() + 4);
    sentence += QLatin1Char('$');
    sentence += encoded.leftRef(encoded.length() - 2);
    sentence.replace(encodedComma, QLatin1Char(','));
    sentence += QLatin1Char('*');
    sentence += encoded.rightRef(2);
    return sentence;
}
} // namespace

CommunicationForwardingController::CommunicationForwardingController(QObject *parent)
    : QObject(parent)
{ }

void CommunicationForwardingController::init(ESCommunicationInformation *information)
{
    communicationInformation = information;
    // Each port-out connection tags its texts with its own serial port; the junction box's port-in
    // texts carry -1 as their port.
    if (isDisplayUnit()) {
        connect(information, &ESCommunicationInformation::CommsDataChanged, this,
            &CommunicationForwardingController::comsInformationChanged);
        connect(information, &ESCommunicationInformation::CuPort1OutChanged, this,
            [this](const QString &text) { processReceivedCuPortData(text, Serial_1); });
        connect(information, &ESCommunicationInformation::CuPort3OutChanged, this,
            [this](const QString &text) { processReceivedCuPortData(text, Serial_3); });
    } else {
        connect(information, &ESCommunicationInformation::CuPortsInChanged, this,
            [this](const QString &text) { processReceivedCuPortData(text, -1); });
    }
}

void CommunicationForwardingController::setCommunicationsSetup(ESCommunicationsSetup *setup)
{
    communicationsSetup = setup;
}

int CommunicationForwardingController::monitorChannel(int port) const
{
    const SystemInformation &system = SystemInformation::instance();
    if (system.isSoftwareCU) {
        // A display unit watches only its own serial ports, as the junction
        // box's additional ports.
        if (system.hasSeparateInternalLink || port > Serial_3 || port < Serial_1)
            return -1;
        return toAdditionalSerialPort(Port(port));
    }
    // Outside a display unit, ports from Serial_1 to UDP keep their own number as channel.
    return port > UDP || port < Serial_1 ? -1 : port;
}

bool CommunicationForwardingController::isChannelWatched(int port, int excludedDirection) const
{
    // A direction equal to the excluded one hides this kind of traffic; any other direction value
    // leaves it watched.
    if (!communicationInformation || communicationInformation->CommsInfoOn() == 0
        || communicationInformation->DataDirection() == excludedDirection)
        return false;
    const int channel = monitorChannel(port);
    return channel >= 0 && communicationInformation->ChannelNumber() == channel;
}

bool CommunicationForwardingController::isPortMonitoredForSending(int port) const
{
    return isChannelWatched(port, receivingDirection);
}

bool CommunicationForwardingController::isPortMonitored(int port) const
{
    return isChannelWatched(port, sendingDirection);
}

bool CommunicationForwardingController::isInputEnabledOnPort(int port) const
{
    const ESPortSetup *setup
        = communicationsSetup ? communicationsSetup->portSetup(Port(port)) : nullptr;
    // The enumeration "Yes;No": 0 takes input.
    return setup && setup->InputEnabled() == 0;
}

bool CommunicationForwardingController::isForwardedPort(int port) const
{
    // With a separate internal link every port counts as forwarded once Serial_1 is a source, and
    // Serial_1 is the target.
    if (SystemInformation::instance().hasSeparateInternalLink)
        return forwardSources.contains(Serial_1);
    return forwardSources.contains(port);
}

int CommunicationForwardingController::forwardingTargetPort(int port) const
{
    if (SystemInformation::instance().hasSeparateInternalLink)
        return forwardSources.contains(Serial_1) ? Serial_1 : -1;
    const int index = forwardSources.indexOf(port);
    // The target is the entry at the source's index in the parallel list.
    return index < 0 ? -1 : forwardTargets.at(index);
}

void CommunicationForwardingController::setPortForwarding(int source, int target, bool enable)
{
    // An existing pair for the source is removed first, so each source appears at most once: (2,
    // 5, true) then (2, 6, true) leaves only 2 to 6, and enable false only removes.
    const int index = forwardSources.indexOf(source);
    if (index >= 0) {
        forwardSources.removeAt(index);
        forwardTargets.removeAt(index);
    }
    if (enable) {
        forwardSources.append(source);
        forwardTargets.append(target);
    }
}

void CommunicationForwardingController::recordInformation(const QString &sentence, int status)
{
    QString text = sentence;
    if (communicationInformation->DataFormat() == wholeSentenceFormat) {
        // Shown without its line end; a sentence that arrived without one
        // keeps all its characters.
        if (text.endsWith(QLatin1String("\r\n")))
            text.chop(2);
    } else {
        // In the short format "$HDT,1.5,T*2C" is recorded as "$HDT"; a sentence without a comma is
        // kept whole.
        const int comma = text.indexOf(QLatin1Char(','));
        if (comma >= 0)
            text.truncate(comma);
    }
    infoList.append(text);
    statusList.append(status);
}

void CommunicationForwardingController::addCommunicationInformation(
    QString sentence, int status, bool flush_instantly)
{
    recordInformation(sentence, status);
    if (flush_instantly)
        flushInformationBuffer();
}

void CommunicationForwardingController::addCommunicationInformation(
    QList<QString> sentence_list, int status, bool flush_instantly)
{
    for (const QString &sentence : qAsConst(sentence_list))
        recordInformation(sentence, status);
    if (flush_instantly)
        flushInformationBuffer();
}

void CommunicationForwardingController::flushInformationBuffer()
{
    // A display unit shows its own records through the signal; the other role publishes the text
    // in infoText as the CommsData value without acknowledgement.
    if (isDisplayUnit()) {
        if (infoList.isEmpty())
            return;
        emit comsInformationReceived(infoList, statusList);
        infoList.clear();
        statusList.clear();
        return;
    }
    if (infoText.isEmpty())
        return;
    communicationInformation->setCommsData(infoText);
    communicationInformation->sendCurrentValueNoAck(QStringLiteral("CommsData"));
    infoText.clear();
}

void CommunicationForwardingController::comsInformationChanged(QString coms_info)
{
    const bool wholeSentences = communicationInformation->DataFormat() == wholeSentenceFormat;
    QList<QString> records;
    QList<int> statuses;
    const QStringList parts = coms_info.split(sentenceSeparator);
    for (const QString &part : parts) {
        // A record is its text and one status digit; a part without a text
        // before a digit, or too short to hold the checksum digits of a
        // whole sentence, is no record.
        const int textLength = part.length() - 1;
        if (textLength < 1 || !part.at(textLength).isDigit()
            || (wholeSentences && textLength < shortestEncodedSentence))
            continue;
        const QString text = part.left(textLength);
        records.append(wholeSentences ? decodeSentence(text) : QLatin1Char('$') + text);
        statuses.append(part.at(textLength).digitValue());
    }
    // Emitted even when no part was a record, so both lists may be empty.
    emit comsInformationReceived(records, statuses);
}

void CommunicationForwardingController::appendCuPortMessage(const QString &msg, int port)
{
    // UDP sentences are never passed to the junction box.
    if (port == UDP)
        return;
    // "$" + body + "*" + hh + "\r\n" becomes body + hh with "<" for ",".
    QString encoded = msg;
    if (encoded.endsWith(QLatin1String("\r\n")))
        encoded.chop(2);
    // Example: "$HDT,1.5,T*2C\r\n" loses its line end and "*", gets "<" for ",", and drops "$",
    // leaving "HDT<1.5<T2C".
    if (encoded.length() >= 3 && encoded.at(encoded.length() - 3) == QLatin1Char('*'))
        encoded.remove(encoded.length() - 3, 1);
    encoded.replace(QLatin1Char(','), encodedComma);
    if (encoded.startsWith(QLatin1Char('$')) || encoded.startsWith(QLatin1Char('!')))
        encoded.remove(0, 1);
    // The separator goes only between sentences, never before the first.
    if (!cuPortsInBuffer.isEmpty())
        cuPortsInBuffer += sentenceSeparator;
    cuPortsInBuffer += encoded;
}

void CommunicationForwardingController::addCuPortMessage(
    QString msg, int port, bool flush_instantly)
{
    appendCuPortMessage(msg, port);
    if (flush_instantly)
        flushCuPortBuffer(port);
}

void CommunicationForwardingController::addCuPortMessages(
    QStringList msg_list, int port, bool flush_instantly)
{
    for (const QString &msg : qAsConst(msg_list))
        appendCuPortMessage(msg, port);
    if (flush_instantly)
        flushCuPortBuffer(port);
}

void CommunicationForwardingController::flushCuPortBuffer(int port)
{
    // All ports share one buffer, so the port number plays no part in the flush.
    Q_UNUSED(port)
    if (cuPortsInBuffer.isEmpty())
        return;
    communicationInformation->setCuPortsIn(cuPortsInBuffer);
    communicationInformation->sendCurrentValueNoAck(QStringLiteral("CuPortsIn"));
    cuPortsInBuffer.clear();
}

void CommunicationForwardingController::processReceivedCuPortData(QString data, int port)
{
    QStringList sentences;
    const QStringList parts = data.split(sentenceSeparator);
    for (const QString &part : parts) {
        // An empty text (re-sent at every start-up) or a stray fragment is
        // no sentence to put on a serial line.
        if (part.length() < shortestEncodedSentence)
            continue;
        // Each decoded sentence gets its line end back, ready for the serial line; the whole batch
        // goes out with the connection's port.
        sentences.append(decodeSentence(part) + QLatin1String("\r\n"));
    }
    if (!sentences.isEmpty())
        emit cuPortOutMessagesToSend(sentences, port);
}
