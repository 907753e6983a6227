/*
 * Packs outgoing sentence lists into tag-blocked datagrams, and sends received datagrams either to
 * the acknowledgement path or into the input buffer. packUdp draws a group identifier and line
 * numbers from counters kept per line count key. It fills datagrams up to maxDatagramSize, records
 * them as a group, and hands setup groups to the output buffer for resending. The input buffer's
 * ack requests return through sendAck, which packs a one-sentence reply with packUdp.
 */
#include "network/nmeaoverudpcontroller.h"

#include "network/listofsfisonnetwork.h"
#include "network/nmeainputbuffer.h"
#include "network/nmeaoutputbuffer.h"
#include "network/udpnmeagroup.h"
#include "network/udpparserclass.h"

#include <QDebug>

namespace {
constexpr int highestGroupId = 99;
constexpr int highestLineNumber = 999;
constexpr int transmissionGroupKeys = 17;
constexpr int headerSize = 6;
const QString setupTag = QStringLiteral("pzvqsetup");
const QString runtimeTag = QStringLiteral("pzvqruntime");
const QString ackTag = QStringLiteral("pzvqack");
const QString ackSentence = QStringLiteral("$PZVQAVG,ackmessage\r\n");

// An acknowledgement copies the group key and the sender's SFI of a received
// datagram into our own tag block; anything but letters, digits and "-"
// could change the structure of what we send.
bool isPlainTagValue(const QString &text)
{
    // Empty values are refused too; for example, "ab,c" fails on the comma.
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        const ushort code = c.unicode();
        const bool plain = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')
            || (code >= 'a' && code <= 'z') || code == '-';
        if (!plain)
            return false;
    }
    return true;
}

QByteArray newDatagram()
{
    QByteArray datagram;
    datagram.reserve(NmeaOverUdpController::maxDatagramSize + 1);
    datagram.append(NMEA_DATAGRAM_HEADER, headerSize - 1);
    // A fresh datagram is headerSize bytes long: five header bytes and a NUL. packUdp tests this
    // size to tell whether a datagram is still empty.
    datagram.append('\0');
    return datagram;
}
} // namespace

NmeaOverUdpController::NmeaOverUdpController(
    int otherKey, int nmeaGroupKey, int serializedDataKey, QObject *parent)
    : QObject(parent)
    , nmeaGroupKey(nmeaGroupKey)
    , serializedDataKey(serializedDataKey)
    , otherKey(otherKey)
    , inputBuffer(new NmeaInputBuffer)
    , outputBuffer(new NmeaOutputBuffer)
{
    // Created without a parent and adopted here, so both buffers are deleted with the controller.
    outputBuffer->setParent(this);
    inputBuffer->setParent(this);
    for (int key = 1; key <= transmissionGroupKeys; ++key)
        lineCounts.insert(key, 0);
    // A key not inserted here, such as a later number from setGroupIds, is created at 0 by QMap's
    // operator[] in nextLineNumber.
    lineCounts.insert(otherKey, 0);
    connect(inputBuffer, &NmeaInputBuffer::emitAckSignal, this, &NmeaOverUdpController::sendAck);
}

const QStringList &NmeaOverUdpController::getConnectedSfis() const
{
    return ListOfSfisOnNetwork::instance()->getConnectedSfis();
}

void NmeaOverUdpController::setGroupIds(int group_number)
{
    nmeaGroupKey = group_number;
    serializedDataKey = group_number;
}

int NmeaOverUdpController::nextGroupId()
{
    // Cycles 1 to 99: the first call gives 1, and 99 % 99 + 1 gives 1 again.
    groupIdCounter = groupIdCounter % highestGroupId + 1;
    return groupIdCounter;
}

int NmeaOverUdpController::lineCountKey(MessageType type) const
{
    // AlertSentences, NetworkAdministration and any other type share otherKey's count.
    if (type == SerializedData)
        return serializedDataKey;
    if (type == OrdinaryNmea)
        return nmeaGroupKey;
    return otherKey;
}

int NmeaOverUdpController::nextLineNumber(MessageType type)
{
    int &count = lineCounts[lineCountKey(type)];
    // 999 wraps to 1; currentLineCount is the number packUdp writes into each tag block.
    count = count % highestLineNumber + 1;
    currentLineCount = count;
    return count;
}

