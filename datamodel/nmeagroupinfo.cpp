/*
 * Holds one sentence group with its source, destinations, message type, port and tags behind plain
 * getters and setters; registering the type lets it travel through queued signals and QVariant.
 */
#include "datamodel/nmeagroupinfo.h"

namespace {
// Runs during static initialization, before main, so the type name is known from the first queued
// signal.
const int groupMetaTypeId = qRegisterMetaType<NmeaGroupInfo>("NmeaGroupInfo");
}

// Leaves source, destinations and tags empty; the type stays OrdinaryNmea.
NmeaGroupInfo::NmeaGroupInfo(const QStringList &sentences, Port port)
    : groupSentences(sentences), groupPort(port)
{ }

NmeaGroupInfo::NmeaGroupInfo(const QString &sourceSfi, const QStringList &destinationSfis,
    const QStringList &sentences, Port port, int messageType)
    : groupSentences(sentences)
    , groupSourceSfi(sourceSfi)
    , groupDestinationSfis(destinationSfis)
    , groupMessageType(messageType)
    , groupPort(port)
{ }

QStringList NmeaGroupInfo::sentences() const
{
    return groupSentences;
}

void NmeaGroupInfo::setSentences(const QStringList &sentences)
{
    groupSentences = sentences;
}

int NmeaGroupInfo::sentenceCount() const
{
    return groupSentences.size();
}

void NmeaGroupInfo::removeSentenceAt(int index)
{
    // An index outside 0 to count-1 leaves the list unchanged instead of reaching removeAt.
    if (index >= 0 && index < groupSentences.size())
        groupSentences.removeAt(index);
}

QString NmeaGroupInfo::sourceSfi() const
{
    return groupSourceSfi;
}

void NmeaGroupInfo::setSourceSfi(const QString &sfi)
{
    groupSourceSfi = sfi;
}

QStringList NmeaGroupInfo::destinationSfis() const
{
    return groupDestinationSfis;
}

void NmeaGroupInfo::setDestinationSfis(const QStringList &sfis)
{
    groupDestinationSfis = sfis;
}

int NmeaGroupInfo::messageType() const
{
    return groupMessageType;
}

// Any int is kept; AlertSentences or an unlisted value makes all three tests below false.
void NmeaGroupInfo::setMessageType(int type)
{
    groupMessageType = type;
}

bool NmeaGroupInfo::isSerializedData() const
{
    return groupMessageType == SerializedData;
}

bool NmeaGroupInfo::isNetworkAdministration() const
{
    return groupMessageType == NetworkAdministration;
}

bool NmeaGroupInfo::isOrdinaryNmea() const
{
    return groupMessageType == OrdinaryNmea;
}

Port NmeaGroupInfo::port() const
{
    return groupPort;
}

void NmeaGroupInfo::setPort(Port port)
{
    groupPort = port;
}

QString NmeaGroupInfo::portString() const
{
    // A port value outside the seven defined ones gives "Undefined_port_string".
    return portToString(groupPort);
}

QString NmeaGroupInfo::xTag() const
{
    return groupXTag;
}

void NmeaGroupInfo::setXTag(const QString &tag)
{
    groupXTag = tag;
}

QString NmeaGroupInfo::zTag() const
{
    return groupZTag;
}

void NmeaGroupInfo::setZTag(const QString &tag)
{
    groupZTag = tag;
}
