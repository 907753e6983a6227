/*
 * Sets up a settings object kept on this display and, after the base class builds each
 * single-property or current-value record, rewrites its settings file before returning that
 * record.
 */
#include "datamodel/localserializableclass.h"

namespace {
int constructedObjects = 0;
}

LocalSerializableClass::LocalSerializableClass(QObject *parent, const QString &name)
    : SerializableClass(parent, name, false)
{
    setRecordType(QStringLiteral("Type_LocalSetup"));
    setFileName(QStringLiteral("CU_") + name + QStringLiteral(".txt"));
    // Numbers count up from 2001 in construction order over all instances, whatever their names.
    setObjectNumber(2001 + constructedObjects++);
}

QString LocalSerializableClass::serializeSingleProperty(const QString &name, const QVariant &value)
{
    const QString record = SerializableClass::serializeSingleProperty(name, value);
    saveToFile();
    return record;
}

QString LocalSerializableClass::serializeCurrentValue(const QString &name)
{
    const QString record = SerializableClass::serializeCurrentValue(name);
    saveToFile();
    return record;
}
