#ifndef MARKCLASS_H
#define MARKCLASS_H

#include "datamodel/dataproperties.h"
#include "datamodel/serializableclass.h"

#include <QDateTime>
#include <QString>

// The last echogram mark: an alarm, a manual mark or a change of a
// transducer setting. A received or sent mark is turned into the text to
// show and announced with markReceived; every listener takes the mark from
// that signal. The mark data write "##" for "," and "//" for "=", which a
// record cannot carry inside a value.
class MarkClass : public SerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(QString, Date)
    DATA_PROPERTY(QString, Time)
    DATA_PROPERTY(QString, Depth)
    DATA_PROPERTY(QString, MarkData)

public:
    explicit MarkClass(
        QObject *parent = nullptr, const QString &name = QStringLiteral("MarkObject"));

    QString serializeForSending(const QStringList &destinationSfis) override;
    bool deserialize(const QString &record) override;

    // Applies the record and replaces MarkData by the text to show; the
    // channel counts from 0, -1 standing for every channel.
    bool interpretMarkData(const QString &record, int *channel);

signals:
    void markReceived(int channel, QString mark_data, QDateTime date_time, QString depth);

private:
    int interpretSettingMark();
};

#endif // MARKCLASS_H
