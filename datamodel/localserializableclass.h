#ifndef LOCALSERIALIZABLECLASS_H
#define LOCALSERIALIZABLECLASS_H

#include "datamodel/serializableclass.h"

// Settings of this display alone. They never travel to the junction box:
// where a shared object would send a single-property record, this one
// rewrites its settings file, so a change survives a restart at once.
class LocalSerializableClass : public SerializableClass
{
    Q_OBJECT

public:
    LocalSerializableClass(QObject *parent, const QString &name);

    QString serializeSingleProperty(const QString &name, const QVariant &value) override;
    QString serializeCurrentValue(const QString &name) override;
};

#endif // LOCALSERIALIZABLECLASS_H