void NmeaOverUdpController::packUdp(QStringList messages,
    MessageType message_is_for_internal_communication, bool to_internal_interface, QString text_tag,
    QStringList dest_sfi, QString source_sfi)
{
    const MessageType type = message_is_for_internal_communication;
    const int groupId = nextGroupId();
    // Takes the number for the first line, and each appended line takes the next one. With the
    // count at 5, two lines get 6 and 7, the count ends at 8, and it is set back to 7 below.
    nextLineNumber(type);
    const int total = messages.size();
    if (source_sfi.isEmpty()) {
        const ListOfSfisOnNetwork *registry = ListOfSfisOnNetwork::instance();
        source_sfi
            = to_internal_interface ? registry->getInternalLocalSfi() : registry->getLocalSfi();
    }

    UdpNmeaGroup sentGroup;
    QByteArrayList datagrams;
    QByteArray datagram = newDatagram();
    auto closeDatagram = [&]() {
        datagrams.append(datagram);
        UdpDatagramRecord record(datagram, dest_sfi);
        record.setInternalCommunication(type == SerializedData);
        record.setInternalInterface(to_internal_interface);
        sentGroup.addDatagram(record);
        datagram = newDatagram();
    };

    for (int number = 1; number <= total; ++number) {
        const QString tag = type == AlertSentences
            ? UdpParserClass::createTagBlockWithClusters(source_sfi, dest_sfi, number, total,
                text_tag, groupId, currentLineCount, QStringLiteral("Nav"), QStringLiteral("Nav"))
            : UdpParserClass::createTagBlock(
                source_sfi, dest_sfi, number, total, text_tag, groupId, currentLineCount);
        // Measured and appended as the Latin-1 bytes the checksums are made of.
        const QByteArray line = (tag + QLatin1Char('*') + UdpParserClass::checksum(tag.mid(1))
            + QLatin1Char('\\') + messages.at(number - 1))
                                    .toLatin1();
        if (datagram.size() + line.size() > maxDatagramSize) {
            // A sentence that fits no datagram, even an empty one, is logged and skipped without
            // using a line number. Otherwise the full datagram is closed and the same sentence is
            // retried in a fresh one.
            if (datagram.size() == headerSize) {
                qDebug().noquote()
                    << "Sentence too long for a datagram: " + messages.at(number - 1);
                continue;
            }
            closeDatagram();
            --number; // the same sentence again, in the new datagram
            continue;
        }
        datagram.append(line);
        nextLineNumber(type);
    }
    // Only a datagram holding at least one line is kept, so an empty message list yields no
    // datagram.
    if (datagram.size() > headerSize)
        closeDatagram();

    sentGroup.setComplete(true);
    // The number taken after the last line was not used.
    lineCounts[lineCountKey(type)] = currentLineCount - 1;
    currentLineCount -= 1;

    // Only setup groups are held for acknowledgement and resending; runtime, ack and untagged
    // groups are sent once.
    if (text_tag == setupTag)
        outputBuffer->addGroup(sentGroup);
    if (type == SerializedData || type == OrdinaryNmea)
        emit sendDatagrams(datagrams, to_internal_interface);
    else if (type == AlertSentences)
        emit sendAlertDatagrams(datagrams);
    else
        emit sendNetworkAdministrationDatagrams(datagrams);
}

void NmeaOverUdpController::packSerializedString(
    NmeaGroupInfo message, bool to_connected_devices, QStringList destination_sfis)
{
    // Network administration goes out with no text tag and with the given destinations, never
    // filled with the connected units.
    if (message.messageType() == NetworkAdministration) {
        packUdp(message.sentences(), NetworkAdministration, false, QString(), destination_sfis,
            message.sourceSfi());
        return;
    }
    QString text;
    if (message.isSerializedData()) {
        // The first data field names the record type of the serialized record.
        const QString recordType = message.sentences().value(0).split(QLatin1Char(',')).value(1);
        // NoAck is checked first, so a type that also names Type_Setup still gets the runtime tag.
        // Unknown types are runtime too, and non-serialized messages keep an empty tag.
        if (recordType.contains(QLatin1String("NoAck")))
            text = runtimeTag;
        else if (recordType.contains(QLatin1String("Type_Setup"))
            || recordType.contains(QLatin1String("Type_Mark")))
            text = setupTag;
        else
            text = runtimeTag;
    }
    if (to_connected_devices && destination_sfis.isEmpty())
        destination_sfis = getConnectedSfis();
    packUdp(message.sentences(), MessageType(message.messageType()), false, text, destination_sfis,
        message.sourceSfi());
}

void NmeaOverUdpController::processReceivedDatagram(
    QByteArray datagram, bool message_is_from_internal_communication, bool from_internal_interface)
{
    // Acknowledgements are handled before record parsing and never reach the input buffer.
    if (UdpParserClass::isAcknowledgement(datagram)) {
        acknowledgeAlreadySentDatagram(
            UdpParserClass::getAcknowledgedTag(datagram), UdpParserClass::getSourceSfi(datagram));
        return;
    }
    UdpDatagramRecord record(datagram, QStringList());
    if (!record.isValid())
        return;
    record.setInternalCommunication(message_is_from_internal_communication);
    record.setInternalInterface(from_internal_interface);
    inputBuffer->addDatagram(record);
}

void NmeaOverUdpController::acknowledgeAlreadySentDatagram(QString msg_tag, QString s_sfi)
{
    UdpDatagramRecord *record = nullptr;
    UdpNmeaGroup *group = nullptr;
    if (!outputBuffer->findDatagram(msg_tag, record, group))
        return;
    // A datagram that still waits for other units is rewritten so that its
    // resends go to them only.
    if (group->acknowledgeDatagram(msg_tag, s_sfi))
        outputBuffer->removeGroup(*group);
    else if (record->isAcknowledged())
        group->removeDatagram(msg_tag);
}

void NmeaOverUdpController::sendAck(QString msg_tag, QString s_sfi)
{
    if (!isPlainTagValue(msg_tag) || !isPlainTagValue(s_sfi)) {
        qDebug().noquote() << "Not acknowledged, malformed group key or source: " + msg_tag
                + QLatin1Char(' ') + s_sfi;
        return;
    }
    // Sent as serialized data on the serialized line count, only to the acknowledged sender, from
    // the local SFI. The ack text tag differs from setupTag, so the reply is never held for
    // resending.
    packUdp(QStringList { ackSentence }, SerializedData, false, ackTag + msg_tag,
        QStringList { s_sfi }, QString());
}
