#ifndef RUNTIMESERIALIZABLECLASS_H
#define RUNTIMESERIALIZABLECLASS_H

#include "datamodel/serializableclass.h"

// Live values exchanged with the junction box while running. Their text form
// carries every value's validity (an invalid value is written empty) and
// whether that validity is tracked ("=T" or "=F"); every record built here
// is sent at once on the serialization relay.
class RuntimeSerializableClass : public SerializableClass
{
    Q_OBJECT

public:
    RuntimeSerializableClass(QObject *parent, const QString &name, bool unusedFlag = false);

    QString serialize() const override;
    bool deserializeSingleProperty(const QString &record) override;
    QString serializeSingleProperty(const QString &name, const QVariant &value) override;
    QString serializeForSending(const QStringList &destinationSfis) override;
    bool deserialize(const QString &record) override;
};

#endif // RUNTIMESERIALIZABLECLASS_H
