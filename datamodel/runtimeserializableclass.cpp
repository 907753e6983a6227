/*
 * Runtime objects write the runtime record form. Single-property and addressed records are handed
 * to the serialization relay as they are built. Incoming single properties go through
 * applySingleProperty, which only reports whether the value was stored.
 */
#include "datamodel/runtimeserializableclass.h"

namespace {
int constructedObjects = 0;
}

RuntimeSerializableClass::RuntimeSerializableClass(
    QObject *parent, const QString &name, bool unusedFlag)
    : SerializableClass(parent, name, unusedFlag)
{
    setRecordType(QStringLiteral("Type_Runtime"));
    // Numbers start at 1001 and count up over all runtime objects in construction order;
    // SerializableAlertInfo later adds 4000 to its number.
    setObjectNumber(1001 + constructedObjects++);
}

QString RuntimeSerializableClass::serialize() const
{
    return writeRecord(RecordForm::Runtime);
}

bool RuntimeSerializableClass::deserializeSingleProperty(const QString &record)
{
    return applySingleProperty(record).second;
}

QString RuntimeSerializableClass::serializeSingleProperty(
    const QString &name, const QVariant &value)
{
    return sendRecord(SerializableClass::serializeSingleProperty(name, value));
}

QString RuntimeSerializableClass::serializeForSending(const QStringList &destinationSfis)
{
    return sendRecordTo(SerializableClass::serializeForSending(destinationSfis), destinationSfis);
}

bool RuntimeSerializableClass::deserialize(const QString &record)
{
    return SerializableClass::deserialize(record);
}
