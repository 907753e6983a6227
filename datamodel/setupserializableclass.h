#ifndef SETUPSERIALIZABLECLASS_H
#define SETUPSERIALIZABLECLASS_H

#include "datamodel/serializableclass.h"

#include <QHash>

// Settings shared with the junction box. Every record built here leaves at
// once on the serialization relay; records received and applied are neither
// sent back nor saved. A value that arrived as a timestamped single change
// is protected against older complete records until the next pairing.
class SetupSerializableClass : public SerializableClass
{
    Q_OBJECT

public:
    SetupSerializableClass(QObject *parent, const QString &name, bool unusedFlag = false);

    qint64 receivedTimestamp(const QString &name) const override;
    void setReceivedTimestamp(const QString &name, qint64 time) override;
    QString timestampText() const override;
    bool deserializeSingleProperty(const QString &record) override;
    QString serializeSingleProperty(const QString &name, const QVariant &value) override;
    QString serializeCurrentValue(const QString &name) override;
    QString serializeForSending(const QStringList &destinationSfis) override;
    bool deserialize(const QString &record) override;

    void initReceivedTimestampHash();
    QString sendCurrentValueNoAck(const QString &name);
    QString sendSinglePropertyNoAck(const QString &name, const QVariant &value);
    void sendAllProperties();
    QString serializeWithoutSending();

private:
    QHash<QString, qint64> receivedTimestamps;
};

#endif // SETUPSERIALIZABLECLASS_H
