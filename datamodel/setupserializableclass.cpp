/*
 * Each instance gets record type "Type_Setup", the file name "JB_<name>.txt" and an object number
 * counting up from 3001 in construction order across the process. The serialize overrides build
 * the record with the base class and hand it straight to sendRecord or sendRecordTo; the NoAck
 * variants wrap it with withNoAck first. The received timestamp of every leaf property starts at
 * -1.
 */
#include "datamodel/setupserializableclass.h"

#include <QDebug>
#include <QMetaProperty>

namespace {
// Shared by all instances and never decremented, so a destroyed object's number is not reused.
int constructedObjects = 0;
}

SetupSerializableClass::SetupSerializableClass(
    QObject *parent, const QString &name, bool unusedFlag)
    : SerializableClass(parent, name, unusedFlag)
{
    setRecordType(QStringLiteral("Type_Setup"));
    setFileName(QStringLiteral("JB_") + name + QStringLiteral(".txt"));
    // The third instance constructed gets 3003.
    setObjectNumber(3001 + constructedObjects++);
    initReceivedTimestampHash();
}

qint64 SetupSerializableClass::receivedTimestamp(const QString &name) const
{
    // An unknown name also gives -1, the same as a property never received.
    return receivedTimestamps.value(name, -1);
}

void SetupSerializableClass::setReceivedTimestamp(const QString &name, qint64 time)
{
    receivedTimestamps.insert(name, time);
}

QString SetupSerializableClass::timestampText() const
{
    return QString();
}

bool SetupSerializableClass::deserializeSingleProperty(const QString &record)
{
    // Only the success flag of the pair is kept.
    return applySingleProperty(record).second;
}

QString SetupSerializableClass::serializeSingleProperty(const QString &name, const QVariant &value)
{
    return sendRecord(SerializableClass::serializeSingleProperty(name, value));
}

QString SetupSerializableClass::serializeCurrentValue(const QString &name)
{
    return sendRecord(SerializableClass::serializeCurrentValue(name));
}

QString SetupSerializableClass::serializeForSending(const QStringList &destinationSfis)
{
    return sendRecordTo(SerializableClass::serializeForSending(destinationSfis), destinationSfis);
}

bool SetupSerializableClass::deserialize(const QString &record)
{
    return SerializableClass::deserialize(record);
}

void SetupSerializableClass::initReceivedTimestampHash()
{
    if (isRoot())
        qDebug().noquote() << "SetupSerializableClass::initReceivedTimestampHash()";
    // The leaf object is cast to SetupSerializableClass. Calling this again puts every entry back
    // to -1.
    forEachLeafProperty(this, staticMetaObject, [](QObject *leaf, const QString &name) {
        static_cast<SetupSerializableClass *>(leaf)->receivedTimestamps.insert(name, -1);
    });
}

QString SetupSerializableClass::sendCurrentValueNoAck(const QString &name)
{
    return sendRecord(withNoAck(SerializableClass::serializeCurrentValue(name)));
}

QString SetupSerializableClass::sendSinglePropertyNoAck(const QString &name, const QVariant &value)
{
    return sendRecord(withNoAck(SerializableClass::serializeSingleProperty(name, value)));
}

void SetupSerializableClass::sendAllProperties()
{
    const QMetaObject *meta = metaObject();
    // It starts at 1 to skip property 0, which is objectName on every QObject; each remaining
    // property leaves as its own record.
    for (int index = 1; index < meta->propertyCount(); ++index)
        serializeCurrentValue(QLatin1String(meta->property(index).name()));
}

QString SetupSerializableClass::serializeWithoutSending()
{
    // The base class is called directly, so the sending override is bypassed.
    return SerializableClass::serializeForSending(QStringList());
}
